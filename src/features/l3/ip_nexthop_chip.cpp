#include "features/l3/ip_nexthop_chip.h"

#include "base/report.h"
#include "features/l3/interface.h"

#include <ctc/error.h>
#include <ctc/nexthop.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

/// The header edits of a nexthop that writes both tags and both MACs.
constexpr uint32_t kDoubleTagEditFlags = 0x4812d;
constexpr uint8_t kOutputToPort = 1;
constexpr uint8_t kEditBothTags = 1;
constexpr uint8_t kEthernetPacket = 3;

const char* action_of(uint32_t is_add)
{
    return is_add == SWITCH_NH_ADD ? "add" : "update";
}

int program_ipuc(Gport gport, const uint8_t* mac, VlanId vid, NexthopId nhid, uint32_t is_add, Site site)
{
    ctc_ip_nh_param_t param{};
    param.gport = gport;
    param.vid = vid;
    std::memcpy(param.mac, mac, kMacSize);
    param.nhid = nhid;
    const int status = is_add == SWITCH_NH_ADD ? ctc_nh_add_ipuc(nhid, &param) : ctc_nh_update_ipuc(nhid, &param);
    if (status < 0) {
        REPORT_AT(site, Report::warning, "%s ipuc nexthop failed! ret=%d %s\r\n", action_of(is_add), status,
                  ctc_get_error_desc(status));
    }
    return status;
}

ctc_misc_nh_param_t double_tag_edit(Gport gport, const uint8_t* mac, const uint8_t* router_mac, VlanId vid, VlanId ivid,
                                    NexthopId nhid)
{
    ctc_misc_nh_param_t param{};
    param.type = CTC_MISC_NH_TYPE_FLEX_EDIT_HDR;
    param.is_oif = kOutputToPort;
    ctc_misc_nh_flex_edit_param_t& edit = param.misc_param.flex_edit;
    edit.gport = gport;
    edit.nhid = nhid;
    edit.oif_gport = gport;
    edit.oif_vid = vid;
    edit.edit_flag = kDoubleTagEditFlags;
    std::memcpy(edit.mac_da, mac, kMacSize);
    std::memcpy(edit.mac_sa, router_mac, kMacSize);
    edit.stag_op = CTC_MISC_NH_TAG_ADD;
    edit.svid_sl = CTC_MISC_NH_VID_FROM_EDIT;
    edit.ctag_op = CTC_MISC_NH_TAG_ADD;
    edit.cvid_sl = CTC_MISC_NH_VID_FROM_EDIT;
    edit.new_svid = vid;
    edit.new_cvid = ivid;
    edit.edit_both_tags = kEditBothTags;
    edit.packet_type = kEthernetPacket;
    return param;
}

int program_misc(uint16_t l3if_id, Gport gport, const uint8_t* mac, VlanId vid, VlanId ivid, NexthopId nhid,
                 uint32_t is_add, Site site)
{
    ctc_l3if_router_mac_t router_mac{};
    if (const int status = ctc_l3if_get_interface_router_mac(l3if_id, &router_mac); status < 0) {
        REPORT_AT(site, Report::error, "vlanif vlan%d ctc_l3if_get_interface_router_mac ret=%d %s\r\n", vid, status,
                  ctc_get_error_desc(status));
        return SWITCH_E_INTERNAL;
    }
    const ctc_misc_nh_param_t param = double_tag_edit(gport, mac, router_mac.mac[0], vid, ivid, nhid);
    const int status = is_add == SWITCH_NH_ADD ? ctc_nh_add_misc(nhid, &param) : ctc_nh_update_misc(nhid, &param);
    if (status < 0) {
        REPORT_AT(site, Report::warning, "%s misc nexthop failed! ret=%d %s\r\n", action_of(is_add), status,
                  ctc_get_error_desc(status));
    }
    return status;
}

} // namespace

int nexthop_interface(VlanId vid, uint16_t* l3if_id, Site site)
{
    if (const int status = vlan_interface_id(vid, l3if_id); status < 0) {
        REPORT_AT(site, Report::warning, "ctc_l3if_get_l3if_id(&l3_intf, &l3if_id)=%d %s\r\n", status,
                  ctc_get_error_desc(status));
        return SWITCH_E_INTERNAL;
    }
    TRACE(param, "****************l3if_id:%d*******************************\r\n", *l3if_id);
    return SWITCH_E_NONE;
}

int switch_ctc_add_nh_ipuc(int /*unit*/, Gport gport, const uint8_t* mac, VlanId vid, VlanId ivid, NexthopId nhid,
                           uint32_t is_add)
{
    const Site site = Site::here();
    uint16_t l3if_id = 0;
    TRY(nexthop_interface(vid, &l3if_id, site));
    if (ivid == 0) {
        return program_ipuc(gport, mac, vid, nhid, is_add, site);
    }
    return program_misc(l3if_id, gport, mac, vid, ivid, nhid, is_add, site);
}
