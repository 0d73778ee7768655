// The FIDs that the FID pool hands out: the middle part of the chip's one range of FIDs and multicast groups.
#pragma once

#include <cstdint>

constexpr uint32_t kFirstPoolFid = 1025;
/// No FID above it is ever in use.
constexpr uint32_t kLastPoolFid = 9500;
