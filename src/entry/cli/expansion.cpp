// Commands that switch the expansion chains on and off, give ports their roles in them, and redirect a masked
// match to an expansion-card port.
#include "features/redirect/expansion.h"

#include "core/model/port_class.h"
#include "entry/cli/command.h"
#include "features/redirect/xlate_expansion.h"

#include <oltswitch/commands.h>

namespace {

/// The vOLT whose translation the redirect test adds.
constexpr VoltId kRedirectVolt = 0;

/// Makes the slot of a line-card port hold an expansion card, whatever its steps answer. False, with the refusal
/// printed, for any other port. Caller holds the driver lock.
bool make_expansion_card(Terminal* vty, LogPort port)
{
    if (switch_log_port_is_slot(port) != 1) {
        print_to(vty, "port error!\r\n");
        return false;
    }
    switch_ctc_prepare_expansion_card_port(port);
    return true;
}

enum RedirectWord : int { kSourcePort, kVlan, kVlanMask, kSmac, kSmacMask, kDmac, kDmacMask, kDestinationPort };

/// The four MAC words of a redirect, read in order; the first that is none ends the command with its refusal.
struct RedirectMacs {
    Mac smac;
    Mac smac_mask;
    Mac dmac;
    Mac dmac_mask;
};

std::optional<RedirectMacs> redirect_macs(Terminal* vty, const cli::Words& words)
{
    struct MacWord {
        int index;
        Mac RedirectMacs::* field;
        const char* refusal;
    };
    constexpr MacWord kMacWords[] = {
        {kSmac, &RedirectMacs::smac, "invalid smac address\r\n\r\n"},
        {kSmacMask, &RedirectMacs::smac_mask, "invalid smac mask\r\n\r\n"},
        {kDmac, &RedirectMacs::dmac, "invalid dmac address\r\n\r\n"},
        {kDmacMask, &RedirectMacs::dmac_mask, "invalid dmac mask\r\n\r\n"},
    };
    RedirectMacs macs{};
    for (const MacWord& word : kMacWords) {
        const std::optional<Mac> mac = words.mac(word.index);
        if (!mac) {
            print_to(vty, "%s", word.refusal);
            return std::nullopt;
        }
        macs.*word.field = *mac;
    }
    return macs;
}

} // namespace

COMMAND(cl_switch_set_fdb_expansion_port_cmd, cl_switch_set_fdb_expansion_port_func,
        "set external-fdb-expansion-port <port> character [uplink|slot|rvte]",
        "Execute switch configuration.\nset external-fdb-expansion-port .\nport.\nsepecify character.\nuplink.\n"
        "slot.\nrvte.\n")
{
    constexpr cli::Choice<int32_t> kRoles[] = {{"uplink", SWITCH_EXPANSION_UPLINK},
                                               {"slot", SWITCH_EXPANSION_PON_LINECARD}};
    const auto port = static_cast<LogPort>(words.number(0));
    const Guard lock(g_sdk_lock);
    int32_t role = words.choice(1, kRoles).value_or(SWITCH_EXPANSION_NONE);
    if (words.is(1, "rvte")) {
        if (!make_expansion_card(vty, port)) {
            return cli::kDone;
        }
        role = SWITCH_EXPANSION_CARD;
    }
    return cli::print_outcome(vty, switch_ctc_set_port_expansion_type(port, role));
}

COMMAND(cl_switch_set_fdb_expansion_en_cmd, cl_switch_set_fdb_expansion_en_func,
        "set external-fdb-expansion-en [enable|disable|acl]",
        "Execute switch configuration.\nenable external-fdb-expansion .\nenable.\ndisable.\n")
{
    constexpr cli::Choice<int32_t> kModes[] = {{"enable", 1}, {"disable", 0}, {"acl", 2}};
    const int32_t en = words.choice(0, kModes).value_or(0);
    return cli::print_outcome(vty, cli::locked([&] { return switch_ctc_enable_external_fdb_expansion(en); }));
}

COMMAND(cl_switch_set_vlan_translate_expansion_en_cmd, cl_switch_set_vlan_translate_expansion_en_func,
        "set external-vlan-translate-expansion-en [enable|disable]",
        "Execute switch configuration.\nenable external-vlan-translate-expansion .\nenable.\ndisable.\n")
{
    const int32_t en = words.is(0, "enable") ? 1 : 0;
    return cli::print_outcome(vty, cli::locked([&] { return switch_ctc_enable_external_vlan_xlate_expansion(en); }));
}

COMMAND(cl_switch_set_mac_limit_fake_cmd, cl_switch_set_mac_limit_fake_func, "set mac-limit <limit>",
        "Execute switch configuration.\nset mac limit number .\nmac limit number.\n")
{
    print_to(vty, "OK!\r\n");
    return cli::kDone;
}

COMMAND(cl_switch_set_port_vlan_mac_redirect_cmd, cl_switch_set_port_vlan_mac_redirect_func,
        "set port-vlan-mac-redirect src-port <port> vlan <0-4095> mask <mask>          smac <smac> mask <mask> "
        "dmac <dmac> mask <mask> dest-port <port>",
        "Execute switch configuration.\nset port vlan mac redirect  .\nsource port.\nsource port.\nvlan.\nvlan.\n"
        "vlan mask.\nvlan mask.\nsource mac.\nsource mac.\nsource mac mask.\nsource mac mask.\ndest mac.\n"
        "dest mac.\ndest mac mask.\ndest mac mask.\ndest port.\ndest port.\n")
{
    const std::optional<RedirectMacs> macs = redirect_macs(vty, words);
    if (!macs) {
        return cli::kDone;
    }
    return cli::print_outcome(vty, cli::locked([&] {
                                  return switch_ctc_vlan_xlate_test_mac_vlan_range_redirect_to_port(
                                      kRedirectVolt, static_cast<int32_t>(words.number(kSourcePort)),
                                      static_cast<int32_t>(words.number(kDestinationPort)), macs->smac.data(),
                                      macs->smac_mask.data(), macs->dmac.data(), macs->dmac_mask.data(),
                                      words.number(kVlan), words.number(kVlanMask));
                              }));
}
