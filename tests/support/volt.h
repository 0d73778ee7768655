// Helpers of the vOLT tests: ports that translate, joins and leaves, and what the chip keeps for a FID.
#pragma once

#include "chip/l2.h"
#include "chip/scl.h"

#include <cstdint>
#include <optional>
#include <set>

/// Gives a logical port a work mode that uses `used` of its bound gports.
void give_work_mode(int32_t log_port, uint32_t used);

/// The FID of (vOLT, VLAN) as the host reads it, or the status.
int fid_of(uint32_t volt, uint32_t vid);

/// The gports of the FID's flood entry; nothing when it has none.
std::optional<std::set<uint32_t>> flood_of(uint16_t fid);

/// The installed (class, VLAN) entry of the vOLT SCL group, or null.
const chip::SclEntry* volt_scl_entry(uint32_t class_id, uint16_t vid);

/// How many times the FID's addresses were flushed, all entries.
int flushes_of(uint16_t fid);

/// The first FID that the pool hands out.
constexpr uint16_t kFirstFid = 1025;
constexpr uint16_t kLastFid = 9500;
