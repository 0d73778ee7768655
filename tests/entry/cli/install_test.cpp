#include "support/card.h"
#include "support/paths.h"

#include <set>

namespace {

using CommandInstallation = Card;

// The driver installs a fixed list of records on node 10, each once and in a fixed order, and none beside them.
// Every record keeps its own name, and its syntax is one of those that the host's command line has to serve.
TEST_F(CommandInstallation, FollowsTheListOnNodeTen)
{
    const std::vector<std::string> order = source_lines("tests/entry/cli/installed_commands.txt");
    const std::vector<std::string> syntaxes = source_lines("tests/platform/host/command_syntaxes.txt");
    ASSERT_EQ(order.size(), 201U);

    std::vector<std::string> installed;
    for (const host::InstalledCommand& command : host::installed_commands) {
        const cl_cmd_record& record = *command.record;
        installed.emplace_back(record.name);
        EXPECT_EQ(command.node, 10) << record.name;
        EXPECT_THAT(syntaxes, Contains(std::string(record.syntax))) << record.name;
        EXPECT_THAT(record.framework_head, testing::Each(0U));
        EXPECT_THAT(record.framework_tail, testing::Each(0U));
    }
    EXPECT_EQ(installed, order);
}

} // namespace
