// VPLS instances: a bridging domain of a FID, shared with IP multicast group ids, whose default entry floods to
// the nexthops of its circuits and pseudowires; and the SCL key type that chooses the VLAN key of a port's circuits.
#pragma once

#include <cstdint>

/// Instance `vpls_id` (0 to 11263) on FID `*fid`, 1 to 1024 or 0 for any; the FID tried stays written back.
int switch_ctc_vpls_add(int32_t unit, uint16_t vpls_id, uint32_t* fid);
/// Deletes the instance and frees its FID whatever the chip answers; the chip's result. Its circuits and
/// pseudowires stay as they are.
int switch_ctc_vpls_del(int32_t unit, uint16_t vpls_id);
/// The FID of the instance, or SWITCH_MPLS_E_NO_VPLS.
int switch_ctc_vpls_fid_get(uint16_t vpls_id, uint16_t* fid);

/// Adds or removes `nhid` as a member of `fid`'s flood entry. The SDK's result.
int switch_ctc_fid_add_nexthop(int32_t unit, uint16_t fid, uint32_t nhid);
int switch_ctc_fid_del_nexthop(int32_t unit, uint16_t fid, uint32_t nhid);

/// Sets the SCL hash key type of each local gport of the port: a logical port's subport, a trunk's members or a
/// gport. -18 for another port type or a logical port that resolves to local port 0. Caller holds the driver lock.
int switch_ctc_port_scl_key_type_set(int32_t unit, uint32_t port_type, uint16_t port, uint16_t subport,
                                     uint8_t direction, uint8_t key_type);
