/*
 * Creates and deletes VPLS instances and keeps the two maps that lead from instance to FID and
 * back. A new instance takes a FID from the IP multicast group pool, gets a default entry in the
 * chip and is then entered in both maps; a zero in the first map means that there is no such
 * instance. The maps are read and written here under g_switch_vpls_map_mutex. Once an instance
 * exists, nexthops join and leave its default entry by FID. Apart from that, the SCL key type of a
 * port is set by expanding the port into gports and rewriting the property of the local ones.
 */
#include "features/mpls/vpls.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "core/model/port_conversion.h"
#include "features/mpls/ac_mapping.h"
#include "features/mpls/l2vpn_records.h"

#include <ctc/l2.h>
#include <ctc/linkagg.h>
#include <ctc/port.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

// The id indexes the instance map, so this check must come before the map is read.
int check_instance(int32_t unit, uint16_t vpls_id, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    return check_max("vpls_id", vpls_id, kLastVplsId, site);
}

// The pool's result is dropped after it is reported, so the callers return the chip's status and
// not that of the free.
void free_fid(uint16_t fid, Site site = Site::here())
{
    free_mpls_id(SWITCH_CTC_DB_IDX_IPMC_GROUPID, fid, "fid", site);
}

// The add and the remove of a member build the same record. `with_nh` makes the SDK take the
// member by its nexthop id.
ctc_l2dflt_addr_t member_of(uint16_t fid, uint32_t nhid)
{
    ctc_l2dflt_addr_t l2dflt_addr{};
    l2dflt_addr.fid = fid;
    l2dflt_addr.with_nh = 1;
    l2dflt_addr.member_nhid = nhid;
    return l2dflt_addr;
}

/// The gports whose key type a request sets, local or not.
struct KeyGports {
    // Sized for the largest trunk, since the SDK writes a trunk's members straight into this
    // array.
    uint32_t gport[CTC_LINKAGG_MAX_MEMBERS];
    uint8_t num_ports;
};

// The key type's reports name the operation, not these helpers: each takes the operation's site.

int key_gports(uint32_t port_type, uint16_t port, uint16_t subport, KeyGports& gports, Site site)
{
    switch (port_type) {
    case kAcPortLogical: {
        const l2Info key{.port_type = kAcPortLogical, .port = port, .subport = subport};
        gports.num_ports = 1;
        return ac_gport(key, true, &gports.gport[0], site);
    }
    case kAcPortTrunk:
        TRY(fatal_if_failed(ctc_linkagg_get_member_ports(static_cast<uint8_t>(port), gports.gport, &gports.num_ports),
                            "ctc_linkagg_get_member_ports(port, gport, &num_ports)", site));
        return SWITCH_E_NONE;
    case kAcPortGport:
        // The port number is already a gport here and is used as it stands, whereas a trunk's
        // number is narrowed to 8 bits for the SDK.
        gports.gport[0] = port;
        gports.num_ports = 1;
        return SWITCH_E_NONE;
    default:
        return SWITCH_E_PORT;
    }
}

int set_key_type(uint32_t gport, uint8_t direction, uint8_t key_type, Site site)
{
    ctc_port_scl_property_t port_scl_property{};
    port_scl_property.direction = direction;
    // The direction is set before the read because it selects which property is fetched. Reading
    // first lets the fields not assigned below keep their current values.
    TRY(fatal_if_failed(ctc_port_get_scl_property(gport, &port_scl_property),
                        "ctc_port_get_scl_property(gport[idx], &port_scl_property)", site));
    port_scl_property.hash_type = key_type;
    port_scl_property.action_type = 0;
    port_scl_property.class_id_en = 0;
    return fatal_if_failed(ctc_port_set_scl_property(gport, &port_scl_property),
                           "ctc_port_set_scl_property(gport[idx], &port_scl_property)", site);
}

} // namespace

int switch_ctc_vpls_add(int32_t unit, uint16_t vpls_id, uint32_t* fid)
{
    // Comes before the trace because the trace dereferences the cell.
    CHECK_NOT_NULL(fid);
    REPORT(param, "unit=%d, vpls_id=%d, fid=%d\n", unit, vpls_id, *fid);
    TRY(check_instance(unit, vpls_id, Site::here()));
    // Held from the test of the map to the writes at the end, so two adds of one instance can't
    // both find it free.
    const Guard lock(g_switch_vpls_map_mutex);
    if (g_switch_vpls_vsi_map[vpls_id] != 0) {
        return SWITCH_MPLS_E_VPLS_EXISTS;
    }
    if (switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_IPMC_GROUPID, fid) < 0) {
        return SWITCH_MPLS_E_NO_VPLS_FID;
    }
    const auto taken = static_cast<uint16_t>(*fid);
    REPORT(param, "add fid=%d\r\n", taken);
    ctc_l2dflt_addr_t l2dflt_addr{};
    l2dflt_addr.flag = CTC_L2_DFT_VLAN_FLAG_USE_LOGIC_PORT;
    l2dflt_addr.fid = taken;
    // The FID doubles as the multicast group id of the default entry, which is why it is drawn
    // from the group id pool.
    l2dflt_addr.l2mc_grp_id = taken;
    if (const int status = ctc_l2_add_default_entry(&l2dflt_addr); status < 0) {
        REPORT(error, "ctc_l2_add_default_entry failed,  rv=%d\r\n", status);
        // Only the FID has to go back: the maps are still untouched, as they are written after the
        // chip has accepted the entry.
        free_fid(taken);
        return status;
    }
    g_switch_vpls_vsi_map[vpls_id] = taken;
    g_switch_vsi_vpls_map[taken] = vpls_id;
    return SWITCH_E_NONE;
}

int switch_ctc_vpls_del(int32_t unit, uint16_t vpls_id)
{
    REPORT(param, "unit=%d, vpls_id=%d\n", unit, vpls_id);
    TRY(check_instance(unit, vpls_id, Site::here()));
    const Guard lock(g_switch_vpls_map_mutex);
    const uint16_t fid = g_switch_vpls_vsi_map[vpls_id];
    if (fid == 0) {
        return SWITCH_MPLS_E_NO_VPLS;
    }
    REPORT(param, "del fid=%d\r\n", fid);
    ctc_l2dflt_addr_t l2dflt_addr{};
    l2dflt_addr.fid = fid;
    const int status = ctc_l2_remove_default_entry(&l2dflt_addr);
    // The FID and both map entries are released even when the chip refused the removal; `status`
    // still carries that refusal to the caller.
    free_fid(fid);
    g_switch_vpls_vsi_map[vpls_id] = 0;
    g_switch_vsi_vpls_map[fid] = 0;
    return status;
}

int switch_ctc_vpls_fid_get(uint16_t vpls_id, uint16_t* fid)
{
    // Makes its own range check, since the id indexes the map, and gives an id out of range the
    // same answer as an unused one.
    if (vpls_id > kLastVplsId) {
        return SWITCH_MPLS_E_NO_VPLS;
    }
    const Guard lock(g_switch_vpls_map_mutex);
    if (g_switch_vpls_vsi_map[vpls_id] == 0) {
        return SWITCH_MPLS_E_NO_VPLS;
    }
    *fid = g_switch_vpls_vsi_map[vpls_id];
    return SWITCH_E_NONE;
}

int switch_ctc_fid_add_nexthop(int32_t unit, uint16_t fid, uint32_t nhid)
{
    REPORT(param, "unit=%d, fid=%d, nexthop_id=%d\n\r", unit, fid, nhid);
    const ctc_l2dflt_addr_t l2dflt_addr = member_of(fid, nhid);
    SDK_TRY(ctc_l2_add_port_to_default_entry(&l2dflt_addr));
    return SWITCH_E_NONE;
}

int switch_ctc_fid_del_nexthop(int32_t unit, uint16_t fid, uint32_t nhid)
{
    REPORT(param, "unit=%d, fid=%d, nexthop_id=%d\n\r", unit, fid, nhid);
    const ctc_l2dflt_addr_t l2dflt_addr = member_of(fid, nhid);
    SDK_TRY(ctc_l2_remove_port_from_default_entry(&l2dflt_addr));
    return SWITCH_E_NONE;
}

int switch_ctc_port_scl_key_type_set(int32_t unit, uint32_t port_type, uint16_t port, uint16_t subport,
                                     uint8_t direction, uint8_t key_type)
{
    REPORT(param, "unit=%d, port_type=%d, port=%d, subport=%d, direction=%d, key_type=%d\n", unit, port_type, port,
           subport, direction, key_type);
    const Site site = Site::here();
    KeyGports gports{};
    TRY(key_gports(port_type, port, subport, gports, site));
    for (int idx = 0; idx < gports.num_ports; ++idx) {
        const uint32_t gport = gports.gport[idx];
        REPORT(param, "unit=%d, port=%d, direction=%d, key_type=%d\n", unit, gport, direction, key_type);
        // A trunk may have members on other chips, and these are skipped without an error: of
        // three members with one remote, two are set. If no member is local, the result is still
        // success.
        if (chip_of(gport) != g_switch_gchip_id) {
            REPORT(param, "gport[%d]=%d is not local chip!g_switch_gchip_id=%d\n", idx, gport, g_switch_gchip_id);
            continue;
        }
        // The first failure ends the loop, and gports handled before it keep the new key type.
        TRY(set_key_type(gport, direction, key_type, site));
    }
    return SWITCH_E_NONE;
}
