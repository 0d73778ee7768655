/*
 * Binds the chip ports of a main card to logical ports from fixed tables, chosen by chassis type
 * and, for type 15, by hardware version. At start-up switch_port_map_init walks the chosen table
 * and hands each chip port to switch_port_map_set, which links the gport record to the logical
 * port and adds the gport to that port's list; switch_port_map_del undoes both links. Neither set
 * nor del takes the vOLT lock, so a run-time caller must hold it. The lane counts at the end do
 * not read the tables: they follow from slot number, chassis type and hardware version.
 */
#include "core/model/port_map.h"

#include "base/report.h"
#include "core/model/board.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_scl.h"
#include "core/model/volt_lock.h"

#include <oltswitch/status.h>

#include <span>

namespace {

/// Chip port n of the second slice.
constexpr uint32_t S(uint32_t n)
{
    return kSecondSlice | n;
}

/// The chip ports of one slot, in binding order.
struct SlotPorts {
    uint32_t slot;
    uint32_t count;
    uint32_t ports[8];
};

/// A slot of four chip ports in ascending order from `first`.
constexpr SlotPorts run4(uint32_t slot, uint32_t first)
{
    return {slot, 4, {first, first + 1, first + 2, first + 3}};
}

// The order within a row matters, because port translation picks gports by their position in the
// bound list. For slot 1 a two-gport mode uses positions 0 and 4, which are chip ports 35 and 27;
// sorting the row would select other chip ports.
constexpr SlotPorts kType17[] = {
    {1, 8, {35, 34, 33, 32, 27, 26, 25, 24}},
    {2, 8, {S(40), S(41), S(42), S(43), 19, 18, 17, 16}},
    {3, 8, {S(28), S(29), S(30), S(31), 23, 22, 21, 20}},
    {4, 8, {S(47), S(46), S(45), S(44), 15, 14, 13, 12}},
    {5, 8, {S(36), S(37), S(38), S(39), 11, 10, 9, 8}},
    {6, 8, {S(12), S(13), S(14), S(15), 44, 45, 46, 47}},
    {7, 8, {S(4), S(5), S(6), S(7), 39, 38, 37, 36}},
};

constexpr SlotPorts kType18[] = {
    {1, 8, {27, 26, 25, 24, 19, 18, 17, 16}},
    {2, 8, {35, 34, 33, 32, 23, 22, 21, 20}},
    {3, 8, {S(40), S(41), S(42), S(43), 15, 14, 13, 12}},
    run4(4, S(28)),
    run4(5, S(20)),
    run4(6, S(12)),
    run4(7, S(4)),
    run4(10, S(36)),
    {11, 4, {S(47), S(46), S(45), S(44)}},
    run4(12, S(16)),
    run4(13, S(24)),
    run4(14, S(32)),
    {15, 4, {43, 42, 41, 40}},
};

// Slots 1 and 2 have eight ports here and slots 16 and 17 have four; kType15OtherVersion has it
// the other way round. Chip ports 12 to 15 and 20 to 23 are the ones that move. The row sizes
// agree with lanes_by_board, so change both together.
constexpr SlotPorts kType15Version2[] = {
    {1, 8, {19, 18, 17, 16, 23, 22, 21, 20}},
    {2, 8, {27, 26, 25, 24, 15, 14, 13, 12}},
    {3, 4, {35, 34, 33, 32}},
    run4(4, S(40)),
    run4(5, S(28)),
    run4(6, S(20)),
    run4(7, S(12)),
    run4(8, S(4)),
    run4(11, S(36)),
    {12, 4, {S(47), S(46), S(45), S(44)}},
    run4(13, S(8)),
    run4(14, S(16)),
    run4(15, S(24)),
    run4(16, S(32)),
    {17, 4, {43, 42, 41, 40}},
};

constexpr SlotPorts kType15OtherVersion[] = {
    {1, 4, {19, 18, 17, 16}},
    {2, 4, {27, 26, 25, 24}},
    {3, 4, {35, 34, 33, 32}},
    run4(4, S(40)),
    run4(5, S(28)),
    run4(6, S(20)),
    run4(7, S(12)),
    run4(8, S(4)),
    run4(11, S(36)),
    {12, 4, {S(47), S(46), S(45), S(44)}},
    run4(13, S(8)),
    run4(14, S(16)),
    run4(15, S(24)),
    {16, 8, {S(32), S(33), S(34), S(35), 15, 14, 13, 12}},
    {17, 8, {43, 42, 41, 40, 23, 22, 21, 20}},
};

std::span<const SlotPorts> slot_ports_of_chassis()
{
    switch (g_device_type) {
    case SWITCH_DEVICE_TYPE_17:
        return kType17;
    case SWITCH_DEVICE_TYPE_18:
        return kType18;
    case SWITCH_DEVICE_TYPE_15:
        if (g_olt_hardver == SWITCH_OLT_HARDVER_R2A) {
            return kType15Version2;
        }
        return kType15OtherVersion;
    // With an empty table switch_port_map_init skips logical port 0 and the slots, but still binds
    // the main uplinks.
    default:
        return {};
    }
}

constexpr uint32_t kCpuLogPort = 0;
constexpr uint32_t kCpuChipPort = 1;

void set_role(Gport gport, switch_lport_type role)
{
    switch_set_lport_type(lport_of(gport), role);
}

} // namespace

int switch_port_map_set(uint32_t log_port, uint32_t port)
{
    const Gport gport = port | static_cast<uint32_t>(g_switch_gchip_id) << kGportChipShift;
    switch_volt_phy_gport_entry* entry = nullptr;
    // The gport record comes first: if the table refuses it, the function returns here and the
    // logical port's list stays unchanged.
    TRY(switch_volt_phy_gport_tab_set(static_cast<int32_t>(gport), &entry));
    switch_log_port_tab_phy_port_set(static_cast<int32_t>(log_port), gport);
    switch_volt_phy_gport_tab_log_port_id_set(entry, log_port);

    const auto logical = static_cast<LogPort>(log_port);
    // The SCL settings are made for uplinks only. A logical port that is neither slot nor uplink
    // gets the two links and no role.
    if (switch_log_port_is_slot(logical) != 0) {
        set_role(gport, SWITCH_LPORT_TYPE_SLOT);
    } else if (switch_log_port_is_uplink(logical) != 0) {
        switch_ctc_volt_port_scl_key_set(gport, kNoVoltClass);
        switch_ctc_scl_default_action_drop_set(gport);
        set_role(gport, SWITCH_LPORT_TYPE_UPLINK);
    }
    return SWITCH_E_NONE;
}

int switch_port_map_del(uint32_t log_port)
{
    REPORT(volt, "log port %d\n\r", static_cast<int>(log_port));
    const auto logical = static_cast<int32_t>(log_port);
    uint32_t* gports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(logical, &gports, &count);
    for (uint32_t i = 0; i < count; ++i) {
        REPORT(volt, "del phy port 0x%x\n\r", gports[i]);
        switch_volt_phy_gport_entry* entry = nullptr;
        // A gport without a record is reported and skipped, so the remaining gports of the list
        // are still unbound.
        if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gports[i]), &entry) == SWITCH_E_NONE) {
            switch_volt_phy_gport_tab_log_port_id_del(entry);
        } else {
            REPORT(error, "get phy port 0x%x failed\n\r", gports[i]);
        }
    }
    // The list goes last, because the loop above needs it to find the records.
    switch_log_port_tab_phy_port_del(logical);
    return SWITCH_E_NONE;
}

int switch_port_map_init()
{
    // Packet receive and the link poller already search the physical-gport table.
    const Guard lock(g_switch_mutex_volt);
    if (!slot_ports_of_chassis().empty()) {
        switch_port_map_set(kCpuLogPort, kCpuChipPort);
    }
    for (const SlotPorts& slot : slot_ports_of_chassis()) {
        // Slot numbers in the tables are relative to g_slot_base.
        const auto log_port = static_cast<uint32_t>(switch_ctc_slot2logport(g_slot_base + slot.slot));
        for (uint32_t i = 0; i < slot.count; ++i) {
            switch_port_map_set(log_port, slot.ports[i]);
        }
    }
    const bool chip_2 = g_switch_gchip_id == kChip2;
    for (int n = 1; n <= kMainPortsPerCard; ++n) {
        const int32_t main_port = chip_2 ? switch_log_port_slave_main(n) : switch_log_port_master_main(n);
        // Main port n sits on S(n - 1), so main port 1 is S(0), local port 256. No slot table uses
        // S(0) to S(3).
        switch_port_map_set(static_cast<uint32_t>(main_port), S(static_cast<uint32_t>(n - 1)));
    }
    return SWITCH_E_NONE;
}

namespace {

uint32_t lanes_by_board(uint32_t slot)
{
    if (g_olt_hardver != SWITCH_OLT_HARDVER_R2A) {
        if (within(slot, 1, 8) || within(slot, 11, 15)) {
            return kFourLanes;
        }
        return within(slot, 16, 19) ? kEightLanes : 0;
    }
    if (slot == 1 || slot == 2 || slot == 18 || slot == 19) {
        return kEightLanes;
    }
    return within(slot, 3, 8) || within(slot, 11, 17) ? kFourLanes : 0;
}

} // namespace

uint32_t switch_slot_serdes_cnt_get(uint32_t slot)
{
    const uint32_t lanes = lanes_by_board(slot);
    // The chassis rule wins where it names the slot; other slots keep the board's value. On type
    // 18, slot 10 gives 4 although the board rule says 0, while slot 8 is not named and keeps the
    // board's 4.
    if (g_device_type == SWITCH_DEVICE_TYPE_17 && within(slot, 1, 7)) {
        return kEightLanes;
    }
    if (g_device_type == SWITCH_DEVICE_TYPE_18) {
        if (within(slot, 1, 3) || slot == 16 || slot == 17) {
            return kEightLanes;
        }
        if (within(slot, 4, 7) || within(slot, 10, 15)) {
            return kFourLanes;
        }
    }
    return lanes;
}
