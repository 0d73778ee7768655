// The entries as the host sees them: which lock each takes, what it reports, and the arguments that it changes on
// the way to its operation. What the operations themselves do is tested with them.
#include "base/lock.h"
#include "core/model/card_types.h"
#include "host/mutexes.h"
#include "support/card.h"
#include "support/volt.h"

#include <oltswitch/acl.h>
#include <oltswitch/debug.h>
#include <oltswitch/erps.h>
#include <oltswitch/fdb.h>
#include <oltswitch/l3.h>
#include <oltswitch/link.h>
#include <oltswitch/mirror.h>
#include <oltswitch/multicast.h>
#include <oltswitch/packet.h>
#include <oltswitch/port.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/qos.h>
#include <oltswitch/security.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>
#include <oltswitch/timing.h>
#include <oltswitch/types.h>
#include <oltswitch/vlan.h>
#include <oltswitch/volt.h>

#include <functional>

namespace {

using ApiEntries = Card;

constexpr uint32_t kAllFlags = 0x3;
constexpr uint32_t kBadType = 3;
constexpr uint32_t kAbove16Bits = 0x10000;
constexpr uint32_t kHostVolts = 8;

struct Call {
    const char* entry;
    std::function<int()> call;
};

/// What a call gave, how often it took the driver lock, and what it printed.
struct Outcome {
    int status;
    unsigned takes;
    std::string text;
};

Outcome observe(const std::function<int()>& call)
{
    const unsigned before = host::mutex_takes(g_sdk_lock.handle());
    int status = 0;
    std::string text = console_of([&] { status = call(); });
    return {status, host::mutex_takes(g_sdk_lock.handle()) - before, text};
}

std::string report(const char* prefix, const char* entry, int status, const char* text)
{
    return std::string(prefix) + entry + " line,N\r\nrv=" + std::to_string(status) + " " + text + "\r\n";
}

int handled(uint32_t, uint32_t, switch_rx_port_info_t*, uint8_t*, int, int, int, int, int)
{
    return 0;
}

int on_link(int, int, int)
{
    return 0;
}

int on_addresses(int, switch_mac_info*, int)
{
    return 0;
}

TEST_F(ApiEntries, FixedResultsTakeNoLockAndChangeAndPrintNothing)
{
    const struct {
        int status;
        std::function<int()> call;
    } calls[] = {
        {SWITCH_E_NONE, [] { return hw_driver_register_tx_handler(0, nullptr, 0, 1); }},
        {SWITCH_E_NONE, [] { return hw_driver_add_goose_rule(0, 1, 2); }},
        {SWITCH_E_NONE, [] { return hw_driver_delete_goose_rule(0, 1, 2); }},
        {SWITCH_E_UNAVAIL, [] { return hw_driver_set_ospf_to_cpu(0, 1); }},
        {SWITCH_E_UNAVAIL, [] { return hw_driver_set_dhcp_to_cpu(0, 1); }},
        {SWITCH_E_UNAVAIL, [] { return hw_driver_set_voip_dhcp_to_cpu(0, 1, 2, 3); }},
        {SWITCH_E_NONE, [] { return hw_driver_delete_unknown_redirect(0); }},
        {SWITCH_E_NONE, [] { return hw_driver_set_olt_self_interflow(0, 1); }},
        {SWITCH_E_UNAVAIL, [] { return hw_driver_set_igmp_enable(0, 1); }},
        {SWITCH_E_NONE, [] { return hw_driver_enable_ipmc(0, 1); }},
        {SWITCH_E_NONE, [] { return hw_driver_add_ipmc_l3_port(0, 1, 2, 3); }},
        {SWITCH_E_NONE, [] { return hw_driver_delete_ipmc_l3_port(0, 1, 2, 3); }},
        {SWITCH_E_NONE, [] { return hw_driver_add_stat(0, 1, 2, 3); }},
        {SWITCH_E_NONE, [] { return hw_driver_get_stat(0, 1, 2); }},
        {SWITCH_E_NONE, [] { return hw_driver_delete_stat(0, 1); }},
        {SWITCH_E_NONE, [] { return hw_driver_set_1588_redirect(0, 1, kAbove16Bits + 2, 3); }},
        {SWITCH_E_NONE, [] { return hw_driver_add_mcast_addr_by_index(0, 1, 2, kAbove16Bits + 3); }},
        {SWITCH_E_NONE, [] { return hw_driver_get_mcast_addr_index(0, 1, 2, 3); }},
        {SWITCH_E_NONE, [] { return switch_route_interconnect_del(kAbove16Bits + 100); }},
        {SWITCH_E_NONE, [] { return switch_route_interconnect_set_linecards_bridge(100, 1, 2); }},
        {SWITCH_E_NONE, [] { return hw_driver_register_link_handler(1, on_link, 0); }}, // only unit 0 has link handlers
    };
    g_switch_debug_flags = kAllFlags;
    const chip::Snapshot before = chip::snapshot();
    int index = 0;
    for (const auto& c : calls) {
        const Outcome result = observe(c.call);
        EXPECT_EQ(result.status, c.status) << index;
        EXPECT_EQ(result.takes, 0U) << index;
        EXPECT_EQ(result.text, "") << index;
        ++index;
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(ApiEntries, AnUnacceptedTypeIsReportedWithoutTheLock)
{
    constexpr uint8_t frame[64] = {};
    const Call calls[] = {
        {"hw_driver_add_port_vlan", [] { return hw_driver_add_port_vlan(0, 1, kBadType, 100, 1); }},
        {"hw_driver_delete_port_vlan", [] { return hw_driver_delete_port_vlan(0, 1, kBadType, 100); }},
        {"hw_driver_set_port_pvlan", [] { return hw_driver_set_port_pvlan(0, 1, kBadType, 100); }},
        {"hw_driver_set_port_vlan_filter_en", [] { return hw_driver_set_port_vlan_filter_en(0, 1, kBadType, 0, 1); }},
        {"hw_driver_set_port_learn_limit",
         [] { return hw_driver_set_port_learn_limit(0, 1, SWITCH_PORT_TYPE_GPORT, 10); }},
        {"hw_driver_set_port_enable", [] { return hw_driver_set_port_enable(0, 1, kBadType, 1); }},
        {"hw_driver_set_port_autoneg", [] { return hw_driver_set_port_autoneg(0, 1, kBadType, 1); }},
        {"hw_driver_set_port_speed", [] { return hw_driver_set_port_speed(0, 1, kBadType, 1000); }},
        {"hw_driver_set_port_duplex", [] { return hw_driver_set_port_duplex(0, 1, kBadType, 1); }},
        {"hw_driver_set_port_flowcontrol", [] { return hw_driver_set_port_flowcontrol(0, 1, kBadType, 1); }},
        {"hw_driver_set_port_separate",
         [] { return hw_driver_set_port_separate(0, 1, 0, 2, SWITCH_PORT_TYPE_GPORT, 1); }},
        {"hw_driver_set_port_separate_by_pkt_type",
         [] { return hw_driver_set_port_separate_by_pkt_type(0, 1, SWITCH_PORT_TYPE_GPORT, 2, 0, 1, 1); }},
        {"hw_driver_set_port_dlf_limit_by_num", [] { return hw_driver_set_port_dlf_limit_by_num(0, 1, kBadType, 9); }},
        {"hw_driver_set_port_dlf_limit_by_speed",
         [] { return hw_driver_set_port_dlf_limit_by_speed(0, 1, kBadType, 9); }},
        {"hw_driver_set_port_bcast_limit_by_num",
         [] { return hw_driver_set_port_bcast_limit_by_num(0, 1, kBadType, 9); }},
        {"hw_driver_set_port_bcast_limit_by_speed",
         [] { return hw_driver_set_port_bcast_limit_by_speed(0, 1, kBadType, 9); }},
        {"hw_driver_set_port_mcast_limit_by_num",
         [] { return hw_driver_set_port_mcast_limit_by_num(0, 1, kBadType, 9); }},
        {"hw_driver_set_port_mcast_limit_by_speed",
         [] { return hw_driver_set_port_mcast_limit_by_speed(0, 1, kBadType, 9); }},
        {"hw_driver_set_port_mirror", [] { return hw_driver_set_port_mirror(0, 1, 1, 2, SWITCH_PORT_TYPE_GPORT, 3); }},
        {"hw_driver_send_pkt_to_port",
         [&] { return hw_driver_send_pkt_to_port(0, 1, SWITCH_PORT_TYPE_GPORT, 100, 0, frame, sizeof frame); }},
        {"hw_driver_send_pkt_to_port_universal",
         [&] {
             return hw_driver_send_pkt_to_port_universal(0, 1, SWITCH_PORT_TYPE_GPORT, 100, 0, frame, sizeof frame);
         }},
        {"hw_driver_send_pkt_to_port_slot_slave",
         [&] {
             return hw_driver_send_pkt_to_port_slot_slave(0, 1, SWITCH_PORT_TYPE_GPORT, 100, 0, frame, sizeof frame);
         }},
    };
    const chip::Snapshot before = chip::snapshot();
    for (const Call& c : calls) {
        const Outcome result = observe(c.call);
        EXPECT_EQ(result.status, SWITCH_E_UNAVAIL) << c.entry;
        EXPECT_EQ(result.takes, 0U) << c.entry;
        EXPECT_EQ(result.text, report("Error: ", c.entry, SWITCH_E_UNAVAIL, "Feature unavailable"));
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(ApiEntries, EveryAcceptedTypeMakesTheSameCallOnALogicalPort)
{
    constexpr int32_t kPort = 18; // an uplink of this card
    give_work_mode(kPort, 1);
    for (const int32_t type : {SWITCH_PORT_TYPE_LOGIC, SWITCH_PORT_TYPE_TRUNK, SWITCH_PORT_TYPE_GPORT}) {
        const uint32_t vid = 200 + static_cast<uint32_t>(type);
        ASSERT_EQ(hw_driver_add_port_vlan(0, kPort, type, vid, 1), 0) << type;
        uint32_t tag = 0;
        EXPECT_EQ(hw_driver_get_vlan_port_flag(0, vid, kPort, &tag), 0) << type;
        EXPECT_EQ(tag, 1U) << type;
    }
}

/// An entry with one port type that gates: it takes the types 0 to `accepted` - 1.
struct Gate {
    const char* entry;
    int32_t accepted;
    std::function<int(int32_t)> call;
};

TEST_F(ApiEntries, EachGatingEntryTakesEveryAcceptedTypeAndRefusesTheFirstOnEitherSide)
{
    constexpr int32_t kPort = 18;       // an uplink of this card
    constexpr int32_t kPortOrTrunk = 2; // types taken
    constexpr int32_t kPortTrunkOrGport = 3;
    give_work_mode(kPort, 1);
    static constexpr uint8_t frame[64] = {};
    const auto word = [](int32_t type) { return static_cast<uint32_t>(type); };
    const Gate gates[] = {
        {"hw_driver_add_port_vlan", kPortTrunkOrGport,
         [](int32_t t) { return hw_driver_add_port_vlan(0, kPort, t, 100, 1); }},
        {"hw_driver_delete_port_vlan", kPortTrunkOrGport,
         [](int32_t t) { return hw_driver_delete_port_vlan(0, kPort, t, 100); }},
        {"hw_driver_set_port_pvlan", kPortTrunkOrGport,
         [](int32_t t) { return hw_driver_set_port_pvlan(0, kPort, t, 100); }},
        {"hw_driver_set_port_vlan_filter_en", kPortTrunkOrGport,
         [](int32_t t) { return hw_driver_set_port_vlan_filter_en(0, kPort, t, 0, 1); }},
        {"hw_driver_set_port_learn_limit", kPortOrTrunk,
         [](int32_t t) { return hw_driver_set_port_learn_limit(0, kPort, t, 10); }},
        {"hw_driver_set_port_enable", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_enable(0, kPort, word(t), 1); }},
        {"hw_driver_set_port_autoneg", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_autoneg(0, kPort, word(t), 1); }},
        {"hw_driver_set_port_speed", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_speed(0, kPort, word(t), 1000); }},
        {"hw_driver_set_port_duplex", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_duplex(0, kPort, word(t), 1); }},
        {"hw_driver_set_port_flowcontrol", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_flowcontrol(0, kPort, word(t), 1); }},
        {"hw_driver_set_port_dlf_limit_by_num", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_dlf_limit_by_num(0, kPort, word(t), 9); }},
        {"hw_driver_set_port_dlf_limit_by_speed", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_dlf_limit_by_speed(0, kPort, word(t), 9); }},
        {"hw_driver_set_port_bcast_limit_by_num", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_bcast_limit_by_num(0, kPort, word(t), 9); }},
        {"hw_driver_set_port_bcast_limit_by_speed", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_bcast_limit_by_speed(0, kPort, word(t), 9); }},
        {"hw_driver_set_port_mcast_limit_by_num", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_mcast_limit_by_num(0, kPort, word(t), 9); }},
        {"hw_driver_set_port_mcast_limit_by_speed", kPortTrunkOrGport,
         [&](int32_t t) { return hw_driver_set_port_mcast_limit_by_speed(0, kPort, word(t), 9); }},
        {"hw_driver_send_pkt_to_port", kPortOrTrunk,
         [](int32_t t) { return hw_driver_send_pkt_to_port(0, kPort, t, 100, 0, frame, sizeof frame); }},
        {"hw_driver_send_pkt_to_port_universal", kPortOrTrunk,
         [](int32_t t) { return hw_driver_send_pkt_to_port_universal(0, kPort, t, 100, 0, frame, sizeof frame); }},
        {"hw_driver_send_pkt_to_port_slot_slave", kPortOrTrunk,
         [](int32_t t) { return hw_driver_send_pkt_to_port_slot_slave(0, kPort, t, 100, 0, frame, sizeof frame); }},
    };
    for (const Gate& gate : gates) {
        for (int32_t type = -1; type <= gate.accepted; ++type) {
            const Outcome result = observe([&] { return gate.call(type); });
            const bool accepted = type >= 0 && type < gate.accepted;
            EXPECT_EQ(result.takes, accepted ? 1U : 0U) << gate.entry << " " << type;
            EXPECT_EQ(result.status == SWITCH_E_UNAVAIL, !accepted) << gate.entry << " " << type;
        }
    }

    // The pairing entries take a logical port or a trunk on each side.
    using Pair = std::function<int(uint32_t, uint32_t)>;
    const struct {
        const char* entry;
        Pair call;
    } pairs[] = {
        {"hw_driver_set_port_mirror",
         [](uint32_t s, uint32_t d) { return hw_driver_set_port_mirror(0, 1, s, 2, d, 1); }},
        {"hw_driver_set_port_separate",
         [](uint32_t s, uint32_t d) { return hw_driver_set_port_separate(0, 1, s, 2, d, 1); }},
        {"hw_driver_set_port_separate_by_pkt_type",
         [](uint32_t s, uint32_t d) { return hw_driver_set_port_separate_by_pkt_type(0, 1, s, 2, d, 1, 1); }},
    };
    for (const auto& pair : pairs) {
        for (int32_t src = -1; src <= SWITCH_PORT_TYPE_GPORT; ++src) {
            for (int32_t dst = -1; dst <= SWITCH_PORT_TYPE_GPORT; ++dst) {
                const Outcome result = observe([&] { return pair.call(word(src), word(dst)); });
                const bool accepted =
                    src >= 0 && src < SWITCH_PORT_TYPE_GPORT && dst >= 0 && dst < SWITCH_PORT_TYPE_GPORT;
                EXPECT_EQ(result.takes, accepted ? 1U : 0U) << pair.entry << " " << src << " " << dst;
                EXPECT_EQ(result.status == SWITCH_E_UNAVAIL, !accepted) << pair.entry << " " << src << " " << dst;
            }
        }
    }
}

TEST_F(ApiEntries, SilentEntriesReportNothingButTakeTheLock)
{
    g_switch_debug_flags = kAllFlags;
    uint32_t cell = 0;
    const Call calls[] = {
        {"hw_driver_get_vlan_port_flag", [&] { return hw_driver_get_vlan_port_flag(0, 100, 18, &cell); }},
        {"hw_driver_volt_port_internal_to_logical",
         [] { return hw_driver_volt_port_internal_to_logical(0, 0x13, nullptr, nullptr); }},
    };
    for (const Call& c : calls) {
        const Outcome result = observe(c.call);
        EXPECT_LT(result.status, 0) << c.entry;
        EXPECT_EQ(result.takes, 1U) << c.entry;
        EXPECT_THAT(result.text, Not(HasSubstr(c.entry)));
    }
}

TEST_F(ApiEntries, WarningEntriesReportOnlyWithTheWarnFlag)
{
    const uint32_t weights[8] = {};
    uint32_t cell = 0;
    const Call calls[] = {
        {"hw_driver_set_cosq_sched", [&] { return hw_driver_set_cosq_sched(0, 1, weights); }},
        {"hw_driver_get_port_link_status", [] { return hw_driver_get_port_link_status(0, 18, nullptr); }},
        {"hw_driver_gport_local_to_remote", [&] { return hw_driver_gport_local_to_remote(0, 0x0200 | 1, &cell); }},
        {"hw_driver_port_dscp_map_set", [] { return hw_driver_port_dscp_map_set(nullptr); }},
        {"hw_driver_get_vpls_fdb_entry", [] { return hw_driver_get_vpls_fdb_entry(0, nullptr, nullptr); }},
    };
    for (const Call& c : calls) {
        g_switch_debug_flags = 0x2001;
        const Outcome quiet = observe(c.call);
        EXPECT_LT(quiet.status, 0) << c.entry;
        EXPECT_THAT(quiet.text, Not(HasSubstr(c.entry))); // the operation may report its own check

        g_switch_debug_flags = 0x2;
        const Outcome loud = observe(c.call);
        EXPECT_EQ(loud.status, quiet.status) << c.entry;
        EXPECT_THAT(loud.text, HasSubstr(std::string("Waring: ") + c.entry +
                                         " line,N\r\nrv=" + std::to_string(loud.status) + " "));
    }
}

TEST_F(ApiEntries, TheHandlerRegistrationsThatGuardTheirOwnListsDoNotWaitForTheDriverLock)
{
    // Holding the lock here would abort any entry that takes it again on this thread.
    const Guard lock(g_sdk_lock);
    EXPECT_EQ(hw_driver_register_rx_handler(0, handled, 1), 0);
    EXPECT_EQ(hw_driver_register_rx_handler(0, handled, 1), 0); // once only
    EXPECT_EQ(hw_driver_register_l2_handler(0, on_addresses, 1, 1), 0);
    EXPECT_EQ(hw_driver_register_l2_handler(0, on_addresses, 1, 0), 0);
    EXPECT_EQ(hw_driver_register_link_handler(0, on_link, 1), 0);
    EXPECT_EQ(hw_driver_register_link_handler(0, on_link, 1), SWITCH_E_EXISTS);
}

TEST_F(ApiEntries, NarrowedArgumentsKeepTheirLow16Bits)
{
    constexpr uint32_t kVid = 300;
    ASSERT_EQ(hw_driver_destroy_vlan(0, kAbove16Bits + kVid), 0);
    EXPECT_EQ(hw_driver_is_vlan_exist(0, kVid), 0);
    ASSERT_EQ(hw_driver_create_vlan(0, 2 * kAbove16Bits + kVid), 0);
    EXPECT_EQ(hw_driver_is_vlan_exist(0, kAbove16Bits + kVid), 1);

    // The flood mode's VLAN passes whole: the operation refuses it.
    EXPECT_EQ(hw_driver_set_vlan_mcast_floodmode(0, 0, kAbove16Bits + 100, SWITCH_MCAST_DROP), SWITCH_E_PARAM);
}

TEST_F(ApiEntries, TheSchedulerEntryGivesTheOperationTheVoltFirst)
{
    const uint32_t weights[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(hw_driver_set_cosq_sched(0, 0, weights), 0);
    EXPECT_EQ(hw_driver_set_cosq_sched(1, 0, weights), 0);
    EXPECT_EQ(hw_driver_set_cosq_sched(0, 1, weights), SWITCH_E_CONFIG);
}

TEST_F(ApiEntries, DroppedArgumentsChangeNothing)
{
    constexpr uint32_t kPort = 18;
    give_work_mode(kPort, 1);
    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_port_physical_list(0, kPort, gports, &count), 0);
    const std::vector<uint32_t> own(gports, gports + count);
    ASSERT_FALSE(own.empty());
    count = 0;
    EXPECT_EQ(hw_driver_get_port_physical_list(7, kPort, gports, &count), 0);
    EXPECT_EQ(std::vector<uint32_t>(gports, gports + count), own);

    uint32_t pons[16] = {};
    const int status = hw_driver_get_slot_subport_pon_list(0, 1, 0, pons, &count);
    EXPECT_EQ(hw_driver_get_slot_subport_pon_list(9, 1, 0, pons, &count), status);

    switch_port_stat_t stat{};
    EXPECT_EQ(hw_driver_get_port_stat(0, kPort, &stat, 0xFFFFFFFF), hw_driver_get_port_stat(0, kPort, &stat, 0));
    EXPECT_EQ(hw_driver_set_1588_port_vlan_mapping(5, 0, 100, 0, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_1588_port_vlan_mapping(0, 0, 100, 0, 1), SWITCH_E_PARAM);
}

TEST_F(ApiEntries, TheErpsEntriesWorkOnUnitZero)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_set_erps_enable(12345), 0);
    EXPECT_THAT(chip::changed_since(before), Not(IsEmpty()));
    ASSERT_EQ(hw_driver_set_erps_disable(), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

class VoltVlanEntry : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(VoltVlanEntry, IsTheVoltWhateverCardsTheSlotsHold)
{
    const auto [device_type, chip] = GetParam();
    boot({.device_type = device_type, .chip = chip});
    for (uint32_t& type : g_switch_card_type) {
        type = SWITCH_CARD_TYPE_MV2R_V402; // a card whose ports carry a vOLT in VLAN vOLT + 10
    }
    for (uint32_t volt = 0; volt < kHostVolts; ++volt) {
        EXPECT_EQ(hw_driver_volt_vid_get(volt), static_cast<int>(volt));
    }
    EXPECT_EQ(hw_driver_volt_vid_get(kHostVolts), SWITCH_E_INTERNAL);
}

INSTANTIATE_TEST_SUITE_P(Chassis, VoltVlanEntry, testing::Combine(testing::Values(15, 17, 18), testing::Values(0, 2)));

TEST_F(ApiEntries, APositiveResultIsNeverReported)
{
    g_switch_debug_flags = kAllFlags;
    for (const auto& call : std::vector<std::function<int()>>{
             [] { return hw_driver_get_cpu_cosq(0); },
             [] { return hw_driver_mac_count_max_get(); },
             [] { return hw_driver_is_vlan_exist(0, 100); },
             [] { return hw_driver_gport_to_maincard_slot(0, 0x0200 | 1); },
         }) {
        const Outcome result = observe(call);
        EXPECT_GT(result.status, 0);
        EXPECT_EQ(result.takes, 1U);
        EXPECT_EQ(result.text, "");
    }
}

} // namespace
