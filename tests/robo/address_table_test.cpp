#include "robo/switch_fixture.h"

#include <oltswitch/debug.h>
#include <oltswitch/robo.h>

namespace {

using AddressTable = RoboSwitch;

// Three addresses of one bin of the model.
constexpr uint8_t kMac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
constexpr uint8_t kNeighbour[6] = {0x00, 0x11, 0x22, 0x33, 0x99, 0x55};
constexpr uint8_t kStranger[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x55};

spi::AddressEntry entry(const uint8_t* mac, uint8_t port_byte, uint8_t flags)
{
    return {mac[0], mac[1], mac[2], mac[3], mac[4], mac[5], port_byte, flags};
}

TEST_F(AddressTable, AStaticEntryIsWrittenAndFoundOnItsLogicalPort)
{
    EXPECT_EQ(switch_add_static_mac(0, kMac, 100, 1), 0); // physical port 15, table port 39
    EXPECT_EQ(chip.address_bins[0x55][0], entry(kMac, 39, 0xC0));
    EXPECT_EQ(chip.get(0x05, 0x08, 2), 0x1100U); // the second key: the address's first two bytes
    using spi::RegisterWrite;
    EXPECT_THAT(chip.writes, ElementsAre(RegisterWrite{0x05, 0x02, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}},
                                         RegisterWrite{0x05, 0x08, {0x00, 0x11}}, RegisterWrite{0x05, 0x00, {0x81}},
                                         RegisterWrite{0x05, 0x10, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 39, 0xC0}},
                                         RegisterWrite{0x05, 0x20, {0x00, 0x00}}, RegisterWrite{0x05, 0x00, {0x80}}));

    uint32_t port = 0;
    uint32_t second = 9;
    EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kMac, 100, &port, &second), 0);
    EXPECT_EQ(port, 1U);
    EXPECT_EQ(second, 0U);

    // Logical port 0 is physical port 24, whose table port 48 once read back as 32.
    EXPECT_EQ(switch_add_static_mac(0, kMac, 100, 0), 0);
    EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kMac, 100, &port, &second), 0);
    EXPECT_EQ(port, 0U);
}

TEST_F(AddressTable, AnAddKeepsTheOtherEntryOfItsBinWhateverTheWindowLastHeld)
{
    const uint8_t elsewhere[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x66};
    chip.address_bins[0x66] = {entry(elsewhere, 39, 0xC0), entry(kStranger, 40, 0xC0)};
    chip.address_bins[0x55] = {spi::AddressEntry{}, entry(kNeighbour, 41, 0x80)};
    uint32_t port = 0;
    uint32_t second = 0;
    ASSERT_EQ(switch_lookup_port_by_mac_vid(0, elsewhere, 1, &port, &second), 0); // the window holds bin 0x66

    EXPECT_EQ(switch_add_static_mac(0, kMac, 1, 1), 0);
    EXPECT_EQ(chip.address_bins[0x55], (spi::AddressBin{entry(kMac, 39, 0xC0), entry(kNeighbour, 41, 0x80)}));
}

TEST_F(AddressTable, LookupAndDeleteUseOnlyTheEntryThatHoldsTheAddress)
{
    chip.address_bins[0x55] = {entry(kNeighbour, 24 + 14, 0xC0), entry(kMac, 24 + 0, 0xC0)};
    uint32_t port = 0;
    uint32_t second = 0;
    EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kMac, 1, &port, &second), 0);
    EXPECT_EQ(port, 9U);

    port = 77;
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kStranger, 1, &port, &second), -1); }),
              "Error: switch_lookup_port_by_mac_vid line,N\r\nswitch_lookup_port_by_mac_vid failed, not valid\r");
    EXPECT_EQ(port, 77U);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_delete_static_mac(0, kStranger, 1), -1); }),
              "Error: switch_delete_static_mac line,N\r\ndelete mac failed, not found.\r");

    EXPECT_EQ(switch_delete_static_mac(0, kMac, 1), 0);
    EXPECT_EQ(chip.address_bins[0x55], (spi::AddressBin{entry(kNeighbour, 24 + 14, 0xC0), {}}));
}

TEST_F(AddressTable, AnInvalidOrLearnedEntryIsNotTakenForAStaticOne)
{
    chip.address_bins[0x55] = {entry(kMac, 39, 0x40), entry(kNeighbour, 39, 0x80)};
    uint32_t port = 0;
    uint32_t second = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kMac, 1, &port, &second), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_delete_static_mac(0, kNeighbour, 1), -1); }),
              "Error: switch_delete_static_mac line,N\r\ndelete mac failed, not static mac.\r");
    EXPECT_EQ(chip.address_bins[0x55], (spi::AddressBin{entry(kMac, 39, 0x40), entry(kNeighbour, 39, 0x80)}));
}

TEST_F(AddressTable, AnEntryOnAPortWithoutLogicalNumberIsNotReported)
{
    chip.address_bins[0x55] = {entry(kMac, 24 + 26, 0xC0), {}};
    uint32_t port = 5;
    uint32_t second = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kMac, 1, &port, &second), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(port, 5U);
}

TEST_F(AddressTable, ACommandThatNeverFinishesFailsWithItsLastValue)
{
    chip.stuck_commands = {0x81};
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_add_static_mac(0, kMac, 1, 1), -1); }),
              "Error: switch_add_static_mac line,N\r\nlast reg value 0x81\r\nadd static mac vlan fail \r");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_delete_static_mac(0, kMac, 1), -1); }),
              "Error: switch_delete_static_mac line,N\r\nlast reg value 0x81\r\nread static mac vlan fail \r");

    chip.stuck_commands = {0x80};
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_add_static_mac(0, kMac, 1, 1), -1); }),
              "Error: switch_add_static_mac line,N\r\nlast reg value 0x80\r\nadd static mac vlan fail \r");
    EXPECT_THAT(chip.address_bins, IsEmpty());

    chip.stuck_commands.clear();
    ASSERT_EQ(switch_add_static_mac(0, kMac, 1, 1), 0);
    chip.stuck_commands = {0x80};
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_delete_static_mac(0, kMac, 1), -1); }),
              "Error: switch_delete_static_mac line,N\r\nlast reg value 0x80\r\ndelete static mac vlan fail \r");
    EXPECT_EQ(chip.address_bins[0x55][0], entry(kMac, 39, 0xC0));
}

TEST_F(AddressTable, ADeadBusEndsEveryOperationWithNothingWritten)
{
    spi::fail_always("read");
    g_switch_debug_flags = 0;
    uint32_t value = 7;
    uint32_t second = 7;
    EXPECT_EQ(switch_add_static_mac(0, kMac, 1, 1), -1);
    EXPECT_EQ(switch_delete_static_mac(0, kMac, 1), -1);
    EXPECT_EQ(switch_lookup_port_by_mac_vid(0, kMac, 1, &value, &second), -1);
    EXPECT_EQ(switch_get_age_time(0, &value), -1);
    EXPECT_EQ(switch_set_port_learn(0, 1, 1), -1);
    EXPECT_EQ(value, 7U);
    EXPECT_THAT(chip.writes, IsEmpty());
    EXPECT_THAT(chip.address_bins, IsEmpty());
}

TEST_F(AddressTable, AgingKeepsTwentyBits)
{
    EXPECT_EQ(switch_set_age_time(0, 0x1ABCDE), 0);
    EXPECT_EQ(chip.get(0x03, 0x04, 4), 0x0ABCDEU);
    chip.set(0x03, 0x04, 0xFFF12345, 4);
    uint32_t age = 0;
    EXPECT_EQ(switch_get_age_time(0, &age), 0);
    EXPECT_EQ(age, 0x12345U);
}

TEST_F(AddressTable, LearningIsSwitchedPerPortAndLimitedToThirteenBits)
{
    chip.set(0x40, 15, 0x41);
    EXPECT_EQ(switch_set_port_learn(0, 1, 0), 0);
    EXPECT_EQ(chip.get(0x40, 15), 0x61U);
    EXPECT_EQ(switch_set_port_learn(0, 1, 1), 0);
    EXPECT_EQ(chip.get(0x40, 15), 0x41U);

    EXPECT_EQ(switch_set_port_learn_limit(0, 1, 300), 0);
    EXPECT_EQ(chip.writes.back(), (spi::RegisterWrite{0x41, 0x20 + 2 * 15, {0x2C, 0x01}}));
    const struct {
        uint32_t limit;
        std::vector<uint8_t> bytes;
    } limits[] = {{0x1FFF, {0xFF, 0x1F}}, {0x2000, {0x00, 0x00}}, {0xFFFF, {0xFF, 0x1F}}}; // 13 bits kept
    for (const auto& c : limits) {
        EXPECT_EQ(switch_set_port_learn_limit(0, 1, c.limit), 0) << c.limit;
        EXPECT_EQ(chip.writes.back(), (spi::RegisterWrite{0x41, 0x20 + 2 * 15, c.bytes})) << c.limit;
    }

    // Logical 0 and 25, the first and the last with a physical port, are physical 24 and 25; 26 has none.
    for (const auto& [port, phy] : {std::pair{0, 24}, std::pair{25, 25}}) {
        const auto phy_port = static_cast<uint8_t>(phy);
        chip.set(0x40, phy_port, 0x01);
        EXPECT_EQ(switch_set_port_learn(0, port, 0), 0) << port;
        EXPECT_EQ(chip.get(0x40, phy_port), 0x21U) << port;
        EXPECT_EQ(switch_set_port_learn_limit(0, port, 300), 0) << port;
        EXPECT_EQ(chip.writes.back(), (spi::RegisterWrite{0x41, static_cast<uint8_t>(0x20 + 2 * phy), {0x2C, 0x01}}))
            << port;
    }
    chip.writes.clear();
    g_switch_debug_flags = 0;
    for (const int32_t port : {26, 28, -1}) {
        EXPECT_EQ(switch_set_port_learn(0, port, 0), -1) << port;
        EXPECT_EQ(switch_set_port_learn_limit(0, port, 300), -1) << port;
    }
    EXPECT_THAT(chip.writes, IsEmpty());
}

} // namespace
