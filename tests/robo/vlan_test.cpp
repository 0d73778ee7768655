/*
 * Checks VLAN membership, default tags and the 802.1Q switch of the auxiliary switch against the
 * model chip. Tests plant entries or registers straight in the model, call the driver, and compare
 * the model's state afterwards. Membership changes are made by reading an entry, altering one map
 * and writing it back, so several tests watch that the other map, the other ports and the other
 * VLANs survive, also when an access fails halfway.
 */
#include "robo/switch_fixture.h"

#include <oltswitch/debug.h>
#include <oltswitch/robo.h>

namespace {

using Vlan = RoboSwitch;

// Logical ports 1, 2 and 9 are physical ports 15, 14 and 0.
constexpr int32_t kPort1 = 1;
constexpr int32_t kPort2 = 2;
constexpr int32_t kPort9 = 9;

TEST_F(Vlan, AddingAPortTaggedAndThenUntaggedMakesItAMemberOfBothMaps)
{
    EXPECT_EQ(switch_add_port_vlan(0, kPort1, 100, 1), 0);
    // A last argument of 0 chooses the untagged map; the port stays in the tagged map that the
    // first call put it in.
    EXPECT_EQ(switch_add_port_vlan(0, kPort1, 100, 0), 0);
    EXPECT_EQ(switch_add_port_vlan(0, kPort9, 100, 1), 0);
    EXPECT_EQ(chip.vlans[100], (spi::VlanEntry{on_port(15) | on_port(0), on_port(15)}));

    uint32_t tagged = 0;
    uint32_t untagged = 0;
    EXPECT_EQ(switch_get_vlan_port(0, 100, &tagged, &untagged), 0);
    // The getter gives the maps shifted down to bit 0: physical port 15 is bit 39 in the chip's
    // entry and bit 15 here.
    EXPECT_EQ(tagged, 1U << 15 | 1U << 0);
    EXPECT_EQ(untagged, 1U << 15);
}

TEST_F(Vlan, DeletingTakesThePortOutOfTheChosenMapOnly)
{
    chip.vlans[100] = {on_port(15) | on_port(0), on_port(15)};
    EXPECT_EQ(switch_delete_port_vlan(0, kPort1, 100, 1), 0);
    EXPECT_EQ(chip.vlans[100], (spi::VlanEntry{on_port(0), on_port(15)}));

    EXPECT_EQ(switch_delete_port_vlan(0, kPort2, 100, 0), 0); // not a member
    EXPECT_EQ(switch_delete_port_vlan(0, kPort9, 100, 2), 0); // neither map
    EXPECT_EQ(chip.vlans[100], (spi::VlanEntry{on_port(0), on_port(15)}));
}

TEST_F(Vlan, TracesTheEntryAndTheMapsAtParameterLevel)
{
    chip.vlans[0x123] = {on_port(0), 0};
    g_switch_debug_flags = 1U << SWITCH_DEBUG_PARAM;
    const std::string text = console_of([] { EXPECT_EQ(switch_add_port_vlan(0, kPort1, 0x123, 1), 0); });
    EXPECT_THAT(text, HasSubstr("Params: switch_add_port_vlan line,N\r\nconfig vlan 0x0123 \r\n"));
    EXPECT_THAT(text, HasSubstr("config vlan get tag pbmp 0x0000000001000000 \r\n"));
    // Bit 24 is physical port 0, which was there before, and bit 39 (24 + 15) is the port just
    // added.
    EXPECT_THAT(text, HasSubstr("config vlan set tag pbmp 0x0000008001000000 \r\n"));
    EXPECT_THAT(text, HasSubstr("config vlan set untag pbmp 0x0000000000000000 \r\n"));
    EXPECT_THAT(text, HasSubstr("config vlan success \r"));
}

TEST_F(Vlan, SettingAWholeMapChangesOnlyThatMapOfItsOwnVlan)
{
    chip.vlans[200] = {on_port(3), on_port(4)};
    chip.vlans[300] = {on_port(5), on_port(6)};
    uint32_t tagged = 0;
    uint32_t untagged = 0;
    ASSERT_EQ(switch_get_vlan_port(0, 300, &tagged, &untagged), 0); // the window holds VLAN 300

    // With VLAN 300 still in the window, a call that took the untouched map from there without
    // reading VLAN 200 would bring in port 5 or 6. The new map replaces the old one: 0x5 gives
    // ports 0 and 2, and port 3 is gone.
    EXPECT_EQ(switch_set_vlan_pbm(0, 0x5, 200, 1), 0);
    EXPECT_EQ(chip.vlans[200], (spi::VlanEntry{on_port(0) | on_port(2), on_port(4)}));
    EXPECT_EQ(switch_set_vlan_pbm(0, 1U << 25, 200, 0), 0);
    EXPECT_EQ(chip.vlans[200], (spi::VlanEntry{on_port(0) | on_port(2), on_port(25)}));
    EXPECT_EQ(chip.vlans[300], (spi::VlanEntry{on_port(5), on_port(6)}));
}

TEST_F(Vlan, AnAccessThatFailsNeverWipesTheOtherMembers)
{
    const spi::VlanEntry members{on_port(3) | on_port(4), on_port(5)};
    const spi::VlanEntry joined{members.tagged | on_port(15), members.untagged};
    g_switch_debug_flags = 0;
    testing::internal::CaptureStderr();
    // Fails the first, second and up to the fortieth call of each kind in turn. A status of 0 must
    // mean that the port joined. After an error both the old and the joined entry are right, since
    // the failure may come after the chip took the write, but a lost member is not.
    for (const char* call : {"read", "write", "ioctl"}) {
        for (int nth = 1; nth <= 40; ++nth) {
            chip.vlans[100] = members;
            spi::fail(call, nth);
            const int status = switch_add_port_vlan(0, kPort1, 100, 1);
            // A failure planned beyond the last call made is still pending here and would
            // otherwise hit a later step.
            spi::cancel_failures();
            if (status == 0) {
                EXPECT_EQ(chip.vlans[100], joined) << call << " " << nth;
            } else {
                EXPECT_TRUE(chip.vlans[100] == members || chip.vlans[100] == joined) << call << " " << nth;
            }
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(Vlan, AnEntryReadThatNeverFinishesEndsTheOperationBeforeAnyChange)
{
    chip.stuck_pages = {0x05};
    chip.vlans[100] = {on_port(3), 0};
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_add_port_vlan(0, kPort1, 100, 1), -1); }),
              "Error: switch_add_port_vlan line,N\r\nswitch_add_port_vlan time out, last reg value is 0x83 \r\n");
    uint32_t tagged = 0;
    uint32_t untagged = 0;
    EXPECT_EQ(switch_get_vlan_port(0, 100, &tagged, &untagged), -1);
    EXPECT_EQ(switch_set_vlan_pbm(0, 0x1, 100, 1), -1);
    // Apart from writes at offset 0x30, the chip may have seen just the byte 0x83, the value that
    // the time-out message reports, so no operation went on to store an entry.
    for (const spi::RegisterWrite& write : chip.writes) {
        EXPECT_TRUE(write.offset == 0x30 || write.bytes == std::vector<uint8_t>{0x83}) << write;
    }
}

TEST_F(Vlan, TheDefaultTagTakesTheVlanAndThePriorityAndDropsBitTwelve)
{
    const uint8_t tag_of_port1 = 0x40 + 2 * 15;
    // The tag register of physical port 15 is at 0x40 + 30 = 0x5E. VLAN 4095 turns 0xF000 into
    // 0xEFFF: the top three bits keep priority 7 and bit 12 is cleared. Priority 3 then gives 3 <<
    // 13 = 0x6000, hence 0x6FFF.
    chip.set(0x34, tag_of_port1, 0xF000, 2); // priority 7 and bit 12
    EXPECT_EQ(switch_set_port_pvlan(0, kPort1, 4095), 0);
    EXPECT_EQ(chip.get(0x34, tag_of_port1, 2), 0xEFFFU);
    EXPECT_EQ(switch_set_port_priority(0, kPort1, 3), 0);
    EXPECT_EQ(chip.get(0x34, tag_of_port1, 2), 0x6FFFU);
    EXPECT_EQ(switch_set_port_pvlan(0, kPort1, 0x10002), 0); // only the low 16 bits count
    EXPECT_EQ(chip.get(0x34, tag_of_port1, 2), 0x6002U);

    uint32_t pvid = 0;
    uint32_t priority = 0;
    EXPECT_EQ(switch_get_port_pvlan_priority(0, kPort1, &pvid, &priority), 0);
    EXPECT_EQ(pvid, 2U);
    EXPECT_EQ(priority, 3U);
}

TEST_F(Vlan, TheFirstAndLastPortsTakeMembershipAndTagsAndThePortsBeyondAreRefused)
{
    // Logical 0 and 25, the first and the last with a physical port, are physical 24 and 25; 26 has none.
    for (const auto& [port, phy] : {std::pair{0, 24}, std::pair{25, 25}}) {
        chip.vlans[100] = {};
        ASSERT_EQ(switch_add_port_vlan(0, port, 100, 1), 0) << port;
        ASSERT_EQ(switch_add_port_vlan(0, port, 100, 0), 0) << port;
        EXPECT_EQ(chip.vlans[100], (spi::VlanEntry{on_port(phy), on_port(phy)})) << port;
        ASSERT_EQ(switch_delete_port_vlan(0, port, 100, 0), 0) << port;
        EXPECT_EQ(chip.vlans[100], (spi::VlanEntry{on_port(phy), 0})) << port;

        const auto tag_of_port = static_cast<uint8_t>(0x40 + 2 * phy);
        chip.set(0x34, tag_of_port, 0, 2);
        ASSERT_EQ(switch_set_port_pvlan(0, port, 4094), 0) << port;
        ASSERT_EQ(switch_set_port_priority(0, port, 6), 0) << port;
        // Priority 6 is 0xC000 and VLAN 4094 is 0xFFE.
        EXPECT_EQ(chip.get(0x34, tag_of_port, 2), 0xCFFEU) << port;
        uint32_t pvid = 0;
        uint32_t priority = 0;
        ASSERT_EQ(switch_get_port_pvlan_priority(0, port, &pvid, &priority), 0) << port;
        // Checks both values in one comparison: 4094 * 10 + 6.
        EXPECT_EQ(pvid * 10 + priority, 40946U) << port;
    }

    // Forgets the writes of the accepted ports, so that the final check covers the refused calls
    // alone.
    chip.writes.clear();
    g_switch_debug_flags = 0;
    for (const int32_t port : {26, 28, -1}) {
        uint32_t pvid = 0;
        uint32_t priority = 0;
        EXPECT_EQ(switch_add_port_vlan(0, port, 100, 1), -1) << port;
        EXPECT_EQ(switch_delete_port_vlan(0, port, 100, 1), -1) << port;
        EXPECT_EQ(switch_set_port_pvlan(0, port, 5), -1) << port;
        EXPECT_EQ(switch_set_port_priority(0, port, 5), -1) << port;
        EXPECT_EQ(switch_get_port_pvlan_priority(0, port, &pvid, &priority), -1) << port;
    }
    EXPECT_THAT(chip.writes, IsEmpty());
}

TEST_F(Vlan, EnablingSetsTheModeBitAndTurns8021qOnOrOff)
{
    chip.set(0x00, 0x00, 0x10);
    chip.set(0x34, 0x00, 0x05);
    EXPECT_EQ(switch_enable_vlan(1), 0);
    EXPECT_EQ(chip.get(0x00, 0x00), 0x11U);
    EXPECT_EQ(chip.get(0x34, 0x00), 0x85U);
    EXPECT_EQ(switch_enable_vlan(0), 0);
    // Turning VLANs off clears 0x80 on page 0x34 and leaves the mode bit that turning them on has
    // set.
    EXPECT_EQ(chip.get(0x00, 0x00), 0x11U);
    EXPECT_EQ(chip.get(0x34, 0x00), 0x05U);

    spi::device().present = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_enable_vlan(1), -1);
    testing::internal::GetCapturedStdout();
    // These two succeed with the device absent, so their status does not depend on reaching the
    // switch.
    EXPECT_EQ(switch_create_vlan(0, 5), 0);
    EXPECT_EQ(switch_destroy_vlan(0, 5), 0);
}

} // namespace
