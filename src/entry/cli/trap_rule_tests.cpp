// Commands that install and remove the trap rules for management and ARP traffic with fixed test addresses. The
// management-VLAN and ARP-MAC-VLAN rules want an IP address, which these tests do not give: they exercise the
// rules' argument checks.
#include "base/bytes.h"
#include "entry/cli/command.h"
#include "entry/cli/test_frame.h"
#include "features/acl/trap_rules.h"

#include <oltswitch/commands.h>

namespace {

constexpr uint32_t kNoIpType = 0;
constexpr uint32_t kUntagged = 0;

/// One rule test's operation by its first word; a word that names none prints nothing.
struct RuleTest {
    const char* name;
    int (*run)(VlanId vid);
};

int run_rule_test(Terminal* vty, const cli::Words& words, const cli::Choice<RuleTest> (&tests)[2])
{
    const std::optional<RuleTest> test = words.choice(0, tests);
    if (!test) {
        return cli::kDone;
    }
    const VlanId vid = low16(words.number(1));
    print_to(vty, "%s = %d\r\n", test->name, cli::locked([&] { return test->run(vid); }));
    return cli::kDone;
}

} // namespace

COMMAND(cl_test_set_manage_vlan_rule_cmd, cl_test_set_manage_vlan_rule_func,
        "test set manage_vlan_rule [add|delete] vlan <1-4094>",
        "Config system's setting.\ntest set manage_vlan_rule [add|delete] vlan <1-4094>.\n"
        "test set manage_vlan_rule [add|delete] vlan <1-4094>.\ntest set manage_vlan_rule [add|delete] vlan <1-4094>.\n"
        "test set manage_vlan_rule [add|delete] vlan <1-4094>.\ntest set manage_vlan_rule [add|delete] vlan <1-4094>.\n"
        "vlan <1-4094.\n>")
{
    constexpr cli::Choice<RuleTest> kTests[] = {
        {"add",
         {"switch_ctc_add_manage_vlan_rule",
          [](VlanId vid) { return switch_ctc_add_manage_vlan_rule(cli::kUnit, kNoIpType, nullptr, vid, kUntagged); }}},
        {"delete",
         {"switch_ctc_delete_manage_vlan_rule",
          [](VlanId vid) {
              return switch_ctc_delete_manage_vlan_rule(cli::kUnit, kNoIpType, nullptr, vid, kUntagged);
          }}},
    };
    return run_rule_test(vty, words, kTests);
}

COMMAND(cl_test_set_arp_rule_cmd, cl_test_set_arp_rule_func, "test set arp_rule [add|delete] vlan <1-4094>",
        "Config system's setting.\ntest set arp_rule [add|delete] vlan <1-4094>.\n"
        "test set arp_rule [add|delete] vlan <1-4094>.\ntest set arp_rule [add|delete] vlan <1-4094>.\n"
        "test set arp_rule [add|delete] vlan <1-4094>.\ntest set arp_rule [add|delete] vlan <1-4094>.\n"
        "vlan <1-4094>.\n")
{
    constexpr cli::Choice<RuleTest> kTests[] = {
        {"add",
         {"switch_ctc_add_arp_rule",
          [](VlanId vid) { return switch_ctc_add_arp_rule(cli::kUnit, cli::kTestFrameDestination.data(), vid); }}},
        {"delete",
         {"switch_ctc_delete_arp_rule",
          [](VlanId vid) { return switch_ctc_delete_arp_rule(cli::kUnit, cli::kTestFrameDestination.data(), vid); }}},
    };
    return run_rule_test(vty, words, kTests);
}

COMMAND(cl_test_set_arp_mac_vlan_rule_cmd, cl_test_set_arp_mac_vlan_rule_func,
        "test set arp_mac_vlan_rule vlan <1-4094> [enable|disable]",
        "Config system's setting.\ntest set arp_mac_vlan_rule vlan <1-4094> [enable|disable].\n"
        "test set arp_mac_vlan_rule vlan <1-4094> [enable|disable].\n"
        "test set arp_mac_vlan_rule vlan <1-4094> [enable|disable].\n"
        "test set arp_mac_vlan_rule vlan <1-4094> [enable|disable].\n"
        "test set arp_mac_vlan_rule vlan <1-4094> [enable|disable].\n[enable|disable].\n")
{
    constexpr uint32_t kInstall = 1;
    constexpr uint32_t kRemove = 0;
    const VlanId vid = low16(words.number(0));
    const uint32_t op = words.is(1, "enable") ? kInstall : kRemove;
    const int status = cli::locked([&] {
        return switch_ctc_set_arp_mac_vlan_rule(cli::kUnit, cli::kTestFrameDestination.data(), nullptr, vid, kUntagged,
                                                op);
    });
    print_to(vty, "switch_ctc_set_arp_mac_vlan_rule = %d\r\n", status);
    return cli::kDone;
}
