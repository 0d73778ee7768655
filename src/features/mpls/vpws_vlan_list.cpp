#include "features/mpls/vpws_vlan_list.h"

#include "base/report.h"
#include "base/status.h"
#include "features/mpls/ac_mapping.h"

#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

/// The mapping record of one list entry.
ctc_vlan_mapping_t entry_mapping(const l2Info& key, uint16_t svid)
{
    l2Info entry_key = key;
    entry_key.svid = svid;
    return mapping_key(entry_key);
}

/// Removes the mappings of the first `count` entries, trying each; the first failure's code. It goes on past a
/// failed entry: the service that the mappings lead to is removed all the same, and a mapping left behind would
/// send an S-VLAN to a nexthop id that is given back.
int remove_entries(Gport gport, const l2Info& key, const uint16_t* vlan_list, uint32_t count, Site site)
{
    FirstFailure failure;
    for (uint32_t i = 0; i < count; ++i) {
        const ctc_vlan_mapping_t mapping = entry_mapping(key, vlan_list[i]);
        if (const int status = ctc_vlan_remove_vlan_mapping(gport, &mapping); status != 0) {
            REPORT_AT(site, Report::error, "ctc_vlan_remove_vlan_mapping error!  svid = %d rv=%d \r\n", vlan_list[i],
                      status);
            failure.note(status);
        }
    }
    return failure.status();
}

} // namespace

int switch_l2vpn_vlan_mapping_add_test(uint32_t /*unit*/, uint32_t nhid, const l2Info* key,
                                       uint16_t /*unused_logic_port*/, uint32_t /*unused_fid*/,
                                       uint32_t /*unused_is_vpls*/, const uint16_t* vlan_list, uint32_t vlan_num)
{
    Gport gport = 0;
    TRY(ac_gport(*key, true, &gport));
    if (!maps_here(*key, gport)) {
        return SWITCH_E_NONE;
    }
    for (uint32_t i = 0; i < vlan_num; ++i) {
        ctc_vlan_mapping_t mapping = entry_mapping(*key, vlan_list[i]);
        mapping.target.nh_id = nhid;
        mapping.action_flags = CTC_VLAN_MAPPING_VPWS;
        if (const int status = ctc_vlan_add_vlan_mapping(gport, &mapping); status != 0) {
            REPORT(error, "ctc_vlan_add_vlan_mapping error!  svid = %d rv=%d \r\n", vlan_list[i], status);
            remove_entries(gport, *key, vlan_list, i, Site::here());
            return status;
        }
    }
    return SWITCH_E_NONE;
}

int switch_l2vpn_vlan_mapping_del_test(uint32_t /*unit*/, const l2Info* key, const uint16_t* vlan_list,
                                       uint32_t vlan_num)
{
    Gport gport = 0;
    TRY(ac_gport(*key, false, &gport));
    if (!maps_here(*key, gport)) {
        return SWITCH_E_NONE;
    }
    return remove_entries(gport, *key, vlan_list, vlan_num, Site::here());
}

int switch_ctc_vpws_entry_add_test(int32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                                   switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                                   uint32_t* aps_id, const uint16_t* vlan_list, uint32_t vlan_num)
{
    const VlanList list{vlan_list, vlan_num};
    return vpws_add(unit, ac_info, ma_pw_info, protect_pw_info, ac_nhid, pw_nhid, aps_id, &list, Site::here());
}

int switch_ctc_vpws_entry_del_test(int32_t unit, const switch_l2vpn_ac_info* ac_info,
                                   const switch_l2vpn_pw_info* ma_pw_info, const uint16_t* vlan_list, uint32_t vlan_num)
{
    const VlanList list{vlan_list, vlan_num};
    return vpws_del(unit, ac_info, ma_pw_info, &list, Site::here());
}
