// Unknown IP multicast of one version to the CPU, through a default group whose one destination is the CPU.
// Every caller holds the driver lock.
#pragma once

#include <cstdint>

/// The group ids of the IPv4 (0) and IPv6 (1) default groups; 0 while not set up.
extern uint32_t g_un_mc_group_id[2];

/// Enables (`enable` 1) the default group of `ip_type` 1 or 2, its id taken as the id cell `*gid` asks, and limits
/// its CPU reason to `pir` and `pbs`; or disables it and frees its id, for which `gid` is not used. SWITCH_E_FULL
/// when no group id can be taken; SWITCH_E_INTERNAL when it is enabled already, a step fails, or an id cannot be
/// freed. A failed enable leaves nothing behind.
int switch_ctc_unknown_ipmc_to_cpu_set(int unit, uint8_t ip_type, uint32_t enable, uint32_t pir, uint32_t pbs,
                                       uint32_t* gid);
