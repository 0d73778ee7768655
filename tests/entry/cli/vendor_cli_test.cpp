#include "chip/cli.h"
#include "chip/snapshot.h"
#include "host/tasks.h"
#include "support/card.h"

#include <oltswitch/commands.h>

namespace {

using VendorCommandLine = Card;
using host::TaskCall;

TEST_F(VendorCommandLine, RunsOnTheConsoleWhileTheHostsConsoleTaskIsStopped)
{
    host::task_calls.clear();
    const int sessions = chip::console_sessions.load();
    host::Terminal console;
    console.is_console = 1;
    chip::start_journal();
    EXPECT_EQ(host::call_handler(cl_enter_ctc_cli_cmd, console, {}), 0);
    EXPECT_THAT(chip::journal(), ElementsAre("ctc_cli_read", "ctc_cli_start"));
    EXPECT_EQ(chip::console_sessions.load(), sessions + 1);
    EXPECT_THAT(host::task_calls, ElementsAre(TaskCall{TaskCall::Kind::look_up, "tClDevMain", 0x1001},
                                              TaskCall{TaskCall::Kind::suspend, "tClDevMain", 0},
                                              TaskCall{TaskCall::Kind::resume, "tClDevMain", 0}));
    EXPECT_FALSE(host::task_suspended("tClDevMain"));
    EXPECT_EQ(console.text, "");

    host::task_calls.clear();
    host::Terminal remote;
    EXPECT_EQ(host::call_handler(cl_enter_ctc_cli_cmd, remote, {}), -1);
    EXPECT_EQ(remote.text, "you must enter ctc by console\r\n");
    EXPECT_THAT(host::task_calls, IsEmpty());
}

TEST_F(VendorCommandLine, TheRecordsThatAreNotInstalledOnlyEndTheLine)
{
    const chip::Snapshot before = chip::snapshot();
    for (cl_cmd_record* record : {&cl_enter_bcm_cli_cmd, &cl_set_port_mirror_cmd, &cl_disable_port_mirror_cmd,
                                  &cl_disable_mirror_cmd, &cl_show_mirror_cmd}) {
        SCOPED_TRACE(record->name);
        for (const host::InstalledCommand& installed : host::installed_commands) {
            EXPECT_NE(installed.record, record);
        }
        host::Terminal terminal;
        EXPECT_EQ(host::call_handler(*record, terminal, {"1", "2", "all"}), 0);
        EXPECT_EQ(terminal.text, "\r\n");
    }
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace
