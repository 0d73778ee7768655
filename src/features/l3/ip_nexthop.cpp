#include "features/l3/ip_nexthop.h"

#include "base/check.h"
#include "base/gport.h"
#include "features/l3/ip_nexthop_chip.h"
#include "features/l3/shared_nexthop_ops.h"
#include "features/l3/trace.h"

#include <ctc/nexthop.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

namespace {

switch_nh_ipuc_node key_of(Gport gport, const uint8_t* mac, VlanId vid, VlanId ivid)
{
    return {.mac = mac_at(mac),
            .gport = gport,
            .vid = vid,
            .ivid = ivid,
            .nhid = 0,
            .is_ipuc = ivid == 0 ? 1U : 0U,
            .ref_cnt = 0};
}

void remove_chip_nexthop(NexthopId nhid, bool is_ipuc)
{
    if (is_ipuc) {
        ctc_nh_remove_ipuc(nhid);
    } else {
        ctc_nh_remove_misc(nhid);
    }
}

void trace_arguments(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid, uint32_t nhid,
                     Site site)
{
    REPORT_AT(site, Report::param, "unit=%d, port_type=%d, port_tgid=%d, vid=%d, nhid=%d\r\n", unit, port_type,
              static_cast<int32_t>(port_tgid), vid, static_cast<int32_t>(nhid));
    trace_mac(Report::param, "mac=", mac, "\r\n");
}

} // namespace

Gport nexthop_gport(int port_type, uint32_t port_tgid)
{
    return port_type == SWITCH_PORT_TYPE_TRUNK ? port_tgid + kTrunkGportBase : port_tgid;
}

int check_nexthop_port(int port_type, Site site)
{
    TRY(check_range("port_type", port_type, SWITCH_PORT_TYPE_LOGIC, SWITCH_PORT_TYPE_GPORT, site));
    if (port_type == SWITCH_PORT_TYPE_LOGIC) {
        REPORT_AT(site, Report::error, "error: invalid port type!\r");
        return SWITCH_E_PORT;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_add_ip_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid, VlanId ivid,
                              uint32_t* nhid)
{
    const Site site = Site::here();
    trace_arguments(unit, port_type, port_tgid, mac, vid, traced_cell(nhid), site);
    CHECK_NOT_NULL(mac);
    CHECK_MAX(vid, kLastVlan);
    CHECK_NOT_NULL(nhid);
    TRY(check_nexthop_port(port_type));

    const Gport gport = nexthop_gport(port_type, port_tgid);
    const switch_nh_ipuc_node wanted = key_of(gport, mac, vid, ivid);
    const auto program = [&](NexthopId id) {
        return switch_ctc_add_nh_ipuc(unit, gport, mac, vid, ivid, id, SWITCH_NH_ADD);
    };
    const auto remove = [&](NexthopId id) { remove_chip_nexthop(id, ivid == 0); };
    const SharedNexthopKind kind{"switch_get_nh_ipuc rv %d\n\r", "switch_ctc_add_nh_ipuc failed! ret=%d %s\r\n",
                                 program, remove};
    return acquire_shared_nexthop(g_switch_ctc_nh_ipuc_list, wanted, nhid, kind, site);
}

int switch_ctc_del_ip_nexthop(int unit, uint32_t nhid)
{
    REPORT(param, "unit=%d, nhid=%d\r\n", unit, static_cast<int32_t>(nhid));
    return release_shared_nexthop(
        g_switch_ctc_nh_ipuc_list, nhid,
        [](const switch_nh_ipuc_node& record) { remove_chip_nexthop(record.nhid, record.is_ipuc == 1); }, Site::here());
}

int switch_ctc_update_ip_nexthop(int unit, int port_type, uint32_t port_tgid, const uint8_t* mac, VlanId vid,
                                 VlanId ivid, uint32_t nhid)
{
    trace_arguments(unit, port_type, port_tgid, mac, vid, nhid, Site::here());
    CHECK_NOT_NULL(mac);
    CHECK_MAX(vid, kLastVlan);
    TRY(check_nexthop_port(port_type));

    const Gport gport = nexthop_gport(port_type, port_tgid);
    TRY(switch_ctc_add_nh_ipuc(unit, gport, mac, vid, ivid, nhid, 0));

    const Guard lock(g_nh_ipuc_mutex);
    if (switch_nh_ipuc_node* record = g_switch_ctc_nh_ipuc_list.first_with_id(nhid)) {
        // The kind follows the inner VLAN, so that the release removes what the chip now holds.
        switch_nh_ipuc_node changed = key_of(gport, mac, vid, ivid);
        changed.nhid = record->nhid;
        changed.ref_cnt = record->ref_cnt;
        g_switch_ctc_nh_ipuc_list.rekey(record, changed);
    }
    return SWITCH_E_NONE;
}
