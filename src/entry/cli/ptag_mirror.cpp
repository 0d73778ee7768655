// Commands that mirror the frames of one PON or ONU of a line-card port, remove every such mirror, and list them.
#include "features/mirror/ptag_mirror.h"

#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <arpa/inet.h>

namespace {

enum MirrorWord : int {
    kSourcePort,
    kPon,
    kOnu,
    kVlan,
    kIngressSmac,
    kDestinationPort,
    kType,
    kOuterVlan,
    kOuterSip,
    kOuterDip,
    kOuterDmac,
    kL4SourcePort,
    kL4DestinationPort,
    kDirection,
};

/// A source port or VLAN of 0 stands for any.
constexpr int32_t kAny = -1;

int32_t any_for_zero(uint32_t value)
{
    return value == 0 ? kAny : static_cast<int32_t>(value);
}

} // namespace

COMMAND(cl_switch_set_ptag_mirror_cmd, cl_switch_set_ptag_mirror_func,
        "set pon-onu-mirror srcport <port> pon-id <0-16> onu-id <0-256> vlan <vlan> ingress_smac <mac> dstport <port> "
        "        type <0-1> outer_vlan <vlan> outer_sip <A.B.C.D> outer_dip <A.B.C.D> outer_dmac <MAC>         "
        "l4srcport <l4srcport> l4dstport <l4dstport> dir <0-2>",
        "Execute switch configuration.\nset ptag mirror.\nSpecify slot port.\nSpecify slot portno(1-16).\n"
        "Specify pon-id.\nSpecify pon-id.\nSpecify onu-id.\nSpecify onu-id.\nspecify vlan.\nspecify vlan.\n"
        "specify ingress smac/egress dmac.\nspecify ingress smac/egress dmac.\nSpecify dest uplink port.\n"
        "Specify dest uplink port.\nSpecify destination type.\ntype 0-mirror to port 1-to ip,add udp header.\n"
        "Execute outer vlan in udp header.\nSpecify outer vlan in udp header.\n"
        "Execute outer source ip in udp header.\nSpecify outer source ip in udp header.\n"
        "Execute outer dest ip  in udp header.\nSpecify outer dest ip in udp header.\n"
        "Execute outer dest mac addr in udp header.\nSpecify outer dest mac addr in udp header.\n"
        "Specify l4srcport in udp header.\nSpecify l4srcport in udp header.\nSpecify l4dstport in udp header.\n"
        "Specify l4dstport in udp header.\nSpecify mirror direction.\n0-ingress 1-egress 2-both.\n")
{
    const std::optional<Mac> smac = cli::mac_or_refuse(vty, words, kIngressSmac, "ingress_smac");
    if (!smac) {
        return cli::kDone;
    }
    const std::optional<Mac> outer_dmac = cli::mac_or_refuse(vty, words, kOuterDmac, "outer_dmac");
    if (!outer_dmac) {
        return cli::kDone;
    }
    const std::optional<uint32_t> sip = words.ipv4(kOuterSip);
    const std::optional<uint32_t> dip = words.ipv4(kOuterDip);
    if (!sip || !dip) {
        return cli::refuse_address(vty);
    }
    const int status = cli::locked([&] {
        return switch_ctc_set_pon_onu_mirror(
            cli::kUnit, 0, any_for_zero(words.number(kSourcePort)), static_cast<int32_t>(words.number(kPon)),
            static_cast<int32_t>(words.number(kOnu)), any_for_zero(words.number(kVlan)), smac->data(),
            static_cast<int32_t>(words.number(kDestinationPort)), words.number(kDirection), words.number(kType),
            words.number(kOuterVlan), outer_dmac->data(), ntohl(*sip), ntohl(*dip), words.number(kL4SourcePort),
            words.number(kL4DestinationPort));
    });
    if (status != SWITCH_E_NONE) {
        return cli::report_failure(vty, "switch_ctc_set_ptag_mirror", status);
    }
    print_to(vty, "switch_ctc_set_ptag_mirror OK!\n\n");
    return cli::kDone;
}

COMMAND(cl_switch_delete_ptag_mirror_cmd, cl_switch_delete_ptag_mirror_func, "delete ptag-mirror",
        "Execute switch configuration.\ndelete ptag mirror.\n")
{
    const int status = cli::locked([] { return switch_ctc_disable_ptag_mirror(cli::kUnit); });
    if (status != SWITCH_E_NONE) {
        return cli::report_failure(vty, "switch_ctc_disable_ptag_mirror", status);
    }
    print_to(vty, "switch_ctc_disable_ptag_mirror OK!\n\n");
    return cli::kDone;
}

COMMAND(cl_switch_show_ptag_mirror_cmd, cl_switch_show_ptag_mirror_func, "show ptag-mirror",
        "Show running system information.\nshow ptag mirror.\n")
{
    cli::locked([&] { return switch_ctc_show_all_ptag_mirror(cli::kUnit, vty); });
    return cli::kDone;
}
