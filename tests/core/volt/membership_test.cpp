#include "base/debug.h"
#include "core/model/log_port_table.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "core/volt/used_fids.h"
#include "host/bridge_log.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/faults.h"
#include "support/volt.h"

#include <ctc/error.h>
#include <ctc/l2.h>
#include <oltswitch/debug.h>
#include <oltswitch/status.h>
#include <oltswitch/volt.h>

namespace {

// Device type 17, chip 0: slot ports 1 to 7 with internal gports 0x30 + vOLT and 0x39 + vOLT on their first two
// channels; port 8 is an uplink of this card, ports 12 to 15 the other card's.
constexpr int32_t kSlot1 = 1;
constexpr int32_t kSlot2 = 2;
constexpr int32_t kUplink = 8;
constexpr int32_t kRemote = 12;

class Membership : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        for (const int32_t port : {kSlot1, kSlot2, kUplink}) {
            give_work_mode(port, port == kUplink ? 1 : 2);
        }
        host::bridge_log.clear();
    }
};

host::BridgeEvent added(uint8_t volt, uint16_t vid, uint16_t fid)
{
    return {.added = true, .fid_type = 0, .volt_id = volt, .vid = vid, .vni = 0, .fid = fid};
}

host::BridgeEvent deleted(uint8_t volt, uint16_t vid)
{
    return {.added = false, .fid_type = 0, .volt_id = volt, .vid = vid, .vni = 0};
}

TEST_F(Membership, TheFirstJoinMakesTheFidAndLaterJoinsShareIt)
{
    ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot1), 0);
    ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot2), 0);

    EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 100), 0);
    EXPECT_EQ(fid_of(2, 100), kFirstFid);
    const chip::SclEntry* entry = volt_scl_entry(12, 100); // vOLT 2's class
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fid(), kFirstFid);
    EXPECT_EQ(chip::flood_entries.at(kFirstFid).group_id, kFirstFid);
    EXPECT_EQ(flood_of(kFirstFid), (std::set<uint32_t>{0x32, 0x3B}));
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).properties.at(CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST), 0U);

    EXPECT_EQ(switch_volt_port_vlan_set(kSlot2, 100), 0);
    EXPECT_EQ(fid_of(2, 100), kFirstFid);
    EXPECT_EQ(flood_of(kFirstFid)->size(), 4U);
    EXPECT_EQ(switch_volt_is_port_in_vlan(2, 100, kSlot2), 1);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid), 0);
    EXPECT_THAT(host::bridge_log, ElementsAre(added(2, 100, kFirstFid)));
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Membership, ASlotPortJoinsInEveryVoltAndVoltZeroLast)
{
    for (const uint32_t volt : {0U, 5U, 7U, 3U}) {
        ASSERT_EQ(hw_driver_volt_obj_add(volt, kSlot1), 0);
    }
    EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 7), 0);
    EXPECT_THAT(host::bridge_log, ElementsAre(added(3, 7, kFirstFid), added(5, 7, kFirstFid + 1),
                                              added(7, 7, kFirstFid + 2), added(0, 7, kFirstFid + 3)));
}

TEST_F(Membership, TheLastLeaveOnTheMasterReleasesTheFid)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot1), 0);
    const chip::Snapshot member = chip::snapshot();
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 10), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot2, 10), 0); // not a member of vOLT 2: nothing
    EXPECT_EQ(switch_volt_is_port_in_vlan(2, 10, kSlot2), 0);

    EXPECT_EQ(switch_volt_port_vlan_del(kSlot1, 10), 0);
    EXPECT_EQ(fid_of(2, 10), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(volt_scl_entry(12, 10), nullptr);
    EXPECT_EQ(flood_of(kFirstFid), std::nullopt);
    EXPECT_EQ(flushes_of(kFirstFid), 1);
    EXPECT_THAT(host::bridge_log, ElementsAre(added(2, 10, kFirstFid), deleted(2, 10)));
    // What the FID took is back: only the flush and the port's membership remain.
    EXPECT_THAT(chip::changed_since(member), UnorderedElementsAre("flushes", "FID settings"));
    EXPECT_THAT(chip::changed_since(before), Not(Contains("SCL entries")));
}

TEST_F(Membership, TheStandbyKeepsAFidWithoutMembers)
{
    host::is_master = false;
    ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot1), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 10), 0);
    EXPECT_EQ(switch_volt_port_vlan_del(kSlot1, 10), 0);
    EXPECT_EQ(fid_of(2, 10), kFirstFid);
    EXPECT_EQ(switch_fid_tab_has_member_port(kFirstFid), 0);
    EXPECT_EQ(flood_of(kFirstFid), std::set<uint32_t>{});
    EXPECT_THAT(host::bridge_log, ElementsAre(added(2, 10, kFirstFid)));
}

TEST_F(Membership, VoltZeroMakesItsReservedVlansSynchronised)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    for (const uint32_t vid : {4088U, 4089U, 4090U, 4087U}) {
        ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, vid), 0);
        EXPECT_EQ(switch_fid_tab_sync_flag_get(static_cast<uint16_t>(fid_of(0, vid))), vid == 4087 ? 0 : 1) << vid;
    }
}

TEST_F(Membership, AVlanRangeKeepsLaterJoinsOutButNotTheReservedVlans)
{
    ASSERT_EQ(hw_driver_volt_obj_add(3, kSlot1), 0);
    ASSERT_EQ(switch_volt_set_vlan_range(3, 100, 200), 0);
    uint32_t min = 0;
    uint32_t max = 0;
    EXPECT_EQ(switch_volt_get_vlan_range(3, &min, &max), 0);
    EXPECT_EQ(min * 1000 + max, 100200U);

    const struct {
        uint32_t vid;
        bool joined;
    } cases[] = {{300, false}, {99, false}, {100, true}, {200, true}, {4088, true}, {4089, true}, {4090, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(switch_volt_port_vlan_set_on_volt(3, kSlot1, c.vid), 0);
        EXPECT_EQ(fid_of(3, c.vid) > 0, c.joined) << c.vid;
    }
    EXPECT_EQ(switch_volt_set_vlan_range(8, 1, 2), SWITCH_E_PARAM);
    EXPECT_EQ(switch_volt_get_vlan_range(8, &min, &max), SWITCH_E_PARAM);
    ASSERT_EQ(switch_volt_set_vlan_range(7, 1, 2), 0);
    EXPECT_EQ(switch_volt_get_vlan_range(7, &min, &max), 0);
    EXPECT_EQ(min * 1000 + max, 1002U);
}

TEST_F(Membership, NumbersBeyondTheVoltTableAreRefusedBeforeAnyTableIsRead)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    const struct {
        uint32_t volt;
        int32_t port;
        uint32_t vid;
    } cases[] = {{9, kSlot1, 10}, {0, -1, 10}, {0, 42, 10}, {0, kSlot1, 4096}};
    const chip::Snapshot before = chip::snapshot();
    for (const auto& c : cases) {
        EXPECT_EQ(switch_volt_port_vlan_set_on_volt(c.volt, c.port, c.vid), SWITCH_E_PARAM) << c.volt << c.port;
        EXPECT_EQ(switch_volt_port_vlan_del_on_volt(c.volt, c.port, c.vid), SWITCH_E_PARAM) << c.volt << c.port;
    }
    // The edges of the table pass the checks and meet the membership test: vOLT 8 and port 0 have no members.
    g_switch_debug_flags |= debug_mask(Report::volt);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_volt_port_vlan_set_on_volt(8, kSlot1, 10), SWITCH_E_INTERNAL); }),
              "volt_id=8, log_port_id=1, vlan=10\r\nExit! volt(8) doesn't have member port(1)\r\n");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_volt_port_vlan_del_on_volt(0, 0, 10), SWITCH_E_INTERNAL); }),
              "volt_id=0, log_port_id=0, vlan=10\r\nExit! volt(0) doesn't have member port(0)\r\n");
    g_switch_debug_flags &= ~debug_mask(Report::volt);
    EXPECT_EQ(switch_volt_port_vlan_del_on_volt(0, kSlot1, 0), SWITCH_E_NOT_FOUND); // VLAN 0 has no FID
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // Port 41 is no member; the last vOLT takes the first and the last VLAN.
    EXPECT_EQ(switch_volt_port_vlan_set_on_volt(0, 41, 10), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_volt_port_vlan_del_on_volt(0, 41, 10), SWITCH_E_INTERNAL);
    ASSERT_EQ(hw_driver_volt_obj_add(7, kSlot1), 0);
    for (const uint32_t vid : {1U, 4095U}) {
        EXPECT_EQ(switch_volt_port_vlan_set_on_volt(7, kSlot1, vid), 0) << vid;
        EXPECT_GT(fid_of(7, vid), 0) << vid;
        EXPECT_EQ(switch_volt_port_vlan_del_on_volt(7, kSlot1, vid), 0) << vid;
        EXPECT_EQ(fid_of(7, vid), SWITCH_E_NOT_FOUND) << vid;
    }
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, 10, 42), SWITCH_E_PORT);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, 10, 0), SWITCH_E_PORT);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, 10, 41), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_is_port_in_vlan(9, 10, kSlot1), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, 5000, kSlot1), SWITCH_E_NOT_FOUND);
}

TEST_F(Membership, APortOutsideTheVoltIsTurnedAway)
{
    EXPECT_EQ(switch_volt_port_vlan_set_on_volt(4, kSlot1, 10), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_volt_port_vlan_del_on_volt(4, kSlot1, 10), SWITCH_E_INTERNAL);
    ASSERT_EQ(hw_driver_volt_obj_add(4, kSlot1), 0);
    EXPECT_EQ(switch_volt_port_vlan_del_on_volt(4, kSlot1, 10), SWITCH_E_NOT_FOUND);
}

TEST_F(Membership, AnUplinkLendsAVlanToTheVoltItMapsItTo)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kUplink), 0);
    ASSERT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 20), 0);
    const uint32_t free_ids = free_scl_entry_ids();
    EXPECT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0);
    EXPECT_EQ(fid_of(0, 20), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(fid_of(4, 20), kFirstFid);
    const chip::SclEntry* share = volt_scl_entry(kUplink + 200, 20);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->fid(), kFirstFid);
    EXPECT_EQ(flood_of(kFirstFid), std::set<uint32_t>{0x8000});

    // Another uplink whose entry would have the same key: the SDK refuses it, the walk still succeeds.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_volt_port_vlan_set_on_volt(4, kUplink, 20), CTC_E_ENTRY_EXIST); }), "");
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0); }),
                HasSubstr("scl entry for uplink volt share exist\n\r"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    EXPECT_EQ(switch_volt_port_vlan_del(kUplink, 20), 0);
    EXPECT_EQ(volt_scl_entry(kUplink + 200, 20), nullptr);
    EXPECT_EQ(fid_of(4, 20), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(free_scl_entry_ids(), free_ids) << "the sharing entry's id and the FID's go back";
}

TEST_F(Membership, ALentVlansEntryGoesAlsoWhenTheUplinkHasJoinedItsVolt)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kUplink), 0);
    ASSERT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 20), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0);
    ASSERT_EQ(hw_driver_volt_obj_add(4, kUplink), 0); // leaves vOLT 0; its entry in vOLT 4 stays

    EXPECT_EQ(switch_volt_port_vlan_del(kUplink, 20), 0);
    EXPECT_EQ(fid_of(4, 20), SWITCH_E_NOT_FOUND);
    EXPECT_TRUE(chip::scl_entries.empty());
}

TEST_F(Membership, APortOfTheOtherCardJoinsWithoutFloodGports)
{
    switch_volt_tab_member_set(0, kRemote);
    EXPECT_EQ(switch_volt_port_vlan_set(kRemote, 30), 0);
    const int fid = fid_of(0, 30);
    ASSERT_GT(fid, 0);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, 30, kRemote), 1);
    EXPECT_EQ(flood_of(static_cast<uint16_t>(fid)), std::set<uint32_t>{});
}

TEST_F(Membership, AJoinThatCannotMakeItsFidFailsAndLeavesNothing)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    const chip::Snapshot before = chip::snapshot();
    for (const char* call : {"ctc_scl_add_entry", "ctc_scl_install_entry", "ctc_l2_add_default_entry"}) {
        chip::fail(call);
        EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 40), SWITCH_E_INTERNAL) << call;
        EXPECT_EQ(fid_of(0, 40), SWITCH_E_NOT_FOUND) << call;
        // The FID's settings were written before the failure and are reset with its release.
        EXPECT_THAT(chip::changed_since(before), testing::Each("FID settings")) << call;
    }
    EXPECT_THAT(host::bridge_log, IsEmpty());
    EXPECT_FALSE(chip::cancel_failures());
}

TEST_F(Membership, AnEntryThatAFailedJoinCouldNotRemoveGoesWithTheNextJoin)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    const uint32_t free_ids = free_scl_entry_ids();
    for (const char* call : {"ctc_scl_install_entry", "ctc_l2_add_default_entry"}) {
        SCOPED_TRACE(call);
        chip::fail(call);
        chip::fail("ctc_scl_remove_entry"); // the undo's
        EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 40), SWITCH_E_INTERNAL);
        EXPECT_FALSE(chip::cancel_failures());
        EXPECT_EQ(chip::scl_entries.size(), 1U);
        EXPECT_EQ(free_scl_entry_ids(), free_ids - 1);

        EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 40), 0);
        EXPECT_EQ(chip::scl_entries.size(), 1U);
        ASSERT_NE(volt_scl_entry(10, 40), nullptr); // vOLT 0's class
        EXPECT_EQ(volt_scl_entry(10, 40)->fid(), fid_of(0, 40));
        EXPECT_EQ(switch_volt_port_vlan_del(kSlot1, 40), 0);
        EXPECT_TRUE(chip::scl_entries.empty());
        EXPECT_EQ(free_scl_entry_ids(), free_ids);
    }
}

TEST_F(Membership, AFloodEntryThatIsThereAlreadyIsMadeAgainEmpty)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    // Left behind by a removal that failed, with a gport of its last owner.
    const ctc_l2dflt_addr_t stale{.fid = kFirstFid, .l2mc_grp_id = kFirstFid, .member_port = 0x8000};
    ASSERT_EQ(ctc_l2_add_default_entry(&stale), 0);
    ASSERT_EQ(ctc_l2_add_port_to_default_entry(&stale), 0);
    EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 40), 0);
    EXPECT_EQ(fid_of(0, 40), kFirstFid);
    EXPECT_EQ(flood_of(kFirstFid), (std::set<uint32_t>{0x30, 0x39}));
}

TEST_F(Membership, AFailedJoinIsReportedAfterTheOtherVoltsJoined)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    ASSERT_EQ(hw_driver_volt_obj_add(6, kSlot1), 0);
    for (uint16_t fid = kFirstFid; fid < kLastFid; ++fid) {
        ASSERT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 8, 0, fid, fid), 0);
    }
    EXPECT_EQ(switch_volt_port_vlan_set(kSlot1, 50), SWITCH_E_INTERNAL); // one FID for two vOLTs
    EXPECT_EQ(fid_of(6, 50), kLastFid);
    EXPECT_EQ(fid_of(0, 50), SWITCH_E_NOT_FOUND);
}

TEST_F(Membership, LeavingAVoltLeavesEveryVlanUpTo4095)
{
    ASSERT_EQ(hw_driver_volt_obj_add(1, kSlot1), 0);
    for (const uint32_t vid : {1U, 2000U, 4095U}) {
        ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, vid), 0);
    }
    EXPECT_EQ(hw_driver_volt_obj_del(1, kSlot1), 0);
    for (const uint32_t vid : {1U, 2000U, 4095U}) {
        EXPECT_EQ(fid_of(1, vid), SWITCH_E_NOT_FOUND) << vid;
    }
    EXPECT_TRUE(chip::scl_entries.empty());
}

/// Every SCL entry steers into a FID that has an owner.
void expect_no_stale_entry()
{
    for (const auto& [id, entry] : chip::scl_entries) {
        switch_volt_used_fid_entry* owner = nullptr;
        EXPECT_EQ(switch_volt_used_fid_tab_get(entry.fid(), &owner), 0) << "entry " << id << " fid " << entry.fid();
    }
}

TEST_F(Membership, EveryFailureOfALeaveKeepsEntriesOnLiveFids)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kUplink), 0);
    ASSERT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 20), 0);
    ASSERT_EQ(hw_driver_volt_obj_add(4, kSlot1), 0);
    int nth = 1;
    for (bool fired = true; fired && nth < 1000; ++nth) {
        SCOPED_TRACE(nth);
        ASSERT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0);
        ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 20), 0);
        chip::fail_any(nth);
        switch_volt_port_vlan_del(kSlot1, 20);
        switch_volt_port_vlan_del(kUplink, 20);
        fired = !chip::cancel_failures();
        expect_no_stale_entry();
        const int fid = fid_of(4, 20);
        if (fid > 0) {
            ASSERT_NE(volt_scl_entry(14, 20), nullptr);
            EXPECT_EQ(volt_scl_entry(14, 20)->fid(), fid);
            EXPECT_TRUE(flood_of(static_cast<uint16_t>(fid)).has_value());
        }
    }
    EXPECT_GT(nth, 10);
}

TEST_F(Membership, TheTagFlagComparesWithTheUntaggedVlan)
{
    switch_log_port_tab_untagged_vid_set(kSlot1, 33);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kSlot1, 33), 0);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kSlot1, 34), 1);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kSlot1, 0), SWITCH_E_PARAM);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kSlot1, 1), 1);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(42, 33), SWITCH_E_PARAM);
    switch_log_port_tab_untagged_vid_set(41, 33);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(41, 33), 0);
}

} // namespace
