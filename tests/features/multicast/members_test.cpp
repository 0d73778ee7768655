/*
 * Drives multicast joins and leaves through the driver calls and compares the returned status, the
 * recorded group and the chip's address. The fixture fixes the group MAC, so a test chooses the
 * gport and, for a join, the VLAN. A join answers with the group id, and a leave tells by 0 or 1
 * whether the group is still there. Tests of refusals and of complete removal take a chip snapshot
 * first and expect no change against it, which also covers the pool of group ids.
 */
#include "base/id_pools.h"
#include "chip/l2mcast.h"
#include "features/multicast/group_table.h"
#include "support/card.h"
#include "support/fdb.h"

#include <ctc/error.h>
#include <oltswitch/multicast.h>

#include <array>

namespace {

constexpr std::array<uint8_t, 6> kGroup{0x01, 0x00, 0x5e, 0x01, 0x02, 0x03};
// Ids that a join draws from the pool are expected at or above this value. The tests that name an
// id themselves use 12000 and 12001 above it, and 2000 below it, which is refused.
constexpr uint32_t kFirstGroupId = 9501;
constexpr uint32_t kPeerChip = 2;

class Members : public FdbCard {
protected:
    // port_type 1 is the physical port that the calls insist on; the logical port in the
    // bad-argument cases has type 0.
    port_info member(uint32_t gport) const { return {.log_port_id = 0, .phy_gport_id = gport, .port_type = 1}; }

    // Success is the group id, so callers test for a value above 0 and not for 0.
    int join(uint32_t gport, uint32_t vid = kVlan)
    {
        const port_info info = member(gport);
        return hw_driver_add_mcast_port(0, 0, kGroup.data(), vid, &info);
    }

    // Gives 0 while the group stays, also when the gport was no member, 1 when this leave deletes
    // the group, and the chip's status when the address cannot be removed.
    int leave(uint32_t gport)
    {
        const port_info info = member(gport);
        return hw_driver_remove_mcast_port(0, 0, kGroup.data(), kVlan, &info);
    }

    // The port takes the low eight bits and the chip number sits above them: chip 2 and port 0x12
    // give 0x0212.
    uint32_t peer_gport(uint32_t port) const { return kPeerChip << 8 | port; }

    // Null means that the chip has no address for this MAC and FID. The lock covers the lookup
    // alone, and a test that needs the contents for a later comparison takes a copy.
    const chip::McastAddress* in_chip(uint16_t on_fid) const
    {
        const chip::Lock lock;
        return chip::mcast_addresses.find({kGroup, on_fid});
    }

    const switch_mc_group_entry* recorded() const { return mcast_group_find(kGroup.data(), fid); }
};

TEST_F(Members, TheFirstJoinCreatesTheGroupAndTheLastLeaveDeletesIt)
{
    const chip::Snapshot before = chip::snapshot();
    const int group_id = join(uplink_gport);
    ASSERT_GE(group_id, static_cast<int>(kFirstGroupId));
    EXPECT_EQ(join(peer_gport(0x12)), group_id);
    EXPECT_EQ(join(uplink_gport), group_id); // a repeated member is counted once

    ASSERT_NE(in_chip(fid), nullptr);
    EXPECT_EQ(in_chip(fid)->group_id, group_id);
    EXPECT_THAT(in_chip(fid)->members, ElementsAre(uplink_gport)); // the peer chip's member is recorded only
    ASSERT_NE(recorded(), nullptr);
    EXPECT_EQ(recorded()->port_count, 2U);
    EXPECT_EQ(recorded()->memports[1], peer_gport(0x12));

    EXPECT_EQ(leave(uplink_gport), 0);
    EXPECT_EQ(leave(peer_gport(0x99)), 0); // no member: nothing changes
    EXPECT_EQ(recorded()->port_count, 1U);
    // The chip lost its one member when the uplink left, yet the group stayed. The recorded count
    // decides, and it reaches zero here.
    EXPECT_EQ(leave(peer_gport(0x12)), 1);
    EXPECT_EQ(recorded(), nullptr);
    EXPECT_THAT(chip::changed_since(before), IsEmpty()); // the group id is back in its pool
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Members, AFullGroupRefusesANewMemberBeforeTheChipSeesIt)
{
    // Peer ports fill the record without becoming members on the chip. Counting from 1 gives port
    // n the slot n - 1.
    for (uint32_t port = 1; port <= kMcastMemberCount; ++port) {
        ASSERT_GT(join(peer_gport(port)), 0) << port;
    }
    // This is a copy because the address in the chip would otherwise be compared with itself.
    const chip::McastAddress before = *in_chip(fid);
    EXPECT_EQ(join(uplink_gport), SWITCH_E_FULL);
    EXPECT_EQ(in_chip(fid)->members, before.members);
    EXPECT_EQ(join(peer_gport(kMcastMemberCount)), SWITCH_E_FULL); // a full group is full to its members too
    EXPECT_EQ(recorded()->port_count, kMcastMemberCount);

    // Port 3 joined third, so its leave opens slot 2 in the middle of the list while the group
    // keeps its id.
    EXPECT_EQ(leave(peer_gport(3)), 0);
    EXPECT_EQ(join(uplink_gport), static_cast<int>(before.group_id));
    EXPECT_EQ(recorded()->memports[2], uplink_gport); // the lowest empty slot
}

TEST_F(Members, AGroupWhoseFirstChipMemberFailsIsGoneAgain)
{
    const chip::Snapshot before = chip::snapshot();
    // A new group already has its id and its address when the first member is added, so the join
    // has to take both back.
    chip::fail("ctc_l2mcast_add_member", CTC_E_NO_RESOURCE);
    EXPECT_EQ(join(uplink_gport), CTC_E_NO_RESOURCE);
    EXPECT_EQ(recorded(), nullptr);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Members, AnEmptySlotIsNoMemberAndAFailedDeleteIsReported)
{
    const int group_id = join(uplink_gport);
    ASSERT_GT(group_id, 0);
    // An unused slot holds gport 0. A leave that matched it would lower the count although no
    // member went.
    EXPECT_EQ(leave(0), 0);
    EXPECT_EQ(recorded()->port_count, 1U);

    chip::fail("ctc_l2mcast_remove_addr", CTC_E_HW_FAIL);
    EXPECT_EQ(leave(uplink_gport), CTC_E_HW_FAIL);
    // The chip still has the address, so the record must stay; without it nothing would name the
    // group that is left there.
    EXPECT_NE(recorded(), nullptr);
}

TEST_F(Members, BadArgumentsChangeNothing)
{
    const std::array<uint8_t, 6> unicast{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    const port_info good = member(uplink_gport);
    const port_info logical{.log_port_id = 8, .phy_gport_id = uplink_gport, .port_type = 0};
    // This is just the start of the message. Rows that spell out the whole line also pin the
    // status and the ids in it.
    constexpr const char* kNoFid = "Error: switch_volt_tab_fid_get rv=";
    // One row goes through both joins and the leave, which refuse the same arguments with the same
    // status.
    struct Case {
        int32_t volt;
        const uint8_t* mac;
        uint32_t vid;
        const port_info* info;
        int status;
        const char* report;                   ///< after the position line of each operation
        const char* removal_report = nullptr; ///< where the removal words it otherwise
    };
    // In the last row the VLAN 0x10000 | 4096 is reported as 4096: only its low 16 bits reach the
    // FID lookup, and these are still out of range.
    const Case cases[] = {
        {0, nullptr, kVlan, &good, SWITCH_E_PARAM, "mac(0)==NULL(0)\r\n"},
        {0, unicast.data(), kVlan, &good, SWITCH_E_INTERNAL, "mac is not mcast addr.\r"},
        {0, kGroup.data(), kVlan, nullptr, SWITCH_E_PARAM, "port_info(0)==NULL(0)\r\n"},
        {0, kGroup.data(), kVlan, &logical, SWITCH_E_INTERNAL, "error: mc port_type must be phy_port\r",
         "Error: mc port_type must be phy_port\r"},
        {0, kGroup.data(), 101, &good, SWITCH_E_INTERNAL, kNoFid},
        {8, kGroup.data(), kVlan, &good, SWITCH_E_INTERNAL, kNoFid}, // the last vOLT taken, with no FID
        // A vOLT or VLAN out of range is one without FID.
        {9, kGroup.data(), kVlan, &good, SWITCH_E_INTERNAL,
         "Error: switch_volt_tab_fid_get rv=-7 volt_id=9,vid=100\r\n"},
        {-1, kGroup.data(), kVlan, &good, SWITCH_E_INTERNAL,
         "Error: switch_volt_tab_fid_get rv=-7 volt_id=-1,vid=100\r\n"},
        {0, kGroup.data(), 4095, &good, SWITCH_E_INTERNAL, kNoFid},
        {0, kGroup.data(), 0x10000 | 4096, &good, SWITCH_E_INTERNAL,
         "Error: switch_volt_tab_fid_get rv=-7 volt_id=0,vid=4096\r\n"},
    };
    // The operation's name is part of the expected text, so a message printed under another
    // operation's name does not pass.
    const auto reported = [](const char* operation, const char* report) {
        return HasSubstr(std::string("Error: ") + operation + " line,N\r\n" + report);
    };
    const chip::Snapshot before = chip::snapshot();
    for (const Case& c : cases) {
        EXPECT_THAT(console_of([&] {
                        EXPECT_EQ(hw_driver_add_mcast_port(c.volt, 0, c.mac, c.vid, c.info), c.status)
                            << c.volt << " " << c.vid;
                    }),
                    reported("switch_ctc_add_mcast_port", c.report));
        EXPECT_THAT(console_of([&] {
                        EXPECT_EQ(hw_driver_add_mcast_port_with_groupid(c.volt, 0, c.mac, c.vid, c.info, 12000),
                                  c.status);
                    }),
                    reported("switch_ctc_add_mcast_port_with_groupid", c.report));
        EXPECT_THAT(
            console_of([&] { EXPECT_EQ(hw_driver_remove_mcast_port(c.volt, 0, c.mac, c.vid, c.info), c.status); }),
            reported("switch_ctc_remove_mcast_port", c.removal_report != nullptr ? c.removal_report : c.report));
        // A refusal returns early, so the lock count is checked after each row.
        EXPECT_EQ(locks_held(), 0);
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty()); // group id 12000 was not taken
}

TEST_F(Members, AJoinWithAGroupIdTakesItOnlyForANewGroup)
{
    const port_info info = member(uplink_gport);
    EXPECT_EQ(hw_driver_add_mcast_port_with_groupid(0, 0, kGroup.data(), kVlan, &info, 12000), 12000);
    EXPECT_EQ(in_chip(fid)->group_id, 12000);
    const port_info other = member(peer_gport(1));
    // The group exists, so the requested 12001 is passed over and the answer is the id the group
    // already has.
    EXPECT_EQ(hw_driver_add_mcast_port_with_groupid(0, 0, kGroup.data(), kVlan, &other, 12001), 12000);
    EXPECT_EQ(leave(uplink_gport), 0);
    EXPECT_EQ(leave(peer_gport(1)), 1);

    // An id that is taken is refused; one whose address the chip refuses is given back.
    const chip::Snapshot before = chip::snapshot();
    constexpr const char* kAdd = "Error: switch_ctc_add_mcast_port_with_groupid line,N\r\n";
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_add_mcast_port_with_groupid(0, 0, kGroup.data(), kVlan, &info, 2000),
                              SWITCH_E_INTERNAL);
                }),
                HasSubstr(std::string(kAdd) + "Error: Failed to occupy groupid 2000 rv "));
    // An injected failure is used up by the call it hits; in the next test an add succeeds after
    // one without any reset.
    chip::fail("ctc_l2mcast_add_addr", CTC_E_NO_RESOURCE);
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_add_mcast_port_with_groupid(0, 0, kGroup.data(), kVlan, &info, 12000),
                              SWITCH_E_INTERNAL);
                }),
                HasSubstr(std::string(kAdd) + "Error: Failed to add mcast addr. rv="));
    EXPECT_EQ(hw_driver_add_mcast_port_with_groupid(0, 2, kGroup.data(), kVlan, &info, 12000), SWITCH_E_INTERNAL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Members, AddressesOnAFidKeepTheirGroupWhenTheChipRefusesAnAdd)
{
    // These calls take a FID directly, so no VLAN is looked up and the groups start without
    // members.
    const int group_id = hw_driver_add_mcast_addr(0, kGroup.data(), 3000);
    ASSERT_GE(group_id, static_cast<int>(kFirstGroupId));
    EXPECT_EQ(hw_driver_add_mcast_addr(0, kGroup.data(), 3001), group_id + 1); // another FID, another group
    EXPECT_EQ(hw_driver_add_mcast_addr(0, kGroup.data(), 3000), group_id);     // the chip's "exists" is success

    chip::fail("ctc_l2mcast_add_addr", CTC_E_HW_FAIL);
    // The group was there before this call, so the failure must not remove it, unlike a join that
    // fails on a group it has just created.
    EXPECT_EQ(hw_driver_add_mcast_addr(0, kGroup.data(), 3000), CTC_E_HW_FAIL);
    ASSERT_NE(mcast_group_find(kGroup.data(), 3000), nullptr);
    EXPECT_EQ(mcast_group_find(kGroup.data(), 3000)->group_id, static_cast<uint32_t>(group_id));

    EXPECT_EQ(hw_driver_delete_mcast_addr(0, kGroup.data(), 3000), 0);
    EXPECT_EQ(hw_driver_delete_mcast_addr(0, kGroup.data(), 3000), 0); // absent in both
    EXPECT_EQ(in_chip(3000), nullptr);
    EXPECT_EQ(mcast_group_find(kGroup.data(), 3000), nullptr);
    EXPECT_EQ(hw_driver_add_mcast_addr(2, kGroup.data(), 3000), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_add_mcast_addr(0, nullptr, 3000), SWITCH_E_PARAM);

    // Once the chip has let the address go, a pool that refuses its id is reported and the delete still succeeds.
    const int lost = hw_driver_add_mcast_addr(0, kGroup.data(), 3002);
    ASSERT_GT(lost, 0);
    // The id is freed behind the group's back, which makes the second free, inside the delete,
    // fail.
    ASSERT_EQ(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MC_GROUPID, static_cast<uint32_t>(lost)), 0);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_delete_mcast_addr(0, kGroup.data(), 3002), 0); }),
                HasSubstr("Error: switch_ctc_multicast_group_free line,N\r\ncall switch_ctc_db_index_free failed.\r"));
    EXPECT_EQ(in_chip(3002), nullptr);
    // The release stops at the pool's refusal, so the entry stays in use.
    EXPECT_NE(mcast_group_find(kGroup.data(), 3002), nullptr);
}

} // namespace
