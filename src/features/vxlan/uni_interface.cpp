#include "features/vxlan/uni_interface.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "features/security/storm_control.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/nexthops.h"
#include "features/vxlan/vni_storm.h"

#include <ctc/nexthop.h>
#include <ctc/vlan.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kClassBase = 100;
constexpr uint32_t kEline = 1;
constexpr uint32_t kElanStormPps = 100;
constexpr uint16_t kInsertVlan = CTC_VLAN_EGRESS_EDIT_INSERT_VLAN;
constexpr uint16_t kKeepVlan = CTC_VLAN_EGRESS_EDIT_KEEP_VLAN_UNCHANGE;

/// The gports of the mapping and what each is given.
struct UniParts {
    uint32_t gport_num = 0;
    uint32_t gport[VXLAN_INTF_MAX_GPORT] = {};
    uint32_t logic_port[VXLAN_INTF_MAX_GPORT] = {};
    uint32_t nexthop_id[VXLAN_INTF_MAX_GPORT] = {};
    uint32_t scl_entry_id[VXLAN_INTF_MAX_GPORT] = {};
};

int gports_of(const vxlan_uni_interface& uni, UniParts* parts, Site site)
{
    const auto port = static_cast<LogPort>(uni.port);
    if (switch_log_port_is_uplink(port) == 1) {
        TRY(fatal_if_failed(switch_port_logical_to_physical(port, parts->gport, &parts->gport_num),
                            "switch_port_logical_to_physical( vxlan_uni_interface->port, gport_lst, &gport_num)",
                            site));
        return SWITCH_E_NONE;
    }
    if (uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING) {
        const int status =
            switch_volt_port_logical_to_gport(SWITCH_VOLT_EXTEND_VOLT_ID, port, parts->gport, &parts->gport_num);
        if (status != 0) {
            REPORT_AT(site, Report::error, "get ptag int port of log port %d fail rv %d\n\r", uni.port, status);
        }
        return SWITCH_E_NONE;
    }
    uint32_t lports[VXLAN_INTF_MAX_GPORT] = {};
    TRY(fatal_if_failed(
        switch_volt_port_logical_to_internal(uni.volt_id, port, lports, &parts->gport_num),
        "switch_volt_port_logical_to_internal( vxlan_uni_interface->volt_id, vxlan_uni_interface->port, "
        "gport_lst, &gport_num)",
        site));
    for (uint32_t i = 0; i < parts->gport_num; ++i) {
        parts->gport[i] = gport_of(g_switch_gchip_id, lports[i]);
    }
    return SWITCH_E_NONE;
}

/// Keeps only gport number `specify`, from 1.
int select_gport(uint16_t specify, UniParts* parts)
{
    if (specify == 0) {
        return SWITCH_E_NONE;
    }
    if (specify > parts->gport_num) {
        return SWITCH_E_PARAM;
    }
    TRACE(param, "use gport[%d] only\n\r", specify - 1);
    parts->gport[0] = parts->gport[specify - 1];
    for (uint32_t i = 1; i < VXLAN_INTF_MAX_GPORT; ++i) {
        parts->gport[i] = 0;
    }
    parts->gport_num = 1;
    return SWITCH_E_NONE;
}

uint32_t classified_type(const vxlan_uni_interface& uni)
{
    return uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING && uni.cvlan == 0 ? VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING
                                                                           : uni.type;
}

/// Gives back everything that `parts` holds: the entries first, then slot by slot the nexthops and logic ports.
int add_class_entries(int32_t unit, const vxlan_uni_interface& uni, uint16_t fid, UniParts* parts, Site site)
{
    const uint16_t class_id = switch_vxlan_uni_class_of(uni.port, uni.volt_id);
    if (const int status = switch_ctc_set_vxlan_uni_scl(unit, 0, static_cast<int32_t>(uni.svlan), uni.svlan_mask,
                                                        static_cast<int32_t>(uni.cvlan), fid, 0, uni.type, 0, class_id,
                                                        0, &parts->scl_entry_id[0]);
        status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_uni_scl with class id failed, rv %d", status);
        return status;
    }
    for (uint32_t i = 0; i < parts->gport_num; ++i) {
        if (const int status = switch_ctc_set_vxlan_uni_gport_scl_id_type(static_cast<uint32_t>(unit), parts->gport[i],
                                                                          class_id, classified_type(uni), 0);
            status != 0) {
            REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_uni_scl with class id failed, rv %d", status);
        }
    }
    return SWITCH_E_NONE;
}

/// The VLAN-translating nexthop toward the gport, as the logic port's destination.
int add_xlate_destination(int32_t unit, const vxlan_uni_interface& uni, bool keeps_inner_tag, uint32_t slot,
                          UniParts* parts, Site site)
{
    if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &parts->nexthop_id[slot]); status != 0) {
        REPORT_AT(site, Report::error, "alloc nexthop_id fail rv %d\n\r", status);
        return status;
    }
    TRACE(param, "alloc nexthop_id %d for this uni\n\r", parts->nexthop_id[slot]);
    const bool both_tags = uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING && !keeps_inner_tag;
    const int created = switch_ctc_set_vxlan_uni_nexthop(unit, low16(parts->gport[slot]), low16(uni.svlan),
                                                         both_tags ? low16(uni.cvlan) : 0, kInsertVlan,
                                                         both_tags ? kInsertVlan : kKeepVlan, parts->nexthop_id[slot]);
    if (created != 0) {
        // The id stays in its slot: the undo removes and frees every id the add took.
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_uni_nexthop fail rv %d\n\r", created);
        return created;
    }
    if (const int status =
            switch_ctc_set_vxlan_logport_dest_nexthop(0, low16(parts->logic_port[slot]), parts->nexthop_id[slot]);
        status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_logport_dest_nexthop fail rv %d\n\r", status);
        return status;
    }
    return SWITCH_E_NONE;
}

int add_logic_port_entry(int32_t unit, const vxlan_uni_interface& uni, uint16_t fid, bool keeps_inner_tag,
                         uint32_t slot, UniParts* parts, Site site)
{
    TRACE(param, "gport is 0x%x\n\r", parts->gport[slot]);
    if (const int status = switch_ctc_alloc_inner_logic_port(&parts->logic_port[slot]); status != 0) {
        REPORT_AT(site, Report::error, "alloc inner_logic_port fail rv %d\n\r", status);
        return status;
    }
    const bool translates = uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING ||
                            (uni.type == VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING && !keeps_inner_tag);
    if (translates) {
        TRY(add_xlate_destination(unit, uni, keeps_inner_tag, slot, parts, site));
    } else {
        TRY(fatal_if_failed(switch_ctc_set_vxlan_logport_dest_gport(
                                static_cast<uint32_t>(unit), low16(parts->logic_port[slot]), low16(parts->gport[slot])),
                            "switch_ctc_set_vxlan_logport_dest_gport (unit, logic_port[count], gport_lst[count])",
                            site));
    }
    if (const int status =
            switch_ctc_set_vxlan_uni_scl(unit, low16(parts->gport[slot]), static_cast<int32_t>(uni.svlan),
                                         uni.svlan_mask, static_cast<int32_t>(uni.cvlan), fid,
                                         low16(parts->logic_port[slot]), uni.type, 0, 0, 0, &parts->scl_entry_id[slot]);
        status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_uni_scl failed, rv %d", status);
        return status;
    }
    return SWITCH_E_NONE;
}

switch_vxlan_interface uni_record(uint32_t vni, const vxlan_uni_interface& uni, uint16_t fid, const UniParts& parts)
{
    switch_vxlan_interface record{};
    record.intf_type = VXLAN_INTF_TYPE_UNI;
    record.intf.uni_intf = uni;
    for (uint32_t slot = 0; slot < VXLAN_INTF_MAX_GPORT; ++slot) {
        record.intf.uni_intf.scl_entry_id[slot] = parts.scl_entry_id[slot];
        record.gport[slot] = parts.gport[slot];
        record.logic_port[slot] = parts.logic_port[slot];
        record.nexthop_id[slot] = parts.nexthop_id[slot];
    }
    record.fid = fid;
    record.gport_num = parts.gport_num;
    record.vni = vni;
    return record;
}

void set_storm_control(int32_t unit, const vxlan_uni_interface& uni, uint32_t vni_type)
{
    const auto u = static_cast<uint32_t>(unit);
    const auto port = static_cast<int32_t>(uni.port);
    if (vni_type == kEline) {
        switch_ctc_set_port_dlf_limit_by_num(u, port, 0);
        switch_ctc_set_port_bcast_limit_by_num(u, port, 0);
        switch_ctc_set_port_mcast_limit_by_num(u, port, 0);
        switch_ctc_set_port_dlf_limit_by_speed(u, port, 0);
        switch_ctc_set_port_bcast_limit_by_speed(u, port, 0);
        switch_ctc_set_port_mcast_limit_by_speed(u, port, 0);
        if (uni.svlan != 0) {
            switch_vxlan_set_vlan_storm(u, uni.svlan, 0, 0);
        }
        return;
    }
    switch_vxlan_set_vlan_storm(u, uni.svlan, 1, kElanStormPps);
}

/// Steps that cannot fail the add: flooding, S-VLAN membership and storm settings.
void finish(int32_t unit, uint32_t vni, const switch_vxlan_interface& record, uint32_t vni_type)
{
    switch_vxlan_tunnel_add_bum_entry(static_cast<uint32_t>(unit), vni, record.intf_id);
    const vxlan_uni_interface& uni = record.intf.uni_intf;
    if (uni.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING || uni.type == VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING) {
        for (uint32_t i = 0; i < record.gport_num; ++i) {
            ctc_vlan_add_port(low16(uni.svlan), record.gport[i]);
        }
    }
    set_storm_control(unit, uni, vni_type);
}

int make_entries(int32_t unit, const vxlan_uni_interface& uni, uint16_t fid, const switch_vxlan_fid_info& info,
                 UniParts* parts, Site site)
{
    const bool keeps_inner_tag = info.inner_vlan_tag == 1;
    TRACE(param, "g_vxlan_use_logic_port %d, fid inner vlan tag %d\n\r", g_vxlan_use_logic_port, info.inner_vlan_tag);
    if (g_vxlan_use_logic_port == 0 && keeps_inner_tag) {
        return add_class_entries(unit, uni, fid, parts, site);
    }
    for (uint32_t slot = 0; slot < parts->gport_num; ++slot) {
        TRY(add_logic_port_entry(unit, uni, fid, keeps_inner_tag, slot, parts, site));
    }
    return SWITCH_E_NONE;
}

} // namespace

void delete_vxlan_uni_parts(uint32_t unit, std::span<const uint32_t, VXLAN_INTF_MAX_GPORT> scl_entry_ids,
                            std::span<const uint32_t, VXLAN_INTF_MAX_GPORT> nexthop_ids,
                            std::span<const uint32_t, VXLAN_INTF_MAX_GPORT> logic_ports)
{
    for (const uint32_t entry_id : scl_entry_ids) {
        if (entry_id != 0) {
            switch_ctc_delete_vxlan_uni_scl(unit, entry_id);
        }
    }
    for (uint32_t slot = 0; slot < VXLAN_INTF_MAX_GPORT; ++slot) {
        delete_vxlan_uni_gport_parts(unit, nexthop_ids[slot], logic_ports[slot]);
    }
}

void delete_vxlan_uni_gport_parts(uint32_t unit, uint32_t nexthop_id, uint32_t logic_port)
{
    if (nexthop_id != 0) {
        switch_ctc_delete_vxlan_uni_nexthop(unit, nexthop_id);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, nexthop_id);
    }
    if (logic_port != 0) {
        switch_ctc_free_inner_logic_port(logic_port);
    }
}

uint16_t switch_vxlan_uni_class_of(uint32_t port, uint32_t volt_id)
{
    return low16(low16(port * (volt_id + 1)) + kClassBase);
}

int switch_add_vxlan_uni_interface(int32_t unit, uint32_t vni, const vxlan_uni_interface* desc, uint16_t specify)
{
    CHECK_UNIT(unit);
    TRY(check_not_null("vxlan_uni_interface", desc));
    const vxlan_uni_interface& uni = *desc;
    TRACE(param, "unit=%d, vni=%d, uni_interf:type=%d, port=%d, svlan=%d svlan_mask=0x%x, cvlan=%d,volt%d\r\n", unit,
          vni, uni.type, uni.port, uni.svlan, uni.svlan_mask, uni.cvlan, uni.volt_id);
    uint16_t fid = 0;
    SDK_TRY_AS("switch_vxlan_get_fid(vni, &fid)", switch_vxlan_get_fid(vni, &fid));
    UniParts parts;
    TRY(gports_of(uni, &parts, Site::here()));
    TRACE(param, "gport number is %d\n\r", parts.gport_num);
    TRY(select_gport(specify, &parts));
    switch_vxlan_fid_info* info = nullptr;
    if (const int status = switch_vxlan_get_fid_info(fid, &info); status != 0) {
        REPORT(error, "switch_vxlan_get_fid_info rv %d\n\r", status);
        return status;
    }

    Rollback rollback;
    rollback.add([&parts] { delete_vxlan_uni_parts(0, parts.scl_entry_id, parts.nexthop_id, parts.logic_port); });
    TRY(make_entries(unit, uni, fid, *info, &parts, Site::here()));
    switch_vxlan_interface record = uni_record(vni, uni, fid, parts);
    TRY(record_vxlan_interface(&record, "allocate vxlan interface id failed, rv %d", Site::here()));
    rollback.commit();
    finish(unit, vni, record, info->vni_type);
    return static_cast<int>(record.intf_id);
}
