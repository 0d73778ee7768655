#include "core/model/numbering.h"

#include <climits>
#include <cstdio>

int32_t g_device_type;
int32_t g_uplink_base;
int32_t g_slot_base;

namespace {

/// What one chassis type numbers: its line-card slots, and the slot whose port stands for every other slot.
struct SlotLayout {
    int32_t device_type;
    uint32_t last_low_slot;   ///< slots 1 .. this keep their number
    uint32_t first_high_slot; ///< slots from this on lose two (the main slots lie between)
    uint32_t last_high_slot;
    int32_t uplink_base;
    uint32_t uplink_slot_offset; ///< uplink slot A is 1 + this
    uint32_t main_slot_offset;   ///< main slot A is 1 + this
};

constexpr SlotLayout kLayouts[] = {
    {SWITCH_DEVICE_TYPE_17, 7, 0, 0, 7, 5, 7},
    {SWITCH_DEVICE_TYPE_18, 7, 10, 17, 15, 15, 7},
    {SWITCH_DEVICE_TYPE_15, 8, 11, 19, 17, 17, 8},
};

constexpr uint32_t kSlotsBeforeHigh = 2;
constexpr uint32_t kAliasSlotA = 18; ///< slots 18 and 19 always name the uplink slots
constexpr uint32_t kAliasSlotB = 19;

const SlotLayout* layout()
{
    for (const SlotLayout& candidate : kLayouts) {
        if (candidate.device_type == g_device_type) {
            return &candidate;
        }
    }
    return nullptr;
}

/// The line-card logical port of `slot`, or -1.
int32_t line_card_port(const SlotLayout& chassis, int64_t slot)
{
    if (within(slot, 1, chassis.last_low_slot)) {
        return static_cast<int32_t>(slot);
    }
    if (chassis.first_high_slot != 0 && within(slot, chassis.first_high_slot, chassis.last_high_slot)) {
        return static_cast<int32_t>(slot - kSlotsBeforeHigh);
    }
    return -1;
}

} // namespace

int switch_ctc_set_portno_base()
{
    const SlotLayout* chassis = layout();
    g_uplink_base = chassis != nullptr ? chassis->uplink_base : 0;
    return 0;
}

int32_t switch_ctc_slot2logport(uint32_t slot)
{
    const SlotLayout* chassis = layout();
    if (chassis == nullptr) {
        return 0;
    }
    if (slot == kAliasSlotA || slot == kAliasSlotB) {
        slot = slot - kAliasSlotA + switch_ctc_get_uplink_slotid(1);
    }
    const int32_t port = line_card_port(*chassis, slot);
    return port > 0 ? port : chassis->uplink_base;
}

uint32_t switch_ctc_get_uplink_slotid(uint32_t n)
{
    const SlotLayout* chassis = layout();
    return chassis != nullptr ? n + chassis->uplink_slot_offset : 0;
}

uint32_t switch_ctc_get_main_slotid(uint32_t n)
{
    const SlotLayout* chassis = layout();
    return chassis != nullptr ? n + chassis->main_slot_offset : 0;
}

int32_t switch_slot_id_to_log_port_id(int32_t slot)
{
    const SlotLayout* chassis = layout();
    return chassis != nullptr ? line_card_port(*chassis, slot) : -1;
}

int32_t switch_log_port_id_to_slot_id(int32_t log_port)
{
    const bool type_18 = g_device_type == SWITCH_DEVICE_TYPE_18;
    const int32_t last_low = type_18 ? SWITCH_LOG_PORT_SLOT_7 : SWITCH_LOG_PORT_SLOT_8;
    const int32_t first_high = type_18 ? SWITCH_LOG_PORT_SLOT_10 : SWITCH_LOG_PORT_SLOT_11;
    if (within(log_port, SWITCH_LOG_PORT_SLOT_1, last_low)) {
        return log_port;
    }
    if (within(log_port, first_high, SWITCH_LOG_PORT_SLOT_19)) {
        return log_port + static_cast<int32_t>(kSlotsBeforeHigh);
    }
    if (within(log_port, SWITCH_LOG_PORT_UPLINK_A_1, SWITCH_LOG_PORT_UPLINK_A_8)) {
        return static_cast<int32_t>(SWITCH_UPLINK_SLOTID_A);
    }
    if (within(log_port, SWITCH_LOG_PORT_UPLINK_B_1, SWITCH_LOG_PORT_UPLINK_B_8)) {
        return static_cast<int32_t>(SWITCH_UPLINK_SLOTID_B);
    }
    return -1;
}

namespace {

/// One row of the (slot, port) numbering: the logical port is slot * slot_weight + port * port_weight + add.
struct SlotPortRule {
    int32_t device_type;
    int32_t first_slot, last_slot;
    int32_t first_port, last_port;
    int32_t slot_weight, port_weight, add;
};

constexpr int32_t kAnyFirst = INT32_MIN;
constexpr int32_t kAnyLast = INT32_MAX;

constexpr SlotPortRule kSlotPortRules[] = {
    {15, 1, 8, kAnyFirst, kAnyLast, 1, 0, 0},
    {15, 11, 17, kAnyFirst, kAnyLast, 1, 0, -2},
    {15, 9, 9, 1, 4, 0, 1, 17},
    {15, 10, 10, 1, 4, 0, 1, 37},
    {15, 18, 18, 0, 0, 0, 0, 16},
    {15, 18, 18, 1, 8, 0, 1, 21},
    {15, 19, 19, 0, 0, 0, 0, 17},
    {15, 19, 19, 1, 8, 0, 1, 29},
    {18, 1, 7, kAnyFirst, kAnyLast, 1, 0, 0},
    {18, 10, 15, kAnyFirst, kAnyLast, 1, 0, -2},
    {18, 8, 8, 1, 4, 0, 1, 15},
    {18, 9, 9, 1, 4, 0, 1, 19},
    {18, 16, 16, 0, 0, 0, 0, 14},
    {18, 16, 16, 1, 8, 0, 1, 23},
    {18, 17, 17, 0, 0, 0, 0, 15},
    {18, 17, 17, 1, 8, 0, 1, 31},
    {17, 1, 5, kAnyFirst, kAnyLast, 1, 0, 0},
    {17, 8, 8, 1, 4, 0, 1, 7},
    {17, 9, 9, 1, 4, 0, 1, 11},
    {17, 6, 6, 0, 0, 0, 0, 6},
    {17, 6, 6, 1, 8, 0, 1, 15},
    {17, 7, 7, 0, 0, 0, 0, 7},
    {17, 7, 7, 1, 8, 0, 1, 23},
};

} // namespace

int32_t switch_slot_port_to_log_port_id(int32_t slot, int32_t port)
{
    for (const SlotPortRule& rule : kSlotPortRules) {
        if (rule.device_type == g_device_type && within(slot, rule.first_slot, rule.last_slot) &&
            within(port, rule.first_port, rule.last_port)) {
            return slot * rule.slot_weight + port * rule.port_weight + rule.add;
        }
    }
    return -1;
}

namespace {

void print_named(const char* name, int n, int32_t value)
{
    std::printf("====%s%d : %d \r\n", name, n, value);
}

void print_slot(const char* name, uint32_t slot)
{
    std::printf("====%s : %d \r\n", name, static_cast<int>(slot));
}

void print_run(const char* name, int count, int32_t (*port)(int))
{
    for (int n = 1; n <= count; ++n) {
        print_named(name, n, port(n));
    }
}

constexpr int kNamedSlots = 19;
constexpr int kRuleWidth = 80;

void print_rule()
{
    std::printf("%.*s \r\n", kRuleWidth,
                "****************************************************************************************************");
}

} // namespace

int switch_ctc_print()
{
    print_rule();
    print_run("SWITCH_LOG_PORT_SLOT_", kNamedSlots, switch_log_port_slot);
    print_run("SWITCH_LOG_PORT_MASTER_MAIN_", kMainPortsPerCard, switch_log_port_master_main);
    print_run("SWITCH_LOG_PORT_UPLINK_A_", kUplinkCardPorts, switch_log_port_uplink_a);
    print_run("SWITCH_LOG_PORT_UPLINK_B_", kUplinkCardPorts, switch_log_port_uplink_b);
    print_run("SWITCH_LOG_PORT_SLAVE_MAIN_", kMainPortsPerCard, switch_log_port_slave_main);
    print_slot("SWITCH_UPLINK_SLOTID_A", SWITCH_UPLINK_SLOTID_A);
    print_slot("SWITCH_UPLINK_SLOTID_B", SWITCH_UPLINK_SLOTID_B);
    print_slot("SWITCH_MAIN_SLOT_A", SWITCH_MAIN_SLOT_A);
    print_slot("SWITCH_MAIN_SLOT_B", SWITCH_MAIN_SLOT_B);
    print_rule();
    return 0;
}
