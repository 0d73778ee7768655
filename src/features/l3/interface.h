// VLAN L3 interfaces: at most one per VLAN, each with a router MAC, a VRF, an MTU and per-family enables. The
// driver keeps no table of them: the SDK maps a VLAN to its interface. Every caller holds the driver lock.
#pragma once

#include "base/types.h"

#include <ctc/l3if.h>

#include <cstdint>

constexpr uint16_t SWITCH_LAST_VRF = 63;
constexpr uint32_t SWITCH_L3IF_MAX_MTU = 16384;

/// The record that names the interface of VLAN `vid` to the SDK.
ctc_l3if_t vlan_interface(VlanId vid);

/// The id of VLAN `vid`'s interface; the SDK's code when it has none.
int vlan_interface_id(VlanId vid, uint16_t* l3if_id);

/// Creates the interface of `vid` with router MAC `mac`, routing IPv4 and IPv6 unicast in VRF 0. A non-zero
/// `*ifid` is the id to take, 0 lets the pool choose; the id taken is written back. A failure leaves nothing.
int switch_ctc_add_l3_intf(int unit, const uint8_t* mac, VlanId vid, uint32_t* ifid);

/// Destroys the interface of `vid` and frees its id. `mac` must not be null but is not used.
int switch_ctc_delete_l3_intf(int unit, const uint8_t* mac, VlanId vid);

/// Setters of the interface of `vid`. A property set before a failure stays set.
int switch_ctc_interface_vrf_set(int unit, VlanId vid, uint16_t vrf_id);
int switch_ctc_interface_mtu_set(int unit, VlanId vid, uint32_t mtu_en, uint32_t mtu_size, uint32_t mtu_excep_en);
/// `type` 2 is IPv6, any other IPv4.
int switch_ctc_interface_ipmc_enable(int unit, VlanId vid, uint32_t type, uint32_t enable);
int switch_ctc_interface_mpls_enable(int unit, VlanId vid, uint8_t enable);
