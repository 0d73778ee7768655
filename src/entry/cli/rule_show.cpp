// The listing of the installed classification rules.
#include "core/classify/rule_show.h"

#include "entry/cli/command.h"

#include <oltswitch/commands.h>

COMMAND(cl_show_fp_rule_detail_cmd, cl_show_fp_rule_detail_func, "show fp_detail",
        "Config system's setting.\nshow fp rule detail.\n")
{
    cli::locked([&] { return switch_ctc_show_fp_rule_detail(cli::kUnit, vty); });
    return cli::end_line(vty);
}
