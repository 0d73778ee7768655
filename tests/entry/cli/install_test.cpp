#include "support/card.h"
#include "support/commands.h"
#include "support/paths.h"

#include <oltswitch/commands.h>

namespace {

using CommandInstallation = Card;

std::vector<std::string> names_of(const std::vector<const cl_cmd_record*>& records)
{
    std::vector<std::string> names;
    for (const cl_cmd_record* record : records) {
        names.emplace_back(record->name);
    }
    return names;
}

// The driver installs the records of the list, each once and in its order, on node ten. Every record keeps its
// own name, and leaves the framework's words to the framework.
TEST_F(CommandInstallation, FollowsTheListOnNodeTen)
{
    std::vector<std::string> installed;
    for (const host::InstalledCommand& command : host::installed_commands) {
        EXPECT_EQ(command.node, 10) << command.record->name;
        EXPECT_THAT(command.record->framework_head, testing::Each(0U)) << command.record->name;
        EXPECT_THAT(command.record->framework_tail, testing::Each(0U)) << command.record->name;
        installed.emplace_back(command.record->name);
    }
    const std::vector<std::string> listed = source_lines("tests/entry/cli/installed_commands.txt");
    ASSERT_THAT(listed, Not(IsEmpty()));
    EXPECT_EQ(installed, listed);
}

// The header declares every record that the driver holds, installed or left to the host, and no other.
TEST_F(CommandInstallation, TheHeaderDeclaresEveryRecord)
{
    const std::vector<std::string> declared = declared_command_records();
    ASSERT_THAT(declared, Not(IsEmpty()));
    EXPECT_THAT(names_of(command_records()), testing::UnorderedElementsAreArray(declared));
}

} // namespace
