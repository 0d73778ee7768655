/*
 * External FDB expansion wires line cards into a chain between a PON line card and an uplink,
 * using port cross-connects. Ports first get roles in port_expansion_table, then the enable call
 * walks the ports with the card role and connects them, and the disable call removes both the
 * wiring and the roles. The tests compare the chip's cross-connects as a map from source gport to
 * destination gport. They also follow what a card port gives up on taking its role, namely its
 * channels and port extenders, and how it is readied directly and by terminal command.
 */
#include "base/debug.h"
#include "base/gport.h"
#include "base/lock.h"
#include "chip/linkagg.h"
#include "chip/loopback.h"
#include "chip/mac.h"
#include "chip/nexthop.h"
#include "chip/port.h"
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/port_translation.h"
#include "features/port/first_setup.h"
#include "features/redirect/expansion.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <ctc/error.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Cards A and B form the chain in port order. The third port has two chip ports, too few for the
// card role.
constexpr int32_t kCardA = 3;
constexpr int32_t kCardB = 5;
constexpr int32_t kTwoLaneSlot = 2;

/// Device type 17 on chip 0: line-card ports 3 and 5 with four chip ports each, the two-lane slot port 1 as the
/// PON line card and uplink 8 as the uplink.
class Expansion : public FdbCard {
protected:
    // The base set-up comes first, as it provides the card whose work modes are then changed. The
    // second argument of give_work_mode is the number of chip ports, and error reports are on
    // because several tests read the console.
    void SetUp() override
    {
        FdbCard::SetUp();
        give_work_mode(kCardA, 4);
        give_work_mode(kCardB, 4);
        give_work_mode(kTwoLaneSlot, 2);
        g_switch_debug_flags |= debug_mask(Report::error);
    }

    // The lock is taken for this one call. The role passes through uint32_t and back, so a test
    // can hand in -1 and the callee still sees -1.
    static int set_role(int32_t port, uint32_t role)
    {
        const Guard lock(g_sdk_lock);
        return switch_ctc_set_port_expansion_type(port, static_cast<int32_t>(role));
    }

    // `en` 0 undoes the chain, 1 wires the cards, and 2 also joins the last card to the uplink by
    // its fourth chip port.
    static int enable(int32_t en)
    {
        const Guard lock(g_sdk_lock);
        return switch_ctc_enable_external_fdb_expansion(en);
    }

    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. The result
    // follows the current work mode, so tests that change the mode fetch the gports beforehand.
    static PortGports gports_of(int32_t port)
    {
        PortGports gports;
        EXPECT_EQ(switch_port_gports(port, &gports), 0);
        return gports;
    }

    // The chain meets the PON line card at the first gport of its vOLT 0 translation.
    static uint32_t pon_gport()
    {
        uint32_t gports[12] = {};
        uint32_t count = 0;
        EXPECT_EQ(switch_volt_port_logical_to_gport(0, kSlot, gports, &count), 0);
        return gports[0];
    }

    /// The chip's cross-connects, source to destination gport.
    static std::map<uint32_t, uint32_t> cross_connects()
    {
        // Holds the chip lock for the whole walk and resolves each nexthop to the gport it leads
        // to, so that tests can compare plain gports.
        const chip::Lock lock;
        std::map<uint32_t, uint32_t> wired;
        for (const auto& [source, nexthop] : chip::cross_connects) {
            wired[source] = chip::l2uc_gport(nexthop);
        }
        return wired;
    }

    void give_roles()
    {
        // A failed ASSERT leaves this helper alone, and the calling test goes on.
        ASSERT_EQ(set_role(kUplink, SWITCH_EXPANSION_UPLINK), 0);
        ASSERT_EQ(set_role(kSlot, SWITCH_EXPANSION_PON_LINECARD), 0);
        ASSERT_EQ(set_role(kCardA, SWITCH_EXPANSION_CARD), 0);
        ASSERT_EQ(set_role(kCardB, SWITCH_EXPANSION_CARD), 0);
    }
};

TEST_F(Expansion, ARoleIsChangedOnlyThroughNone)
{
    // Giving the same role again succeeds. A different one is refused with SWITCH_E_EXISTS, and
    // the old role stays until SWITCH_EXPANSION_NONE is set.
    ASSERT_EQ(set_role(kSlot, SWITCH_EXPANSION_PON_LINECARD), 0);
    EXPECT_EQ(set_role(kSlot, SWITCH_EXPANSION_PON_LINECARD), 0);
    const std::string console =
        console_of([] { EXPECT_EQ(set_role(kSlot, SWITCH_EXPANSION_UPLINK), SWITCH_E_EXISTS); });
    EXPECT_THAT(console, HasSubstr("must disable fdb expansion of port 1 first\n\r"));
    EXPECT_EQ(port_expansion_table[kSlot], SWITCH_EXPANSION_PON_LINECARD);

    // The card role needs four chip ports, and this slot port has two.
    EXPECT_EQ(set_role(kTwoLaneSlot, SWITCH_EXPANSION_CARD), SWITCH_E_CONFIG);
    // Type 17 on chip 0: the range runs from slot port 1 to port 31, the uplink base 7 + 24.
    const struct {
        int32_t port, type;
        int status;
    } edges[] = {
        {kSlot, 4, SWITCH_E_PARAM},
        {kSlot, -1, SWITCH_E_PARAM},
        {0, SWITCH_EXPANSION_UPLINK, SWITCH_E_PARAM},
        {32, SWITCH_EXPANSION_NONE, SWITCH_E_PARAM},
        {31, SWITCH_EXPANSION_NONE, SWITCH_E_NOT_FOUND}, // in the range, but unbound: no card type yet
    };
    for (const auto& e : edges) {
        EXPECT_EQ(set_role(e.port, static_cast<uint32_t>(e.type)), e.status) << e.port << " " << e.type;
    }
    // None of the refusals may leave a role behind.
    EXPECT_EQ(port_expansion_table[kTwoLaneSlot], SWITCH_EXPANSION_NONE);
}

TEST_F(Expansion, AChainChecksEachPortAgainstTheRange)
{
    // The roles must be set first, so that the rows below fail for the one port each of them gets
    // wrong.
    give_roles();
    // The previous port may be 0, for the first card of a chain, so its range starts at 0 while
    // the others start at 1. Port 31 passes the range check and then fails because it has no role.
    const struct {
        int32_t uplink, pon, pre, cur;
        const char* line;
    } refused[] = {
        {kUplink, kSlot, -1, kCardA, "pre_port(-1)<0(0)"},
        {kUplink, kSlot, 32, kCardA, "pre_port(32)>31(31)"},
        {0, kSlot, 0, kCardA, "uplink_port(0)<1(1)"},
        {32, kSlot, 0, kCardA, "uplink_port(32)>31(31)"},
        {kUplink, 0, 0, kCardA, "pon_linecard_port(0)<1(1)"},
        {kUplink, 32, 0, kCardA, "pon_linecard_port(32)>31(31)"},
        {kUplink, kSlot, 0, 0, "cur_port(0)<1(1)"},
        {kUplink, kSlot, 0, 32, "cur_port(32)>31(31)"},
        {kUplink, kSlot, 31, kCardA, "port not configured yet\n\r"}, // in the range, without a role
    };
    const std::map<uint32_t, uint32_t> before = cross_connects();
    for (const auto& r : refused) {
        EXPECT_THAT(console_of([&] {
                        const Guard lock(g_sdk_lock);
                        EXPECT_EQ(switch_ctc_set_port_external_fdb_expansion(r.uplink, r.pon, r.pre, r.cur, 0),
                                  SWITCH_E_PARAM);
                    }),
                    HasSubstr(r.line));
    }
    EXPECT_EQ(cross_connects(), before);
}

TEST_F(Expansion, TheChainsEndsAreTheLastPortsOfTheRangeWithTheirRoles)
{
    ASSERT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_GT3K), 0); // uplink card B: ports 24 to 31
    const int32_t last_port = SWITCH_LOG_PORT_UPLINK_B_8;
    give_roles();
    // Port 8 already has the uplink role from give_roles. With two uplinks the later port wins, so
    // the cards must lead to this one.
    ASSERT_EQ(set_role(last_port, SWITCH_EXPANSION_UPLINK), 0);
    ASSERT_EQ(enable(1), 0);
    const PortGports a = gports_of(kCardA);
    const PortGports b = gports_of(kCardB);
    const uint32_t last_uplink = gports_of(last_port).front();
    EXPECT_EQ(cross_connects()[a[2]], last_uplink);
    EXPECT_EQ(cross_connects()[b[2]], last_uplink) << "the last card of the walk";
    // Disabling has to walk up to the last port too, or its role would remain.
    ASSERT_EQ(enable(0), 0);
    EXPECT_EQ(port_expansion_table[last_port], SWITCH_EXPANSION_NONE);
}

// The role change reports in its own name, also where its steps are written apart.
TEST_F(Expansion, ARefusedRoleIsReportedInTheNameOfTheRoleChange)
{
    // Slot port 4 has no work mode in this fixture, so the lookup of its chip ports fails with -7,
    // SWITCH_E_NOT_FOUND.
    constexpr int32_t kNoWorkMode = 4;
    const struct {
        int32_t port;
        uint32_t role;
        int status;
        const char* report;
    } kRows[] = {
        {kNoWorkMode, SWITCH_EXPANSION_UPLINK, SWITCH_E_NOT_FOUND,
         "Error: switch_ctc_set_port_expansion_type line,N\r\n[switch_ctc_set_port_expansion_type:N]"
         "switch_port_logical_to_physical_in_use(port, phy_gport_id_lst, &phy_gport_cnt) ret=-7 "},
        {kTwoLaneSlot, SWITCH_EXPANSION_CARD, SWITCH_E_CONFIG,
         "Error: switch_ctc_set_port_expansion_type line,N\r\nwork mode port 2 incorrect\n\r"},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.report);
        EXPECT_THAT(console_of([&] { EXPECT_EQ(set_role(row.port, row.role), row.status); }), HasSubstr(row.report));
    }
}

/// What a chip port's extender does: its VLAN base and first internal port, or nothing while it is off.
std::optional<std::pair<uint16_t, uint16_t>> extender_of(uint32_t gport)
{
    // The pair is VLAN base first and internal port base second; the card port test below combines
    // halves of two such pairs.
    const chip::Lock lock;
    const auto& extender = chip::ports.at(gport).extender;
    if (!extender.has_value()) {
        return std::nullopt;
    }
    return std::pair{extender->vlan_base, extender->port_base};
}

// Searches the members of each channel group under the chip lock, without saying which group
// matched.
bool in_a_channel(uint32_t gport)
{
    const chip::Lock lock;
    for (const auto& [tid, members] : chip::channel_groups) {
        if (std::ranges::find(members, gport) != members.end()) {
            return true;
        }
    }
    return false;
}

TEST_F(Expansion, ACardPortLeavesItsChannelsAndExtendersToTheChainAndGetsThemBack)
{
    constexpr int32_t kCard = 4; // readied in full, channels and extenders included
    {
        const Guard lock(g_sdk_lock);
        // Port 4 starts bare. This call gives it the four chip ports, channels and extenders that
        // the test then takes away.
        ASSERT_EQ(switch_ctc_prepare_expansion_card_port(kCard), 0);
    }
    const PortGports a = gports_of(kCard);
    ASSERT_EQ(a.size(), 4U);
    // The extenders are kept in chip port order, because each must return to its own chip port
    // when the role ends.
    std::vector<std::optional<std::pair<uint16_t, uint16_t>>> extenders;
    for (const uint32_t gport : a) {
        ASSERT_TRUE(in_a_channel(gport));
        extenders.push_back(extender_of(gport));
        ASSERT_TRUE(extenders.back().has_value());
    }
    // If the first and last port bases were equal, the mixed pair expected below could not show
    // which extender each half came from.
    ASSERT_NE(extenders[0]->second, extenders[3]->second); // the channels tell apart

    ASSERT_EQ(set_role(kCard, SWITCH_EXPANSION_CARD), 0);
    for (uint32_t i = 0; i < a.size(); ++i) {
        EXPECT_FALSE(in_a_channel(a[i])) << i;
        // `learning` is compared with i == 0, so it must be on for the first chip port and off for
        // the other three.
        EXPECT_EQ(chip::macs.at(a[i]).learning, i == 0) << i; // on chip 0 the first chip port learns again
        // The ingress lookups must still be set but select nothing; the sum is compared with 0 to
        // cover three fields at once.
        for (const auto& lookup : chip::ports.at(a[i]).scl[CTC_INGRESS]) {
            ASSERT_TRUE(lookup.has_value());
            EXPECT_EQ(lookup->hash_type + lookup->tcam_type + lookup->class_id_en, 0) << i;
        }
    }
    // The first chip port alone carries the extender again: the last chip port's VLANs, the first channel's ports.
    EXPECT_EQ(extender_of(a[0]), std::pair(extenders[3]->first, extenders[0]->second));
    for (uint32_t i = 1; i < a.size(); ++i) {
        EXPECT_FALSE(extender_of(a[i]).has_value()) << i;
    }

    // Leaving the role restores channel membership and each saved extender, on the first chip port
    // too, where the mixed one was.
    ASSERT_EQ(set_role(kCard, SWITCH_EXPANSION_NONE), 0);
    for (uint32_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(in_a_channel(a[i])) << i;
        EXPECT_EQ(extender_of(a[i]), extenders[i]) << i;
    }
    EXPECT_TRUE(chip::macs.at(a[0]).learning);
}

/// The channel group that holds the gport, or none.
std::optional<uint32_t> channel_group_of(uint32_t gport)
{
    // Returns the group's number, where in_a_channel gives yes or no, so a test can check that
    // members share one group and return to the same one.
    const chip::Lock lock;
    for (const auto& [tid, members] : chip::channel_groups) {
        if (std::ranges::find(members, gport) != members.end()) {
            return tid;
        }
    }
    return std::nullopt;
}

TEST_F(Expansion, AOneChannelCardsPortLeavesAndRejoinsTheChannelThatHoldsAllItsChipPorts)
{
    constexpr int32_t kCard = 4;
    // The card code is set before the port is readied, because the first set-up groups the chip
    // ports by it.
    host::chassis.card_codes[switch_log_port_id_to_slot_id(kCard)] = kCardOneChannel;
    {
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_ctc_prepare_expansion_card_port(kCard), 0);
    }
    const PortGports a = gports_of(kCard);
    ASSERT_EQ(a.size(), 4U);
    // The group number is kept, so the rejoin is held to this very group rather than to any group.
    const std::optional<uint32_t> group = channel_group_of(a[0]);
    ASSERT_TRUE(group.has_value());
    for (const uint32_t gport : a) {
        ASSERT_EQ(channel_group_of(gport), group) << gport; // the first set-up put all four in one channel
    }

    ASSERT_EQ(set_role(kCard, SWITCH_EXPANSION_CARD), 0);
    // All four chip ports must leave, although they share one channel and could be handled as one.
    for (const uint32_t gport : a) {
        EXPECT_FALSE(in_a_channel(gport)) << gport;
    }
    ASSERT_EQ(set_role(kCard, SWITCH_EXPANSION_NONE), 0);
    for (const uint32_t gport : a) {
        EXPECT_EQ(channel_group_of(gport), group) << gport;
    }
}

TEST_F(Expansion, TheChainRunsThroughEveryCardAndDisablingUndoesIt)
{
    // Cross-connects present before the roles are given are kept as the base of the expected map
    // and as the state that disabling must restore.
    const std::map<uint32_t, uint32_t> before = cross_connects();
    give_roles();
    const PortGports a = gports_of(kCardA);
    const PortGports b = gports_of(kCardB);
    const uint32_t pon = pon_gport();
    ASSERT_EQ(enable(2), 0);

    // Chip port 1 of a card faces the PON line card, 2 the uplink and 3 the next card. The PON
    // gport leads to a[1], a[3] passes on to b[1], and b[3] ends at the uplink. Both cards send
    // a[1] or b[1] straight back to the PON gport and a[2] or b[2] straight to the uplink. Chip
    // port 0 is not wired.
    std::map<uint32_t, uint32_t> expected = before;
    expected[pon] = a[1];          // the PON line card into the first card
    expected[a[2]] = uplink_gport; // its uplink side out to the uplink
    expected[a[1]] = pon;          // and back
    expected[uplink_gport] = a[2]; // the uplink into the first card
    expected[a[3]] = b[1];         // the first card into the second
    expected[b[2]] = uplink_gport;
    expected[b[1]] = pon;
    expected[b[3]] = uplink_gport; // only the last card joins the ends
    EXPECT_EQ(cross_connects(), expected);

    // Disabling clears the roles as well, so enabling again needs new ones.
    EXPECT_EQ(enable(0), 0);
    EXPECT_EQ(cross_connects(), before);
    for (const int32_t port : {kUplink, kSlot, kCardA, kCardB}) {
        EXPECT_EQ(port_expansion_table[port], SWITCH_EXPANSION_NONE) << port;
    }
    EXPECT_EQ(enable(0), 0); // with no role set
}

TEST_F(Expansion, ACardThatFailsDoesNotStopTheNextOne)
{
    give_roles();
    const PortGports b = gports_of(kCardB);
    // The first cross-connect call fails, which hits card A. The error is returned, yet card B is
    // still wired to the PON gport.
    chip::fail("ctc_port_set_cross_connect", CTC_E_HW_FAIL);
    EXPECT_EQ(enable(1), CTC_E_HW_FAIL);
    EXPECT_EQ(cross_connects()[b[1]], pon_gport());
    EXPECT_FALSE(cross_connects().contains(b[3])); // en 1 joins no card to the ends

    // With its PON end gone the chain cannot be built at all, which is a different error from a
    // card that fails.
    EXPECT_EQ(set_role(kSlot, SWITCH_EXPANSION_NONE), 0);
    EXPECT_EQ(enable(1), SWITCH_E_NOT_FOUND); // no PON line-card end
}

TEST_F(Expansion, ACardThatLostChipPortsIsNotWiredThroughLanesItLacks)
{
    give_roles();
    const std::map<uint32_t, uint32_t> before = cross_connects();
    // The role was given with four chip ports and is still in the table, so the enable call must
    // check the count again; a[2] and a[3] no longer exist.
    give_work_mode(kCardA, 2); // two chip ports since it took its role
    EXPECT_EQ(enable(1), SWITCH_E_CONFIG);
    // An entry for gport 0 would appear if an unfilled, zero lane were taken for a chip port.
    EXPECT_FALSE(cross_connects().contains(0U)); // no lane read past its chip ports
    EXPECT_EQ(cross_connects(), before);         // the next card chains after it and is refused too
}

TEST_F(Expansion, APortWithoutGportsCanStillLeaveItsRole)
{
    give_roles();
    ASSERT_EQ(enable(1), 0);
    // Fetched while the port still has its chip ports, since they can no longer be looked up after
    // the work mode is gone.
    const PortGports a = gports_of(kCardA);
    give_work_mode(kCardA, 0); // as when the card is gone
    // Taking a role needs the chip ports, but dropping it must work without them, and it must
    // still remove the wiring of the gports the port used to have.
    EXPECT_EQ(set_role(kCardA, SWITCH_EXPANSION_CARD), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(set_role(kCardA, SWITCH_EXPANSION_NONE), 0);
    EXPECT_EQ(port_expansion_table[kCardA], SWITCH_EXPANSION_NONE);
    for (const uint32_t gport : a) {
        EXPECT_FALSE(cross_connects().contains(gport)) << gport;
    }
}

} // namespace

namespace {

TEST_F(Expansion, ASlotPortIsReadiedAsAnExpansionCardPort)
{
    // The braces below end the lock before set_role takes it itself.
    constexpr int32_t kBare = 4; // slot 4, no card yet
    {
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_ctc_prepare_expansion_card_port(kBare), 0);
    }
    // Readying the port supplies what the card role asks for: a card type, a work mode and four
    // chip ports.
    EXPECT_EQ(switch_card_type_get(4), SWITCH_CARD_TYPE_MV2R_V51);
    EXPECT_EQ(switch_log_port_tab_work_mode_get(kBare), uint32_t{SWITCH_WORK_MODE_10GKR});
    uint32_t used = 0;
    ASSERT_EQ(switch_log_port_tab_used_phy_ports_cnt_get(kBare, &used), 0);
    EXPECT_EQ(used, 4U);
    EXPECT_EQ(set_role(kBare, SWITCH_EXPANSION_CARD), 0);

    // A port with a role loses it first, so that the new role can be given.
    ASSERT_EQ(set_role(kTwoLaneSlot, SWITCH_EXPANSION_PON_LINECARD), 0);
    {
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_ctc_prepare_expansion_card_port(kTwoLaneSlot), 0);
    }
    // This port was refused the role with two chip ports. It is accepted now because readying it
    // dropped the PON role and gave it a four-port work mode.
    EXPECT_EQ(set_role(kTwoLaneSlot, SWITCH_EXPANSION_CARD), 0);

    // An uplink is not a slot port, so it is refused, and its work mode must be left as it was.
    const uint32_t mode = switch_log_port_tab_work_mode_get(kUplink);
    const Guard lock(g_sdk_lock);
    EXPECT_EQ(switch_ctc_prepare_expansion_card_port(kUplink), SWITCH_E_PARAM);
    EXPECT_EQ(switch_log_port_tab_work_mode_get(kUplink), mode);
}

TEST_F(Expansion, TheCardRoleCommandReadiesTheSlotFirst)
{
    constexpr int32_t kBare = 4; // slot 4, no card yet
    // The bare port has no chip ports, and set_role alone would fail on it, so the command must
    // ready the slot before it gives the role.
    EXPECT_EQ(command("set external-fdb-expansion-port 4 character rvte"), "OK!\r\n");
    EXPECT_EQ(switch_card_type_get(4), SWITCH_CARD_TYPE_MV2R_V51);
    EXPECT_EQ(switch_log_port_tab_work_mode_get(kBare), uint32_t{SWITCH_WORK_MODE_10GKR});
    uint32_t used = 0;
    ASSERT_EQ(switch_log_port_tab_used_phy_ports_cnt_get(kBare, &used), 0);
    EXPECT_EQ(used, 4U);
    EXPECT_EQ(port_expansion_table[kBare], uint32_t{SWITCH_EXPANSION_CARD});
}

TEST_F(Expansion, TheChainCommandsPrintTheirOutcome)
{
    // No port has a role yet, so the enable command prints SWITCH_E_NOT_FOUND, -7.
    EXPECT_EQ(command("set external-fdb-expansion-en enable"), "fail! rv = -7\r\n");
    give_roles();
    // The `acl` word wires the fourth chip port of the last card, as enable(2) does.
    EXPECT_EQ(command("set external-fdb-expansion-en acl"), "OK!\r\n");
    EXPECT_TRUE(cross_connects().contains(gports_of(kCardB)[3]));
    EXPECT_EQ(command("set external-fdb-expansion-en disable"), "OK!\r\n");
    EXPECT_EQ(port_expansion_table[kCardB], SWITCH_EXPANSION_NONE);
    // The disable just before cleared the roles, so this command also finds no ends to work with.
    EXPECT_EQ(command("set external-vlan-translate-expansion-en enable"), "fail! rv = -7\r\n");
}

} // namespace
