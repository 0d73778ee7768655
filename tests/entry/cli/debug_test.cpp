/*
 * Types the debug commands and checks three things against each other: the text shown, the bits of
 * g_switch_debug_flags and the mask that a name maps to. The flag word is a global that both the
 * commands and the tests write, so a test that needs a known start sets it itself. Names are
 * looked up exactly, in case and in length.
 */
#include "base/debug.h"
#include "support/card.h"

#include <oltswitch/debug.h>
#include <oltswitch/packet.h>

namespace {

using DebugCommands = Card;

TEST_F(DebugCommands, SetAndShowTheFlagsInBitOrder)
{
    EXPECT_EQ(g_switch_debug_flags, 0x2001U);
    EXPECT_EQ(command("set debug fp on"), "\r\n");
    EXPECT_EQ(command("show debug"), "error fp sdkerror \r\n\r\n");

    command("set debug error off");
    EXPECT_EQ(g_switch_debug_flags, 0x2800U);
    command("set debug fp off");
    command("set debug sdkerror off");
    EXPECT_EQ(command("show debug"), "\r\n\r\n");
    // With a null terminal the listing goes to the console. Its single line end shows that the
    // second one above is added by the command.
    EXPECT_EQ(console_of([] { switch_debug_show(nullptr); }), "\r\n");
}

TEST_F(DebugCommands, EachChoiceSwitchesItsOwnFlag)
{
    const std::pair<const char*, int> choices[] = {
        {"error", 0}, {"warn", 1},    {"param", 4}, {"port", 5}, {"link", 6},      {"upbak", 7},
        {"task", 8},  {"verbose", 9}, {"fp", 11},   {"acl", 12}, {"sdkerror", 13}, {"scl", 14},
        {"volt", 15}, {"stat", 16},   {"rx", 2},    {"tx", 3},   {"fdb", 17},      {"mc", 18},
    };
    for (const auto& [name, bit] : choices) {
        // The word is cleared so that the equality below proves a single bit: fp, bit 11, must
        // give exactly 0x800.
        g_switch_debug_flags = 0;
        EXPECT_EQ(command(std::string("set debug ") + name + " on"), "\r\n");
        EXPECT_EQ(g_switch_debug_flags, 1U << bit) << name;
        EXPECT_EQ(command("show debug"), std::string(name) + " \r\n\r\n");
        command(std::string("set debug ") + name + " off");
        EXPECT_EQ(g_switch_debug_flags, 0U) << name;
    }
}

TEST(DebugFlags, AreNamedExactly)
{
    EXPECT_EQ(switch_debug_name_to_flags("l2move"), 0x400U);
    EXPECT_EQ(switch_debug_name_to_flags("mc"), 0x40000U);
    EXPECT_EQ(switch_debug_name_to_flags("ERROR"), 0U);
    EXPECT_EQ(switch_debug_name_to_flags("mcast"), 0U);

    // Zero is the mask that an unknown name yields, so switching it on or off must leave the flags
    // as they were.
    const uint32_t flags = g_switch_debug_flags;
    switch_debug_control(0, true);
    switch_debug_control(0, false);
    EXPECT_EQ(g_switch_debug_flags, flags);
}

TEST_F(DebugCommands, SwitchTheReceivePrintOnAndOff)
{
    EXPECT_EQ(g_rx_pack_print_flags, 0U);
    EXPECT_EQ(command("set pkt-print rx enable"), "\r\n");
    EXPECT_EQ(g_rx_pack_print_flags, 1U);
    command("set pkt-print rx disable");
    EXPECT_EQ(g_rx_pack_print_flags, 0U);
}

} // namespace
