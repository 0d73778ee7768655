#include "base/hash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>

namespace {

using Words = std::array<uint32_t, 3>;

constexpr uint32_t kStart = 0xDEADBEEF;
constexpr std::array kMixRotations{4, 6, 8, 16, 19, 4};
constexpr std::array kFinalRotations{14, 11, 25, 16, 4, 14, 24};

/// Adds up to three words of the key; missing bytes count as 0.
void absorb(Words& state, const uint8_t* bytes, size_t size)
{
    static_assert(std::endian::native == std::endian::little);
    Words block{};
    std::memcpy(block.data(), bytes, size);
    std::ranges::transform(state, block, state.begin(), std::plus());
}

// In both steps each round works on the next of the three words, so the words are turned instead of renamed.

void mix(Words& state)
{
    auto& [a, b, c] = state;
    for (const int rotation : kMixRotations) {
        a = (a - c) ^ std::rotl(c, rotation);
        c += b;
        state = {b, c, a};
    }
}

uint32_t finish(Words state)
{
    auto& [a, b, c] = state;
    for (const int rotation : kFinalRotations) {
        c = (c ^ b) - std::rotl(b, rotation);
        state = {b, c, a};
    }
    return b; // the word that the last round made
}

} // namespace

uint32_t switch_ctc_db_hash_make(const void* key, uint8_t length)
{
    if (length == 0) {
        return kStart;
    }
    Words state{kStart, kStart, kStart};
    const auto* bytes = static_cast<const uint8_t*>(key);
    size_t left = length;
    for (; left > sizeof(Words); left -= sizeof(Words), bytes += sizeof(Words)) {
        absorb(state, bytes, sizeof(Words));
        mix(state);
    }
    absorb(state, bytes, left);
    return finish(state);
}
