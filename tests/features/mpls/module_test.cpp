/*
 * Runs the module start-up again on a booted card with one mutex creation failing, and checks that
 * it reports the error, returns 0 and changes nothing.
 */
#include "features/mpls/module.h"
#include "l2vpn.h"

#include <oltswitch/debug.h>

namespace {

using MplsModule = Card;

TEST_F(MplsModule, AMutexThatCannotBeMadeStopsTheStartUpWhichStillSucceeds)
{
    // Gives the list an element, so that a start-up which went on to reset the lists would be
    // noticed.
    add_tunnel(1);
    const chip::Snapshot before = chip::snapshot();

    chip::fail("ctc_sal_mutex_create", CTC_E_NO_MEMORY, 2);
    g_switch_debug_flags = 1;
    const std::string console = console_of([] { EXPECT_EQ(switch_ctc_mpls_module_init(), 0); });
    EXPECT_THAT(console, HasSubstr("Error: switch_ctc_mpls_module_init line,N\r\n"
                                   "create g_switch_ctc_ilm_list_mutex  failed!\r"
                                   "Error: switch_ctc_mpls_module_init line,N\r\nswitch_ctc_mpls_module_init:"));
    EXPECT_THAT(console, Not(HasSubstr("g_switch_ctc_ac_list_mutex")));
    EXPECT_EQ(g_switch_ctc_ftn_tunnel_list.size(), 1) << "the lists were left as they were";
    EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "the loopback port was not built again";
}

} // namespace
