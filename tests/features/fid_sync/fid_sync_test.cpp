/*
 * Checks how a VLAN of a vOLT, or a VNI, gets a FID that the caller picks, and how that FID is
 * read and deleted. If another owner holds the wanted FID, that owner first moves to a new one
 * with its ports, and only then is the FID handed over. The tests compare several views of one
 * state, which must agree after each step: the owner record with its synchronised flag, the SCL
 * entries that steer into the FID, and its flood entry. The last tests make chip calls fail and
 * check that the VLANs involved keep a working FID.
 */
#include "chip/overlay_tunnel.h"
#include "core/model/log_port_table.h"
#include "core/volt/membership.h"
#include "core/volt/used_fids.h"
#include "features/fid_sync/fid_sync.h"
#include "features/vxlan/fids.h"
#include "host/bridge_log.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/volt.h"

#include <ctc/vlan.h>

#include <string>
#include <vector>

namespace {

// Device type 17, chip 0: slot port 1 floods through internal gports 0x30 + vOLT and 0x39 + vOLT on its two
// channels, slot port 2 through the first two of its four, 0x8030 + vOLT and 0x8039 + vOLT; uplink 8 through
// 0x8000.
constexpr int32_t kSlot1 = 1;
constexpr int32_t kSlot2 = 2;
constexpr int32_t kUplink = 8;

class FidSync : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot1, 2);
        give_work_mode(kSlot2, 2);
        give_work_mode(kUplink, 1);
    }

    /// vOLT 2's VLAN 20 with slot port 2 and uplink 8 lending it; vOLT 1's VLAN 10 with slot port 1.
    void two_vlans()
    {
        // The order of these calls fixes the FIDs. vOLT 2's VLAN 20 is set first and gets
        // kFirstFid, vOLT 1's VLAN 10 gets the one after it, and the tests count on both numbers.
        ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot2), 0);
        // The uplink is a member of vOLT 0, not of vOLT 2. Its VLAN 20 reaches vOLT 2 only through
        // the map in the next line, and so it has an SCL entry of its own, under class 200 + 8 =
        // 208.
        ASSERT_EQ(hw_driver_volt_obj_add(0, kUplink), 0);
        ASSERT_EQ(hw_driver_volt_port_vlan_map_obj_add(2, kUplink, 20), 0);
        ASSERT_EQ(switch_volt_port_vlan_set(kSlot2, 20), 0);
        ASSERT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0);
        ASSERT_EQ(hw_driver_volt_obj_add(1, kSlot1), 0);
        ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 10), 0);
        ASSERT_EQ(fid_of(2, 20), kFirstFid);
        ASSERT_EQ(fid_of(1, 10), kFirstFid + 1);
        // Drops what the setup logged, so a later check for an empty log speaks only of the step
        // under test.
        host::bridge_log.clear();
    }
};

TEST_F(FidSync, TheFidAVlanHasIsOnlyMarkedSynchronised)
{
    host::is_master = false;
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot1), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot1, 100), 0);
    ASSERT_EQ(hw_driver_set_vlan_learn_enable(0, 100, 0), 0);
    ASSERT_EQ(hw_driver_set_vlan_learn_limit(0, 100, 7), 0);
    // Written straight to the chip, so it now disagrees with the learning value 0 given to the
    // driver above. The forced FID is the one the VLAN already has, yet the call must write the
    // VLAN's settings again, which turns learning off and keeps the limit of 7.
    ASSERT_EQ(ctc_vlan_set_learning_en(kFirstFid, true), 0);
    const chip::Snapshot before = chip::snapshot();

    EXPECT_EQ(hw_driver_set_fid(0, 0, 0, 100, 0, kFirstFid), 0);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid), 1);
    EXPECT_FALSE(chip::fid_settings.at(kFirstFid).learning);
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).learn_limit->limit_num, 7U);
    EXPECT_THAT(chip::changed_since(before), ElementsAre("FID settings"));
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(FidSync, AFreeFidIsTakenForAVlanWithoutOne)
{
    EXPECT_EQ(hw_driver_set_fid(0, 0, 1, 10, 0, 3000), 0);
    EXPECT_EQ(fid_of(1, 10), 3000);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(3000), 1);
    // A vOLT's own entries use class 10 + vOLT, so vOLT 1 is found under 11 and vOLT 2 under 12.
    const chip::SclEntry* entry = volt_scl_entry(11, 10);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fid(), 3000);
    EXPECT_EQ(chip::flood_entries.at(3000).group_id, 3000);
    // An empty set means that the flood entry exists without ports. A FID without a flood entry
    // reads as std::nullopt.
    EXPECT_EQ(flood_of(3000), std::set<uint32_t>{});
    EXPECT_THAT(host::bridge_log, IsEmpty());
}

// The counterpart of the refusals tested further down: vOLT 7 and VLANs 1 and 4095 pass where 8, 0
// and 4096 do not, and FIDs 1025 and 9500 are taken where 1024 and 9501 are refused.
TEST_F(FidSync, TheLastVoltTheFirstAndLastVlansAndTheEdgesOfThePoolAreTaken)
{
    const struct {
        uint32_t volt;
        uint32_t vlan;
        uint32_t fid;
    } cases[] = {{7, 4095, 9500}, {0, 1, 1025}};
    for (const auto& c : cases) {
        EXPECT_EQ(hw_driver_set_fid(0, 0, c.volt, c.vlan, 0, c.fid), 0) << c.volt << " " << c.vlan;
        uint32_t fid = 0;
        EXPECT_EQ(hw_driver_get_fid(0, 0, c.volt, c.vlan, 0, &fid), 0);
        EXPECT_EQ(fid, c.fid);
        EXPECT_EQ(switch_fid_tab_sync_flag_get(static_cast<uint16_t>(c.fid)), 1);
    }
}

TEST_F(FidSync, AnotherOwnerOfTheFidMovesToANewOneWithItsPorts)
{
    two_vlans();
    EXPECT_EQ(hw_driver_set_fid(0, 0, 1, 10, 0, kFirstFid), 0);

    // VLAN 20 has to leave kFirstFid while VLAN 10 still holds kFirstFid + 1, so the next free one
    // is kFirstFid + 2. VLAN 10 moves afterwards, which leaves kFirstFid + 1 without an owner.
    const uint16_t renumbered = kFirstFid + 2;
    EXPECT_EQ(fid_of(2, 20), renumbered);
    EXPECT_EQ(fid_of(1, 10), kFirstFid);
    // Slot port 2 gives 0x8030 + 2 and 0x8039 + 2 for vOLT 2, and the uplink gives 0x8000. In the
    // line below, slot port 1 gives 0x30 + 1 and 0x39 + 1 for vOLT 1.
    EXPECT_EQ(flood_of(renumbered), (std::set<uint32_t>{0x8032, 0x803B, 0x8000}));
    EXPECT_EQ(flood_of(kFirstFid), (std::set<uint32_t>{0x31, 0x3A}));
    EXPECT_EQ(flood_of(kFirstFid + 1), std::nullopt);
    EXPECT_EQ(volt_scl_entry(kUplink + 200, 20)->fid(), renumbered);
    EXPECT_EQ(volt_scl_entry(12, 20)->fid(), renumbered);
    EXPECT_EQ(volt_scl_entry(11, 10)->fid(), kFirstFid);
    EXPECT_EQ(switch_volt_is_port_in_vlan(2, 20, kUplink), 1);
    EXPECT_EQ(switch_volt_is_port_in_vlan(1, 10, kSlot1), 1);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid), 1);
    // Only the FID that was asked for counts as synchronised. The one picked for the displaced
    // VLAN has an owner but flag 0, and the one given up has no record at all.
    EXPECT_EQ(switch_fid_tab_sync_flag_get(renumbered), 0);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid + 1), SWITCH_E_NOT_FOUND);
    // Both VLANs change their FID, so two flushes are due. The sum leaves open how they are split
    // between the two old FIDs.
    EXPECT_EQ(flushes_of(kFirstFid) + flushes_of(kFirstFid + 1), 2);
    EXPECT_THAT(host::bridge_log, IsEmpty());
    // One own entry for each VLAN plus the uplink's lent one. A fourth would be an old entry left
    // behind by the move.
    EXPECT_EQ(chip::scl_entries.size(), 3U);
}

TEST_F(FidSync, AFidThatNoOwnerHoldsAndThePoolRefusesIsNotFound)
{
    for (const uint32_t fid : {1024U, 9501U}) {
        EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_set_fid(0, 0, 1, 10, 0, fid), SWITCH_E_NOT_FOUND); }),
                  "Error: switch_ctc_set_fid line,N\r\nfor volt 1 vlan 10, group id " + std::to_string(fid) +
                      " has been used but not for fid\n\r");
    }
    // The low 16 bits alone would be the valid kFirstFid, so this passes only if the range is
    // checked before the value is narrowed to uint16_t.
    EXPECT_EQ(switch_ctc_set_fid(0, 0, 1, 10, 0, 0x10000 + kFirstFid), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(fid_of(1, 10), SWITCH_E_NOT_FOUND);
}

TEST_F(FidSync, ArgumentsOutOfRangeChangeNothing)
{
    uint32_t fid = 0;
    const struct {
        uint32_t type;
        uint32_t volt;
        uint32_t vlan;
    } cases[] = {{2, 0, 10}, {0, 8, 10}, {0, 0, 0}, {0, 0, 4096}};
    const chip::Snapshot before = chip::snapshot();
    for (const auto& c : cases) {
        EXPECT_EQ(hw_driver_set_fid(0, c.type, c.volt, c.vlan, 0, 3000), SWITCH_E_PARAM);
        EXPECT_EQ(hw_driver_del_fid(0, c.type, c.volt, c.vlan, 0), SWITCH_E_PARAM);
        if (c.type == 0) {
            EXPECT_EQ(hw_driver_get_fid(0, c.type, c.volt, c.vlan, 0, &fid), SWITCH_E_PARAM);
        }
    }
    EXPECT_EQ(hw_driver_get_fid(0, 0, 0, 10, 0, nullptr), SWITCH_E_PARAM);
    // Type 1 names its owner by the VNI in the last argument, so vOLT 9 and VLAN 0 are not looked
    // at. Deleting a VNI that has no FID succeeds, whereas a VLAN without one gives
    // SWITCH_E_NOT_FOUND.
    EXPECT_EQ(hw_driver_del_fid(0, 1, 9, 0, 5), 0);
    EXPECT_EQ(switch_volt_modify_fid(0, 1, 10, 3000), SWITCH_E_EXISTS);
    EXPECT_EQ(switch_modify_fid(0, 2, 1, 10, 0, 3000), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(FidSync, AVniTakesTheForcedFidAndAnotherVniMakesWayForIt)
{
    constexpr uint32_t kVni = 70000;
    constexpr uint32_t kOtherVni = 70001;
    ASSERT_EQ(hw_driver_set_fid(0, 1, 0, 0, kVni, 3000), 0);
    uint16_t fid = 0;
    ASSERT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), 0);
    EXPECT_EQ(fid, 3000);
    EXPECT_EQ(chip::vni_fids.at(kVni), 3000);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(3000), 1);

    ASSERT_EQ(hw_driver_set_fid(0, 1, 0, 0, kOtherVni, 3001), 0);
    // kOtherVni holds 3001 and must give way. No VLAN has taken a FID in this test, so the pool's
    // first one, kFirstFid, is free for it, while 3000 is released by kVni.
    ASSERT_EQ(hw_driver_set_fid(0, 1, 0, 0, kVni, 3001), 0);
    ASSERT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), 0);
    EXPECT_EQ(fid, 3001);
    ASSERT_EQ(switch_vxlan_get_fid_by_vni(kOtherVni, &fid), 0);
    EXPECT_EQ(fid, kFirstFid) << "moved to a new FID";
    EXPECT_EQ(chip::vni_fids.at(kOtherVni), kFirstFid);
    EXPECT_TRUE(chip::flood_entries.contains(kFirstFid));
    EXPECT_FALSE(chip::flood_entries.contains(3000)) << "the VNI's old FID is gone";
    switch_volt_used_fid_entry* owner = nullptr;
    EXPECT_EQ(switch_volt_used_fid_tab_get(3000, &owner), SWITCH_E_NOT_FOUND);
}

TEST_F(FidSync, DeletingAFidTakesTheLentVlansEntriesWithIt)
{
    two_vlans();
    EXPECT_EQ(hw_driver_del_fid(0, 0, 2, 20, 0), 0);
    EXPECT_EQ(fid_of(2, 20), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(volt_scl_entry(kUplink + 200, 20), nullptr);
    EXPECT_EQ(flood_of(kFirstFid), std::nullopt);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(kUplink, 20, 2), 1); // the VLAN stays lent
    EXPECT_EQ(hw_driver_del_fid(0, 0, 2, 20, 0), SWITCH_E_NOT_FOUND);

    // The FID's next owner gets no traffic of the uplink, and the uplink leaves cleanly.
    ASSERT_EQ(hw_driver_set_fid(0, 0, 5, 50, 0, kFirstFid), 0);
    // The uplink's entry went with the deleted FID, so leaving the VLAN must cope with an entry
    // that is already missing and log nothing about it.
    EXPECT_EQ(switch_volt_port_vlan_del(kUplink, 20), 0);
    EXPECT_EQ(chip::scl_entries.size(), 2U); // vOLT 1's VLAN 10 and vOLT 5's VLAN 50
    EXPECT_THAT(host::bridge_log, IsEmpty());
}

TEST_F(FidSync, AFidWhoseEntryCannotBeRemovedIsKept)
{
    two_vlans();
    // The lent entry is removed first, so a failure here means that nothing has been taken away
    // yet. The chip's own code reaches the caller unchanged.
    chip::fail("ctc_scl_remove_entry", -31990); // the lent VLAN's entry
    EXPECT_EQ(hw_driver_del_fid(0, 0, 2, 20, 0), -31990);
    EXPECT_EQ(fid_of(2, 20), kFirstFid);
    ASSERT_NE(volt_scl_entry(12, 20), nullptr);
    EXPECT_EQ(flood_of(kFirstFid)->size(), 3U);

    // The last argument picks which call fails, here the second removal. The FID must keep its
    // owner and its three flood gports even though one removal has already gone through.
    chip::fail("ctc_scl_remove_entry", -31990, 2); // the lent VLAN's entry goes, the FID's own stays
    EXPECT_EQ(hw_driver_del_fid(0, 0, 2, 20, 0), -31990);
    EXPECT_EQ(fid_of(2, 20), kFirstFid);
    ASSERT_NE(volt_scl_entry(12, 20), nullptr);
    EXPECT_EQ(flood_of(kFirstFid)->size(), 3U);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid), 0);
}

TEST_F(FidSync, AFailedCreationGivesTheFidBack)
{
    // The failure hits one call only. The same request then succeeds, which shows that the first
    // try left no half-made FID behind.
    chip::fail("ctc_scl_add_entry");
    EXPECT_EQ(hw_driver_set_fid(0, 0, 1, 10, 0, 3000), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(3000), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(hw_driver_set_fid(0, 0, 1, 10, 0, 3000), 0);
    EXPECT_EQ(fid_of(1, 10), 3000);
}

TEST_F(FidSync, AFailedMoveLeavesTheVlanOnItsFid)
{
    two_vlans();
    const chip::Snapshot before = chip::snapshot();
    // Moving a VLAN replaces its SCL entry, so the move can fail while removing the old one or
    // while adding the new one. After either, FID 3000 must be free again and both the VLAN's own
    // ports and the lending uplink must still use kFirstFid.
    for (const char* call : {"ctc_scl_remove_entry", "ctc_scl_add_entry"}) {
        chip::fail(call);
        EXPECT_NE(hw_driver_set_fid(0, 0, 2, 20, 0, 3000), 0) << call;
        EXPECT_EQ(fid_of(2, 20), kFirstFid) << call;
        EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid), 0) << call;
        EXPECT_EQ(switch_fid_tab_sync_flag_get(3000), SWITCH_E_NOT_FOUND) << call;
        EXPECT_EQ(volt_scl_entry(kUplink + 200, 20)->fid(), kFirstFid) << call;
        EXPECT_EQ(flood_of(kFirstFid), (std::set<uint32_t>{0x8032, 0x803B, 0x8000})) << call;
    }
    // A failed move of the other owner gives its new FID back too.
    chip::fail("ctc_scl_add_entry");
    EXPECT_NE(hw_driver_set_fid(0, 0, 1, 10, 0, kFirstFid), 0);
    EXPECT_EQ(fid_of(2, 20), kFirstFid);
    EXPECT_EQ(fid_of(1, 10), kFirstFid + 1);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(kFirstFid + 2), SWITCH_E_NOT_FOUND);
    // Undoing a move may leave its mark in these four parts, so they are allowed to differ, though
    // they need not. Anything else in the snapshot must be as before, and the entry count below
    // rules out a lost or doubled entry.
    EXPECT_THAT(chip::changed_since(before),
                testing::IsSubsetOf({"flushes", "FID settings", "SCL entries", "SCL hash keys"}));
    EXPECT_EQ(chip::scl_entries.size(), 3U);
}

/// Whether (vOLT, VLAN) forwards in a FID whose entry, flood entry and owner record all name it.
void expect_whole(uint32_t volt, uint16_t vid, uint32_t class_id, size_t flood_gports, bool one_may_be_missing)
{
    // fid_of gives a negative status when the VLAN has no FID. It has to be checked before the
    // casts below, which would turn it into a plausible 16-bit number.
    const int fid = fid_of(volt, vid);
    ASSERT_GT(fid, 0);
    const chip::SclEntry* entry = volt_scl_entry(class_id, vid);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fid(), fid);
    ASSERT_TRUE(flood_of(static_cast<uint16_t>(fid)).has_value());
    const size_t flooded = flood_of(static_cast<uint16_t>(fid))->size();
    // With one gport allowed to be missing, 3 expected gports pass as 3 or 2, but never as 4 or 1.
    EXPECT_TRUE(flooded == flood_gports || (one_may_be_missing && flooded + 1 == flood_gports)) << flooded;
    uint32_t owner_volt = 0;
    uint32_t owner_vlan = 0;
    uint32_t vni = 0;
    uint32_t type = 0;
    ASSERT_EQ(switch_volt_used_fid_tab_volt_id_and_vlan_get(static_cast<uint16_t>(fid), &owner_volt, &owner_vlan, &vni,
                                                            &type),
              0);
    // Packs both values into one number, so a single failure shows them together: vOLT 2 and VLAN
    // 20 give 20020. VLAN ids stay below 10000, so two pairs can't collide.
    EXPECT_EQ(owner_volt * 10000 + owner_vlan, volt * 10000 + vid);
}

TEST_F(FidSync, ARenumberedVlanTakesItsPortsAlongOneAfterTheOther)
{
    two_vlans();
    constexpr int32_t kOtherUplink = 9; // a member of vOLT 2 after the lending uplink
    give_work_mode(kOtherUplink, 1);
    ASSERT_EQ(hw_driver_volt_obj_add(2, kOtherUplink), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kOtherUplink, 20), 0);

    // The lent VLAN's entry follows its FID without a word of its own, even when the chip refuses to install it
    // again (the second install: the first is the new FID's own entry).
    chip::fail("ctc_scl_install_entry", CTC_E_HW_FAIL, 2);
    chip::start_journal();
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_set_fid(0, 0, 1, 10, 0, kFirstFid), 0); }), "");
    // cancel_failures tells whether the planned failure was still waiting. False proves that the
    // second install was reached and did fail, so the silent success above is no accident.
    EXPECT_FALSE(chip::cancel_failures());
    std::vector<std::string> steps;
    for (const std::string& call : chip::journal()) {
        // Keeps only the calls that show the order of the move. Slot ports 1 and 2 have two
        // channels each and so add two gports, while an uplink adds one.
        if (call == "ctc_l2_add_port_to_default_entry" || call == "ctc_scl_update_action" ||
            call == "ctc_scl_install_entry") {
            steps.push_back(call);
        }
    }
    const std::string add = "ctc_l2_add_port_to_default_entry";
    const std::string install = "ctc_scl_install_entry";
    EXPECT_THAT(steps, ElementsAre(install, add, add,                     // VLAN 20's entry, slot port 2
                                   add, "ctc_scl_update_action", install, // uplink 8, a member that lends it
                                   add,                                   // uplink 9
                                   install, add, add));                   // VLAN 10's entry, slot port 1
    EXPECT_EQ(fid_of(2, 20), kFirstFid + 2);
    EXPECT_EQ(switch_volt_is_port_in_vlan(2, 20, kOtherUplink), 1);
}

TEST_F(FidSync, EveryFailureOfARenumberingLeavesBothVlansWhole)
{
    two_vlans();
    constexpr int kEnoughCalls = 1000;
    int nth = 1;
    bool share_lost = false;
    // Each round lets one later chip call fail, on the state the round before has left. The loop
    // ends with the first round that needs fewer than nth calls, as its failure never fires; the
    // upper bound stops a renumbering that never gets through.
    for (bool fired = true; fired && nth < kEnoughCalls; ++nth) {
        SCOPED_TRACE(nth);
        // vOLT 1's VLAN 10 takes the FID of vOLT 2's VLAN 20, which moves to a new one.
        const int wanted = fid_of(2, 20);
        chip::start_journal();
        chip::fail_any(nth);
        const int status = switch_ctc_set_fid(0, 0, 1, 10, 0, static_cast<uint32_t>(wanted));
        fired = !chip::cancel_failures();
        const std::vector<std::string> calls = chip::journal();
        // A gport that cannot join a flood entry is reported and passed over, as when a port joins a VLAN.
        const bool gport_lost = fired && calls.at(nth - 1) == "ctc_l2_add_port_to_default_entry";
        expect_whole(2, 20, 12, 3, gport_lost);
        expect_whole(1, 10, 11, 2, gport_lost);
        // The lent VLAN's entry never steers into another FID; it is only lost when it cannot be moved or put
        // back.
        const chip::SclEntry* share = volt_scl_entry(kUplink + 200, 20);
        // Stays set once it is set, since an entry lost in one round may still be absent in the
        // rounds after it.
        share_lost =
            share_lost ||
            (fired && (calls.at(nth - 1) == "ctc_scl_update_action" || calls.at(nth - 1) == "ctc_scl_install_entry"));
        if (share != nullptr) {
            EXPECT_EQ(share->fid(), fid_of(2, 20));
        } else {
            EXPECT_TRUE(share_lost) << calls.at(nth - 1);
        }
        int owners = 0;
        for ([[maybe_unused]] const switch_volt_used_fid_entry& owner : switch_volt_used_fids()) {
            ++owners;
        }
        EXPECT_EQ(owners, 2); // no FID stays taken for a failed step
        // The status must match the outcome both ways: success only if VLAN 10 holds the wanted
        // FID, failure only if it does not.
        EXPECT_EQ(fid_of(1, 10) == wanted, status == 0);
        if (status == 0) {
            EXPECT_EQ(switch_fid_tab_sync_flag_get(static_cast<uint16_t>(wanted)), 1);
        }
    }
    EXPECT_GT(nth, 20); // the renumbering made that many chip calls
    EXPECT_LT(nth, kEnoughCalls);
}

} // namespace
