#include "features/redirect/xlate_expansion.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/scl_groups.h"
#include "core/classify/scl_tcam.h"
#include "core/classify/volt_scl.h"
#include "core/model/log_port_table.h"
#include "core/model/loop_ports.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "features/redirect/expansion.h"

#include <ctc/nexthop.h>
#include <ctc/scl.h>

uint32_t port_vlan_xlate_expansion_upstream_scl_group_table[kLogPortCount];
uint32_t port_vlan_xlate_expansion_upstream_scl_entry_table[kLogPortCount];
uint32_t port_vlan_xlate_expansion_downstream_scl_group_table[kLogPortCount];
uint32_t port_vlan_xlate_expansion_downstream_scl_entry_table[kLogPortCount];

namespace {

constexpr int32_t kXlateOn = 1;
constexpr int32_t kXlateOff = 0;
constexpr uint32_t kPonSideLane = 1;
constexpr uint32_t kUplinkSideLane = 2;

/// One direction's tables.
struct TestTables {
    uint32_t* groups;
    uint32_t* entries;
};

constexpr TestTables kUpstream{port_vlan_xlate_expansion_upstream_scl_group_table,
                               port_vlan_xlate_expansion_upstream_scl_entry_table};
constexpr TestTables kDownstream{port_vlan_xlate_expansion_downstream_scl_group_table,
                                 port_vlan_xlate_expansion_downstream_scl_entry_table};

/// Takes the test entry and group of `port` in one direction out of the chip and gives their ids back.
void release(const TestTables& tables, LogPort port)
{
    if (const uint32_t entry = tables.entries[port]; entry != 0) {
        switch_scl_entry_discard(entry);
        tables.entries[port] = 0;
    }
    if (const uint32_t group = tables.groups[port]; group != 0) {
        ctc_scl_destroy_group(group);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SCL_GROUPID, group);
        tables.groups[port] = 0;
    }
}

int switch_off()
{
    for (LogPort port = expansion_first_port(); port <= expansion_last_port(); ++port) {
        if (port_expansion_table[port] != SWITCH_EXPANSION_NONE) {
            switch_ctc_set_port_expansion_type(port, SWITCH_EXPANSION_NONE);
        }
        release(kUpstream, port);
        release(kDownstream, port);
    }
    return SWITCH_E_NONE;
}

/// Cross-connects one expansion-card port: its PON-side lane to the PON end, its uplink-side lane to the uplink.
int wire_card(LogPort port, Gport pon_gport, Gport uplink_gport, Site site)
{
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    TRY(fatal_if_failed(switch_port_logical_to_physical(port, gports, &count),
                        "switch_port_logical_to_physical( port, rvte_gport_id_lst, &rvte_gport_cnt)", site));
    // A port whose work mode changed since it took its role has no lanes 1 and 2 to wire.
    if (count < kExpansionCardGports) {
        return SWITCH_E_CONFIG;
    }
    switch_ctc_set_gport_cross_connect_to_gport(gports[kPonSideLane], pon_gport);
    switch_ctc_set_gport_cross_connect_to_gport(gports[kUplinkSideLane], uplink_gport);
    return SWITCH_E_NONE;
}

int switch_on(Site site = Site::here())
{
    const LogPort uplink = expansion_last_with_role(SWITCH_EXPANSION_UPLINK);
    const LogPort pon = expansion_last_with_role(SWITCH_EXPANSION_PON_LINECARD);
    if (uplink == 0 || pon == 0) {
        return SWITCH_E_NOT_FOUND;
    }
    uint32_t uplink_gports[kMaxPortGports] = {};
    uint32_t uplink_count = 0;
    TRY(fatal_if_failed(switch_port_logical_to_physical_in_use(uplink, uplink_gports, &uplink_count),
                        "switch_port_logical_to_physical_in_use( uplink_port, uplink_gport_id_lst, &uplink_gport_cnt)",
                        site));
    uint32_t slot_gports[kMaxPortGports] = {};
    uint32_t slot_count = 0;
    TRY(fatal_if_failed(switch_volt_port_logical_to_gport(0, pon, slot_gports, &slot_count),
                        "switch_volt_port_logical_to_gport(0, pon_linecard_port, slot_gport_id_lst, &slot_gport_cnt)",
                        site));
    for (LogPort port = expansion_first_port(); port <= expansion_last_port(); ++port) {
        if (port_expansion_table[port] == SWITCH_EXPANSION_CARD) {
            TRY(wire_card(port, slot_gports[0], uplink_gports[0], site));
        }
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_enable_external_vlan_xlate_expansion(int32_t en)
{
    TRACE(param, "en %d\n\r", en);
    if (g_switch_gchip_id == kChip2) {
        return SWITCH_E_NONE;
    }
    if (en == kXlateOn) {
        return switch_on();
    }
    return en == kXlateOff ? switch_off() : SWITCH_E_NONE;
}

int switch_ctc_vlan_xlate_test_mac_vlan_range_redirect_to_port(VoltId volt_id, int32_t src_port, int32_t dst_port,
                                                               const uint8_t* smac, const uint8_t* smac_mask,
                                                               const uint8_t* dmac, const uint8_t* dmac_mask,
                                                               uint32_t svlan, uint32_t svlan_mask)
{
    TRACE(param, "volt %d src_port %d dst_port %d\n\r", volt_id, src_port, dst_port);
    CHECK_RANGE(src_port, 1, kLastLogPort);
    if (switch_log_port_is_remote(src_port) == 1) {
        return SWITCH_E_NONE;
    }
    if (dst_port < 1 || dst_port > kLastLogPort || switch_log_port_is_slot(dst_port) != 1 ||
        port_expansion_table[dst_port] != SWITCH_EXPANSION_CARD) {
        return SWITCH_E_PARAM;
    }
    uint32_t src_gports[kMaxPortGports] = {};
    uint32_t src_count = 0;
    SDK_TRY_AS("switch_volt_port_logical_to_gport(volt_id, src_port, &src_gport_id_lst, &src_gport_id_cnt)",
               switch_volt_port_logical_to_gport(static_cast<uint32_t>(volt_id), src_port, src_gports, &src_count));
    uint32_t dst_gports[kMaxPortGports] = {};
    uint32_t dst_count = 0;
    SDK_TRY_AS("switch_port_logical_to_physical( dst_port, &dst_gport_id_lst, &dst_gport_id_cnt)",
               switch_port_logical_to_physical(dst_port, dst_gports, &dst_count));

    const auto class_id = static_cast<uint16_t>(static_cast<uint32_t>(src_port) + kUplinkShareClassOffset);
    for (uint32_t i = 0; i < src_count; ++i) {
        switch_ctc_gport_scl_key_type_set(src_gports[i], 0, class_id, kSclHashPortSvlan, kSclTcamByClass);
    }
    const bool upstream = switch_log_port_is_slot(src_port) == 1;
    const TestTables& tables = upstream ? kUpstream : kDownstream;
    const Gport lane = with_chip(dst_gports[upstream ? kPonSideLane : kUplinkSideLane], kChip0);
    uint32_t nhid = 0;
    SDK_TRY(ctc_nh_get_l2uc(lane, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nhid));
    release(tables, dst_port);

    uint32_t entry_id = 0;
    uint32_t group_id = 0;
    SDK_TRY_AS("switch_ctc_add_mac_svlan_tcam_ingress_scl( 0, 0, smac, smac_mask, dmac, dmac_mask, svlan, svlan_mask, "
               "nhid, class_id, 0, &entry_id, &group_id)",
               switch_ctc_add_mac_svlan_tcam_ingress_scl(0, 0, smac, smac_mask, dmac, dmac_mask, svlan, svlan_mask,
                                                         static_cast<uint16_t>(nhid), class_id, 0, &entry_id,
                                                         &group_id));
    tables.groups[dst_port] = group_id;
    tables.entries[dst_port] = entry_id;
    return SWITCH_E_NONE;
}
