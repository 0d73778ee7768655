/*
 * Runs the switch's whole start-up plan against the model chip and reads the result back, partly
 * through the driver's getters and partly as raw registers. The second test jams the VLAN table to
 * show that a failing step does not stop the later ones.
 */
#include "robo/switch_fixture.h"

#include <oltswitch/robo.h>

namespace {

using VlanPlan = RoboSwitch;

// Bit n stands for physical port n, without the offset of 24 that on_port adds.
struct Maps {
    uint32_t tagged;
    uint32_t untagged;

    bool operator==(const Maps&) const = default;
};

Maps members_of(uint32_t vid)
{
    Maps maps{};
    EXPECT_EQ(switch_get_vlan_port(0, vid, &maps.tagged, &maps.untagged), 0);
    return maps;
}

TEST_F(VlanPlan, ProgramsTheStandingVlansAndPortTags)
{
    EXPECT_EQ(switch_robo_init(), 0);

    // Physical ports: logical 1-8 are 15-8, 9-16 are 0-7, 17-21 are 19, 20, 16, 17, 18, and 22-25 are 21-23, 25.
    EXPECT_EQ(members_of(4091), (Maps{0x3FFFF | 1U << 19 | 1U << 20 | 1U << 23, 1U << 20 | 1U << 21}));
    // 0xFFFF is logical ports 1 to 16, bit 18 is 21, bit 23 is 24 and bit 25 is 25; port 24 is
    // tagged only.
    EXPECT_EQ(members_of(4092), (Maps{0xFFFF | 1U << 18 | 1U << 23 | 1U << 25, 0xFFFF | 1U << 18 | 1U << 25}));
    EXPECT_EQ(members_of(4093), (Maps{7U << 21, 7U << 21}));

    const struct {
        int32_t port;
        uint32_t pvid;
        uint32_t priority;
    } tags[] = {{1, 4092, 7},  {16, 4092, 7}, {17, 4091, 7}, {18, 4091, 7}, {19, 4091, 7}, {20, 4091, 7},
                {21, 4092, 7}, {22, 4093, 0}, {23, 4093, 0}, {24, 4093, 0}, {25, 4092, 7}};
    for (const auto& tag : tags) {
        uint32_t pvid = 0;
        uint32_t priority = 0;
        EXPECT_EQ(switch_get_port_pvlan_priority(0, tag.port, &pvid, &priority), 0);
        EXPECT_EQ(pvid, tag.pvid) << tag.port;
        EXPECT_EQ(priority, tag.priority) << tag.port;
    }

    EXPECT_EQ(chip.get(0x34, 0x00), 0x80U);
    EXPECT_EQ(chip.get(0x00, 0x00), 0x01U);
    EXPECT_EQ(chip.get(0xC0 + 25, 0x00, 2), 0U);        // auto-negotiation off on logical port 25
    EXPECT_EQ(chip.get(0x01, 0x28 + 25) & 0x0C, 0x08U); // at 1000 Mbit/s
}

TEST_F(VlanPlan, GoesOnPastAStepThatFails)
{
    // The default tags are on page 0x34, so port 25 still gets its VLAN although the membership
    // steps on page 0x05 time out.
    chip.stuck_pages = {0x05};
    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_robo_init(), 0);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_THAT(text, HasSubstr("switch_add_port_vlan time out"));
    EXPECT_EQ(chip.get(0x34, 0x00), 0x80U);
    uint32_t pvid = 0;
    uint32_t priority = 0;
    EXPECT_EQ(switch_get_port_pvlan_priority(0, 25, &pvid, &priority), 0);
    EXPECT_EQ(pvid, 4092U);
}

} // namespace
