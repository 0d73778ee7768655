// The VLAN-translate expansion chain, where each expansion-card port is cross-connected to the PON line card on one
// chip port and to the uplink on another, and its test hook: a masked MAC and S-VLAN match on a source port that
// redirects to an expansion-card port. Callers hold the driver lock.
#pragma once

#include "base/types.h"
#include "core/model/numbering.h"

#include <cstdint>

/// The test entries by the expansion-card port they redirect to: TCAM SCL group and entry ids, 0 for none. The
/// upstream ones match frames from a line-card port, the downstream ones frames from an uplink.
extern uint32_t port_vlan_xlate_expansion_upstream_scl_group_table[kLogPortCount];
extern uint32_t port_vlan_xlate_expansion_upstream_scl_entry_table[kLogPortCount];
extern uint32_t port_vlan_xlate_expansion_downstream_scl_group_table[kLogPortCount];
extern uint32_t port_vlan_xlate_expansion_downstream_scl_entry_table[kLogPortCount];

/// `en` 1 cross-connects every expansion-card port between the ends; 0 clears every role and releases every test
/// entry. Nothing on the card of chip 2. 0; -7 without an uplink or PON line-card end; else the first failing
/// translation's code, or -15 for an expansion-card port with fewer than four chip ports, which ends the wiring
/// there.
int switch_ctc_enable_external_vlan_xlate_expansion(int32_t en);

/// Redirects the source port's frames that match the MACs and S-VLAN under their masks to the expansion-card port
/// `dst_port`, replacing the earlier entry of that port and direction. 0, also for a source port of the other main
/// card, which gets nothing; -4 for a source port outside 1..41 or a destination that is not an expansion-card
/// port; else the translation's, the nexthop's or the entry's code.
int switch_ctc_vlan_xlate_test_mac_vlan_range_redirect_to_port(VoltId volt_id, int32_t src_port, int32_t dst_port,
                                                               const uint8_t* smac, const uint8_t* smac_mask,
                                                               const uint8_t* dmac, const uint8_t* dmac_mask,
                                                               uint32_t svlan, uint32_t svlan_mask);
