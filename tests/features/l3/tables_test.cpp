#include "base/debug.h"
#include "features/l3/ip_nexthop_list.h"
#include "features/l3/tables.h"
#include "support/card.h"

#include <oltswitch/debug.h>

namespace {

using L3Tables = Card;

// Each failed mutex prints the position line, its text, the position line again and the function with its line,
// and the start-up goes no further but still succeeds.
TEST_F(L3Tables, AMutexThatCannotBeMadeStopsTheStartUpWhichStillSucceeds)
{
    struct Case {
        int failing_create;
        const char* text;
        const char* other;
    };
    for (const Case& c :
         {Case{1, "g_nh_ipuc_mutex failed!\r", "g_ecmp_mutex"}, Case{2, "g_ecmp_mutex failed!\r", "g_nh_ipuc_mutex"}}) {
        SCOPED_TRACE(c.text);
        chip::fail("ctc_sal_mutex_create", CTC_E_NO_MEMORY, c.failing_create);
        g_switch_debug_flags = debug_mask(Report::error);
        const std::string console = console_of([] { EXPECT_EQ(switch_ctc_l3_init(0), 0); });
        EXPECT_THAT(console, HasSubstr(std::string("Error: switch_ctc_l3_init line,N\r\n") + c.text +
                                       "Error: switch_ctc_l3_init line,N\r\nswitch_ctc_l3_init:"));
        EXPECT_THAT(console, Not(HasSubstr(c.other)));
    }
}

} // namespace
