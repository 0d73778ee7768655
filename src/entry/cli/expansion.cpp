// Commands that switch the expansion chains on and off.
#include "features/redirect/expansion.h"

#include "entry/cli/command.h"
#include "features/redirect/xlate_expansion.h"

namespace {

/// "OK!" or the failure's code.
int print_outcome(Terminal* vty, int status)
{
    if (status != SWITCH_E_NONE) {
        print_to(vty, "fail! rv = %d\r\n", status);
    } else {
        print_to(vty, "OK!\r\n");
    }
    return cli::kDone;
}

} // namespace

COMMAND(cl_switch_set_fdb_expansion_en_cmd, cl_switch_set_fdb_expansion_en_func,
        "set external-fdb-expansion-en [enable|disable|acl]",
        "Execute switch configuration.\nenable external-fdb-expansion .\nenable.\ndisable.\n")
{
    constexpr cli::Choice<int32_t> kModes[] = {{"enable", 1}, {"disable", 0}, {"acl", 2}};
    const int32_t en = words.choice(0, kModes).value_or(0);
    return print_outcome(vty, cli::locked([&] { return switch_ctc_enable_external_fdb_expansion(en); }));
}

COMMAND(cl_switch_set_vlan_translate_expansion_en_cmd, cl_switch_set_vlan_translate_expansion_en_func,
        "set external-vlan-translate-expansion-en [enable|disable]",
        "Execute switch configuration.\nenable external-vlan-translate-expansion .\nenable.\ndisable.\n")
{
    const int32_t en = words.is(0, "enable") ? 1 : 0;
    return print_outcome(vty, cli::locked([&] { return switch_ctc_enable_external_vlan_xlate_expansion(en); }));
}
