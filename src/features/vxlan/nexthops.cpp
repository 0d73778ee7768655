/*
 * Turns the overlay's forwarding choices into SDK parameter structures and hands each to the SDK,
 * passing a failure back as its code. Callers choose the nexthop ids, except for the loopback host
 * route, which takes one from the pool itself. A nexthop has to exist before a logic port, flood
 * entry or static MAC refers to it, and a flood entry before members are added to it. The one
 * piece of shared state read here is the loopback flag, which changes how an NNI nexthop gets its
 * outer MAC.
 */
#include "features/vxlan/nexthops.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/types.h"
#include "features/vxlan/records.h"

#include <ctc/fdb.h>
#include <ctc/ipuc.h>
#include <ctc/l2.h>
#include <ctc/nexthop.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr uint8_t kTunnelTtl = 64;
constexpr uint8_t kDscpSelect = 0;
constexpr uint8_t kDscpOrTos = 7;
// The strip and loopback flags are separate bits, so one nexthop can carry both: stripping in
// loopback mode gives `flag` 0x1020.
constexpr uint32_t kTunnelFlagStripVlan = 0x1000;
constexpr uint32_t kTunnelFlagLoopback = 0x20;
// All 32 bits of an IPv4 address, so the route matches the one remote endpoint and no neighbour of
// it.
constexpr uint8_t kHostRouteLength = 32;

// True for the edits that write a VLAN id into the packet, insert and replace. These need the id
// marked valid in the SDK's structure; the other edit types carry no id.
bool edits(uint16_t edit_type)
{
    return edit_type == CTC_VLAN_EGRESS_EDIT_INSERT_VLAN || edit_type == CTC_VLAN_EGRESS_EDIT_REPLACE_VLAN;
}

// The flood entry is named by its FID alone. Creation, member add and removal all start from this
// zeroed key, so they address the same entry, and each caller sets just the fields its own step
// needs.
ctc_l2dflt_addr_t flood_entry_of(uint16_t fid)
{
    ctc_l2dflt_addr_t address{};
    address.fid = fid;
    return address;
}

} // namespace

int switch_ctc_set_vxlan_uni_nexthop(int32_t unit, uint16_t dest_gport, uint16_t svlan, uint16_t cvlan,
                                     uint16_t svlan_edit_type, uint16_t cvlan_edit_type, uint32_t nexthop_id)
{
    CHECK_UNIT(unit);
    TRACE(param, "unit=%d, dest_gport=0x%x, nexthop_id=%d\n\r", unit, dest_gport, nexthop_id);
    ctc_vlan_edit_nh_param_t nh_param{};
    nh_param.gport_or_aps_bridge_id = dest_gport;
    ctc_egress_vlan_edit_t& edit = nh_param.vlan_edit_info;
    edit.cvlan_edit_type = cvlan_edit_type;
    edit.svlan_edit_type = svlan_edit_type;
    edit.out_cvid = cvlan;
    edit.out_svid = svlan;
    // Both ids are filled in above whatever the edit, and the valid bits tell the SDK which to
    // use. With S-VLAN edit 3 and C-VLAN edit 1, just the SVID bit is set and `cvlan` has no
    // effect.
    if (edits(svlan_edit_type)) {
        edit.valid |= CTC_EGRESS_VLAN_EDIT_SVID_VALID;
    }
    if (edits(cvlan_edit_type)) {
        edit.valid |= CTC_EGRESS_VLAN_EDIT_CVID_VALID;
    }
    SDK_TRY(ctc_nh_add_xlate(nexthop_id, &nh_param));
    return SWITCH_E_NONE;
}

int switch_ctc_delete_vxlan_uni_nexthop(uint32_t unit, uint32_t nexthop_id)
{
    TRACE(param, "unit %d, nexthop_id %d\n\r", unit, nexthop_id);
    return SDK_NOTE(warning, ctc_nh_remove_xlate(nexthop_id));
}

int switch_ctc_set_vxlan_nni_nexthop(uint32_t unit, uint16_t dest_gport, uint32_t nexthop_id, uint32_t dest_vni,
                                     uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip,
                                     uint32_t outer_dip, uint32_t strip_vlan)
{
    TRACE(param, "unit %d, dest_gport 0x%x, nexthop_id %d, dest_vni %d, outer_vlan %d, strip_vlan %d\n\r", unit,
          dest_gport, nexthop_id, dest_vni, outer_vlan, strip_vlan);
    trace_mac(Report::param, "outer_dest_mac ", outer_dmac, "\n\r");
    TRACE(param, "outer_sip 0x%08x, outer_dip 0x%08x", outer_sip, outer_dip);

    ctc_ip_tunnel_nh_param_t nh_param{};
    nh_param.gport = dest_gport;
    nh_param.vid = low16(outer_vlan);
    // Without a MAC the field keeps the zeros of the initialisation.
    if (outer_dmac != nullptr) {
        std::memcpy(nh_param.mac, outer_dmac, kMacSize);
    }
    nh_param.tunnel_type = CTC_TUNNEL_TYPE_VXLAN_IN4;
    nh_param.ttl = kTunnelTtl;
    nh_param.dscp_select = kDscpSelect;
    nh_param.dscp_or_tos = kDscpOrTos;
    // The address fields are arrays with room for IPv6; an IPv4 address takes element 0 alone,
    // matching the IN4 tunnel type above.
    nh_param.ip_sa[0] = outer_sip;
    nh_param.ip_da[0] = outer_dip;
    if (strip_vlan == 1) {
        nh_param.flag |= kTunnelFlagStripVlan;
    }
    // Loopback mode undoes the MAC copied above: the tunnel nexthop carries zeros, and the real
    // address goes into the host route's nexthop. `outer_dmac` itself is still intact for that
    // call, as the clearing touches the copy in `nh_param`.
    if (g_vxlan_nni_nh_lp_flag == 1) {
        std::memset(nh_param.mac, 0, kMacSize);
        nh_param.flag |= kTunnelFlagLoopback;
        switch_ctc_add_vxlan_nni_outdmac_edit_ipuc(unit, outer_dmac, outer_vlan, dest_gport, outer_dip);
    }
    SDK_TRY(ctc_nh_add_ip_tunnel(nexthop_id, &nh_param));
    return SWITCH_E_NONE;
}

int switch_ctc_delete_vxlan_nni_nexthop(uint32_t unit, uint32_t nexthop_id)
{
    TRACE(param, "unit %d, nexthop_id %d\n\r", unit, nexthop_id);
    SDK_TRY(ctc_nh_remove_ip_tunnel(nexthop_id));
    return SWITCH_E_NONE;
}

int switch_ctc_add_vxlan_nni_outdmac_edit_ipuc(uint32_t /*unit*/, const uint8_t* mac, uint32_t outer_vlan,
                                               uint16_t gport, uint32_t remote_ip)
{
    uint32_t nhid = 0;
    SDK_TRY_AS("switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &nhid)",
               switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &nhid));
    ctc_ip_nh_param_t nh_param{};
    nh_param.gport = gport;
    nh_param.vid = low16(outer_vlan);
    if (mac != nullptr) {
        std::memcpy(nh_param.mac, mac, kMacSize);
    }
    // The nexthop comes before the route, since the route refers to it by `nhid`.
    SDK_TRY(ctc_nh_add_ipuc(nhid, &nh_param));
    ctc_ipuc_param_t ipuc_param{};
    ipuc_param.nh_id = nhid;
    // The route goes into VRF 0, so the looped packet has to be looked up there to find it.
    ipuc_param.vrf_id = 0;
    ipuc_param.masklen = kHostRouteLength;
    ipuc_param.ip_ver = CTC_IP_VER_4;
    ipuc_param.ip[0] = remote_ip;
    SDK_TRY(ctc_ipuc_add(&ipuc_param));
    return SWITCH_E_NONE;
}

int switch_ctc_set_vxlan_logport_dest_nexthop(uint32_t unit, uint16_t logic_port, uint32_t nexthop_id)
{
    TRACE(param, "unit %d, logic_port %d, nexthop %d", unit, logic_port, nexthop_id);
    SDK_TRY(ctc_l2_set_nhid_by_logic_port(logic_port, nexthop_id));
    return SWITCH_E_NONE;
}

int switch_ctc_set_vxlan_logport_dest_gport(uint32_t unit, uint16_t logic_port, uint16_t gport)
{
    TRACE(param, "unit %d, logic_port %d, gport 0x%x\n\r", unit, logic_port, gport);
    uint32_t nh_id = 0;
    // The SDK ties a logic port to a nexthop id, not to a gport, so the gport's basic bridging
    // nexthop is looked up first. That nexthop must already exist; a failed lookup leaves the
    // logic port's destination as it was.
    SDK_TRY_AS("ctc_nh_get_l2uc(gport, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nh_id)",
               ctc_nh_get_l2uc(gport, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nh_id));
    TRACE(param, "nexthop id of the gport is 0x%x\n\r", nh_id);
    SDK_TRY(ctc_l2_set_nhid_by_logic_port(logic_port, nh_id));
    return SWITCH_E_NONE;
}

int switch_ctc_set_fid_bum_entry_id(uint32_t unit, uint16_t fid, uint32_t group_id, uint32_t use_logic_port)
{
    TRACE(param, "unit %d, fid %d, group_id %d\n\r", unit, fid, group_id);
    ctc_l2dflt_addr_t l2dflt_addr = flood_entry_of(fid);
    l2dflt_addr.l2mc_grp_id = low16(group_id);
    if (use_logic_port == 1) {
        l2dflt_addr.flag |= CTC_L2_DFT_VLAN_FLAG_USE_LOGIC_PORT;
    }
    SDK_TRY(ctc_l2_add_default_entry(&l2dflt_addr));
    return SWITCH_E_NONE;
}

int switch_ctc_remove_fid_bum_entry_id(uint32_t unit, uint16_t fid)
{
    TRACE(param, "unit %d, fid %d\n\r", unit, fid);
    const ctc_l2dflt_addr_t l2dflt_addr = flood_entry_of(fid);
    SDK_TRY(ctc_l2_remove_default_entry(&l2dflt_addr));
    return SWITCH_E_NONE;
}

int switch_ctc_set_fid_bum_add_nexthop(uint32_t unit, uint16_t fid, uint32_t group_id, uint32_t nexthop_id)
{
    TRACE(param, "unit %d, fid %d, group_id %d, nexthop_id %d\n\r", unit, fid, group_id, nexthop_id);
    ctc_l2dflt_addr_t l2dflt_addr = flood_entry_of(fid);
    // Tells the SDK to take the member from `member_nhid` instead of from a port, so the copy sent
    // to it gets that nexthop's edits, such as the tunnel header.
    l2dflt_addr.with_nh = 1;
    l2dflt_addr.member_nhid = nexthop_id;
    SDK_TRY(ctc_l2_add_port_to_default_entry(&l2dflt_addr));
    return SWITCH_E_NONE;
}

int switch_ctc_set_fid_use_logic_port(uint32_t unit, uint16_t fid, int32_t enable)
{
    // Comes before the removal, so a refused `enable` leaves the flood entry and its members in
    // place.
    CHECK_RANGE(enable, 0, 1);
    TRACE(param, "unit %d, fid %d, enable %d\n\r", unit, fid, enable);
    switch_ctc_remove_fid_bum_entry_id(unit, fid);
    // The FID doubles as the multicast group id: FID 300 floods to group 300. An entry first made
    // on another group therefore moves to the one numbered like its FID.
    SDK_TRY_AS("switch_ctc_set_fid_bum_entry_id(unit, fid, fid, enable)",
               switch_ctc_set_fid_bum_entry_id(unit, fid, fid, static_cast<uint32_t>(enable)));
    return SWITCH_E_NONE;
}

int switch_ctc_add_vxlan_static_mac(int32_t unit, const uint8_t* mac, uint16_t fid, uint32_t nexthop_id)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(mac);
    TRACE(param, "unit=%d, fid=%d, nexthop_id=%d\n\r", unit, fid, nexthop_id);
    trace_mac(Report::param, "mac=", mac, "\n\r");
    ctc_l2_addr_t l2_addr{};
    std::memcpy(l2_addr.mac, mac, kMacSize);
    l2_addr.fid = fid;
    // A static entry is not aged out, so the address stays until it is removed, even if it never
    // sends.
    l2_addr.flag = CTC_L2_FLAG_IS_STATIC;
    SDK_TRY(ctc_l2_add_fdb_with_nexthop(&l2_addr, nexthop_id));
    return SWITCH_E_NONE;
}
