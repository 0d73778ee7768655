// IP multicast (source, group) entries of a VRF with their members, and unknown IP multicast to the CPU. The chip
// keeps the groups and the host their ids. Every caller holds the driver lock.
#pragma once

#include <oltswitch/l3.h>

#include <cstdint>

constexpr uint32_t SWITCH_IPMC_OP_ADD = 1; ///< the `op_type` that adds; any other value removes

/// Adds the group, its id taken as `group_id` asks and written back, or removes it and frees the id it names.
int switch_ctc_ipmc_group_set(int unit, switch_ipmc_group_info* p_group_info, uint32_t op_type);

/// Adds the member that `ipmc_member` names to the group, or removes it: a logical port's sub-port, a trunk or a
/// gport, in a VLAN. SWITCH_E_PORT for an add of a logical port or sub-port that has no chip port.
int switch_ctc_ipmc_member_set(int unit, switch_ipmc_group_info* p_group_info, uint32_t op_type);
