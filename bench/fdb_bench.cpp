/*
 * Holds the FDB to costs that do not grow with the table, and learning reports to no allocation.
 * The fill goes straight into chip::fdb through learn(), as if the chip had learned the addresses,
 * while the measured steps go through the driver's calls or a raised event. Each goal starts with
 * boot_with_a_vlan(), which sets up the VLAN that the MAC add and delete name.
 */
#include "base/gport.h"
#include "chip/event.h"
#include "chip/fdb.h"
#include "chip/gate.h"
#include "core/model/log_port_table.h"
#include "core/volt/membership.h"
#include "features/fdb/l2_handlers.h"
#include "goal.h"
#include "host/chassis.h"
#include "support/volt.h"

#include <ctc/event.h>
#include <oltswitch/fdb.h>
#include <oltswitch/types.h>
#include <oltswitch/volt.h>

#include <chrono>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kUplink = 8;
constexpr uint32_t kVlan = 100;
constexpr int kFdbSize = 262144;
constexpr uint16_t kFillFid = 3000;
/// Where learned addresses come from, and the trunk that the measured address is added on.
constexpr uint32_t kLearnedTrunk = 1;
constexpr uint32_t kAddedTrunk = 3;
constexpr int kSnapshotRuns = 4;
constexpr uint16_t kReportEntries = 32;

/// Device type 17 with uplink 8 in VLAN 100 of vOLT 0.
void boot_with_a_vlan()
{
    boot({.device_type = 17, .chip = 0});
    switch_log_port_tab_used_phy_ports_cnt_set(kUplink, 1);
    must(hw_driver_volt_obj_add(0, kUplink));
    must(switch_volt_port_vlan_set(kUplink, kVlan));
}

/// Address n, counted from 0, in the FID that only the fill uses, as learning puts it there.
void learn(int n)
{
    ctc_l2_addr_t address{.fid = kFillFid, .gport = trunk_gport(kLearnedTrunk)};
    const auto index = static_cast<uint32_t>(n);
    // The index fills the last four bytes, so each n gives another address; the first byte stays
    // zero, which keeps it unicast.
    std::memcpy(address.mac + 2, &index, sizeof index);
    const chip::Lock lock;
    chip::fdb.add(address, std::nullopt);
}

const uint8_t kMac[6] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};

const Goal kMacAdd("FDB / MAC add and delete, table one short of full over 1/16", 2.0, [] {
    boot_with_a_vlan();
    // The fill stops at 262143 of 262144 entries, since the measured add needs one free place.
    return growth(kFdbSize - 1, learn, [] {
        must(hw_driver_add_mac(0, 0, kMac, kVlan, 0, kAddedTrunk, SWITCH_PORT_TYPE_TRUNK, 0, 0, SWITCH_MAC_TYPE_VLAN,
                               0));
        must(hw_driver_delete_mac(0, 0, kMac, kVlan, 0, SWITCH_MAC_TYPE_VLAN));
    });
});

double snapshot_nanoseconds()
{
    uint32_t count = 0;
    const auto start = std::chrono::steady_clock::now();
    must(hw_driver_begin_get_fdb_entry(0, &count));
    // The clock stops before the snapshot is ended, so only its taking is timed.
    const auto stop = std::chrono::steady_clock::now();
    must(hw_driver_end_get_fdb_entry(0));
    return std::chrono::duration<double, std::nano>(stop - start).count();
}

const Goal kSnapshot("FDB / snapshot per entry, whole table over 1/16 of it", 2.0, [] {
    boot_with_a_vlan();
    int filled = 0;
    const auto per_entry_at = [&](int level) {
        // The count carries over between the two levels, so the second call adds only the 245760
        // addresses that are missing.
        while (filled < level) {
            learn(filled++);
        }
        double best = INFINITY;
        for (int run = 0; run < kSnapshotRuns; ++run) {
            best = std::min(best, snapshot_nanoseconds());
        }
        // Per entry, a snapshot whose time grows in step with the table gives a ratio near 1.
        return best / level;
    };
    const double small = per_entry_at(kFdbSize / 16);
    return per_entry_at(kFdbSize) / small;
});

int quiet_handler(int /*unit*/, switch_mac_info* /*records*/, int /*count*/)
{
    return 0;
}

const Goal kLearningReport("FDB / allocations of a learning report of 32 entries", 0.0, [] {
    boot_with_a_vlan();
    must(hw_driver_register_l2_handler(0, quiet_handler, 0, 1));
    ctc_learning_cache_t event{.entry_num = kReportEntries, .sync_mode = 1};
    for (uint16_t i = 0; i < kReportEntries; ++i) {
        event.learning_entry[i] = {.fid = kFirstFid, .global_src_port = trunk_gport(kLearnedTrunk)};
        // The last byte alone tells the 32 entries apart.
        event.learning_entry[i].mac[5] = static_cast<uint8_t>(i);
    }
    chip::raise_event(CTC_EVENT_L2_SW_LEARNING, &event); // any first-use allocation happens here
    // The limit is 0, so a single allocation anywhere in the process during the second report
    // misses the goal.
    const size_t before = allocations();
    chip::raise_event(CTC_EVENT_L2_SW_LEARNING, &event);
    return static_cast<double>(allocations() - before);
});

} // namespace
