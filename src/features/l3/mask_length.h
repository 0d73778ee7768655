// Prefix lengths of masks. Neither checks that the mask is contiguous: they count its one bits.
#pragma once

#include <cstdint>

/// Of a 4-byte mask in network order.
uint8_t mask_to_length(uint32_t mask);

/// Of a 16-byte mask.
uint8_t mask_to_length_ipv6(const uint32_t* mask);
