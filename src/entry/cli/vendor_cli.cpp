// The chip vendor's own command line, entered from the card's console, and the records of commands that the host
// may install but that do nothing: the second vendor command line and port mirroring.
#include "entry/cli/command.h"

#include <ctc/cli.h>
#include <host/os.h>
#include <oltswitch/commands.h>

namespace {

/// The host task that reads the console; it must not compete with the vendor's reader.
constexpr const char* kConsoleTask = "tClDevMain";

constexpr int kOnCallersTask = 0;
constexpr int kNotOnConsole = -1;

} // namespace

COMMAND(cl_enter_ctc_cli_cmd, cl_enter_ctc_cli_func, "ctc", "enter ctc cli.\n")
{
    if (vty == nullptr || vty->is_console != 1) {
        print_to(vty, "you must enter ctc by console\r\n");
        return kNotOnConsole;
    }
    const uint32_t console_task = vor_taskNameToIdEx(kConsoleTask);
    vor_taskSuspendEx(console_task);
    ctc_cli_read(kOnCallersTask);
    ctc_cli_start(kOnCallersTask); // returns when the operator leaves the vendor's command line
    vor_taskResumeEx(console_task);
    return cli::kDone;
}

COMMAND(cl_enter_bcm_cli_cmd, cl_enter_bcm_cli_func, "bcm", "enter bcm cli.\n")
{
    print_direct_to(vty, "\r\n");
    return cli::kDone;
}

COMMAND(cl_set_port_mirror_cmd, cl_set_port_mirror_func, "set port_mirror <1-30> <1-30> [ingress|egress|all]",
        "Config system's setting.\nset port mirror.\nspecify srcport.\nspecify dstport.\nmirror ingress.\n"
        "mirror egress.\nmirror all.\n")
{
    return cli::end_line(vty);
}

COMMAND(cl_disable_port_mirror_cmd, cl_disable_port_mirror_func, "disable port_mirror <1-30>",
        "Config system's setting.\ndisable port mirror.\nspecify port.\n")
{
    return cli::end_line(vty);
}

COMMAND(cl_disable_mirror_cmd, cl_disable_mirror_func, "disable mirror", "Config system's setting.\ndisable mirror.\n")
{
    return cli::end_line(vty);
}

COMMAND(cl_show_mirror_cmd, cl_show_mirror_func, "show mirror", "Show running system information.\nshow mirror.\n")
{
    return cli::end_line(vty);
}
