// VLANs of the chip and logical ports' membership of them. An uplink's chip ports join a VLAN with their tag
// mode; a slot port reaches VLANs only through its internal ports, which the vOLT model adds; a port of the other
// main card is recorded in the vOLT model alone. A port untagged in no other VLAN is untagged in VLAN 4088.
//
// Callers hold the driver lock and not the vOLT lock: membership changes take it inside the vOLT model.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Every VLAN exists from start-up.
constexpr VlanId kFirstStartUpVlan = 1;

/// 0 also when the VLAN exists; else the SDK's code.
int switch_ctc_create_vlan(uint32_t unit, uint16_t vid);
/// 0 also when the VLAN does not exist; else the SDK's code.
int switch_ctc_destroy_vlan(uint32_t unit, uint16_t vid);

/// Joins the port to VLAN `vid` (1 to 4095) tagged for a non-zero `tag`; VLAN 0 switches the port's VLAN 0 mode on.
/// 0 without action for a port above 41 or without work mode; -4 for a port below 1 or a VLAN above 4095; the
/// code of a failed chip step (the vOLT model is then not told), or the first failure of the vOLTs' joins (the
/// port's untagged VLAN then stays as it was).
int switch_ctc_add_port_vlan(uint32_t unit, int32_t port, uint16_t vid, uint32_t tag);
/// Takes the port out of the VLAN; one that leaves its untagged VLAN is untagged in VLAN 4088 again. As the add.
int switch_ctc_delete_port_vlan(uint32_t unit, int32_t port, uint16_t vid);

/// 1 when the VLAN exists, 0 when not, -1 when the SDK fails.
int switch_ctc_is_vlan_exist(uint32_t unit, uint16_t vid);
/// 0 with `tag` 1 (tagged) or 0, read on the port's first gport; -1 when it is no member; -4 for a null `tag`;
/// a translation or SDK code. 0 without writing `tag` for a port above 41 or of the other main card.
int switch_ctc_get_vlan_port_flag(uint32_t unit, uint16_t vid, int32_t port, uint32_t* tag);

/// The default VLAN (1 to 4095) of each chip port. 0 without action for a port above 41, a remote uplink or a port
/// without work mode; -4; the code of a failed SDK call.
int switch_ctc_set_port_pvid(uint32_t unit, int32_t port, uint16_t pvid);
/// The default priority of each chip port, which then trusts the S-tag's priority. A translation or SDK code.
int switch_ctc_set_port_priority(uint32_t unit, int32_t port, uint32_t priority);
/// VLAN filtering in direction `dir` (0 ingress, 1 egress, 2 both; anything else ingress) of each chip port.
int switch_ctc_set_port_vlan_filter_en(uint32_t unit, int32_t port, uint32_t dir, uint32_t enable);

/// Unknown multicast of the vOLT VLAN's FID: `mode` 0 or 1 floods, 2 drops. -4 for a VLAN outside 1 to 4084 or a
/// vOLT outside 0 to 7; -1 when the pair has no FID; the SDK's code.
int switch_ctc_set_vlan_mcast_floodmode(uint32_t unit, uint32_t volt_id, uint32_t vid, uint32_t mode);
/// ARP frames of the VLAN get exception type 0. -4 for a unit outside 0 and 1; the SDK's code.
int switch_ctc_vlan_enable_arp_to_cpu(uint32_t unit, uint16_t vid);

/// Start-up: VLAN 1 goes, to be made again with all the others by switch_vlans_create_all.
int switch_vlan_remove_default();
int switch_vlans_create_all();
