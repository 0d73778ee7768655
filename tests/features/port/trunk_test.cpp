/*
 * Exercises link aggregation trunks: membership, the hash selection, and creation and removal. The
 * tests follow a logical port to its gport, then into the trunk's member list, which the driver
 * keeps in ascending gport order by taking members out and putting them back. Much of the checking
 * concerns that order, what remains when a step is refused, and a port's counterpart on the other
 * chip. Ports are given a work mode before their gport is used. The last test boots a two-chip
 * device to cover uplink-card ports.
 */
#include "base/gport.h"
#include "chip/linkagg.h"
#include "chip/mac.h"
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"
#include "core/model/two_chip.h"
#include "core/model/volt_lock.h"
#include "features/port/trunk.h"
#include "support/card.h"
#include "support/fdb.h"

#include <algorithm>

namespace {

using Gports = std::vector<uint32_t>;

/// Chip 0 of a device type 15: logical ports 18 to 21 are its own uplinks.
class Trunk : public Card {
protected:
    // Trunk 3 is created directly on the chip, not through the driver, whose own create call would
    // also program the hash.
    void SetUp() override
    {
        Card::SetUp();
        ctc_linkagg_group_t group{.tid = kTid};
        ASSERT_EQ(ctc_linkagg_create(&group), 0);
    }

    // Returns a copy, so a list saved before a change can be compared with the list after it.
    static Gports members() { return chip::trunks.at(kTid); }

    // Gports go in one at a time in the order given, so a caller can choose an order that forces
    // members to be moved.
    static void insert(std::initializer_list<Gport> gports)
    {
        for (const Gport gport : gports) {
            ASSERT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, gport), 0) << gport;
        }
    }

    // The one-lane XFI mode is set before the lookup, so that the port has a gport in use when
    // front() is read.
    static Gport first_gport(LogPort port)
    {
        EXPECT_EQ(hw_driver_set_port_work_mode(0, port, 0, SWITCH_WORK_MODE_XFI, 1), 0);
        PortGports gports;
        EXPECT_EQ(switch_port_gports(port, &gports), 0);
        return gports.front();
    }

    static constexpr uint8_t kTid = 3;
};

TEST_F(Trunk, MembersStayInGportOrder)
{
    chip::start_journal();
    insert({0x0010, 0x0004});
    EXPECT_EQ(members(), (Gports{0x0004, 0x0010}));
    const auto journal = chip::journal();
    // Inserting 0x0004 below 0x0010 takes 0x0010 out, adds 0x0004 and adds 0x0010 again. With the
    // very first add, that makes one removal and three additions.
    EXPECT_EQ(std::ranges::count(journal, "ctc_linkagg_remove_port"), 1);
    EXPECT_EQ(std::ranges::count(journal, "ctc_linkagg_add_port"), 3);

    insert({0x0008, 0x8000, 0x0205}); // the slice bit sorts above the chip field
    EXPECT_EQ(members(), (Gports{0x0004, 0x0008, 0x0010, 0x0205, 0x8000}));
    // Membership changes must leave learning on, both for the new member 0x0008 and for 0x0010,
    // which was taken out and put back to make room.
    for (const Gport moved : {0x0008, 0x0010}) {
        EXPECT_TRUE(chip::macs.at(moved).learning) << moved;
    }

    const chip::Snapshot before = chip::snapshot();
    // A duplicate gives -8 and an absent member -7. Both are found before any member is moved, as
    // the equal snapshots show.
    EXPECT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, 0x0008), -8);
    EXPECT_EQ(switch_ctc_delete_trunk_gport_in_sequence(0, kTid, 0x0009), -7);
    EXPECT_EQ(chip::snapshot(), before);

    EXPECT_EQ(switch_ctc_delete_trunk_gport_in_sequence(0, kTid, 0x0008), 0);
    EXPECT_EQ(members(), (Gports{0x0004, 0x0010, 0x0205, 0x8000}));
}

TEST_F(Trunk, AFullTrunkTakesNoMore)
{
    for (Gport gport = 1; gport <= 32; ++gport) {
        insert({gport});
    }
    const Gports full = members();
    // Gport 0 would go to the front and 40 to the end. Both are refused with -6, and the list
    // stays as it was, so the full trunk is noticed before members are taken out.
    EXPECT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, 0), -6);
    EXPECT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, 40), -6);
    EXPECT_EQ(members(), full);
}

TEST_F(Trunk, ARefusedAddStillPutsTheOthersBack)
{
    chip::fail("ctc_linkagg_add_port", -30000);
    EXPECT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, 0x0010), -30000);
    EXPECT_THAT(members(), IsEmpty());

    insert({0x0008, 0x0010});
    // Adding 0x0004 first removes 0x0008 and 0x0010. The additions are then 0x0004, 0x0008 and
    // 0x0010, and the second is refused. The walk still goes on to 0x0010, so only 0x0008 is
    // missing and the refusal is what the call returns.
    chip::fail("ctc_linkagg_add_port", -30000, 2);
    EXPECT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, 0x0004), -30000);
    EXPECT_EQ(members(), (Gports{0x0004, 0x0010}));

    // Without the current member list there is nothing to sort into, so the status of that read is
    // returned.
    chip::fail("ctc_linkagg_get_member_ports", -29000);
    EXPECT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, kTid, 0x0001), -29000);
}

TEST_F(Trunk, MembersReadBackAsLogicalPorts)
{
    const Gport port18 = first_gport(18);
    const Gport port19 = first_gport(19);
    insert({port19, port18});
    uint32_t ports[32] = {};
    int32_t count = 0;
    EXPECT_EQ(hw_driver_get_trunk_ports(0, kTid, ports, &count), 0);
    EXPECT_EQ(count, 2);
    // The ports come back in the order of their gports, not of insertion. Which of the two gports
    // is lower is not assumed, so the expected order is worked out here.
    EXPECT_EQ(Gports(ports, ports + 2), (Gports{port18 < port19 ? 18U : 19U, port18 < port19 ? 19U : 18U}));

    insert({trunk_gport(5)}); // no logical port's
    EXPECT_EQ(hw_driver_get_trunk_ports(0, kTid, ports, &count), -1);
    // The count is the number of members, the one without a logical port included, even though the
    // call returns -1.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(hw_driver_get_trunk_ports(0, kTid, nullptr, &count), -4);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_get_trunk_ports(0, kTid, ports, nullptr), -4); }),
                HasSubstr("num_ports(0)==NULL(0)"));
    EXPECT_EQ(hw_driver_get_trunk_ports(0, 32, ports, &count), -4);
}

TEST_F(Trunk, APortIsFoundAndTakenOutOnEitherChip)
{
    const Gport port18 = first_gport(18);
    const Gport port19 = first_gport(19);
    // Port 19 is a member only through its counterpart on the other chip. The search must look for
    // both gports of a port to find it.
    insert({port18, switch_ctc_gport_to_peer(0, port19)});
    uint32_t tid = 99;
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, 19, &tid), 0);
    EXPECT_EQ(tid, kTid);

    // Port 20 gets a gport in use, so the success below is that of a port that is no member, not
    // of one without a gport.
    first_gport(20);
    EXPECT_EQ(hw_driver_delete_trunk_port(0, kTid, 20), 0); // no member
    EXPECT_EQ(hw_driver_delete_trunk_port(0, kTid, 42), 0);
    EXPECT_EQ(hw_driver_delete_trunk_port(0, kTid, 3), -4); // a slot port
    EXPECT_EQ(hw_driver_delete_trunk_port(0, 32, 18), -4);
    // This call is given no trunk and has to find it from the port. The second time no trunk holds
    // port 18, which gives -7, whereas the delete above treats an absent member as done.
    EXPECT_EQ(switch_ctc_remove_port_from_trunk(0, 18), 0);
    EXPECT_EQ(members(), Gports{switch_ctc_gport_to_peer(0, port19)});
    EXPECT_EQ(switch_ctc_remove_port_from_trunk(0, 18), -7);
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, 3, &tid), -4);
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, 18, nullptr), -4);
}

TEST_F(Trunk, AnUplinkSlotWithALineCardIsRefused)
{
    // With a line card in the uplink slot its ports no longer count as uplinks, and the status is
    // -1 with the slot named, not the -4 of an ordinary slot port. The first port of each uplink
    // slot and the last of slot A are tried.
    g_switch_card_type[SWITCH_UPLINK_SLOTID_A] = SWITCH_CARD_TYPE_MV2R_V402;
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_delete_trunk_port(0, kTid, SWITCH_LOG_PORT_UPLINK_A_1), -1); }),
              "Error: switch_ctc_delete_trunk_port line,N\r\nslot 18 is configured as line card\n\r");
    uint32_t tid = 0;
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, SWITCH_LOG_PORT_UPLINK_A_8, &tid), -1);
    g_switch_card_type[SWITCH_UPLINK_SLOTID_B] = SWITCH_CARD_TYPE_MV2R_V402;
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_delete_trunk_port(0, kTid, SWITCH_LOG_PORT_UPLINK_B_1), -1); }),
                HasSubstr("slot 19 is configured as line card\n\r"));
}

TEST_F(Trunk, TheHashCodesSelectTheirFields)
{
    // Codes 1 to 3 set layer 2 bits 0x10, 0x20 and both, and codes 4 to 6 do the same with IP bits
    // 4 and 8. Code 7 selects type 0x10 with neither flag set.
    const struct {
        uint32_t psc;
        uint32_t types;
        uint32_t l2;
        uint32_t ip;
    } cases[] = {
        {1, 1, 0x10, 0}, {2, 1, 0x20, 0}, {3, 1, 0x30, 0}, {4, 2, 0, 4}, {5, 2, 0, 8}, {6, 2, 0, 0xC}, {7, 0x10, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hw_driver_set_trunk_psc(0, 31, c.psc), 0);
        // The cases run one after another on the same hash, so a flag left over from the code
        // before would fail here.
        EXPECT_EQ(chip::trunk_hash.psc_type_bitmap, c.types) << c.psc;
        EXPECT_EQ(chip::trunk_hash.l2_flag, c.l2) << c.psc;
        EXPECT_EQ(chip::trunk_hash.ip_flag, c.ip) << c.psc;
        EXPECT_EQ(chip::trunk_hash.mpls_flag, 0U) << c.psc;
    }
    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_trunk_psc(0, 0, 8), -4); }), HasSubstr("psc(8)>7(7)"));
    EXPECT_EQ(hw_driver_set_trunk_psc(0, 0, 0), -4);
    EXPECT_EQ(hw_driver_set_trunk_psc(0, 32, 1), -4);
    EXPECT_EQ(chip::snapshot(), before);

    // The set clears the hash first and goes on whatever the clearing gives; each reports in its own name.
    chip::fail("ctc_linkagg_set_psc");
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(switch_ctc_set_trunk_psc(0, 0, 1), 0); }),
        HasSubstr("Error: switch_ctc_unset_trunk_psc line,N\r\n[switch_ctc_unset_trunk_psc:N]ctc_linkagg_set_psc("
                  "&linkagg_psc) ret=-29000"));
    // The clearing makes the first call and the real setting the second. Only the second decides
    // the returned status.
    chip::fail("ctc_linkagg_set_psc", CTC_E_HW_FAIL, 2);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_trunk_psc(0, 0, 1), CTC_E_HW_FAIL); }),
                HasSubstr("Error: switch_ctc_set_trunk_psc line,N\r\n[switch_ctc_set_trunk_psc:N]ctc_linkagg_set_psc("
                          "&linkagg_psc) ret=-29000"));

    EXPECT_EQ(switch_ctc_unset_trunk_psc(), 0);
    // Clearing selects all three types at once, 1, 2 and 0x10, with no field flags: 0x13.
    EXPECT_EQ(chip::trunk_hash.psc_type_bitmap, 0x13U);
    EXPECT_EQ(chip::trunk_hash.l2_flag | chip::trunk_hash.ip_flag, 0U);
}

TEST_F(Trunk, CreatingATrunkResetsTheHash)
{
    // The hash starts with code 1, flag 0x10, so the 0x30 found after the creation must come from
    // the creation, which sets code 3.
    ASSERT_EQ(hw_driver_set_trunk_psc(0, 0, 1), 0);
    EXPECT_EQ(hw_driver_create_trunk(0, 5), 0);
    EXPECT_TRUE(chip::trunks.contains(5));
    EXPECT_EQ(chip::trunk_hash.psc_type_bitmap, 1U);
    EXPECT_EQ(chip::trunk_hash.l2_flag, 0x30U);

    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_create_trunk(0, 32), -4); }), HasSubstr("tid(32)>31(31)"));
    // Trunk 5 exists already. The chip's refusal ends the call before the hash is touched, as the
    // snapshot shows.
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_create_trunk(0, 5), -31994); }),
                HasSubstr("ctc_linkagg_create(&linkagg_grp) ret=-31994"));
    EXPECT_EQ(chip::snapshot(), before);
    // The second hash call is the setting that follows the clearing. Refusing the first would not
    // do, because its failure is reported but not returned.
    chip::fail("ctc_linkagg_set_psc", -29000, 2);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_create_trunk(0, 6), -29000); }),
                HasSubstr("switch_ctc_set_trunk_psc(0, 0, 3) ret=-29000"));
}

TEST_F(Trunk, AddingAPortInsertsItsGportAndFlushesItsAddresses)
{
    const Gport port18 = first_gport(18);
    const Gport port19 = first_gport(19);
    const Gport high = std::max(port18, port19);
    // The port with the higher gport is added first, so the second one has to be sorted in front
    // of it. Since 18 + 19 is 37, 37 minus one port gives the other.
    const LogPort high_port = high == port18 ? 18 : 19;
    EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, static_cast<uint32_t>(high_port)), 0);
    EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, static_cast<uint32_t>(37 - high_port)), 0);
    EXPECT_EQ(members(), (Gports{std::min(port18, port19), high}));

    // A member is added again as done, and its static address goes all the same.
    learn(mac_ending(1), 100, port18, CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(2), 100, port19);
    EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, 18), 0);
    EXPECT_EQ(fdb_entry(mac_ending(1), 100), nullptr);
    // The address on port 19 shows that the flush is limited to the port being added, though both
    // are members of the trunk.
    EXPECT_NE(fdb_entry(mac_ending(2), 100), nullptr);
    EXPECT_EQ(members(), (Gports{std::min(port18, port19), high}));

    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, 42), 0);
    EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, 3), -4); // a slot port
    EXPECT_EQ(hw_driver_add_trunk_port(0, 32, 18), -4);
    EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, 22), SWITCH_E_NOT_FOUND); // uplink card A holds no card
    // The refusal comes while the member list is read, so the trunk has not been changed when the
    // call returns.
    chip::fail("ctc_linkagg_get_member_ports", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, 18), -29000); }),
                HasSubstr("switch_ctc_add_trunk_gport_in_sequence(unit, tid, phy_port)=-29000"));
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(Trunk, TheUplinksOfBothMainCardsAndTheUplinkCardsJoinAndNoOtherPort)
{
    // The rows sit on both sides of each border between port ranges. A status of 0 does not prove
    // that a port joined: 42 gives 0 and stays out, so membership is checked on its own.
    const struct {
        LogPort port;
        int status;
        bool joins;
    } rows[] = {
        {0, -4, false},
        {17, -4, false},                 // the last slot port
        {18, 0, true},                   // this card's first main port
        {21, 0, true},                   // and its last
        {22, SWITCH_E_NOT_FOUND, false}, // the first uplink-card port, no card in the slot
        {37, SWITCH_E_NOT_FOUND, false}, // the last
        {38, 0, true},                   // the other main card's first
        {41, 0, true},                   // and last
        {42, 0, false},                  // beyond the chassis: done without a look
    };
    for (const auto& row : rows) {
        // Only the ports that should join are given a mode, because the helper needs a gport to
        // return.
        if (row.joins) {
            first_gport(row.port);
        }
        const Gports before = members();
        EXPECT_EQ(hw_driver_add_trunk_port(0, kTid, static_cast<uint32_t>(row.port)), row.status) << row.port;
        if (!row.joins) {
            EXPECT_EQ(members(), before) << row.port;
            continue;
        }
        PortGports gports;
        ASSERT_EQ(switch_port_gports(row.port, &gports), 0);
        EXPECT_THAT(members(), Contains(gports.front())) << row.port;
        EXPECT_EQ(members().size(), before.size() + 1) << row.port;
        // The port is taken out again, so each row starts from the same members, and the removal
        // is checked for every joining port.
        EXPECT_EQ(hw_driver_delete_trunk_port(0, kTid, static_cast<uint32_t>(row.port)), 0) << row.port;
        EXPECT_EQ(members(), before) << row.port;
    }
}

TEST_F(Trunk, APortIsLookedForFromTheFirstTrunkToTheLast)
{
    const Gport port18 = first_gport(18);
    const Gport port21 = first_gport(21);
    // The lowest and highest trunk numbers are used, so a search that starts late or stops early
    // misses one of them. Trunk 3 from the set-up lies between them and is empty.
    for (const uint8_t tid : {uint8_t{0}, uint8_t{kLastTrunk}}) {
        ctc_linkagg_group_t group{.tid = tid};
        ASSERT_EQ(ctc_linkagg_create(&group), 0);
    }
    ASSERT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, 0, port18), 0);
    ASSERT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, 31, port21), 0);
    uint32_t tid = 99;
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, 18, &tid), 0);
    EXPECT_EQ(tid, 0U);
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, 21, &tid), 0);
    EXPECT_EQ(tid, 31U);
    EXPECT_EQ(switch_ctc_remove_port_from_trunk(0, 21), 0);
    EXPECT_THAT(chip::trunks.at(31), IsEmpty());
    // Taking port 21 out of trunk 31 must not disturb the member of trunk 0.
    EXPECT_EQ(chip::trunks.at(0), Gports{port18});

    // The other main card's ports are members, but not looked for.
    tid = 99;
    EXPECT_EQ(switch_ctc_get_trunk_for_port(0, 41, &tid), -4);
    EXPECT_EQ(tid, 99U);
}

TEST_F(Trunk, AFullTrunkReadsBackToItsLastMemberAndLetsItGo)
{
    // Bound chip ports of the slots and this card's uplinks, each with the logical port that owns it.
    std::vector<std::pair<Gport, uint32_t>> owned;
    // Both loops stop at 32 gathered gports, because a port may have several and the limit can
    // fall in the middle of one. The assertion after them makes sure that enough were bound.
    for (LogPort port = 1; port <= 21 && owned.size() < CTC_LINKAGG_MAX_MEMBERS; ++port) {
        const switch_log_port_entry& entry = g_switch_log_port_tab[port];
        for (uint32_t i = 0; i < entry.phy_ports_cnt && owned.size() < CTC_LINKAGG_MAX_MEMBERS; ++i) {
            owned.emplace_back(entry.phy_ports[i], static_cast<uint32_t>(port));
        }
    }
    ASSERT_EQ(owned.size(), CTC_LINKAGG_MAX_MEMBERS);
    for (const auto& [gport, port] : owned) {
        insert({gport});
    }
    // Pairs sort by gport first, which is the order the trunk keeps, so index i here matches index
    // i of the read.
    std::ranges::sort(owned);
    uint32_t ports[CTC_LINKAGG_MAX_MEMBERS] = {};
    int32_t count = 0;
    ASSERT_EQ(hw_driver_get_trunk_ports(0, kTid, ports, &count), 0);
    ASSERT_EQ(count, 32);
    for (size_t i = 0; i < owned.size(); ++i) {
        EXPECT_EQ(ports[i], owned[i].second) << i;
    }

    // The last member goes, then the first, and the rest keep their order.
    Gports expected = members();
    // Both ends are removed, where an error of one in the moving of members would show. The
    // gathered list itself is left whole for the index checks below.
    for (const Gport gport : {owned.back().first, owned.front().first}) {
        EXPECT_EQ(switch_ctc_delete_trunk_gport_in_sequence(0, kTid, gport), 0);
        std::erase(expected, gport);
        EXPECT_EQ(members(), expected);
    }

    // A member without a logical port stops the read where it stands, at the last place too.
    constexpr Gport kUnowned = 0xFFFF; // above every chip port
    insert({kUnowned});
    ASSERT_EQ(members().back(), kUnowned);
    // Thirty members are left, and the unowned one becomes the 31st, at index 30. The marker there
    // must survive.
    ports[30] = 99;
    EXPECT_EQ(hw_driver_get_trunk_ports(0, kTid, ports, &count), -1);
    EXPECT_EQ(count, 31);
    // The first gport was removed, so each remaining member moved down by one: index 29 of the
    // read is index 30 of the gathered list.
    EXPECT_EQ(ports[29], owned[30].second);
    EXPECT_EQ(ports[30], 99U);
}

TEST_F(Trunk, DestroyingAnAbsentTrunkIsDone)
{
    // The first call removes the trunk from the set-up and the second finds none, yet both return
    // 0.
    EXPECT_EQ(hw_driver_destroy_trunk(0, kTid), 0);
    EXPECT_FALSE(chip::trunks.contains(kTid));
    EXPECT_EQ(hw_driver_destroy_trunk(0, kTid), 0);
    // Trunk 4 was not created either, but a refusal with another status is reported and returned,
    // so not every failure counts as done.
    chip::fail("ctc_linkagg_destroy", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_destroy_trunk(0, 4), -29000); }),
                HasSubstr("ctc_linkagg_destroy(tid)=-29000"));
    EXPECT_EQ(hw_driver_destroy_trunk(0, 32), -4);
}

} // namespace

namespace {

// An uplink-card port has a gport on each chip, and deletion must take out both. The move to the
// peer then leaves one of them in the trunk, on the master card's chip.
TEST(TrunkOfUplinkCards, AnUplinkCardPortLeavesOnBothChips)
{
    boot({.device_type = 17, .chip = 0});
    const LogPort port = SWITCH_LOG_PORT_UPLINK_A_1;
    constexpr uint32_t kFreeChipPort = 5; // as an uplink card's insertion would bind it
    g_switch_card_type[SWITCH_UPLINK_SLOTID_A] = SWITCH_CARD_TYPE_GT3K;
    {
        // The port map is changed under the volt lock. The inner block ends the guard before the
        // mode is set.
        const Guard lock(g_switch_mutex_volt);
        ASSERT_EQ(switch_port_map_set(port, kFreeChipPort), 0);
    }
    ASSERT_EQ(hw_driver_set_port_work_mode(0, port, 0, SWITCH_WORK_MODE_XFI, 1), 0);
    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(switch_port_logical_to_physical_in_use(port, gports, &count), 0);
    ctc_linkagg_group_t group{.tid = 7};
    ASSERT_EQ(ctc_linkagg_create(&group), 0);
    const Gport twin = switch_ctc_gport_to_peer(0, gports[0]);
    // Gport 0x0001 belongs to neither side and must remain through all the steps, which shows that
    // only the port's own gports are touched.
    for (const Gport gport : {gports[0], twin, Gport{0x0001}}) {
        ASSERT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, 7, gport), 0);
    }
    EXPECT_EQ(hw_driver_delete_trunk_port(0, 7, port), 0);
    EXPECT_EQ(chip::trunks.at(7), (Gports{0x0001}));

    // The other main card's uplinks are members like this card's own.
    const LogPort remote = SWITCH_LOG_PORT_SLAVE_MAIN_1;
    ASSERT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, 7, 0x8200), 0);
    EXPECT_EQ(hw_driver_delete_trunk_port(0, 7, remote), 0);
    EXPECT_EQ(chip::trunks.at(7), (Gports{0x0001}));

    // Moved to the master card's chip, chip 0 here, and moved once only.
    ASSERT_EQ(switch_ctc_add_trunk_gport_in_sequence(0, 7, twin), 0);
    EXPECT_EQ(hw_driver_trunk_port_modify_to_peer(0, 7, port), 0);
    EXPECT_EQ(chip::trunks.at(7), (Gports{0x0001, gports[0]}));
    const chip::Snapshot before = chip::snapshot();
    // The gport is already on the master's chip, so a repeat succeeds and changes nothing.
    EXPECT_EQ(hw_driver_trunk_port_modify_to_peer(0, 7, port), 0);
    EXPECT_EQ(hw_driver_trunk_port_modify_to_peer(0, 7, SWITCH_LOG_PORT_MASTER_MAIN_1), -4);
    EXPECT_EQ(hw_driver_trunk_port_modify_to_peer(0, 32, port), -4);
    EXPECT_EQ(hw_driver_trunk_port_modify_to_peer(0, 6, port), -31993); // no such trunk
    EXPECT_EQ(chip::snapshot(), before);
    // With neither gport left in the trunk there is nothing to move, and the call gives -7.
    ASSERT_EQ(switch_ctc_delete_trunk_gport_in_sequence(0, 7, gports[0]), 0);
    EXPECT_EQ(hw_driver_trunk_port_modify_to_peer(0, 7, port), -7);
}

} // namespace
