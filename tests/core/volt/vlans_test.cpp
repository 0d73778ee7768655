/*
 * Checks how logical ports join and leave VLANs, and the default VLAN, priority, filter and flood
 * settings made through the same driver layer. Membership has two sides: the vOLT model, with a
 * port's untagged VLAN and tag flags, and the chip's VLAN member and tag sets, which member() and
 * tagged() read. An uplink of this card changes both, while a slot port or a port of the other
 * main card changes the model and leaves the chip's VLANs alone. VLAN 4088 holds a port that is
 * untagged nowhere else, so joins and leaves move the port in and out of it.
 */
#include "base/debug.h"
#include "base/gport.h"
#include "chip/l2.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "chip/vlan.h"
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/volt/membership.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <ctc/l2.h>
#include <oltswitch/card.h>
#include <oltswitch/debug.h>
#include <oltswitch/status.h>
#include <oltswitch/vlan.h>
#include <oltswitch/volt.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using Vlans = FdbCard;

// The lock is held while the pointer into the VLAN table is in use. A VLAN that does not exist
// counts as having no members, so a caller need not create it first.
bool member(uint16_t vid, uint32_t gport)
{
    const chip::Lock lock;
    const chip::Vlan* vlan = chip::vlans.find(vid);
    return vlan != nullptr && chip::has_port(vlan->members, lport_of(gport));
}

// Expects the VLAN to exist, unlike member(). A port that has left can still read as tagged, so
// the result tells nothing about membership.
bool tagged(uint16_t vid, uint32_t gport)
{
    const chip::Lock lock;
    return chip::has_port(chip::vlans.at(vid).tagged, lport_of(gport));
}

constexpr uint16_t kVid = 300;

TEST_F(Vlans, AnUplinkUntaggedInAVlanLeavesVlan4088UntilItLeavesThatVlan)
{
    // The last argument is the tag flag, 0 for untagged. A port has one untagged VLAN at a time,
    // so taking 300 moves it out of 4088 on the chip and in the model.
    ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, kVid, 0), 0);
    EXPECT_TRUE(member(kVid, uplink_gport));
    EXPECT_FALSE(tagged(kVid, uplink_gport));
    EXPECT_FALSE(member(VLAN_4088, uplink_gport));
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kUplink), kVid);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kUplink, kVid), 0);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, VLAN_4088, kUplink), SWITCH_E_NOT_FOUND);
    // Starts at a value that is no tag flag, so a call that returned 0 without writing its result
    // would be noticed.
    uint32_t tag = 9;
    EXPECT_EQ(hw_driver_get_vlan_port_flag(0, kVid, kUplink, &tag), 0);
    EXPECT_EQ(tag, 0U);

    ASSERT_EQ(hw_driver_delete_port_vlan(0, kUplink, 0, kVid), 0);
    EXPECT_FALSE(member(kVid, uplink_gport));
    EXPECT_TRUE(member(VLAN_4088, uplink_gport));
    EXPECT_FALSE(tagged(VLAN_4088, uplink_gport));
    // An untagged VLAN of 0 in the port table stands for VLAN 4088, where the port is back as an
    // untagged member.
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kUplink), 0U);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, VLAN_4088, kUplink), 1);
    EXPECT_EQ(hw_driver_get_vlan_port_flag(0, kVid, kUplink, &tag), SWITCH_E_INTERNAL);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Vlans, JoiningTheUntaggedVlanAgainTaggedReturnsThePortToVlan4088)
{
    ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, kVid, 0), 0);
    // The second join needs no leave before it: it overwrites the tag flag, clears the untagged
    // VLAN and so brings the port back into VLAN 4088.
    ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, kVid, 1), 0);
    EXPECT_TRUE(tagged(kVid, uplink_gport));
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kUplink), 0U);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kUplink, kVid), 1);
    EXPECT_TRUE(member(VLAN_4088, uplink_gport));
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, VLAN_4088, kUplink), 1);
}

TEST_F(Vlans, APortOfTheOtherMainCardIsRecordedInTheVoltModelAlone)
{
    constexpr int32_t kRemote = 12; // the other main card's first uplink
    ASSERT_EQ(switch_log_port_is_remote(kRemote), 1);
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_port_vlan(0, kRemote, 0, kVid, 0), 0);
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kRemote), kVid);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kRemote, kVid), 0);
    EXPECT_NE(switch_volt_is_port_in_vlan(0, VLAN_4088, kRemote), 1);

    // Joined again tagged, it is untagged in VLAN 4088 again, as a local port would be.
    ASSERT_EQ(hw_driver_add_port_vlan(0, kRemote, 0, kVid, 1), 0);
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kRemote), 0U);
    EXPECT_EQ(switch_volt_port_vlan_tag_flag_get(kRemote, kVid), 1);
    EXPECT_EQ(switch_volt_is_port_in_vlan(0, VLAN_4088, kRemote), 1);
    // Other tables are allowed to change here, so the check goes by name instead of expecting an
    // empty list.
    for (const std::string& table : chip::changed_since(before)) {
        EXPECT_EQ(table.find("VLAN"), std::string::npos) << table; // no chip VLAN was touched
    }
}

TEST_F(Vlans, ASlotPortJoinsThroughTheVoltModelAlone)
{
    PortGports gports;
    ASSERT_EQ(switch_port_gports(kSlot, &gports), 0);
    ASSERT_EQ(hw_driver_add_port_vlan(0, kSlot, 2, kVid, 0), 0);
    // The slot port's VLAN shows up as a FID of its vOLT; the chip's own VLAN 300 does not get the
    // port as a member, and neither does VLAN 4088.
    EXPECT_FALSE(member(kVid, gports.front()));
    EXPECT_FALSE(member(VLAN_4088, gports.front()));
    EXPECT_GT(fid_of(kSlotVolt, kVid), 0);
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kSlot), kVid);
}

TEST_F(Vlans, AVlanThatNoVoltCouldTakeFailsTheJoin)
{
    // Puts the slot port in a second vOLT, so the one armed failure spoils the first FID and
    // spares the next. One failed vOLT fails the whole join, yet vOLT 0 keeps the FID it got, and
    // the port's untagged VLAN is not moved.
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot), 0);
    chip::fail("ctc_scl_add_entry"); // the FID of (vOLT 2, VLAN 300) cannot be made; vOLT 0 joins after it
    EXPECT_EQ(hw_driver_add_port_vlan(0, kSlot, 2, kVid, 0), SWITCH_E_INTERNAL);
    EXPECT_EQ(fid_of(kSlotVolt, kVid), SWITCH_E_NOT_FOUND);
    EXPECT_GT(fid_of(0, kVid), 0);
    EXPECT_EQ(switch_log_port_tab_untagged_vid_get(kSlot), 0U); // still untagged in VLAN 4088
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Vlans, OutOfRangeAndUnpreparedPortsChangeNothing)
{
    // Outcomes differ by cause: port 42 is passed over in silence with 0, ports 41 and 9 lack a
    // work mode and print an error but still return 0, and ports or VLANs outside their range are
    // refused with SWITCH_E_PARAM. A caller cannot tell the first two from success by the status.
    const struct {
        const char* call;
        std::function<int()> run;
        int status;
        const char* text; // empty: prints nothing at warning level
    } cases[] = {
        {"add 42", [] { return hw_driver_add_port_vlan(0, 42, 0, kVid, 0); }, 0, ""},
        {"add 41", [] { return hw_driver_add_port_vlan(0, 41, 0, kVid, 0); }, 0,
         "Error: port(41) work mode isn't set.\r\n"},
        {"add 9", [] { return hw_driver_add_port_vlan(0, 9, 0, kVid, 0); }, 0,
         "Error: port(9) work mode isn't set.\r\n"},
        {"add 0", [] { return hw_driver_add_port_vlan(0, 0, 0, kVid, 0); }, SWITCH_E_PARAM, "port(0)<1(1)\r\n"},
        {"add 4096", [] { return hw_driver_add_port_vlan(0, kUplink, 0, 4096, 0); }, SWITCH_E_PARAM,
         "vid(4096)>4095(4095)\r\n"},
        {"add type 3", [] { return hw_driver_add_port_vlan(0, kUplink, 3, kVid, 0); }, SWITCH_E_UNAVAIL,
         "Feature unavailable"},
        {"delete 0", [] { return hw_driver_delete_port_vlan(0, 0, 0, kVid); }, SWITCH_E_PARAM, "port(0)<1(1)\r\n"},
        {"delete 4096", [] { return hw_driver_delete_port_vlan(0, kUplink, 0, 4096); }, SWITCH_E_PARAM,
         "vid(4096)>4095(4095)\r\n"},
        {"pvid 42", [] { return hw_driver_set_port_pvlan(0, 42, 0, kVid); }, 0, ""},
        {"pvid port 0", [] { return hw_driver_set_port_pvlan(0, 0, 0, kVid); }, SWITCH_E_PARAM, "port(0)<1(1)\r\n"},
        {"pvid 0", [] { return hw_driver_set_port_pvlan(0, kUplink, 0, 0); }, SWITCH_E_PARAM, "pvid(0)<1(1)\r\n"},
        {"pvid 4096", [] { return hw_driver_set_port_pvlan(0, kUplink, 0, 4096); }, SWITCH_E_PARAM,
         "pvid(4096)>4095(4095)\r\n"},
    };
    g_switch_debug_flags |= debug_mask(Report::warning) | debug_mask(Report::error);
    const chip::Snapshot before = chip::snapshot();
    for (const auto& c : cases) {
        const std::string text = console_of([&] { EXPECT_EQ(c.run(), c.status) << c.call; });
        // HasSubstr with an empty string matches any output, so silence needs an exact comparison.
        if (*c.text == '\0') {
            EXPECT_EQ(text, "") << c.call;
        } else {
            EXPECT_THAT(text, HasSubstr(c.text)) << c.call;
        }
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(fid_of(0, kVid), SWITCH_E_NOT_FOUND);
}

TEST_F(Vlans, TheLastVlanAndTheFirstAndLastDefaultVlanAreTaken)
{
    constexpr uint16_t kLastVid = 4095;
    ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, kLastVid, 1), 0);
    EXPECT_TRUE(member(kLastVid, uplink_gport));
    EXPECT_TRUE(tagged(kLastVid, uplink_gport));
    ASSERT_EQ(hw_driver_delete_port_vlan(0, kUplink, 0, kLastVid), 0);
    EXPECT_FALSE(member(kLastVid, uplink_gport));
    // The braces need one element type, hence uint16_t{1} beside kLastVid; 1 and 4095 are the ends
    // of the range, with 0 and 4096 refused in the cases above.
    for (const uint16_t pvid : {uint16_t{1}, kLastVid}) {
        ASSERT_EQ(hw_driver_set_port_pvlan(0, kUplink, 0, pvid), 0);
        EXPECT_EQ(chip::ports.at(uplink_gport).default_vlan, pvid);
    }
}

TEST_F(Vlans, AnUplinkOfSeveralGportsJoinsAndLeavesOnItsFirstAndLastGport)
{
    const int32_t kWide = SWITCH_LOG_PORT_UPLINK_B_1; // four chip ports on a five-port card
    ASSERT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_DW5N), 0);
    give_work_mode(kWide, 4);
    ASSERT_EQ(hw_driver_volt_obj_add(0, kWide), 0);
    PortGports gports;
    ASSERT_EQ(switch_port_gports(kWide, &gports), 0);
    ASSERT_EQ(gports.size(), 4U);
    // A loop that starts late or stops early misses one of the two ends, so the middle gports are
    // not checked.
    const std::array<uint32_t, 2> ends{gports.front(), gports[gports.size() - 1]};

    ASSERT_EQ(hw_driver_add_port_vlan(0, kWide, 0, kVid, 1), 0);
    for (const uint32_t gport : ends) {
        EXPECT_TRUE(member(kVid, gport)) << gport;
        EXPECT_TRUE(tagged(kVid, gport)) << gport;
    }
    ASSERT_EQ(hw_driver_delete_port_vlan(0, kWide, 0, kVid), 0);
    for (const uint32_t gport : ends) {
        EXPECT_FALSE(member(kVid, gport)) << gport;
        EXPECT_TRUE(tagged(kVid, gport)) << gport << ": a port that leaves is set back to tagged";
    }

    ASSERT_EQ(hw_driver_add_port_vlan(0, kWide, 0, kVid, 0), 0);
    for (const uint32_t gport : ends) {
        EXPECT_TRUE(member(kVid, gport)) << gport;
        EXPECT_FALSE(tagged(kVid, gport)) << gport;
        EXPECT_FALSE(member(VLAN_4088, gport)) << gport;
    }
    ASSERT_EQ(hw_driver_delete_port_vlan(0, kWide, 0, kVid), 0);
    for (const uint32_t gport : ends) {
        EXPECT_FALSE(member(kVid, gport)) << gport;
        EXPECT_TRUE(member(VLAN_4088, gport)) << gport;
    }
}

TEST_F(Vlans, EveryVlanExistsAndCreatingOrDestroyingTwiceIsNoFailure)
{
    EXPECT_EQ(hw_driver_is_vlan_exist(0, 1), 1);
    EXPECT_EQ(hw_driver_is_vlan_exist(0, 4095), 1);
    // VLAN 4095 is there already, so this create meets an existing VLAN and the second destroy
    // below a missing one; both count as done.
    EXPECT_EQ(hw_driver_create_vlan(0, 4095), 0);
    EXPECT_EQ(hw_driver_destroy_vlan(0, 4095), 0);
    EXPECT_EQ(hw_driver_destroy_vlan(0, 4095), 0);
    EXPECT_EQ(hw_driver_is_vlan_exist(0, 4095), 0);
    // With the VLAN gone, a lookup that fails for another reason must not read as 0, which means
    // absent; it comes back as an error.
    chip::fail("ctc_vlan_get_fid");
    EXPECT_EQ(hw_driver_is_vlan_exist(0, 4095), SWITCH_E_INTERNAL);
    chip::fail("ctc_vlan_create_vlan");
    // The VLAN was destroyed above, so this create does reach the chip, and the chip's own code is
    // returned.
    EXPECT_EQ(hw_driver_create_vlan(0, 4095), CTC_E_HW_FAIL);
}

TEST_F(Vlans, FloodModeNeedsAVoltVlanWithAFidBelow4085)
{
    constexpr uint32_t kLastFloodVlan = 4084;
    // VLANs 1 and 4084 need a FID in vOLT 0 before the mode can be set; VLAN 101 is left without
    // one for the refusal.
    ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, 1, 1), 0);
    ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, kLastFloodVlan, 1), 0);
    // The VLAN meets two limits in turn: 4096 fails the range test of 1 to 4095, while 4085 and
    // 4095 pass it and are refused by the limit of 4084. vOLT 7 is in range but has no FID for
    // VLAN 100, hence SWITCH_E_INTERNAL, where vOLT 8 is out of range and gets SWITCH_E_PARAM.
    const struct {
        uint32_t unit;
        uint32_t volt;
        uint32_t vid;
        uint32_t mode;
        int status;
        const char* text; // of a refusal
    } cases[] = {
        {0, 0, 1, 2, 0, ""},
        {1, 0, kLastFloodVlan, 2, 0, ""},
        {2, 0, kVlan, 2, SWITCH_E_PARAM, "unit(2)>1(1)\r\n"},
        {0, 0, 0, 2, SWITCH_E_PARAM, "vid(0)<1(1)\r\n"},
        {0, 0, 4095, 2, SWITCH_E_PARAM, "Error: switch_ctc_set_vlan_mcast_floodmode() vid=4095\r\n"},
        {0, 0, 4096, 2, SWITCH_E_PARAM, "vid(4096)>4095(4095)\r\n"},
        {0, 0, kLastFloodVlan + 1, 2, SWITCH_E_PARAM, "Error: switch_ctc_set_vlan_mcast_floodmode() vid=4085\r\n"},
        {0, 0, kVlan, 3, SWITCH_E_PARAM, "mode(3)>2(2)\r\n"},
        {0, 7, kVlan, 2, SWITCH_E_INTERNAL, "Error: switch_volt_tab_fid_get rv=-7 volt_id=7,vid=100\r\n"},
        {0, 8, kVlan, 2, SWITCH_E_PARAM, "Error: switch_ctc_set_vlan_mcast_floodmode() volt_id=8\r\n"},
        {0, 0, 101, 2, SWITCH_E_INTERNAL, "Error: switch_volt_tab_fid_get rv=-7 volt_id=0,vid=101\r\n"},
    };
    g_switch_debug_flags |= debug_mask(Report::error);
    for (const auto& c : cases) {
        const chip::Snapshot before = chip::snapshot();
        std::string text = console_of(
            [&] { EXPECT_EQ(hw_driver_set_vlan_mcast_floodmode(c.unit, c.volt, c.vid, c.mode), c.status) << c.vid; });
        if (c.status == 0) {
            const auto drop_fid = static_cast<uint16_t>(fid_of(c.volt, c.vid));
            EXPECT_EQ(chip::fid_settings.at(drop_fid).properties.at(CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST), 1U) << c.vid;
        } else {
            EXPECT_THAT(text, HasSubstr(c.text)) << c.vid;
            EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.vid;
        }
    }
    // Mode 2 is set again before each of 0 and 1, so the property is known to be 1 and the
    // clearing is seen for both.
    for (const uint32_t flood : {0U, 1U}) {
        ASSERT_EQ(hw_driver_set_vlan_mcast_floodmode(0, 0, kVlan, 2), 0);
        ASSERT_EQ(hw_driver_set_vlan_mcast_floodmode(0, 0, kVlan, flood), 0);
        EXPECT_EQ(chip::fid_settings.at(fid).properties.at(CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST), 0U) << flood;
    }
}

TEST_F(Vlans, PortAttributesReachEveryChipPort)
{
    ASSERT_EQ(hw_driver_set_port_pvlan(0, kUplink, 0, 77), 0);
    EXPECT_EQ(chip::ports.at(uplink_gport).default_vlan, 77);
    EXPECT_EQ(hw_driver_set_port_pvlan(0, kUplink, 0, 0), SWITCH_E_PARAM);
    chip::fail("ctc_port_set_default_vlan");
    EXPECT_EQ(hw_driver_set_port_pvlan(0, kUplink, 0, 78), CTC_E_HW_FAIL); // no longer reported as done

    ASSERT_EQ(hw_driver_set_port_priority(0, kUplink, 9, 5), 0);
    EXPECT_EQ(chip::ports.at(uplink_gport).properties.at(CTC_PORT_PROP_DEFAULT_PCP), 5U);
    EXPECT_EQ(chip::ports.at(uplink_gport).properties.at(CTC_PORT_PROP_QOS_POLICY), CTC_QOS_TRUST_STAG_COS);

    ASSERT_EQ(hw_driver_set_port_vlan_filter_en(0, kUplink, 0, 1, 0), 0); // egress off
    ASSERT_EQ(hw_driver_set_port_vlan_filter_en(0, kUplink, 0, 3, 0), 0); // read as ingress
    EXPECT_FALSE(chip::macs.at(uplink_gport).filter_in);
    EXPECT_FALSE(chip::macs.at(uplink_gport).filter_out);
    // Direction 3 acts on ingress alone, also when enabling: egress stays off. Direction 2 is the
    // one that covers both, as the slot port test shows.
    ASSERT_EQ(hw_driver_set_port_vlan_filter_en(0, kUplink, 0, 3, 1), 0);
    EXPECT_TRUE(chip::macs.at(uplink_gport).filter_in);
    EXPECT_FALSE(chip::macs.at(uplink_gport).filter_out);
}

uint32_t default_vlan_off(uint32_t gport)
{
    const chip::Port port = chip::ports.value_or(gport);
    const auto found = port.properties.find(CTC_PORT_PROP_ADD_DEFAULT_VLAN_DIS);
    return found != port.properties.end() ? found->second : 0;
}

std::vector<uint32_t> volt_gports(uint32_t volt, int32_t port)
{
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    EXPECT_EQ(switch_volt_port_logical_to_gport(volt, port, gports.data(), &count), 0);
    return {gports.begin(), gports.begin() + count};
}

TEST_F(Vlans, ASlotPortsSettingsReachItsFirstAndLastGportAndVlanZeroItsFirstAndLastVolt)
{
    PortGports gports;
    ASSERT_EQ(switch_port_gports(kSlot, &gports), 0);
    ASSERT_EQ(gports.size(), 2U);
    ASSERT_EQ(hw_driver_set_port_pvlan(0, kSlot, 0, 77), 0);
    ASSERT_EQ(hw_driver_set_port_priority(0, kSlot, 0, 5), 0);
    ASSERT_EQ(hw_driver_set_port_vlan_filter_en(0, kSlot, 0, 2, 1), 0);
    for (const Gport gport : {gports.front(), gports[gports.size() - 1]}) {
        EXPECT_EQ(chip::ports.at(gport).default_vlan, 77) << gport;
        EXPECT_EQ(chip::ports.at(gport).properties.at(CTC_PORT_PROP_DEFAULT_PCP), 5U) << gport;
        EXPECT_TRUE(chip::macs.at(gport).filter_in) << gport;
        EXPECT_TRUE(chip::macs.at(gport).filter_out) << gport;
    }

    const std::vector<uint32_t> first = volt_gports(0, kSlot);
    const std::vector<uint32_t> last = volt_gports(SWITCH_VOLT_CNT - 1, kSlot);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(last.empty());
    // VLAN 0 is no ordinary join: it sets the property that disables adding the default VLAN on
    // the port's internal gports, from the first vOLT to the last, and deleting VLAN 0 clears it.
    // The two ends of each list stand for the rest.
    ASSERT_EQ(hw_driver_add_port_vlan(0, kSlot, 0, 0, 0), 0);
    for (const uint32_t gport : {first.front(), first.back(), last.front(), last.back()}) {
        EXPECT_EQ(default_vlan_off(gport), 1U) << gport;
    }
    ASSERT_EQ(hw_driver_delete_port_vlan(0, kSlot, 0, 0), 0);
    for (const uint32_t gport : {first.front(), first.back(), last.front(), last.back()}) {
        EXPECT_EQ(default_vlan_off(gport), 0U) << gport;
    }
}

} // namespace
