// Commands that set and show how often links are polled, and that make a line-card slot share its load as a
// card without 1+1 protection expects.
#include "entry/cli/command.h"
#include "features/port/link_poll.h"
#include "features/port/stacking.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

COMMAND(cl_show_linkscan_cmd, cl_show_linkscan_func, "show linkscan",
        "Show running system information.\nshow linkscan interval(ms).\n")
{
    const uint32_t interval = cli::locked([] { return switch_ctc_get_link_scan_interval(); });
    print_to(vty, "\n\rlinkscan interval %d ms\n\r", static_cast<int>(interval));
    return cli::kDone;
}

COMMAND(cl_set_linkscan_cmd, cl_set_linkscan_func, "set linkscan <interval>",
        "Show running system information.\nExecute switch configuration.\nset linkscan interval(ms).\n"
        "specify interval (ms).\n")
{
    const uint32_t interval = words.number(0);
    cli::locked([&] { return switch_ctc_set_link_scan_interval(interval); });
    print_to(vty, "\n\rset linkscan interval %d ms\n\r", static_cast<int>(interval));
    return cli::kDone;
}

COMMAND(cl_set_loadbalance_wqt_compatible_cmd, cl_set_loadbalance_wqt_compatible_func,
        "set loadbalance-wqt-compatible slot <slot> [enable|disable]",
        "Execute switch configuration.\nmake the slot compatible with none 1+1 linecard.\nspecify slot.\n"
        "specify slot.\nenable.\ndisable.\n")
{
    const uint32_t enable = words.is(1, "enable") ? 1 : 0;
    const int status = cli::locked([&] { return switch_ctc_set_loadbalance_wqt_compatible(words.number(0), enable); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "error, return %d!\r\n", status);
    } else if (enable == 1) {
        print_to(vty, "Warning:loadbalance-wqt-compatible mode would reduce bandwidth of the slot!!!\r\n");
        print_to(vty, "Should disable to recovery bandwidth afterwards!!!\r\n\r\n");
    } else {
        print_to(vty, "return OK!\r\n");
    }
    return cli::kDone;
}
