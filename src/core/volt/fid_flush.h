// Flushing the forwarding database of one FID. No lock: the vOLT model calls it under its own.
#pragma once

#include <cstdint>

// Which entries a flush takes.
constexpr uint32_t kFlushStatic = 0;
constexpr uint32_t kFlushDynamic = 1;
constexpr uint32_t kFlushAll = 2;

/// Removes the FID's addresses of kind `flags`. -4 for flags outside 0 to 2, else the SDK's result.
int switch_ctc_delete_mac_by_fid(uint32_t unit, uint16_t fid, uint32_t flags);
