#include "features/port/stacking.h"

#include "base/check.h"
#include "core/model/card_types.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "features/fdb/l2_handlers.h"
#include "features/port/channel_agg.h"
#include "features/port/first_setup.h"

#include <ctc/mac.h>
#include <ctc/stacking.h>
#include <host/system.h>
#include <oltswitch/status.h>

#include <array>

namespace {

constexpr uint8_t kStackingTrunk = 1;
constexpr Lport kStackingLport = 4;
constexpr uint32_t kAllPorts = 0xFFFFFFFF;

/// The other main card's uplinks sit on its chip's second slice, from its first port on.
constexpr uint32_t kRemoteUplinkPort = kSecondSlice;
constexpr uint32_t kVolt0 = 0;

uint8_t peer_chip()
{
    return peer_chip_of(g_switch_gchip_id);
}

LogPort remote_uplink(int n)
{
    return g_switch_gchip_id == kChip2 ? SWITCH_LOG_PORT_MASTER_MAIN_1 + n - 1 : SWITCH_LOG_PORT_SLAVE_MAIN_1 + n - 1;
}

/// The trunk record of one stacking call; each call reads its own field of it.
ctc_stacking_trunk_t stacking_trunk()
{
    ctc_stacking_trunk_t trunk{};
    trunk.trunk_id = kStackingTrunk;
    return trunk;
}

// Lane balancing.

constexpr uint32_t kGroupCount = kChannelCount;
constexpr uint32_t kEightLanes = 8;

/// How a slot port's lanes spread over its channel groups: as its gports over its channels.
struct LaneLayout {
    LogPort port;
    uint32_t lanes;
    int card_code;

    uint32_t group_of(uint32_t lane) const { return switch_port_gport_channel(port, lane, lanes, card_code); }

    /// With the switch on, the lane that each group keeps: the first of each pair when the lanes are crossed,
    /// else the first lane of its group (each group holds half of a two-group port's lanes).
    bool kept(uint32_t lane, uint32_t group_id) const
    {
        if (lanes == kEightLanes && switch_port_has_crossed_channels(port)) {
            return lane % 2 == 0;
        }
        return lane == group_of(lane) * lanes / 2 || group_id == 0;
    }
};

LaneLayout layout_of(uint32_t slot, LogPort port, uint32_t lanes)
{
    // Only a four-lane port can be of the card whose lanes share one group.
    const int card_code = lanes == kOneChannelCardGports ? get_config_card_type(static_cast<int16_t>(slot)) : 0;
    return {.port = port, .lanes = lanes, .card_code = card_code};
}

} // namespace

int switch_loadbalance_init()
{
    switch_ctc_stacking_init();
    switch_remote_uplink_port_map_init();
    switch_l2_handler_init();
    return SWITCH_E_NONE;
}

int switch_ctc_stacking_init()
{
    const Gport member = gport_of(g_switch_gchip_id, kStackingLport);
    ctc_port_set_mac_en(member, true);

    ctc_stacking_trunk_t trunk = stacking_trunk();
    ctc_stacking_create_trunk(&trunk);
    trunk = stacking_trunk();
    trunk.gport = member;
    ctc_stacking_add_trunk_port(&trunk);
    trunk = stacking_trunk();
    trunk.remote_gchip = peer_chip();
    ctc_stacking_add_trunk_rchip(&trunk);

    ctc_stacking_rchip_port_t ports{};
    ports.rchip = peer_chip();
    std::ranges::fill(ports.pbm, kAllPorts);
    ctc_stacking_property_t stacking_prop{};
    stacking_prop.prop_type = CTC_STACKING_PROP_RCHIP_PORT_EN;
    stacking_prop.p_value = &ports;
    SDK_NOTE(error, ctc_stacking_set_property(&stacking_prop));
    return SWITCH_E_NONE;
}

int switch_remote_uplink_port_map_init()
{
    const Guard lock(g_switch_mutex_volt);
    for (int n = 1; n <= kMainPortsPerCard; ++n) {
        switch_port_map_set_with_gchip_id(remote_uplink(n), kRemoteUplinkPort + n - 1, peer_chip());
        switch_log_port_tab_used_phy_ports_cnt_set(remote_uplink(n), 1);
    }
    for (int n = 1; n <= kMainPortsPerCard; ++n) {
        switch_volt_tab_member_set(kVolt0, remote_uplink(n));
    }
    for (int n = 1; n <= kMainPortsPerCard; ++n) {
        switch_volt_phy_gport_entry* entry = nullptr;
        const auto gport = static_cast<int32_t>(with_chip(kRemoteUplinkPort + n - 1, peer_chip()));
        if (switch_volt_phy_gport_tab_get(gport, &entry) == SWITCH_E_NONE) {
            switch_volt_phy_gport_tab_volt_id_set(entry, kVolt0);
        }
    }
    return SWITCH_E_NONE;
}

int switch_port_map_set_with_gchip_id(LogPort log_port, uint32_t port, uint32_t gchip)
{
    const Gport gport = with_chip(port, gchip);
    switch_volt_phy_gport_entry* entry = nullptr;
    TRY(switch_volt_phy_gport_tab_set(static_cast<int32_t>(gport), &entry));
    switch_log_port_tab_phy_port_set(log_port, gport);
    switch_volt_phy_gport_tab_log_port_id_set(entry, static_cast<uint32_t>(log_port));
    return SWITCH_E_NONE;
}

int switch_ctc_set_loadbalance_wqt_compatible(uint32_t slot, uint32_t enable)
{
    CHECK_RANGE(slot, 1, kLastSlot);
    CHECK_RANGE(enable, 0, 1);
    const int card = switch_card_type_get(static_cast<int32_t>(slot));
    if (card != SWITCH_CARD_TYPE_MV2R_V402 && card != SWITCH_CARD_TYPE_MV2R_V51) {
        REPORT(error, "card type of slot %d is not linecard\n\r", static_cast<int32_t>(slot));
        return SWITCH_E_PARAM;
    }
    const LogPort port = switch_slot_id_to_log_port_id(static_cast<int32_t>(slot));
    if (port < 1) {
        REPORT(error, "slot %d to logport failed\n\r", static_cast<int32_t>(slot));
        return SWITCH_E_PARAM;
    }
    PortGports lanes;
    if (switch_port_gports(port, &lanes) != SWITCH_E_NONE) {
        REPORT(error, "logport %d to phyport fail\n\r", port);
        return SWITCH_E_NOT_FOUND;
    }
    uint32_t* groups = nullptr;
    switch_log_port_tab_channel_agg_get(port, &groups);
    const LaneLayout layout = layout_of(slot, port, static_cast<uint32_t>(lanes.size()));
    for (uint32_t lane = 0; lane < lanes.size(); ++lane) {
        const uint32_t group = layout.group_of(lane);
        if (group >= kGroupCount) {
            continue; // a twelve-lane port has only four groups for its first eight lanes
        }
        if (enable == 0) {
            switch_ctc_channel_agg_add_member(groups[group], lanes[lane]);
        } else if (!layout.kept(lane, groups[group])) {
            switch_ctc_channel_agg_remove_member(groups[group], lanes[lane]);
        }
    }
    return SWITCH_E_NONE;
}
