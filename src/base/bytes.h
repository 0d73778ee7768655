// Narrowing words, bitmaps of 32-bit words, and reading and writing bytes that need not be aligned.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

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

/// Maps fresh zero-filled pages over [begin, end), which are whole pages of this process's own memory.
inline bool map_zero_pages(uintptr_t begin, uintptr_t end)
{
    void* const pages = reinterpret_cast<void*>(begin);
    constexpr int kFlags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED;
    return begin < end && mmap(pages, end - begin, PROT_READ | PROT_WRITE, kFlags, -1, 0) != MAP_FAILED;
}

/// Zeroes a large table without touching its pages. A process starts with its static tables zero and unbacked, and
/// writing zeros, or even reading them, would give each page memory or a mapping of its own. The whole pages of the
/// table are mapped afresh instead, which the system gives zero-filled; the parts of pages that it shares with its
/// neighbours are written. Where no fresh mapping can be had, every byte is written.
template <typename Table>
void clear_table(Table& table)
{
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(&table);
    const uintptr_t end = begin + sizeof table;
    const uintptr_t whole_begin = (begin + page - 1) & ~(page - 1);
    const uintptr_t whole_end = end & ~(page - 1);
    if (!map_zero_pages(whole_begin, whole_end)) {
        std::memset(&table, 0, sizeof table);
        return;
    }
    std::memset(&table, 0, whole_begin - begin);
    std::memset(reinterpret_cast<void*>(whole_end), 0, end - whole_end);
}
