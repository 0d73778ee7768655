#include "robo/switch_fixture.h"

namespace {

using Ports = RoboSwitch;

// Logical ports 1 and 2 are the fast physical ports 15 and 14; logical 0 and 25 the gigabit ports 24 and 25.
constexpr uint8_t kPortControl = 0x28;
constexpr uint8_t kControlOfPort1 = kPortControl + 15;

TEST_F(Ports, StatusMapsGiveTheBitOfThePort)
{
    chip.set(0x02, 0x10, on_port(15), 8);
    chip.set(0x02, 0x28, on_port(14), 8);
    const struct {
        int32_t port;
        uint32_t link;
        uint32_t duplex;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {9, 0, 0}};
    for (const auto& c : cases) {
        uint32_t link = 9;
        uint32_t duplex = 9;
        EXPECT_EQ(switch_get_port_link_status(0, c.port, &link), 0);
        EXPECT_EQ(switch_get_port_duplex(0, c.port, &duplex), 0);
        EXPECT_EQ(link, c.link) << c.port;
        EXPECT_EQ(duplex, c.duplex) << c.port;
    }
    g_switch_debug_flags = 1U << SWITCH_DEBUG_PARAM;
    uint32_t link = 0;
    EXPECT_THAT(console_of([&] { switch_get_port_link_status(0, 1, &link); }),
                HasSubstr("reg value:0x00 0x80 0x00 0x00\r\n"));
}

TEST_F(Ports, SpeedReadsTheBitOfAFastPortAndTheFieldOfAGigabitPort)
{
    const struct {
        int32_t port;
        uint64_t status;
        int result;
        uint32_t speed;
    } cases[] = {
        {1, on_port(15), 0, 100},  {1, ~on_port(15), 0, 10},  {24, on_port(23), 0, 100},  {24, ~on_port(23), 0, 10},
        {0, 0x0ULL << 48, 0, 10},  {0, 0x1ULL << 48, 0, 100}, {0, 0x2ULL << 48, 0, 1000}, {25, 0x2ULL << 50, 0, 1000},
        {25, 0x1ULL << 48, 0, 10}, {0, 0x3ULL << 48, -1, 0},
    };
    for (const auto& c : cases) {
        chip.set(0x02, 0x20, c.status, 8);
        uint32_t speed = 0;
        testing::internal::CaptureStdout();
        EXPECT_EQ(switch_get_port_speed(0, c.port, &speed), c.result) << c.port << " " << c.status;
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_EQ(speed, c.speed) << c.port << " " << c.status;
        if (c.result < 0) {
            EXPECT_THAT(text, HasSubstr("unknow speed state 3 for phy port 24"));
        }
    }
}

TEST_F(Ports, SpeedSetsTheBitsThatThePortHas)
{
    // Logical 9 and 24 are the first and last fast ports, 0 and 25 the first and last gigabit ports.
    const struct {
        int32_t port;
        uint8_t phy;
        uint8_t control;
        uint32_t speed;
        int result;
        uint8_t after;
    } cases[] = {
        {1, 15, 0x00, 100, 0, 0x04},    {1, 15, 0x26, 10, 0, 0x22},   {1, 15, 0x00, 1000, -1, 0x00},
        {9, 0, 0x00, 100, 0, 0x04},     {24, 23, 0x00, 100, 0, 0x04}, {24, 23, 0x26, 10, 0, 0x22},
        {24, 23, 0x00, 1000, -1, 0x00}, {0, 24, 0x04, 1000, 0, 0x08}, {0, 24, 0x2A, 100, 0, 0x26},
        {0, 24, 0x2C, 10, 0, 0x20},     {0, 24, 0x04, 55, -1, 0x04},  {25, 25, 0x00, 1000, 0, 0x08},
        {25, 25, 0x08, 10, 0, 0x00},
    };
    for (const auto& c : cases) {
        const auto offset = static_cast<uint8_t>(kPortControl + c.phy);
        chip.set(0x01, offset, c.control);
        chip.writes.clear();
        testing::internal::CaptureStdout();
        EXPECT_EQ(switch_set_port_speed(0, c.port, c.speed), c.result) << c.port << " " << c.speed;
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_EQ(chip.get(0x01, offset), c.after) << c.port << " " << c.speed;
        if (c.result < 0) {
            EXPECT_THAT(chip.writes, IsEmpty());
            EXPECT_THAT(text, HasSubstr("speed " + std::to_string(c.speed) + "M not supportted for phy port " +
                                        std::to_string(c.phy)));
        }
    }
}

TEST_F(Ports, DuplexAndFlowControlAreOnForOneAlone)
{
    chip.set(0x01, kControlOfPort1, 0x04);
    EXPECT_EQ(switch_set_port_duplex(0, 1, 1), 0);
    EXPECT_EQ(switch_set_port_flowcontrol(0, 1, 1), 0);
    EXPECT_EQ(chip.get(0x01, kControlOfPort1), 0x26U);
    EXPECT_EQ(switch_set_port_duplex(0, 1, 2), 0);
    EXPECT_EQ(switch_set_port_flowcontrol(0, 1, 0), 0);
    EXPECT_EQ(chip.get(0x01, kControlOfPort1), 0x04U);
}

TEST_F(Ports, AutoNegotiationOfAFastPortEnablesThenRestarts)
{
    const uint8_t fast_page = 0xA0 + 15;
    const struct {
        uint32_t mode;
        uint64_t after;
    } steps[] = {{1, 0x1000}, {1, 0x1200}, {2, 0x1200}, {0, 0x0200}};
    for (const auto& step : steps) {
        chip.writes.clear();
        EXPECT_EQ(switch_set_port_autoneg(0, 1, step.mode), 0);
        EXPECT_EQ(chip.get(fast_page, 0x00, 2), step.after) << step.mode;
        EXPECT_EQ(chip.writes.size(), 1U) << step.mode; // written back in every case
    }

    const uint8_t gigabit_page = 0xC0 + 25;
    chip.set(gigabit_page, 0x00, 0x0140, 2);
    EXPECT_EQ(switch_set_port_autoneg(0, 25, 1), 0);
    EXPECT_EQ(chip.get(gigabit_page, 0x00, 2), 0x1140U);
    EXPECT_EQ(switch_set_port_autoneg(0, 25, 1), 0); // a gigabit port is never restarted
    EXPECT_EQ(chip.get(gigabit_page, 0x00, 2), 0x1140U);
    EXPECT_EQ(switch_set_port_autoneg(0, 25, 2), 0);
    EXPECT_EQ(chip.get(gigabit_page, 0x00, 2), 0x0140U);
}

TEST_F(Ports, EnableSetsTheTwoLowBits)
{
    chip.set(0x01, 0x88 + 15, 0x10);
    EXPECT_EQ(switch_set_port_enable(0, 1, 5), 0);
    EXPECT_EQ(chip.get(0x01, 0x88 + 15), 0x13U);
    EXPECT_EQ(switch_set_port_enable(0, 1, 0), 0);
    EXPECT_EQ(chip.get(0x01, 0x88 + 15), 0x10U);
}

TEST_F(Ports, SeparationChangesOnlyThePortsOwnMap)
{
    const uint64_t everyone = 0x03FFFFFFULL << 24;
    chip.set(0x33, 8 * 15, everyone, 8);
    chip.set(0x33, 8 * 0, everyone, 8);
    EXPECT_EQ(switch_set_p2p_separate(0, 1, 9, 1), 0);
    EXPECT_EQ(chip.get(0x33, 8 * 15, 8), everyone & ~on_port(0));
    EXPECT_EQ(chip.get(0x33, 8 * 0, 8), everyone);
    EXPECT_EQ(switch_set_p2p_separate(0, 1, 9, 0), 0);
    EXPECT_EQ(chip.get(0x33, 8 * 15, 8), everyone);

    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_set_p2p_separate(0, 1, 26, 1), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(chip.get(0x33, 8 * 15, 8), everyone);
}

} // namespace
