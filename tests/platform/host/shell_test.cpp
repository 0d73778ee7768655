/*
 * Runs command lines through a shell built on four fake records, and checks the returned reply
 * apart from the text on the terminal. One handler keeps its arguments in s_argv and prints, the
 * other fails. In these cases an empty reply means that nothing went wrong, while errors come back
 * as the reply.
 */
#include "host/shell.h"

#include <oltswitch/commands.h>

#include <gmock/gmock.h>

namespace {

std::vector<std::string> s_argv;

int remember(cl_cmd_record* /*record*/, cl_terminal* vty, int argc, char** argv)
{
    s_argv.assign(argv, argv + argc);
    vty_out(vty, "ran\n");
    return 0;
}

int refuse(cl_cmd_record* /*record*/, cl_terminal* /*vty*/, int /*argc*/, char** /*argv*/)
{
    return -1;
}

/// The command set serves the records of every node alike.
constexpr int kAnyNode = 10;

cl_cmd_record s_records[] = {
    {.syntax = "set <a> [on|off]", .handler = remember, .help = "", .name = "cl_a_cmd"},
    {.syntax = "set <b>   [on|off]", .handler = remember, .help = "", .name = "cl_b_cmd"},
    {.syntax = "ctc", .handler = refuse, .help = "", .name = "cl_ctc_cmd"},
    {.syntax = "show volt {vlan <1-4094>}*1", .handler = remember, .help = "", .name = "cl_volt_cmd"},
};

class ShellTest : public testing::Test {
protected:
    std::string run(std::string_view line) { return shell.run(line); }

    // commands and terminal are declared before shell because members are constructed in that
    // order and shell is built from both.
    const host::CommandSet commands{
        {{kAnyNode, &s_records[0]}, {kAnyNode, &s_records[1]}, {kAnyNode, &s_records[2]}, {kAnyNode, &s_records[3]}}};
    host::Terminal terminal;
    host::Shell shell{commands, terminal};
};

TEST_F(ShellTest, GivesTheHandlerItsWordsAndItsTerminal)
{
    EXPECT_EQ(run("  show\tvolt vlan 0x10   # the VLAN in hexadecimal"), "");
    EXPECT_THAT(s_argv, testing::ElementsAre("0x10"));
    EXPECT_EQ(run("#show volt"), "");
    EXPECT_EQ(run(""), "");
    // A single "ran" after three lines shows that the comment line and the empty line reached no
    // handler.
    EXPECT_EQ(terminal.text, "ran\n");
}

TEST_F(ShellTest, ReportsWhatItCannotRun)
{
    // The second pattern is listed with one space before its bracket, although its record has
    // three.
    EXPECT_EQ(run("set 4 on"), "ambiguous command \"set 4 on\"; it matches\n  set <a> [on|off]\n  set <b> [on|off]");
    EXPECT_EQ(run("ctc"), "cl_ctc_cmd returned -1");
    EXPECT_EQ(run("show volt vlan 4095"), "no command matches \"show volt vlan 4095\"");
    EXPECT_EQ(run("? # all of them"), "");
    EXPECT_EQ(terminal.text, "set <a> [on|off]\nset <b> [on|off]\nctc\nshow volt {vlan <1-4094>}*1\n");
}

} // namespace
