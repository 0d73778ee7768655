// How a VNI's traffic leaves the chip: VLAN-translating nexthops toward UNI gports, IP-tunnel nexthops toward
// remote endpoints, the destinations of SDK logic ports, each FID's flood entry, and static MACs on a nexthop.
// They keep no state and roll nothing back. No lock: callers hold the vOLT lock, or the driver lock.
#pragma once

#include <cstdint>

/// Creates nexthop `nexthop_id` toward the gport with the S-VLAN and C-VLAN edits given (1 keep, 2 insert,
/// 3 replace). -4 for a bad unit; the SDK's result.
int switch_ctc_set_vxlan_uni_nexthop(int32_t unit, uint16_t dest_gport, uint16_t svlan, uint16_t cvlan,
                                     uint16_t svlan_edit_type, uint16_t cvlan_edit_type, uint32_t nexthop_id);
/// Removes it; the id stays taken. The SDK's result, warned.
int switch_ctc_delete_vxlan_uni_nexthop(uint32_t unit, uint32_t nexthop_id);

/// Creates the IP-tunnel nexthop `nexthop_id` out of `dest_gport` in `outer_vlan` from `outer_sip` to
/// `outer_dip` (host order), stripping the inner tag when `strip_vlan` is 1. In loopback mode the outer MAC comes
/// from a host route to `outer_dip` instead. `dest_vni` is only traced. The SDK's result.
int switch_ctc_set_vxlan_nni_nexthop(uint32_t unit, uint16_t dest_gport, uint32_t nexthop_id, uint32_t dest_vni,
                                     uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip,
                                     uint32_t outer_dip, uint32_t strip_vlan);
/// Removes it; the id stays taken. The SDK's result.
int switch_ctc_delete_vxlan_nni_nexthop(uint32_t unit, uint32_t nexthop_id);

/// Loopback mode: a host route to `remote_ip` through a new IPv4 nexthop toward the gport with MAC `mac`. The
/// failing step's code, with what it took kept.
int switch_ctc_add_vxlan_nni_outdmac_edit_ipuc(uint32_t unit, const uint8_t* mac, uint32_t outer_vlan, uint16_t gport,
                                               uint32_t remote_ip);

/// Traffic bridged to the logic port leaves through the nexthop. The SDK's result.
int switch_ctc_set_vxlan_logport_dest_nexthop(uint32_t unit, uint16_t logic_port, uint32_t nexthop_id);
/// ... through the gport's plain bridging nexthop. The SDK's result.
int switch_ctc_set_vxlan_logport_dest_gport(uint32_t unit, uint16_t logic_port, uint16_t gport);

/// Creates the FID's flood entry on multicast group `group_id`, its members reached through logic ports when
/// `use_logic_port` is 1. The SDK's result.
int switch_ctc_set_fid_bum_entry_id(uint32_t unit, uint16_t fid, uint32_t group_id, uint32_t use_logic_port);
/// Removes the FID's flood entry. The SDK's result.
int switch_ctc_remove_fid_bum_entry_id(uint32_t unit, uint16_t fid);
/// Adds a nexthop member to the FID's flood entry; `group_id` is only traced. The SDK's result.
int switch_ctc_set_fid_bum_add_nexthop(uint32_t unit, uint16_t fid, uint32_t group_id, uint32_t nexthop_id);
/// Makes the FID's flood entry again, with or without logic ports; its members go. -4 for `enable` outside 0 to
/// 1; else the creation's result.
int switch_ctc_set_fid_use_logic_port(uint32_t unit, uint16_t fid, int32_t enable);

/// Adds `mac` to the FID as a static address forwarded through the nexthop. -4 for a bad unit or a null MAC; else
/// the SDK's result.
int switch_ctc_add_vxlan_static_mac(int32_t unit, const uint8_t* mac, uint16_t fid, uint32_t nexthop_id);
