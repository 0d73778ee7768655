// Commands that read a trunk's members and the card type of every slot, set the line-card type of a slot, and
// rebind two line-card slot pairs for a test of 120G port modes.
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/model/port_map.h"
#include "core/model/volt_lock.h"
#include "entry/cli/command.h"
#include "features/port/card_slots.h"
#include "features/port/trunk.h"
#include "features/port/work_mode.h"

#include <oltswitch/commands.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <array>
#include <span>

namespace {

/// The line-card slots, in the order that the card-type listing shows them.
constexpr std::array<int32_t, 17> kLineCardSlots = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19};

bool is_line_card_slot(uint32_t slot)
{
    return std::ranges::find(kLineCardSlots, static_cast<int32_t>(slot)) != kLineCardSlots.end();
}

/// How the 120G test binds a pair of line-card slots: chip ports in the form switch_port_map_set takes.
struct SlotPair {
    int32_t first;
    int32_t second;
    std::array<uint32_t, 4> second_when_enabled; ///< the second slot's four second-slice ports
    std::array<uint32_t, 8> first_by_default;
    std::array<uint32_t, 4> second_by_default;
};

constexpr SlotPair kSlotPairs[] = {
    {.first = 1,
     .second = 13,
     .second_when_enabled = {0x8008, 0x800A, 0x8009, 0x800B},
     .first_by_default = {0x13, 0x12, 0x11, 0x10, 0x17, 0x16, 0x15, 0x14},
     .second_by_default = {0x8008, 0x8009, 0x800A, 0x800B}},
    {.first = 2,
     .second = 14,
     .second_when_enabled = {0x8010, 0x8012, 0x8011, 0x8013},
     .first_by_default = {0x1B, 0x1A, 0x19, 0x18, 0x0F, 0x0E, 0x0D, 0x0C},
     .second_by_default = {0x8010, 0x8011, 0x8012, 0x8013}},
};

/// In 120G mode the first slot runs 10GKR on eight chip ports, the second on its four.
constexpr uint32_t kFirstSlotGports = 8;
constexpr uint32_t kSecondSlotGports = 4;

uint32_t slot_port(int32_t slot)
{
    return static_cast<uint32_t>(switch_log_port_slot(slot));
}

/// Binds `chip_ports` to the slot's port, in order. Caller holds the vOLT lock.
void bind(int32_t slot, std::span<const uint32_t> chip_ports)
{
    for (const uint32_t chip_port : chip_ports) {
        switch_port_map_set(slot_port(slot), chip_port);
    }
}

/// Makes both slots cards of type 4, the second on four second-slice ports. Caller holds the driver lock.
void enable_120g(const SlotPair& pair)
{
    {
        const Guard lock(g_switch_mutex_volt);
        switch_port_map_del(slot_port(pair.second));
        bind(pair.second, pair.second_when_enabled);
    }
    switch_card_type_set(pair.first, SWITCH_CARD_TYPE_MV2R_V51);
    switch_card_type_set(pair.second, SWITCH_CARD_TYPE_MV2R_V51);
    switch_ctc_set_port_work_mode(cli::kUnit, switch_log_port_slot(pair.first), SWITCH_WORK_MODE_10GKR,
                                  kFirstSlotGports);
    switch_ctc_set_port_work_mode(cli::kUnit, switch_log_port_slot(pair.second), SWITCH_WORK_MODE_10GKR,
                                  kSecondSlotGports);
}

/// Gives both slots their default chip ports back, with no card and no work mode. Caller holds the vOLT lock.
void disable_120g(const SlotPair& pair)
{
    switch_port_map_del(slot_port(pair.first));
    switch_port_map_del(slot_port(pair.second));
    bind(pair.first, pair.first_by_default);
    bind(pair.second, pair.second_by_default);
}

} // namespace

COMMAND(cl_switch_show_trunk_cmd, cl_switch_show_trunk_func, "show trunk <tid>",
        "Show running system information.\nshow trunk info.\nSpecify trunk id.\n")
{
    std::array<uint32_t, kTrunkMemberRoom> ports{};
    uint32_t count = 0;
    const auto tid = static_cast<int32_t>(words.number(0));
    const int status = cli::locked([&] { return switch_ctc_get_trunk_ports(cli::kUnit, tid, ports.data(), &count); });
    if (status != SWITCH_E_NONE) {
        return cli::report_failure(vty, "cl_switch_show_trunk_cmd", status);
    }
    print_to(vty, "ports:\r\n");
    for (uint32_t i = 0; i < std::min<uint32_t>(count, ports.size()); ++i) {
        print_to(vty, "%d ", static_cast<int>(ports[i]));
        print_to(vty, "\r\n");
    }
    return cli::kDone;
}

COMMAND(cl_switch_slot_mv2r_type_set_cmd, cl_switch_slot_mv2r_type_set_func,
        "set mv2r-type slot <slot> type [v4r02|v5r1]",
        "set config\r\nset mv2r type\r\nslot\r\nslot 1-8 11-19\r\nspecify type\r\nv4r02 mv2r or v5r1 mv2r\r\n")
{
    constexpr cli::Choice<uint32_t> kTypes[] = {{"v4r02", SWITCH_CARD_TYPE_MV2R_V402},
                                                {"v5r1", SWITCH_CARD_TYPE_MV2R_V51}};
    const uint32_t slot = words.number(0);
    if (!is_line_card_slot(slot)) {
        print_to(vty, "slot %d error! ret = %d\n", static_cast<int>(slot), SWITCH_E_PARAM);
        return cli::kDone;
    }
    const uint32_t type = words.choice(1, kTypes).value_or(SWITCH_CARD_TYPE_NONE);
    cli::locked([&] { return switch_card_type_set(static_cast<int32_t>(slot), type); });
    return cli::kDone;
}

COMMAND(cl_switch_card_type_show_cmd, cl_switch_card_type_show_func, "show card-type",
        "show config\r\nshow card type config\r\n")
{
    print_to(vty, "\r\n");
    print_to(vty, "SLOT_ID CARD_TYPE\r\n");
    cli::locked([&] {
        for (const int32_t slot : kLineCardSlots) {
            const int type = switch_card_type_get(slot);
            if (type >= 0 && static_cast<uint32_t>(type) < kCardTypeCount) {
                print_to(vty, "%-7d %s\r\n", slot, g_switch_card_type_str[type]);
            } else {
                print_to(vty, "error card type %d\n\r", type);
            }
        }
        return SWITCH_E_NONE;
    });
    return cli::end_line(vty);
}

COMMAND(cl_test_switch_120g_cmd, cl_test_switch_120g_func, "set switch_120g_test slot <1-2> [enable|disable]",
        "Execute switch configuration.\nswitch 120g port mode test for 5+5 linecard.\nspecify slot.\n"
        "slot 1 or 2.\nenable.\ndisable.\n")
{
    const uint32_t slot = words.number(0);
    const bool enable = words.is(1, "enable");
    for (const SlotPair& pair : kSlotPairs) {
        if (static_cast<uint32_t>(pair.first) != slot) {
            continue;
        }
        const Guard lock(g_sdk_lock);
        switch_card_type_del(pair.first);
        switch_card_type_del(pair.second);
        if (enable) {
            enable_120g(pair);
        } else {
            const Guard model(g_switch_mutex_volt);
            disable_120g(pair);
        }
    }
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}
