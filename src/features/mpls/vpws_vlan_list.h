// A VPWS service whose circuit is mapped for a whole list of S-VLANs, for loading a card with services from the
// command line. Caller holds the driver lock.
#pragma once

#include "features/mpls/vpws.h"

#include <oltswitch/mpls.h>

/// One mapping of the key to `nhid` for each S-VLAN of the list (65535: none in that key). 0 with nothing done on
/// the card whose chip does not own the gport, -18 for a bad key. A failed entry removes the mappings made before
/// it, and its code is returned: kept, they would lead to a nexthop that the failed add then gives back, for the
/// next service that takes its id, and they would refuse the same add when it is tried again. The three unused
/// arguments stand where the single mapping has its VPLS ones.
int switch_l2vpn_vlan_mapping_add_test(uint32_t unit, uint32_t nhid, const l2Info* key, uint16_t unused_logic_port,
                                       uint32_t unused_fid, uint32_t unused_is_vpls, const uint16_t* vlan_list,
                                       uint32_t vlan_num);
/// Removes the mapping of each S-VLAN of the list, trying them all; the first failure's code.
int switch_l2vpn_vlan_mapping_del_test(uint32_t unit, const l2Info* key, const uint16_t* vlan_list, uint32_t vlan_num);

/// As switch_ctc_vpws_entry_add and switch_ctc_vpws_entry_del, the circuit mapped for each S-VLAN of the list.
int switch_ctc_vpws_entry_add_test(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                                   switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                                   uint32_t* aps_id, const uint16_t* vlan_list, uint32_t vlan_num);
int switch_ctc_vpws_entry_del_test(int32_t unit, const switch_l2vpn_ac_info* ac_info,
                                   const switch_l2vpn_pw_info* ma_pw_info, const uint16_t* vlan_list,
                                   uint32_t vlan_num);
