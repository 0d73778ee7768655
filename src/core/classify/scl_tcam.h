// Masked TCAM SCL entries on MAC addresses and outer VLAN, each in a TCAM SCL group of its own: keyed by a port
// class, or else by one gport. No lock: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Adds and installs an entry of `class_id`'s group (or `gport`'s when the class is 0) that matches the MACs given
/// (null or all-zero ones and masks are not matched) and, above 0, the S-VLAN under its mask (0 and 4095 match it
/// exactly), and sends the packet to nexthop `nexthop_id` and VLAN pointer `vlan_ptr` where they are not 0. The
/// caller owns the entry and its group: 0 with both ids written; -4; else the failing step's code, with what it
/// took given back.
int switch_ctc_add_mac_svlan_tcam_ingress_scl(uint32_t unit, uint16_t gport, const uint8_t* smac,
                                              const uint8_t* smac_mask, const uint8_t* dmac, const uint8_t* dmac_mask,
                                              uint32_t svlan, uint32_t svlan_mask, uint16_t nexthop_id,
                                              uint32_t class_id, uint16_t vlan_ptr, uint32_t* entry_id,
                                              uint32_t* group_id);
