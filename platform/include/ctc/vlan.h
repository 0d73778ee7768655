// The chip SDK's VLANs: which exist, their member and tagged ports, and the settings the driver makes. A FID
// below 4096 is addressed by the same number.
#pragma once

#include <cstdint>

/// A VLAN's member or tagged ports: bit (lport % 32) of word (lport / 32).
constexpr uint32_t CTC_PORT_BITMAP_WORDS = 16;

extern "C" {
int ctc_vlan_set_learning_en(uint16_t vlan_id, bool enable);

/// -31994 when the VLAN exists.
int ctc_vlan_create_vlan(uint16_t vlan_id);
/// -31993 when it does not.
int ctc_vlan_destroy_vlan(uint16_t vlan_id);
/// The VLAN's FID; -31993 when the VLAN does not exist.
int ctc_vlan_get_fid(uint16_t vlan_id, uint16_t* fid);
int ctc_vlan_add_port(uint16_t vlan_id, uint32_t gport);
/// -31995 when the port is no member.
int ctc_vlan_remove_port(uint16_t vlan_id, uint32_t gport);
/// A non-zero `tagged` sends the VLAN's frames out of the port tagged.
int ctc_vlan_set_tagged_port(uint16_t vlan_id, uint32_t gport, uint32_t tagged);
/// The member ports of this card's chip; `gchip` is not looked at.
int ctc_vlan_get_ports(uint16_t vlan_id, uint8_t gchip, uint32_t port_bitmap[CTC_PORT_BITMAP_WORDS]);
int ctc_vlan_get_tagged_ports(uint16_t vlan_id, uint8_t gchip, uint32_t port_bitmap[CTC_PORT_BITMAP_WORDS]);
int ctc_vlan_set_arp_excp_type(uint16_t vlan_id, uint32_t type);
}
