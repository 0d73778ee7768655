// Flushing the forwarding database of one FID. No lock: the vOLT model calls it under its own.
#pragma once

#include <ctc/l2.h>
#include <oltswitch/fdb.h>

#include <array>
#include <cstdint>

/// The SDK's entry flag of a host flush flag, which must be one of switch_flush_flag.
constexpr uint8_t flush_entry_flag(uint32_t flags)
{
    constexpr std::array<uint8_t, SWITCH_FLUSH_ALL + 1> kEntryFlags = {CTC_L2_FDB_ENTRY_DYNAMIC,
                                                                       CTC_L2_FDB_ENTRY_STATIC, CTC_L2_FDB_ENTRY_ALL};
    return kEntryFlags.at(flags);
}

/// Removes the FID's addresses of kind `flags` (switch_flush_flag). -4 for flags outside 0 to 2, else the SDK's
/// result.
int switch_ctc_delete_mac_by_fid(uint32_t unit, uint16_t fid, uint32_t flags);
