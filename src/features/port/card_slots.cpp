#include "features/port/card_slots.h"

#include "base/check.h"
#include "base/lock.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/card_types.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_map.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "core/volt/volt_objects.h"
#include "features/port/link_poll.h"
#include "features/port/trunk.h"
#include "features/port/work_mode.h"
#include "features/security/isolation.h"

#include <oltswitch/port.h>
#include <oltswitch/status.h>

#include <array>
#include <vector>

namespace {

constexpr uint32_t kUplinkCardLanes = 8;
constexpr uint32_t kLinkDown = 0;

/// Chip port n of the second slice.
constexpr uint32_t S(uint32_t n)
{
    return kSecondSlice | n;
}

/// Which logical port of the slot each of its eight chip ports serves: 0 the slot's line-card port, n the card's
/// nth uplink port.
using LanePorts = std::array<uint8_t, kUplinkCardLanes>;
constexpr LanePorts kLineCardLanes = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr LanePorts kEightPortLanes = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr LanePorts kFivePortLanes = {1, 1, 1, 1, 2, 3, 4, 5};

/// The chip ports of an uplink slot for one kind of card, in binding order.
struct SlotWiring {
    const LanePorts* ports;
    std::array<uint32_t, kUplinkCardLanes> chip_ports;
};

/// By card kind: a line card, an eight-port card, a five-port card.
struct UplinkSlotWiring {
    SlotWiring line_card;
    SlotWiring eight_ports;
    SlotWiring five_ports;
};

constexpr UplinkSlotWiring kSlotA17 = {
    {&kLineCardLanes, {S(12), S(13), S(14), S(15), 44, 45, 46, 47}},
    {&kEightPortLanes, {44, 45, 46, 47, S(12), S(13), S(14), S(15)}},
    {&kFivePortLanes, {44, 45, 46, 47, S(12), S(13), S(14), S(15)}},
};
constexpr UplinkSlotWiring kSlotB17 = {
    {&kLineCardLanes, {S(4), S(5), S(6), S(7), 39, 38, 37, 36}},
    {&kEightPortLanes, {39, 38, 37, 36, S(4), S(5), S(6), S(7)}},
    {&kFivePortLanes, {36, 37, 38, 39, S(4), S(5), S(6), S(7)}},
};
// Device types 15 and 18.
constexpr UplinkSlotWiring kSlotA = {
    {&kLineCardLanes, {31, 30, 29, 28, 39, 38, 37, 36}},
    {&kEightPortLanes, {39, 38, 37, 36, 31, 30, 29, 28}},
    {&kFivePortLanes, {36, 37, 38, 39, 31, 30, 29, 28}},
};
constexpr UplinkSlotWiring kSlotB = {
    {&kLineCardLanes, {11, 10, 9, 8, 44, 45, 46, 47}},
    {&kEightPortLanes, {44, 45, 46, 47, 11, 10, 9, 8}},
    {&kFivePortLanes, {44, 45, 46, 47, 11, 10, 9, 8}},
};

enum class UplinkSlot { none, a, b };

UplinkSlot uplink_slot_of(int32_t slot)
{
    if (slot == static_cast<int32_t>(SWITCH_UPLINK_SLOTID_A)) {
        return UplinkSlot::a;
    }
    return slot == static_cast<int32_t>(SWITCH_UPLINK_SLOTID_B) ? UplinkSlot::b : UplinkSlot::none;
}

bool is_known_chassis()
{
    return g_device_type == SWITCH_DEVICE_TYPE_15 || g_device_type == SWITCH_DEVICE_TYPE_17 ||
           g_device_type == SWITCH_DEVICE_TYPE_18;
}

/// The wiring of a card kind in an uplink slot; none for another type, slot or chassis.
const SlotWiring* wiring_of(UplinkSlot slot, uint32_t card_type)
{
    if (slot == UplinkSlot::none || !is_known_chassis()) {
        return nullptr;
    }
    const bool type_17 = g_device_type == SWITCH_DEVICE_TYPE_17;
    const UplinkSlotWiring& wiring =
        slot == UplinkSlot::a ? (type_17 ? kSlotA17 : kSlotA) : (type_17 ? kSlotB17 : kSlotB);
    if (switch_card_type_is_line_card(card_type)) {
        return &wiring.line_card;
    }
    if (card_type == SWITCH_CARD_TYPE_GT3K) {
        return &wiring.eight_ports;
    }
    return card_type == SWITCH_CARD_TYPE_DW5N ? &wiring.five_ports : nullptr;
}

/// The logical port that serves lane port `n` of an uplink slot: 0 its line-card port, else its nth uplink.
LogPort log_port_of(UplinkSlot slot, uint8_t n)
{
    if (n == 0) {
        return slot == UplinkSlot::a ? SWITCH_LOG_PORT_SLOT_18 : SWITCH_LOG_PORT_SLOT_19;
    }
    return slot == UplinkSlot::a ? switch_log_port_uplink_a(n) : switch_log_port_uplink_b(n);
}

/// The logical ports that a card of `card_type` gives an uplink slot, ascending.
std::vector<LogPort> ports_of_card(UplinkSlot slot, uint32_t card_type)
{
    std::vector<LogPort> ports;
    if (const SlotWiring* wiring = wiring_of(slot, card_type)) {
        for (const uint8_t n : *wiring->ports) {
            const LogPort port = log_port_of(slot, n);
            if (ports.empty() || ports.back() != port) {
                ports.push_back(port);
            }
        }
    }
    return ports;
}

void bind(UplinkSlot slot, uint32_t card_type)
{
    if (const SlotWiring* wiring = wiring_of(slot, card_type)) {
        for (uint32_t lane = 0; lane < kUplinkCardLanes; ++lane) {
            const LogPort port = log_port_of(slot, (*wiring->ports)[lane]);
            switch_port_map_set(static_cast<uint32_t>(port), wiring->chip_ports[lane]);
        }
    }
}

/// A line-card port of an uplink slot that the start-up left unbound still needs its chip ports: on device type 18
/// the uplink slots start as line cards without a binding, so setting that same type must not end at "equal".
bool needs_binding(UplinkSlot slot, uint32_t card_type)
{
    return slot != UplinkSlot::none && switch_card_type_is_line_card(card_type) &&
           switch_log_port_tab_phy_ports_cnt_get(log_port_of(slot, 0)) == 0;
}

/// The port leaves every VLAN it lends to a vOLT; the loans themselves stay for the next card. Otherwise those
/// VLANs' flood lists and share entries would keep chip ports that the next card may bind to another port.
void leave_lent_vlans(LogPort port)
{
    for (uint32_t vid = kFirstVlan; vid <= kLastVlan; ++vid) {
        uint32_t volt = 0;
        uint32_t lent = 0;
        switch_log_port_tab_vlan_map_volt_get(port, vid, &volt, &lent);
        if (lent != 0) {
            switch_volt_port_vlan_del_on_volt(volt, port, vid);
        }
    }
}

void clear_port(LogPort port, bool uplink_slot)
{
    const bool uplink = switch_log_port_is_uplink(port) != 0;
    if (uplink) {
        switch_volt_uplink_acl_label_group_del(port);
        switch_ctc_log_port_remove_isolation_id(0, port);
        switch_ctc_remove_port_from_trunk(0, port);
    }
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        if (switch_volt_tab_port_is_member(volt, static_cast<uint32_t>(port)) != 0) {
            switch_volt_port_del(volt, port);
        }
    }
    if (uplink) {
        leave_lent_vlans(port);
    }
    if (switch_log_port_is_slot(port) != 0) {
        switch_volt_int_port_id_free_by_logport(port);
    }
    switch_ctc_set_port_work_init(0, port);
    if (uplink_slot) {
        switch_port_map_del(static_cast<uint32_t>(port));
    }
}

} // namespace

int switch_card_type_set(int32_t slot, uint32_t card_type)
{
    REPORT(param, "switch_card_type_set() slot_id=%d card_type=%d\r\n", slot, static_cast<int>(card_type));
    TRY(check_range("slot_id", slot, 1, kLastSlot));
    const UplinkSlot uplink_slot = uplink_slot_of(slot);
    {
        const Guard lock(g_switch_mutex_volt);
        const uint32_t recorded = g_switch_card_type[slot];
        if (recorded == card_type && !needs_binding(uplink_slot, card_type)) {
            REPORT(volt, "Exit! New card_type is equal to old card_type(%d).\r\n", static_cast<int>(recorded));
            return SWITCH_E_NONE;
        }
        if (recorded != SWITCH_CARD_TYPE_NONE && recorded != card_type) {
            switch_ctc_card_type_del(slot);
        }
        bind(uplink_slot, card_type);
        g_switch_card_type[slot] = card_type;
    }
    if (card_type == SWITCH_CARD_TYPE_GT3K) {
        for (const LogPort port : ports_of_card(uplink_slot, card_type)) {
            switch_ctc_set_port_work_mode(0, port, SWITCH_WORK_MODE_XFI, 1);
        }
    }
    return SWITCH_E_NONE;
}

int switch_card_type_del(int32_t slot)
{
    int status = SWITCH_E_NONE;
    {
        const Guard lock(g_switch_mutex_volt);
        status = switch_ctc_card_type_del(slot);
    }
    switch_ctc_link_handle_manually(0, switch_slot_id_to_log_port_id(slot), kLinkDown);
    return status;
}

int switch_ctc_card_type_del(int32_t slot)
{
    REPORT(param, "switch_card_type_del() slot_id=%d card_type=%d\r\n", slot, 0);
    const UplinkSlot uplink_slot = uplink_slot_of(slot);
    std::vector<LogPort> ports;
    if (uplink_slot != UplinkSlot::none) {
        ports = ports_of_card(uplink_slot, g_switch_card_type[slot]);
    } else if (const int32_t port = switch_slot_id_to_log_port_id(slot); port >= 0) {
        ports.push_back(port);
    } else {
        return SWITCH_E_PARAM;
    }
    for (const LogPort port : ports) {
        clear_port(port, uplink_slot != UplinkSlot::none);
    }
    g_switch_card_type[slot] = SWITCH_CARD_TYPE_NONE;
    return SWITCH_E_NONE;
}
