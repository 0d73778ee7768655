// Commands that add and remove unicast MACs: behind a remote VXLAN endpoint, and the general MAC add and delete,
// whose FID is named by vOLT and VLAN or by VNI.
#include "base/bytes.h"
#include "entry/cli/command.h"
#include "entry/cli/tunnel_words.h"
#include "features/fdb/entries.h"
#include "features/vxlan/static_macs.h"

#include <oltswitch/commands.h>

namespace {

/// The MAC that names the entry, the command's first word.
constexpr int kMac = 0;

} // namespace

COMMAND(cl_switch_add_vxlan_nni_static_mac_cmd, cl_switch_add_vxlan_nni_static_mac_func,
        "add vxlan_nni_static_mac <MAC> port <port> port_type <port_type> vni <vni> pkt_vni <vni> \touter_vlan "
        "<1-4095> outer_sip <A.B.C.D> outer_dip <A.B.C.D> outer_dmac <MAC>",
        "Execute switch configuration.\nAdd vxlan nni static mac.\nSpecify mac.\nExecute switch user port.\n"
        "Specify switch portno(1-29).\nSpecify port_type(0-1).\nport_type 0-port 1-trunk.\n"
        "Execute vni config.\nSpecify vni.\nSpecify vni in vxlan packet.\nSpecify vni in vxlan packet.\n"
        "Execute outer vlan config.\nSpecify outer vlan.\nExecute outer source ip config.\n"
        "Specify outer source ip.\nExecute outer dest ip config.\nSpecify outer dest ip.\n"
        "Execute outer dest mac addr.\nSpecify outer dest mac addr.\n")
{
    enum StaticMacWord : int { kPort = 1, kPortType, kVni, kPacketVni, kOuterVlan, kSource, kDestination, kOuterMac };
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, kMac);
    if (!mac) {
        return cli::kDone;
    }
    const std::optional<cli::TunnelWords> tunnel =
        cli::tunnel_words(vty, words, {.outer_dmac = kOuterMac, .source = kSource, .destination = kDestination});
    if (!tunnel) {
        return cli::kDone;
    }
    const int status = cli::locked([&] {
        return switch_add_vxlan_nni_static_mac(cli::kUnit, mac->data(), static_cast<int32_t>(words.number(kPortType)),
                                               low16(words.number(kPort)), words.number(kVni), words.number(kPacketVni),
                                               static_cast<int32_t>(words.number(kOuterVlan)), &tunnel->source,
                                               &tunnel->destination, tunnel->outer_dmac.data());
    });
    return cli::report_result(vty, "cl_switch_add_vxlan_nni_static_mac_cmd", status);
}

COMMAND(cl_switch_delete_vxlan_nni_static_mac_cmd, cl_switch_delete_vxlan_nni_static_mac_func,
        "delete vxlan_nni_static_mac <MAC> vni <vni>",
        "Execute switch configuration.\nDelete vxlan nni static mac.\nSpecify mac.\nExecute vni config.\n"
        "Specify vni.\n")
{
    constexpr int kVni = 1;
    const std::optional<Mac> mac = words.mac(kMac);
    if (!mac) {
        return cli::refuse_mac(vty);
    }
    const int status =
        cli::locked([&] { return switch_delete_vxlan_nni_static_mac(cli::kUnit, mac->data(), words.number(kVni)); });
    return cli::report_result(vty, "cl_switch_delete_vxlan_nni_static_mac_cmd", status);
}

COMMAND(cl_switch_add_mac_cmd, cl_switch_add_mac_func,
        "add mac <MAC> port <port> port_type <port_type> \tvlan <1-4095> volt <volt> modid <0-1> flag <flag> "
        "vni <vni> mac_type <type>",
        "Execute switch configuration.\nAdd mac.\nSpecify mac.\nExecute switch user port.\nSpecify switch portno.\n"
        "Specify port_type(0-2).\nport_type 0-port 1-trunk.\nExecute vlan config.\nSpecify vlan.\n"
        "Execute volt config.\nSpecify volt.\nExecute mod id.\nSpecify mod id.\nExecute flag.\n"
        "flag bit0(0=dynamic/static) bit1(0=replace/not).\nspecify vni for mac type vxlan.\n"
        "specify vni for mac type vxlan.\nspecify mac type, vlan or vxlan.\n0-vlan mac 1-vxlan mac.\n")
{
    enum AddMacWord : int { kPort = 1, kPortType, kVlan, kVolt, kModule, kFlag, kVni, kMacType };
    constexpr uint32_t kNoNexthop = 0;
    const std::optional<Mac> mac = words.mac(kMac);
    if (!mac) {
        return cli::refuse_mac(vty);
    }
    const int status = cli::locked([&] {
        return switch_ctc_add_mac(cli::kUnit, words.number(kVolt), mac->data(), low16(words.number(kVlan)),
                                  words.number(kModule), words.number(kPort), words.number(kPortType),
                                  words.number(kFlag), words.number(kVni), words.number(kMacType), kNoNexthop);
    });
    return cli::report_result(vty, "switch_ctc_add_mac", status);
}

COMMAND(cl_switch_del_mac_cmd, cl_switch_del_mac_func,
        "delete mac <MAC> vlan <1-4095> volt <volt> vni <vni> mac_type <type>",
        "Execute switch configuration.\ndelete mac.\nSpecify mac.\nExecute vlan config.\nSpecify vlan.\n"
        "Execute volt config.\nSpecify volt.\nspecify vni for mac type vxlan.\nspecify vni for mac type vxlan.\n"
        "specify mac type, vlan or vxlan.\n0-vlan mac 1-vxlan mac.\n")
{
    enum DeleteMacWord : int { kVlan = 1, kVolt, kVni, kMacType };
    const std::optional<Mac> mac = words.mac(kMac);
    if (!mac) {
        return cli::refuse_mac(vty);
    }
    const int status = cli::locked([&] {
        return switch_ctc_delete_mac(cli::kUnit, words.number(kVolt), mac->data(), low16(words.number(kVlan)),
                                     words.number(kVni), words.number(kMacType));
    });
    return cli::report_result(vty, "switch_ctc_delete_mac", status);
}
