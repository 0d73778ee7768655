/*
 * Checks the terminal listings of circuits and pseudowires, and the console trace of one
 * pseudowire record. The listing test installs a protected service over two tunnels and reads it
 * back in full, brief and filtered form. Tunnels must be added first, since pseudowires find
 * theirs by address.
 */
#include "features/mpls/l2vpn_show.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>
#include <oltswitch/mpls.h>

namespace {

using L2vpnShow = Card;

TEST_F(L2vpnShow, EachServiceHasItsOwnHeadersAndAProtectedOneTwoPseudowireRows)
{
    // With no services the listing is just two line ends, the same text a filter without a match
    // gives below.
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_ctc_show_pw_list(0, vty, 0, 0, nullptr, 0, 0, 0, 0); }),
              "\r\n\r\n");
    add_tunnel(1);
    add_tunnel(2, 0x0011);
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    switch_l2vpn_pw_info working = pseudowire(1, 501, 601);
    switch_l2vpn_pw_info protecting = pseudowire(101, 701, 801, 2);
    protecting.cw = 2;
    uint32_t ac_nhid = 0;
    uint32_t pw_nhid = 0;
    uint32_t aps_id = 0;
    ASSERT_EQ(hw_driver_vpws_entry_add(0, &ac, &working, &protecting, &ac_nhid, &pw_nhid, &aps_id), 0);

    const std::string circuits =
        terminal_of([](cl_terminal* vty) { switch_ctc_show_ac_list(0, vty, 0, 0, kNone, kNone, 0, 0, 0); });
    EXPECT_THAT(circuits, HasSubstr("VPWS      " + std::to_string(ac_nhid)));
    EXPECT_THAT(circuits, HasSubstr("logic-port"));

    const std::string full =
        terminal_of([](cl_terminal* vty) { switch_ctc_show_pw_list(0, vty, 0, 0, nullptr, 0, 0, 0, 0); });
    // The first column tells the working pseudowire, YES, from the protecting one, NO; pwid and
    // incoming label follow.
    EXPECT_THAT(full, HasSubstr("YES     1     501           "));
    EXPECT_THAT(full, HasSubstr("NO      101   701           "));
    EXPECT_THAT(full, HasSubstr("10.0.0.2"));
    EXPECT_THAT(full, HasSubstr("disable")) << "a control word of 2 is not 1";
    const std::string brief =
        terminal_of([](cl_terminal* vty) { switch_ctc_show_pw_list(0, vty, 0, 0, nullptr, 0, 0, 0, 1); });
    EXPECT_THAT(brief, Not(HasSubstr("out-vpn-label")));
    // Label 999 belongs to neither pseudowire, whose labels are 501 and 701.
    const std::string by_label =
        terminal_of([](cl_terminal* vty) { switch_ctc_show_pw_list(0, vty, 0, 0, nullptr, 999, 0, 5, 0); });
    EXPECT_EQ(by_label, "\r\n\r\n");
}

TEST_F(L2vpnShow, APseudowireTraceStopsAtAnUnknownAddressType)
{
    g_switch_debug_flags = 0x11;
    switch_l2vpn_pw_info pw = pseudowire(1, 501, 601);
    // The lowest accepted type is 1. The trace prints the fields up to the type, reports the range
    // error and leaves out the rest.
    pw.intf.tunnel_ip_type = 0;
    const std::string printed = console_of([&] { switch_ctc_pw_param_print(&pw); });
    EXPECT_THAT(printed, HasSubstr("pwid=1, pw_mode=raw, cw=0, in vpn label=501, tunnel_ip_type=0"));
    EXPECT_THAT(printed, HasSubstr("p_pw_info->intf.tunnel_ip_type(0)<1(1)"));
    EXPECT_THAT(printed, Not(HasSubstr("out vpn info")));
}

} // namespace
