#include "features/l3/mask_length.h"

#include "base/bytes.h"

#include <bit>

constexpr int kIpv6MaskWords = 4;

uint8_t mask_to_length(uint32_t mask)
{
    return low8(std::popcount(mask));
}

uint8_t mask_to_length_ipv6(const uint32_t* mask)
{
    int length = 0;
    for (int i = 0; i < kIpv6MaskWords; ++i) {
        length += std::popcount(mask[i]);
    }
    return low8(length);
}
