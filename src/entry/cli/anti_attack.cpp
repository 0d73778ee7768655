// Commands that make the rules for TCP to port 80 also match a range of frame lengths, and set that range. They
// change only what rules built afterwards match, and write the settings under the driver lock that rule builders
// hold, so that a rule sees both ends of one range.
#include "core/classify/rule_key.h"
#include "entry/cli/command.h"

#include <oltswitch/commands.h>

COMMAND(cl_set_anti_attack_pkt_len_en_cmd, cl_set_anti_attack_pkt_len_en_func,
        "set anti-attack-match-pkt-len-en [enable|disable]",
        "Execute switch configuration.\nset anti-attack-match-pkt-len.\nenable.\ndisable.\n")
{
    cli::locked([&] {
        if (words.is(0, "enable")) {
            g_anti_attack_pkt_len_range_en = 1;
        } else if (words.is(0, "disable")) {
            g_anti_attack_pkt_len_range_en = 0;
        }
    });
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}

COMMAND(cl_set_anti_attack_pkt_len_range_cmd, cl_set_anti_attack_pkt_len_range_func,
        "set anti-attack-match-pkt-len-range <min> <max>",
        "Execute switch configuration.\nset anti-attack-match-pkt-len-range.\nmin.\nmax.\n")
{
    cli::locked([&] {
        g_anti_attack_pkt_len_min = static_cast<int32_t>(words.number(0));
        g_anti_attack_pkt_len_max = static_cast<int32_t>(words.number(1));
    });
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}
