// Narrowing words, bitmaps of 32-bit words, and reading and writing bytes that need not be aligned.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>

constexpr uint8_t low8(uint64_t word)
{
    return static_cast<uint8_t>(word);
}

constexpr uint16_t low16(uint64_t word)
{
    return static_cast<uint16_t>(word);
}

constexpr uint32_t kBitsPerByte = 8;
/// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int hex_digit(char character)
{
    constexpr int kTen = 10;
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + kTen;
    }
    return character >= 'A' && character <= 'F' ? character - 'A' + kTen : -1;
}

constexpr uint32_t kBitsPerWord = 32;

/// Bit `bit` of a bitmap of 32-bit words whose bit 0 is the lowest of word 0, as the SDK's port bitmaps are.
constexpr bool bitmap_has(const uint32_t* words, uint32_t bit)
{
    return (words[bit / kBitsPerWord] >> (bit % kBitsPerWord) & 1U) != 0;
}

constexpr void bitmap_set(uint32_t* words, uint32_t bit, bool on)
{
    const uint32_t mask = 1U << (bit % kBitsPerWord);
    uint32_t& word = words[bit / kBitsPerWord];
    word = on ? (word | mask) : (word & ~mask);
}

/// A value in the processor's byte order.
template <typename T>
T load(const void* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

constexpr uint16_t load_be16(const uint8_t* bytes)
{
    return low16(bytes[0] << 8 | bytes[1]);
}

constexpr uint32_t load_be32(const uint8_t* bytes)
{
    return uint32_t{load_be16(bytes)} << 16 | load_be16(bytes + 2);
}

constexpr void store_be16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = low8(value >> 8);
    bytes[1] = low8(value);
}

constexpr void store_be32(uint8_t* bytes, uint32_t value)
{
    store_be16(bytes, low16(value >> 16));
    store_be16(bytes + 2, low16(value));
}

/// Zeroes a large table, writing only the pages that hold something. A process starts with its static tables
/// zero and unbacked; reading them keeps them so, and writing a zero would give each page memory of its own.
template <typename Table>
void clear_table(Table& table)
{
    constexpr size_t kPage = 4096;
    static constexpr std::byte kZeroPage[kPage]{};
    auto* const bytes = reinterpret_cast<std::byte*>(&table);
    // Each first read of an unbacked page would fault on its own; one request maps them all. Only a hint: a kernel
    // that does not know it refuses it (older headers do not name it), and the reads below fault as before.
    const auto first_page = reinterpret_cast<uintptr_t>(bytes) & ~uintptr_t{kPage - 1};
#ifdef MADV_POPULATE_READ
    madvise(reinterpret_cast<void*>(first_page), reinterpret_cast<uintptr_t>(bytes) - first_page + sizeof table,
            MADV_POPULATE_READ);
#endif
    for (size_t start = 0; start < sizeof table; start += kPage) {
        const size_t length = std::min(kPage, sizeof table - start);
        if (std::memcmp(bytes + start, kZeroPage, length) != 0) {
            std::memset(bytes + start, 0, length);
        }
    }
}
