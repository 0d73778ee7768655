/*
 * Checks ECMP nexthops, which group existing nexthops under one id, and the choice of the fields
 * that are hashed. The groups are created, changed and removed through the driver, and the result
 * is read from the chip's nexthop table. Snapshots taken before a call show that a refused or
 * undone one leaves nothing behind. Hash modes are set by two chip writes, a reset and then the
 * selection, and the last test stops between the two.
 */
#include "routing.h"

#include <ctc/parser.h>
#include <oltswitch/debug.h>
#include <oltswitch/l3.h>

namespace {

class Ecmp : public Routing {
protected:
    void SetUp() override
    {
        Routing::SetUp();
        // The inner VLANs 1, 2 and 3 are the only difference between the members. With equal
        // parameters the adds would share one nexthop, and the member lists below could not be
        // told apart.
        for (uint32_t inner = 1; uint32_t& member : members_) {
            ASSERT_EQ(hw_driver_add_ip_nexthop(0, 2, kGport, kPeerMac.data(), kVlan, inner++, &member), 0);
        }
    }

    uint32_t members_[3] = {};
};

// Gives a reference into the chip's table, so it must not be kept beyond the removal of the
// nexthop. An unknown id makes at() throw.
const std::vector<uint32_t>& members_of(uint32_t nhid)
{
    return chip::nexthops.at(nhid).members;
}

TEST_F(Ecmp, AGroupStandsForItsMembersUntilRemoved)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t ecmp_nhid = 0;
    ASSERT_EQ(hw_driver_add_ecmp_nexthop(0, &ecmp_nhid, 2, 2, members_), 0);
    // An id of 0 on entry asks the driver to choose. The three members have taken 5 to 7, so the
    // group gets 8.
    EXPECT_EQ(ecmp_nhid, 8U);
    EXPECT_EQ(chip::nexthops.at(ecmp_nhid).kind, chip::NexthopKind::ecmp);
    EXPECT_EQ(chip::nexthops.at(ecmp_nhid).as<ctc_nh_ecmp_nh_param_t>().type, 2);
    EXPECT_THAT(members_of(ecmp_nhid), ElementsAre(members_[0], members_[1]));

    EXPECT_EQ(hw_driver_update_ecmp_nexthop(0, ecmp_nhid, 1, 1, &members_[2]), 0);
    EXPECT_THAT(members_of(ecmp_nhid), ElementsAre(members_[0], members_[1], members_[2]));
    EXPECT_EQ(hw_driver_update_ecmp_nexthop(0, ecmp_nhid, 2, 2, members_), 0) << "any other op removes";
    EXPECT_THAT(members_of(ecmp_nhid), ElementsAre(members_[2]));
    EXPECT_EQ(hw_driver_update_ecmp_nexthop(0, ecmp_nhid, 0, 1, members_), -1) << "not a member";

    EXPECT_EQ(hw_driver_del_ecmp_nexthop(0, ecmp_nhid), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ecmp, AFailedCreationLeavesTheIdFree)
{
    const chip::Snapshot before = chip::snapshot();
    // An id other than 0 is used as given, and this one already belongs to a member.
    uint32_t ecmp_nhid = members_[0];
    EXPECT_EQ(hw_driver_add_ecmp_nexthop(0, &ecmp_nhid, 0, 2, members_), CTC_E_IN_USE);

    const uint32_t unknown[] = {members_[0], 999};
    ecmp_nhid = 0;
    g_switch_debug_flags = 1;
    // The console shows how the status changes on its way up: the chip's -31998 is reported where
    // it occurs, and the caller gets the general -1. The taken id above comes back as the chip's
    // own code instead.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_add_ecmp_nexthop(0, &ecmp_nhid, 0, 2, unknown), -1); }),
              "Error: switch_ctc_add_ecmp_nexthop line,N\r\nctc_nh_add_ecmp failed ret=-31998 Invalid parameter\r\n"
              "Error: hw_driver_add_ecmp_nexthop line,N\r\nrv=-1 Internal error\r\n");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ecmp, AMemberListMustFitTheRecordAndExistBeforeAnIdIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    const std::vector<uint32_t> many(65, members_[0]);
    uint32_t ecmp_nhid = 0;
    g_switch_debug_flags = 1;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_ecmp_nexthop(0, &ecmp_nhid, 0, 65, many.data()), -4); }),
                HasSubstr("member_cnt(65)>64(64)\r\n"));
    EXPECT_EQ(hw_driver_add_ecmp_nexthop(0, &ecmp_nhid, 0, 1, nullptr), -4);
    EXPECT_EQ(hw_driver_add_ecmp_nexthop(0, nullptr, 0, 1, members_), -4);
    // Nexthop 3 is no group in either call, yet 65 members give -4 and 64 give -1. The length is
    // therefore checked before the group is looked up.
    EXPECT_EQ(hw_driver_update_ecmp_nexthop(0, 3, 1, 65, many.data()), -4);
    EXPECT_EQ(hw_driver_update_ecmp_nexthop(0, 3, 1, 64, many.data()), -1) << "64 fill the record; 3 is no group";
    EXPECT_EQ(hw_driver_update_ecmp_nexthop(0, 3, 1, 2, nullptr), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ecmp, RemovingAnythingButAGroupFailsAndKeepsIt)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_del_ecmp_nexthop(0, members_[0]), -1);
    EXPECT_EQ(hw_driver_del_ecmp_nexthop(0, 500), -1);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ecmp, EachHashModeSelectsExactlyOneFieldSet)
{
    const struct {
        uint32_t mode;
        uint32_t kinds;
        uint32_t ip;
        uint32_t l2;
    } cases[] = {
        {1, 0x20, 0, 2}, {2, 0x20, 0, 4}, {3, 0x20, 0, 6}, {4, 1, 8, 0}, {5, 1, 0x10, 0}, {6, 1, 0x18, 0}, {7, 4, 0, 0},
    };
    for (const auto& c : cases) {
        chip::start_journal();
        ASSERT_EQ(hw_driver_set_ecmp_hash_ctl(0, c.mode), 0);
        EXPECT_THAT(chip::journal(), ElementsAre("ctc_parser_set_ecmp_hash_field", "ctc_parser_set_ecmp_hash_field"))
            << "the reset comes first";
        ctc_parser_ecmp_hash_ctl_t fields{};
        ASSERT_EQ(ctc_parser_get_ecmp_hash_field(&fields), 0);
        EXPECT_EQ(fields.hash_type_bitmap, c.kinds) << c.mode;
        EXPECT_EQ(fields.ip_flag, c.ip) << c.mode;
        EXPECT_EQ(fields.l2_flag, c.l2) << c.mode;
        // The reset sets MPLS fields, so a 0 here shows that the second write replaces the first
        // and is not merged with it.
        EXPECT_EQ(fields.mpls_flag, 0U) << c.mode;
    }
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_ecmp_hash_ctl(0, 0), -4);
    EXPECT_EQ(hw_driver_set_ecmp_hash_ctl(0, 8), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Ecmp, TheResetHashesEveryKindWithTheDefaultMplsFields)
{
    // Failing the second write leaves the chip as the reset has set it, which makes that state
    // visible. The kinds add up as 0x20 + 4 + 1 = 0x25.
    chip::fail("ctc_parser_set_ecmp_hash_field", CTC_E_HW_FAIL, 2);
    EXPECT_NE(hw_driver_set_ecmp_hash_ctl(0, 4), 0);
    ctc_parser_ecmp_hash_ctl_t fields{};
    ASSERT_EQ(ctc_parser_get_ecmp_hash_field(&fields), 0);
    EXPECT_EQ(fields.hash_type_bitmap, 0x25U) << "IP, MPLS and MAC";
    EXPECT_EQ(fields.mpls_flag, 0x20U);
    EXPECT_EQ(fields.ip_flag, 0U);
    EXPECT_EQ(fields.l2_flag, 0U);
}

} // namespace
