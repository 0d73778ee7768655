#include "entry/api/frame.h"
#include "host/mutexes.h"
#include "support/card.h"

#include <oltswitch/debug.h>

namespace {

using ApiFrame = Card;

int entry(Report level, int status)
{
    return api::locked(level, [&] { return status; });
}

TEST_F(ApiFrame, ReportsAFailureAtTheEntrysLevelButNeverABadPort)
{
    const struct {
        uint32_t flags;
        Report level;
        int status;
        const char* text;
    } cases[] = {
        {0x2001, Report::error, -1, "Error: entry line,N\r\nrv=-1 Internal error\r\n"},
        {0x2001, Report::error, -7, "Error: entry line,N\r\nrv=-7 Entry not found\r\n"},
        {0x2001, Report::error, -19, "Error: entry line,N\r\nrv=-19 Unknown error\r\n"},
        {0x2001, Report::error, -31993, "Error: entry line,N\r\nrv=-31993 Unknown error\r\n"},
        {0x2001, Report::warning, -7, ""},
        {0x0002, Report::warning, -17, "Waring: entry line,N\r\nrv=-17 Feature not initialized\r\n"},
        {0x0003, Report::error, -18, ""},
        {0x0003, Report::error, 0, ""},
        {0x0003, Report::error, 3, ""},
    };
    for (const auto& c : cases) {
        g_switch_debug_flags = c.flags;
        EXPECT_EQ(console_of([&] { EXPECT_EQ(entry(c.level, c.status), c.status); }), c.text);
    }
}

TEST_F(ApiFrame, HoldsTheDriverLockInTheLockedFormsOnly)
{
    EXPECT_EQ(api::locked(Report::error, locks_held), 1);
    EXPECT_EQ(api::silent(locks_held), 1);
    EXPECT_EQ(api::dispatched(Report::error, true, locks_held), 1);
    EXPECT_EQ(api::unlocked(Report::error, locks_held), 0);

    const unsigned takes = host::mutex_takes();
    EXPECT_THAT(console_of([] { EXPECT_EQ(api::dispatched(Report::error, false, locks_held), -16); }),
                HasSubstr("rv=-16 Feature unavailable\r\n"));
    EXPECT_EQ(host::mutex_takes(), takes);
}

TEST_F(ApiFrame, RunningOutOfMemoryIsAStatus)
{
    EXPECT_EQ(console_of([] { EXPECT_EQ(api::silent([]() -> int { throw std::bad_alloc(); }), -2); }), "");
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
