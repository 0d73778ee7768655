#include "support/card.h"
#include "support/paths.h"

#include <set>

namespace {

using CommandInstallation = Card;

// The driver installs a fixed list of records, in a fixed order. Every record keeps its own name, and its syntax
// is one of those that the host's command line has to serve.
TEST_F(CommandInstallation, FollowsTheListOnNodeTen)
{
    const std::vector<std::string> order = source_lines("tests/entry/cli/installed_commands.txt");
    const std::vector<std::string> syntaxes = source_lines("tests/platform/host/command_syntaxes.txt");
    ASSERT_EQ(order.size(), 201U);

    auto next = order.begin();
    for (const host::InstalledCommand& installed : host::installed_commands) {
        const cl_cmd_record& record = *installed.record;
        EXPECT_EQ(installed.node, 10);
        next = std::find(next, order.end(), record.name);
        ASSERT_NE(next, order.end()) << record.name << " is not installed, or not here";
        ++next;
        EXPECT_THAT(syntaxes, Contains(std::string(record.syntax))) << record.name;
        EXPECT_THAT(record.framework_head, testing::Each(0U));
        EXPECT_THAT(record.framework_tail, testing::Each(0U));
    }
    EXPECT_GE(host::installed_commands.size(), 3U);
}

} // namespace
