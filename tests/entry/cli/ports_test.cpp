/*
 * Checks the port commands: status table, work modes, frame-size profiles, MAC counters and chip
 * temperature. Two listings are compared with what their show functions print when called
 * directly, which pins down what the command adds around them. The chip side supplies a journal of
 * SDK calls, a sensor value and a call made to fail. The length of the status table depends on
 * device type and chip, so two tests boot a card of their own.
 */
#include "chip/chip_settings.h"
#include "chip/gate.h"
#include "features/port/max_frame.h"
#include "features/stats/port_stats_show.h"
#include "support/card.h"

#include <oltswitch/commands.h>

#include <algorithm>

namespace {

using PortCommands = Card;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    // No empty line follows a final line end: "a\r\nb\r\n" gives a and b, because start then
    // reaches 6, the size of the text. A last part without a line end is kept, as substr cuts the
    // oversized count at the end of the text.
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

/// The status line of a port without a chip port, link-up or link-down.
std::string quiet_port_line(const std::string& port)
{
    // Cells are 14 characters wide, apart from the second with 3 + 13 = 16 and the last, which has
    // no padding. The port may have at most 14 characters, or the unsigned subtraction wraps.
    return port + std::string(14 - port.size(), ' ') + "0x0" + std::string(13, ' ') + "SERDES" + std::string(8, ' ') +
           "0" + std::string(13, ' ') + "0";
}

TEST_F(PortCommands, TheStatusTableOfChipZeroOfDeviceTypeFifteenEndsAtPort37)
{
    const std::vector<std::string> lines = lines_of(command("show port_status"));
    // One header and 37 ports. The assertion ends the test on a shorter table, before lines[37] is
    // read.
    ASSERT_EQ(lines.size(), 38U);
    EXPECT_EQ(lines[0], "lport         port_name     interface     linkup_count  linkdown_count");
    EXPECT_EQ(lines[1], quiet_port_line("1"));
    EXPECT_EQ(lines[37].substr(0, 3), "37 ");
}

TEST(PortStatusTable, CoversPortsOneTo31OnDeviceType17)
{
    boot({.device_type = 17});
    const std::vector<std::string> lines = lines_of(command("show port_status"));
    ASSERT_EQ(lines.size(), 32U);
    EXPECT_EQ(lines[1].substr(0, 2), "1 ");
    EXPECT_EQ(lines[31].substr(0, 3), "31 ");
}

TEST(PortStatusTable, CoversPortsOneTo41OnChipTwoOfDeviceType15)
{
    // Only the chip is named, so the device type is the default of boot(). Chip 2 has four ports
    // more in the table than chip 0.
    boot({.chip = 2});
    const std::vector<std::string> lines = lines_of(command("show port_status"));
    ASSERT_EQ(lines.size(), 42U);
    // The space after the number keeps port 1 apart from ports 10 to 19.
    EXPECT_EQ(lines[1].substr(0, 2), "1 ");
    EXPECT_EQ(lines[41].substr(0, 3), "41 ");
}

// Each mode word asks for its own work mode, which the operation's parameter trace shows, and echoes its own line
// with the port, whether the port takes the mode or not.
TEST_F(PortCommands, EachWorkModeWordAsksForItsModeAndEchoesItsLine)
{
    struct Row {
        const char* word;
        int mode;
        const char* line;
    };
    constexpr Row kRows[] = {
        {"serdes", 16, "mode = serdes;\r\n"}, {"sgmii", 17, "mode = sgmii;\r\n"}, {"xaui", 1, "mode = xaui;\r\n"},
        {"dxaui", 2, "mode = d-xaui;\r\n"},   {"xfi", 18, "mode = xfi;\r\n"},     {"10gkr", 4, "mode = xlg;\r\n"},
        {"40gkr4", 8, "mode = xlg;\r\n"},     {"100gkr4", 14, "mode = xlg;\r\n"},
    };
    // The trace is what tells apart the three words that echo "mode = xlg;", by their modes 4, 8
    // and 14.
    command("set debug param on");
    for (const Row& row : kRows) {
        std::string terminal;
        const std::string console = console_of(
            [&] { terminal = command(std::string("set port-work-mode port 18 mode ") + row.word + " count 1"); });
        EXPECT_EQ(terminal, std::string(row.line) + "port = 0x12;\r\n") << row.word;
        // The line end is part of the pattern: without it, "mode=1" would also match modes 14, 16,
        // 17 and 18.
        EXPECT_THAT(console, HasSubstr("unit=0, port=18, mode=" + std::to_string(row.mode) + "\r\n")) << row.word;
    }
}

TEST_F(PortCommands, TheFrameSizeListingShowsTheEightProfilesBetweenEmptyLines)
{
    const std::string profiles = terminal_of([](cl_terminal* vty) { switch_ctc_max_frame_size_show(vty); });
    EXPECT_EQ(std::ranges::count(profiles, '\n'), kMaxFrameProfiles);
    EXPECT_EQ(command("show max-frame-size"), "\r\n" + profiles + "\r\n");
}

TEST_F(PortCommands, TheMacCountersAreClearedAfterTheirListingOnlyWhenAsked)
{
    constexpr int32_t kUplink = 18;
    command("set port-work-mode port 18 mode xfi count 1");
    const std::string listing = terminal_of([](cl_terminal* vty) { switch_cl_port_stat_show(kUplink, vty); });

    // The journal starts after the reference listing is taken, so the calls checked are those of
    // the command.
    chip::start_journal();
    EXPECT_EQ(command("show stats-mac port-id 18"), "\r\n" + listing + "\r\n");
    EXPECT_THAT(chip::journal(), Not(Contains("ctc_stats_clear_mac_stats")));

    chip::start_journal();
    EXPECT_THAT(command("show stats-mac port-id 18 clear"), testing::StartsWith("\r\n" + listing + "\r\n"));
    EXPECT_THAT(chip::journal(), Contains("ctc_stats_clear_mac_stats"));
}

TEST_F(PortCommands, TheTemperatureCommandIsNotInstalledAndPrintsTheReadingOrMinusOne)
{
    for (const host::InstalledCommand& installed : host::installed_commands) {
        EXPECT_NE(installed.record, &cl_test_get_chip_temperature_cmd);
    }
    // Bit 31 is set beside the value 41 and must not reach the printed number.
    chip::sensors.set(CTC_CHIP_SENSOR_TEMP, 41U | 1U << 31);
    host::Terminal terminal;
    EXPECT_EQ(host::call_handler(cl_test_get_chip_temperature_cmd, terminal, {}), 0);
    EXPECT_EQ(terminal.text, "get chip temperature is 41 \r\n");

    // A failed sensor read is printed as -1, and the handler still returns 0.
    chip::fail("ctc_get_chip_sensor");
    host::Terminal refused;
    EXPECT_EQ(host::call_handler(cl_test_get_chip_temperature_cmd, refused, {}), 0);
    EXPECT_EQ(refused.text, "get chip temperature is -1 \r\n");
}

} // namespace
