// Single unicast addresses of the forwarding database: added, removed and looked up. The FID is named by vOLT and
// VLAN, by VNI or directly; the destination by logical port, trunk, gport or nexthop. Every operation expects the
// driver lock held and takes the vOLT lock only around its FID lookup.
#pragma once

#include <cstdint>

/// The SDK's nexthop that delivers to the CPU.
constexpr uint32_t kCpuNexthop = 2;

/// Installs or replaces (MAC, FID) per `flag` (switch_mac_flag) and `mac_type` (switch_mac_type). -4 for a bad
/// argument, -7 when the FID of the (vOLT, VLAN) or of the VNI is missing (a VNI is never bound here) or, on the
/// standby card, not synchronised; else the SDK's code.
int switch_ctc_add_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint16_t vid, uint32_t modid, uint32_t port,
                       uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type, uint32_t nhid);
/// As the add, for a gport destination replacing an entry only when its gport differs; no nexthop MACs (-16).
int switch_ctc_add_mac_w_check(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint16_t vid, uint32_t modid,
                               uint32_t port, uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type);
/// Removes (MAC, FID). 0 also when the MAC is absent; -4 and -7 as the add; else the SDK's code.
int switch_ctc_delete_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint16_t vid, uint32_t vni,
                          uint32_t mac_type);

/// A static entry in FID `vid` on the first gport of logical port `port`, or on the CPU for port 6000.
int switch_ctc_add_static_mac(uint32_t unit, const uint8_t* mac, uint16_t vid, uint32_t port);
/// Removes (MAC, FID `vid`); the SDK's code, -31993 when absent.
int switch_ctc_delete_static_mac(uint32_t unit, const uint8_t* mac, uint16_t vid);
/// As the static delete, for a FID of 0 to 4095.
int switch_ctc_delete_mac_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid);

/// 1 when the FDB holds (MAC, FID), 0 when not; -2 without memory, -4 for a null MAC.
int switch_ctc_is_fdb_entry_exist_by_mac_fid(uint32_t unit, const uint8_t* mac, uint16_t fid);
/// 1 and the entry's gport, 0 when absent; -2, -4.
int switch_ctc_get_fdb_entry_by_mac_fid(uint32_t unit, const uint8_t* mac, uint16_t fid, uint32_t* gport);

/// The port of (MAC, FID `vid`): a trunk id with type 1 or a logical port with type 0. -1 when the entry is
/// absent, the query fails or the gport has no logical port (nothing is written then); -4.
int switch_ctc_lookup_port_by_mac_vid(uint32_t unit, const uint8_t* mac, uint16_t vid, uint32_t* port,
                                      uint32_t* port_type);
/// The gport, logical port or trunk id and type (0 port, 1 trunk) of the MAC in the FID of (vOLT, VLAN). -13 when
/// the pair has no FID, -7 when the MAC is absent, -4, or the translation's code.
int switch_ctc_get_port_info_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t volt_id, uint16_t vid,
                                        uint32_t* gport, uint32_t* logport, uint32_t* logport_type);
