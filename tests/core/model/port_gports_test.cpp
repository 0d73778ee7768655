/*
 * Checks how logical ports are turned into gports, one at a time, for the whole card, and as a
 * printed table. The tests boot a chassis, which binds gports to ports, and then set a count of
 * used ports, since a bound port without one yields no gport. The chip number inside a gport
 * depends on which main card is master. The printed listing is compared piece by piece with its
 * exact column layout.
 */
#include "base/debug.h"
#include "core/model/log_port_table.h"
#include "core/model/port_gports.h"
#include "core/model/port_map.h"
#include "support/card.h"

#include <oltswitch/status.h>

#include <vector>

namespace {

TEST(PortGports, UplinksGiveTheirFirstGportAndSubportsTheMastersChip)
{
    // On type 17 with chip 2, ports 12 to 15 are this card's own uplinks and 8 to 11 belong to the
    // other card.
    boot({.device_type = 17, .chip = 2});
    switch_log_port_tab_used_phy_ports_cnt_set(12, 1);
    // 0x8200 is port 0 of the second slice (0x8000) on chip 2 (0x0200).
    EXPECT_EQ(switch_ctc_logic_to_gport_map(12), 0x8200U);
    EXPECT_EQ(switch_ctc_logic_to_gport_map(8), 0U); // the other main card's
    EXPECT_EQ(switch_ctc_logic_to_gport_map(1), 0U);

    // With this card on chip 2 and not master, the master's chip is 0. Slot 1's internal port
    // therefore comes back as 0x0039 and not 0x0239, while the card's own uplink keeps chip 2.
    host::is_master = false;
    EXPECT_EQ(switch_ctc_logic_to_gport_map_with_subport(1, 1), 0x0039U); // vOLT 0 on slot 1's second channel
    EXPECT_EQ(switch_ctc_logic_to_gport_map_with_subport(12, 0), 0x8200U);
    EXPECT_EQ(switch_ctc_logic_to_gport_map_with_subport(1, 12), 0U);
    EXPECT_EQ(switch_ctc_logic_to_gport_map_with_subport(16, 0), 0U); // no card

    // A line-card port reports itself after its position; a main card's own uplink traces its gport alone.
    g_switch_debug_flags |= debug_mask(Report::port);
    // The trace shows the list entry before the chip is replaced, hence 0x239 next to
    // ma_chip_id=0, although the call returns 0x0039.
    EXPECT_EQ(console_of([] { switch_ctc_logic_to_gport_map_with_subport(1, 1); }),
              "Port: switch_ctc_logic_to_gport_map_with_subport line,N\r\n !panel port, ma_chip_id=0, "
              "gport_id_lst[1] = 0x239\n");
    EXPECT_EQ(console_of([] { switch_ctc_logic_to_gport_map_with_subport(12, 0); }),
              "panel port  gport_id_lst[0] = 0x8200\n");
}

TEST(PortGports, TheCardsGportsStopAtNinetySix)
{
    boot({.device_type = 17, .chip = 0});
    // Seven slots with eight gports each give 56, and the single uplink on port 8 makes the 57
    // expected below.
    for (LogPort port = 1; port <= 7; ++port) {
        switch_log_port_tab_used_phy_ports_cnt_set(port, 8);
    }
    switch_log_port_tab_used_phy_ports_cnt_set(8, 1);
    switch_log_port_tab_used_phy_ports_cnt_set(13, 1); // the other card's: left out
    std::vector<uint32_t> gports(96);
    uint32_t count = 0;
    EXPECT_EQ(switch_phy_gport_get_all(gports.data(), &count), 0);
    EXPECT_EQ(count, 57U);
    EXPECT_EQ(gports[0], 35U);
    // Gports are collected in order of logical port, so the uplink follows the 56 slot gports at
    // index 56.
    EXPECT_EQ(gports[56], 0x8000U);

    // 56 on the slots and 12 on each of three main uplinks make 92; an uplink-card port's fourth is the 96th.
    for (LogPort port = 8; port <= 10; ++port) {
        // Boot already bound one gport to each of these uplinks, so eleven more bring it to
        // twelve, the most a logical port can hold.
        for (uint32_t extra = 0; extra < 11; ++extra) {
            switch_port_map_set(static_cast<uint32_t>(port), 0x8020 + extra);
        }
        switch_log_port_tab_used_phy_ports_cnt_set(port, 12);
    }
    for (uint32_t gport : {44U, 45U, 46U, 47U}) {
        switch_port_map_set(16, gport);
    }
    switch_log_port_tab_used_phy_ports_cnt_set(16, 4);
    // The count is set to 7 to show that a refused call leaves it alone. Reaching 96 is already
    // too many, even though the array has 96 places.
    count = 7;
    EXPECT_EQ(switch_phy_gport_get_all(gports.data(), &count), SWITCH_E_FULL);
    EXPECT_EQ(count, 7U);
}

TEST(PortGports, ThePortMapListingShowsGportsAndInternalRanges)
{
    boot({.device_type = 17, .chip = 0});
    // Without a work mode a port prints "null" for its gport, as slot 2 does below, so slot 1 and
    // uplink 8 get one here.
    switch_log_port_tab_used_phy_ports_cnt_set(1, 8);
    switch_log_port_tab_used_phy_ports_cnt_set(8, 1);
    const std::string text = terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_ctc_show_port_map(0, vty), 0); });
    const std::string dashes(63, '-');
    const std::string dots(63, '.');
    // Slot 1 takes one row for each of its eight gports, but it has two internal ranges, so the
    // last column is blank from the third row on.
    const std::string head = dashes + "\r\nLog_port        Slot/Uplink     Phy_port        Internal_port\r\n" + dashes +
                             "\r\n1               1               0x0023          0x0030 ~ 0x0038 \r\n"
                             "                                0x0022          0x0039 ~ 0x0041 \r\n"
                             "                                0x001b          \r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_THAT(text, HasSubstr("                                0x0018          \r\n" + dots +
                                "\r\n2               2               null            0x8030 ~ 0x8038 \r\n"));
    EXPECT_THAT(text, HasSubstr(dots +
                                "\r\n8               8  : 1          0x8000          null              \r\n"
                                "                                                \r\n" +
                                dots));
    // Port 31 is the last one on type 17 and is shown as slot 7, port 8. The table closes with
    // dashes and a bare newline.
    EXPECT_THAT(text, HasSubstr(dots +
                                "\r\n31              7  : 8          null            null              \r\n"
                                "                                                \r\n" +
                                dashes + "\n"));
    EXPECT_EQ(text.find("\r\n0 "), std::string::npos);

    // The last unit lists logical port 0 first.
    const std::string from_zero = terminal_of([](cl_terminal* vty) { EXPECT_EQ(switch_ctc_show_port_map(1, vty), 0); });
    // Cuts the heading just before port 1's row. The + 2 keeps the line end, so the next
    // characters must be the 16-column cell of port 0.
    const std::string top = head.substr(0, head.find("\r\n1 ") + 2);
    EXPECT_EQ(from_zero.substr(0, top.size() + 16), top + "0               ");
    // The unit is checked before the terminal is used, which is why a null terminal does no harm
    // here.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_show_port_map(2, nullptr), SWITCH_E_PARAM); }),
              "Error: switch_ctc_show_port_map line,N\r\nunit(2)>1(1)\r\n");
}

} // namespace
