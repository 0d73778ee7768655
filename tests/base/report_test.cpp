/*
 * Checks the text and the return value of the reporting and checking macros under different debug
 * masks. operation() passes through them in sequence, and a table picks the point at which it
 * stops; the expected texts show N in place of line numbers.
 */
#include "base/check.h"
#include "support/card.h"

#include <oltswitch/debug.h>

namespace {

int operation(const int* cell, int volt_id, int sdk_status)
{
    REPORT(param, "volt_id=%d\r\n", volt_id);
    CHECK_NOT_NULL(cell);
    // The upper bound itself is allowed: 8 passes and leads to 5, while 9 fails and prints both
    // the bound's text and its value.
    CHECK_RANGE(volt_id, 0, Bound(8, "7 + 1"));
    SDK_NOTE_AS(warning, "first( call )", sdk_status);
    // A negative status returns from operation(); the 1 of the first case passes and leads to the
    // 5.
    SDK_TRY(sdk_status + 0);
    return 5;
}

TEST(Reports, NameTheFunctionAndFollowTheMask)
{
    const int cell = 0;
    const struct {
        uint32_t flags;
        const int* cell;
        int volt_id;
        int sdk_status;
        int status;
        const char* text;
    } cases[] = {
        {0x2001, &cell, 8, 1, 5, ""},
        {0x0000, nullptr, 0, 0, -4, ""},
        {0x2001, nullptr, 0, 0, -4, "Error: operation line,N\r\ncell(0)==NULL(0)\r\n"},
        {0x2001, &cell, -1, 0, -4, "Error: operation line,N\r\nvolt_id(-1)<0(0)\r\n"},
        {0x2001, &cell, 9, 0, -4, "Error: operation line,N\r\nvolt_id(9)>7 + 1(8)\r\n"},
        {0x2001, &cell, 0, -31987, -31987,
         "Error: operation line,N\r\n[operation:N]sdk_status + 0 ret=-31987 No memory\r\n"},
        {0x0002, &cell, 0, -31987, -31987, "Waring: operation line,N\r\nfirst( call )=-31987 No memory\r\n"},
        {0x0110, &cell, 3, 0, 5,
         "Task: !!!NOTE!!! No taskName systemc function\r\nParams: operation line,N\r\nvolt_id=3\r\n"},
    };
    for (const auto& c : cases) {
        // The mask silences text but not results: with 0x0000 the null cell still returns -4.
        g_switch_debug_flags = c.flags;
        EXPECT_EQ(console_of([&] { EXPECT_EQ(operation(c.cell, c.volt_id, c.sdk_status), c.status); }), c.text);
    }
}

TEST(Reports, AMacTraceFollowsItsLevelAndShowsAMissingAddress)
{
    const uint8_t mac[] = {0x01, 0x00, 0x5e, 0x7f, 0xa0, 0x0b};
    g_switch_debug_flags = debug_mask(Report::mc);
    EXPECT_EQ(console_of([&] { trace_mac(Report::mc, "mac=", mac, "\r\n"); }), "mac=01-00-5e-7f-a0-0b\r\n");
    EXPECT_EQ(console_of([] { trace_mac(Report::mc, "dmac ", nullptr, "\n\r"); }), "dmac null\n\r");
    EXPECT_EQ(console_of([&] { trace_mac(Report::fdb, "mac=", mac, "\r\n"); }), "");
}

int inside_a_lambda(int sdk_status)
{
    return [&] {
        REPORT(error, "lambda\r\n");
        // Here the macro returns from the lambda alone, and the outer return passes that result on
        // to the caller.
        SDK_TRY(sdk_status + 0);
        return 0;
    }();
}

TEST(Reports, NameTheFunctionThatALambdaLiesIn)
{
    g_switch_debug_flags = 0x2001;
    EXPECT_EQ(console_of([] { EXPECT_EQ(inside_a_lambda(-31987), -31987); }),
              "Error: inside_a_lambda line,N\r\nlambda\r\n"
              "Error: inside_a_lambda line,N\r\n[inside_a_lambda:N]sdk_status + 0 ret=-31987 No memory\r\n");
}

} // namespace
