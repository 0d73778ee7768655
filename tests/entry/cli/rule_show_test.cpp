#include "base/lock.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_show.h"
#include "host/mutexes.h"
#include "support/card.h"

namespace {

using RuleShowCommand = Card;

TEST_F(RuleShowCommand, ListsEveryRuleUnderTheDriverLockAndEndsWithAnEmptyLine)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_GLOBAL;
    rule.qulify.bitmap = FP_QUALIFY_VID;
    rule.qulify.vid = 100;
    rule.action.flags = FP_ACTION_DROP;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    const std::string listing = terminal_of([](cl_terminal* vty) { switch_ctc_show_fp_rule_detail(0, vty); });
    ASSERT_THAT(listing, HasSubstr("100"));

    const unsigned takes = host::mutex_takes(g_sdk_lock.handle());
    EXPECT_EQ(command("show fp_detail"), listing + "\r\n");
    EXPECT_EQ(host::mutex_takes(g_sdk_lock.handle()), takes + 1);
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
