// Commands that configure the VXLAN overlay: the local endpoint and the module's switches, VNIs, the mapping of
// user ports into them, ARP rules, remote endpoints and NNIs given field by field, UNI classification entries,
// interfaces, storm control and the PON/ONU mapping of slots. Addresses are typed dotted and cross in network order.
#include "base/bytes.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/model/numbering.h"
#include "entry/cli/command.h"
#include "entry/cli/model_locks.h"
#include "entry/cli/tunnel_words.h"
#include "features/vxlan/arp_rules.h"
#include "features/vxlan/endpoint.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/nni_by_fields.h"
#include "features/vxlan/pon_onu_map.h"
#include "features/vxlan/records.h"
#include "features/vxlan/remote_vteps.h"
#include "features/vxlan/tunnel_mappings.h"
#include "features/vxlan/vni_storm.h"
#include "features/vxlan/vnis.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <arpa/inet.h>

namespace {

constexpr cli::Choice<uint32_t> kOnOff[] = {{"enable", 1}, {"disable", 0}};

/// What a word that is neither "enable" nor "disable" gives where the command does not refuse it.
constexpr uint32_t kOff = 0;

/// A module switch set by a keyword: a word that names none is reported and gives `fallback`, for the setter to
/// take or refuse.
template <size_t Count>
int set_by_keyword(Terminal* vty, const cli::Words& words, const cli::Choice<uint32_t> (&choices)[Count],
                   uint32_t fallback, int (*setter)(uint32_t), const char* name)
{
    const std::optional<uint32_t> value = words.choice(0, choices);
    if (!value) {
        print_to(vty, "%s param error! \n", name);
    }
    const int status = cli::locked([&] { return setter(value.value_or(fallback)); });
    return cli::report_result(vty, name, status);
}

/// The words of a tunnel mapping, the add's and the delete's; only the mask lies elsewhere.
struct MappingWords {
    uint32_t vni;
    int32_t volt;
    int32_t port;
    uint32_t svlan;
    uint32_t cvlan;
    uint32_t type;
    uint32_t svlan_mask;
};

MappingWords mapping_words(const cli::Words& words, int mask_index)
{
    enum MappingWord : int { kVni, kVolt, kPort, kSvlan, kCvlan, kType };
    return MappingWords{.vni = words.number(kVni),
                        .volt = static_cast<int32_t>(words.number(kVolt)),
                        .port = static_cast<int32_t>(words.number(kPort)),
                        .svlan = words.number(kSvlan),
                        .cvlan = words.number(kCvlan),
                        .type = words.number(kType),
                        .svlan_mask = words.number(mask_index)};
}

/// The add and the delete of an ARP rule share their words and their frame.
template <int (*Operation)(int32_t, int32_t, uint32_t, int32_t, const uint32_t*)>
int on_arp_rule(Terminal* vty, const cli::Words& words, const char* name)
{
    enum ArpRuleWord : int { kPort, kVni, kOuterVlan, kLocalAddress };
    const std::optional<uint32_t> address = words.ipv4(kLocalAddress);
    if (!address) {
        return cli::refuse_address(vty);
    }
    const int status = cli::locked([&] {
        return Operation(cli::kUnit, static_cast<int32_t>(words.number(kPort)), words.number(kVni),
                         static_cast<int32_t>(words.number(kOuterVlan)), &*address);
    });
    return cli::report_result(vty, name, status);
}

/// What the NNI commands given field by field print: their own line for 0, else their failure.
struct NniOutcome {
    const char* name;
    const char* success;
};

/// The add and the delete of an NNI given field by field share their words and their frame.
template <int (*Operation)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                           const uint8_t*, uint32_t)>
int on_nni_fields(Terminal* vty, const cli::Words& words, const NniOutcome& outcome)
{
    enum NniWord : int { kPort, kPortType, kVni, kPacketVni, kOuterVlan, kSource, kDestination, kOuterMac, kType };
    const std::optional<cli::TunnelWords> tunnel =
        cli::tunnel_words(vty, words, {.outer_dmac = kOuterMac, .source = kSource, .destination = kDestination});
    if (!tunnel) {
        return cli::kDone;
    }
    const int status = cli::locked([&] {
        return Operation(cli::kUnit, words.number(kPort), words.number(kPortType), words.number(kVni),
                         words.number(kPacketVni), words.number(kOuterVlan), ntohl(tunnel->source),
                         ntohl(tunnel->destination), tunnel->outer_dmac.data(), words.number(kType));
    });
    return cli::report_result(vty, outcome.name, status, outcome.success);
}

constexpr const char* kArpRuleHelp =
    "Execute switch configuration.\nAdd vxlan nni static mac.\nSpecify mac.\nExecute switch user port.\n"
    "Specify switch portno(1-29).\nExecute vni config.\nSpecify vni.\nExecute outer vlan config.\n"
    "Specify outer vlan.\nExecute outer source ip config.\nSpecify outer source ip.\n"
    "Execute outer dest ip config.\nSpecify outer dest ip.\nExecute outer dest mac addr.\n"
    "Specify outer dest mac addr.\n";

constexpr const char* kNniInterfaceHelp =
    "Execute switch configuration.\nAdd vxlan nni interface.\nExecute switch user port.\n"
    "Specify switch portno(1-37).\nSpecify port_type(0-1).\nport_type 0-port 1-trunk.\nExecute vni config.\n"
    "Specify vni.\nSpecify vni in vxlan packet.\nSpecify vni in vxlan packet.\nExecute outer vlan config.\n"
    "Specify outer vlan.\nExecute outer source ip config.\nSpecify outer source ip.\n"
    "Execute outer dest ip config.\nSpecify outer dest ip.\nExecute outer dest mac addr.\n"
    "Specify outer dest mac addr.\nSpecify nni interface type.\ntype: 1-encap 2-decap 3-both.\n";

} // namespace

COMMAND(cl_switch_config_vxlan_cmd, cl_switch_config_vxlan_func, "set vxlan vtep_ip <A.B.C.D> {flood_learn_en <0-1>}*1",
        "Execute switch configuration.\nconfig vxlan.\nSpecify vtep ip.\nSpecify vtep ip.\n"
        "enable arp flood learning.\n1-enable 0-disable.\n")
{
    enum EndpointWord : int { kAddress, kFloodLearning };
    const std::optional<uint32_t> address = words.ipv4(kAddress);
    if (!address) {
        return cli::refuse_address(vty);
    }
    // Without the flag only the address is stored; with it the uplinks are configured too.
    const int status = cli::locked([&] {
        return words.has(kFloodLearning)
                   ? switch_ctc_config_vxlan(cli::kUnit, &*address, static_cast<int32_t>(words.number(kFloodLearning)))
                   : switch_set_vxlan_vtep_ip(cli::kUnit, &*address);
    });
    return cli::report_result(vty, "switch_ctc_config_vxlan", status);
}

COMMAND(cl_add_vxlan_tunnel_mapping_cmd, cl_add_vxlan_tunnel_mapping_func,
        "add vxlan_tunnel_mapping vni <vni> volt <volt> port <port> svlan <0-4095> cvlan <0-4095>     "
        "type <type> specify <specify> svlan_mask <0-4095>",
        "Execute switch configuration.\nadd vxlan tunnel mapping.\nExecute vni config.\nspecify vni.\n"
        "Execute volt id.\nspecify volt id.\nExecute port config.\nspecify port.\nExecute svlan config.\n"
        "specify svlan.\nExecute cvlan config.\nspecify cvlan.\nspecify mapping type.\n"
        "type:1:port 2:port+svlan+cvlan 3:port+svlan.\nspecify gport.\n"
        "0:use all gports of the slot, >0:specify the Nst gport.\nspecify vlan mask.\nspecify vlan mask.\n")
{
    constexpr int kSpecify = 6;
    constexpr int kMask = 7;
    const MappingWords mapping = mapping_words(words, kMask);
    const int status = cli::locked([&] {
        return switch_add_vxlan_tunnel_mapping(cli::kUnit, mapping.vni, mapping.volt, mapping.port, mapping.svlan,
                                               mapping.svlan_mask, mapping.cvlan, mapping.type, words.number(kSpecify));
    });
    // The add answers with the new interface's id.
    return cli::report_result(vty, "switch_add_vxlan_tunnel_mapping", status < 0 ? status : SWITCH_E_NONE);
}

COMMAND(cl_delete_vxlan_tunnel_mapping_cmd, cl_delete_vxlan_tunnel_mapping_func,
        "delete vxlan_tunnel_mapping vni <vni> volt <volt> port <port> svlan <0-4095> cvlan <0-4095> type <type>     "
        "svlan_mask <0-4095>",
        "Execute switch configuration.\nadd vxlan tunnel mapping.\nExecute vni config.\nspecify vni.\n"
        "Execute volt id.\nspecify volt id.\nExecute port config.\nspecify port.\nExecute svlan config.\n"
        "specify svlan.\nExecute cvlan config.\nspecify cvlan.\nspecify mapping type.\n"
        "type:1:port 2:port+svlan+cvlan 3:port+svlan.\nspecify vlan mask.\nspecify vlan mask.\n")
{
    constexpr int kMask = 6;
    const MappingWords mapping = mapping_words(words, kMask);
    const int status = cli::locked([&] {
        return switch_delete_vxlan_tunnel_mapping(cli::kUnit, mapping.vni, mapping.volt, mapping.port, mapping.svlan,
                                                  mapping.svlan_mask, mapping.cvlan, mapping.type);
    });
    return cli::report_result(vty, "switch_delete_vxlan_tunnel_mapping", status);
}

COMMAND(cl_add_vxlan_vni_cmd, cl_add_vxlan_vni_func,
        "add vxlan_vni <vni> type <type> outer_vlan <vlan> inner_vlan_tag <0-1>",
        "Execute switch configuration.\nadd vxlan vni.\nspecify vni.\nspecify vni type.\ntype 0-ELAN 1-ELINE.\n"
        "specify outer_vlan of vxlan header.\nspecify outer_vlan of vxlan header.\n"
        "specify if strip vlan of inner packet on nni egress.\ninner_vlan_tag: 0-strip 1-not strip.\n")
{
    enum VniWord : int { kVni, kType, kOuterVlan, kInnerTag };
    const int status = cli::locked([&] {
        return switch_ctc_create_vxlan_vni(cli::kUnit, words.number(kVni), static_cast<int32_t>(words.number(kType)),
                                           words.number(kOuterVlan), words.number(kInnerTag));
    });
    return cli::report_result(vty, "switch_ctc_create_vxlan_vni", status);
}

COMMAND(cl_delete_vxlan_vni_cmd, cl_delete_vxlan_vni_func, "delete vxlan_vni <vni>",
        "Execute switch configuration.\ndelete vxlan vni.\nspecify vni.\n")
{
    const int status = cli::locked([&] { return switch_delete_vxlan_vni(cli::kUnit, words.number(0)); });
    return cli::report_result(vty, "switch_delete_vxlan_vni", status);
}

COMMAND(cl_switch_add_vxlan_arp_rule_cmd, cl_switch_add_vxlan_arp_rule_func,
        "add vxlan_arp_rule port <port> vni <vni> outer_vlan <1-4095> outer_dip <A.B.C.D>", kArpRuleHelp)
{
    return on_arp_rule<switch_add_vxlan_arp_rule>(vty, words, "cl_switch_add_vxlan_arp_rule_cmd");
}

COMMAND(cl_switch_delete_vxlan_arp_rule_cmd, cl_switch_delete_vxlan_arp_rule_func,
        "delete vxlan_arp_rule port <port> vni <vni> outer_vlan <1-4095> outer_dip <A.B.C.D>", kArpRuleHelp)
{
    return on_arp_rule<switch_delete_vxlan_arp_rule>(vty, words, "cl_switch_delete_vxlan_arp_rule_cmd");
}

COMMAND(cl_switch_set_vxlan_vtep_mac_cmd, cl_switch_set_vxlan_vtep_mac_func, "set vxlan_vtep_mac <MAC>",
        "Execute switch configuration.\nset vxlan vtep mac.\nSpecify mac.\n")
{
    const std::optional<Mac> mac = words.mac(0);
    if (!mac) {
        return cli::refuse_mac(vty);
    }
    const int status = cli::locked([&] { return switch_ctc_set_vxlan_vtep_mac(cli::kUnit, mac->data()); });
    return cli::report_result(vty, "cl_switch_set_vxlan_vtep_mac_cmd", status);
}

COMMAND(cl_switch_set_vxlan_use_logport_cmd, cl_switch_set_vxlan_use_logport_func,
        "set vxlan_use_logport [enable|disable]",
        "Execute switch configuration.\nset if vxlan use ctc inner logport.\nenable or disable.\n")
{
    return set_by_keyword(vty, words, kOnOff, kOff, switch_ctc_vxlan_use_logic_port,
                          "cl_switch_set_vxlan_use_logport_cmd");
}

COMMAND(cl_switch_set_vxlan_nni_scl_type_cmd, cl_switch_set_vxlan_nni_scl_type_func,
        "set vxlan_nni_scl_type [ipsa_ipda_vni|ipda_vni]",
        "Execute switch configuration.\nset vxlan nni scl type.\nipsa+ipda+vni or ipda+vni.\n")
{
    constexpr cli::Choice<uint32_t> kKeyTypes[] = {{"ipda_vni", kVxlanNniKeyIpdaVni},
                                                   {"ipsa_ipda_vni", kVxlanNniKeyIpsaIpdaVni}};
    constexpr uint32_t kNoKeyType = 0; // which the setter refuses
    return set_by_keyword(vty, words, kKeyTypes, kNoKeyType, switch_ctc_set_vxlan_nni_scl_type,
                          "cl_switch_set_vxlan_nni_scl_type_cmd");
}

COMMAND(cl_switch_add_vxlan_nni_bum_cmd, cl_switch_add_vxlan_nni_bum_func,
        "add vxlan_nni_bum port <port> port_type <type> vni <vni> \touter_vlan <1-4095> outer_dip <A.B.C.D> "
        "outer_dmac <MAC>",
        "Execute switch configuration.\nAdd vxlan nni bum entry.\nExecute switch user port.\n"
        "Specify switch portno(1-29).\nSpecify port_type(0-1).\nport_type 0-port 1-trunk.\nExecute vni config.\n"
        "Specify vni.\nExecute outer vlan config.\nSpecify outer vlan.\nExecute outer dest ip config.\n"
        "Specify outer dest ip.\nExecute outer dest mac addr.\nSpecify outer dest mac addr.\n")
{
    enum BumWord : int { kPort, kPortType, kVni, kOuterVlan, kRemoteAddress, kOuterMac };
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, kOuterMac, "outer_dmac");
    if (!mac) {
        return cli::kDone;
    }
    const std::optional<uint32_t> address = words.ipv4(kRemoteAddress);
    if (!address) {
        return cli::refuse_address(vty);
    }
    const int status = cli::locked([&] {
        return switch_vxlan_tunnel_add_nni_bum_entry(cli::kUnit, words.number(kPortType), low16(words.number(kPort)),
                                                     words.number(kVni), static_cast<int32_t>(words.number(kOuterVlan)),
                                                     &*address, mac->data());
    });
    return cli::report_result(vty, "switch_vxlan_tunnel_add_nni_bum_entry", status);
}

COMMAND(cl_switch_delete_vxlan_nni_bum_cmd, cl_switch_delete_vxlan_nni_bum_func,
        "delete vxlan_nni_bum vni <vni> \touter_vlan <1-4095> outer_dip <A.B.C.D>",
        "Execute switch configuration.\nAdd vxlan nni bum entry.\nExecute vni config.\nSpecify vni.\n"
        "Execute outer vlan config.\nSpecify outer vlan.\nExecute outer dest ip config.\nSpecify outer dest ip.\n")
{
    enum BumWord : int { kVni, kOuterVlan, kRemoteAddress };
    const std::optional<uint32_t> address = words.ipv4(kRemoteAddress);
    if (!address) {
        return cli::refuse_address(vty);
    }
    const int status = cli::locked([&] {
        return switch_ctc_delete_vxlan_tunnel_bum_entry(cli::kUnit, words.number(kVni),
                                                        static_cast<int32_t>(words.number(kOuterVlan)), &*address);
    });
    return cli::report_result(vty, "switch_ctc_delete_vxlan_tunnel_bum_entry", status);
}

COMMAND(cl_switch_add_vxlan_nni_intf_cmd, cl_switch_add_vxlan_nni_intf_func,
        "add vxlan_nni_interface port <port> port_type <type> vni <vni> pkt_vni <vni>         outer_vlan <1-4095> "
        "outer_sip <A.B.C.D> outer_dip <A.B.C.D> outer_dmac <MAC> type <type>",
        kNniInterfaceHelp)
{
    return on_nni_fields<switch_add_vxlan_nni_interface_by_detail>(
        vty, words, {.name = "cl_switch_add_vxlan_nni_intf_cmd", .success = "cl_switch_add_vxlan_nni_intf_cmd OK!\n"});
}

COMMAND(cl_switch_delete_vxlan_nni_intf_cmd, cl_switch_delete_vxlan_nni_intf_func,
        "delete vxlan_nni_interface port <port> port_type <type> vni <vni> pkt_vni <vni>         outer_vlan <1-4095> "
        "outer_sip <A.B.C.D> outer_dip <A.B.C.D> outer_dmac <MAC> type <type>",
        kNniInterfaceHelp)
{
    return on_nni_fields<switch_delete_vxlan_nni_interface_by_detail>(
        vty, words,
        {.name = "switch_delete_vxlan_nni_interface_by_detail",
         .success = "switch_delete_vxlan_nni_interface_by_detail OK!\n\n"});
}

COMMAND(cl_switch_add_vxlan_uni_scl_cmd, cl_switch_add_vxlan_uni_scl_func,
        "add vxlan_uni_scl gport <gport> svlan <svlan> \tcvlan <clan> fid <fid> logport <logport> nexthop <nexthop> "
        "type <type> svlan_mask <svlan_mask>",
        "Execute switch configuration.\nAdd vxlan uni scl.\nSpecify gport.\nSpecify gport.\nSpecify svlan.\n"
        "Specify svlan.\nSpecify cvlan.\nSpecify cvlan.\nSpecify fid.\nSpecify fid.\nSpecify logic port.\n"
        "Specify inner logic port of ctc.\nSpecify nexthop id.\nSpecify nexthop id.\nSpecify type.\n"
        "type 1-port 2-port+svlan+cvlan 3-port+svlan.\nSpecify svlan mask.\nSpecify svlan mask.\n")
{
    enum UniSclWord : int { kGport, kSvlan, kCvlan, kFid, kLogicPort, kNexthop, kType, kMask };
    constexpr uint16_t kNoClass = 0;
    constexpr uint16_t kNoVlanPointer = 0;
    uint32_t entry_id = 0;
    const int status = cli::locked([&] {
        return switch_ctc_set_vxlan_uni_scl(
            cli::kUnit, low16(words.number(kGport)), static_cast<int32_t>(words.number(kSvlan)), words.number(kMask),
            static_cast<int32_t>(words.number(kCvlan)), low16(words.number(kFid)), low16(words.number(kLogicPort)),
            words.number(kType), low16(words.number(kNexthop)), kNoClass, kNoVlanPointer, &entry_id);
    });
    if (status != SWITCH_E_NONE) {
        return cli::report_failure(vty, "switch_ctc_set_vxlan_uni_scl", status);
    }
    print_to(vty, "switch_ctc_set_vxlan_uni_scl ok! entry_id = %d\n", static_cast<int>(entry_id));
    return cli::kDone;
}

COMMAND(cl_switch_set_vxlan_use_logic_port_cmd, cl_switch_set_vxlan_use_logic_port_func,
        "set vxlan_use_logic_port type <type>",
        "Execute switch configuration.\nset vxlan use logic port.\nSpecify type.\ntype 1-use 0-not use.\n")
{
    const int status = cli::locked([&] { return switch_ctc_vxlan_use_logic_port(words.number(0)); });
    return cli::report_result(vty, "cl_switch_set_vxlan_use_logic_port_cmd", status,
                              "cl_switch_set_vxlan_use_logic_port_cmd OK!\n");
}

COMMAND(cl_delete_vxlan_intf_cmd, cl_delete_vxlan_intf_func, "delete vxlan_interface interface_id <interface_id>",
        "delete vxlan interface.\ndelete vxlan interface.\nExecute interface_id.\nspecify interface_id.\n")
{
    int status = SWITCH_E_NONE;
    {
        // The interface building blocks expect the vOLT lock held as well.
        const cli::ModelLocks locks;
        status = switch_delete_vxlan_interface(cli::kUnit, words.number(0));
    }
    return cli::report_result(vty, "cl_delete_vxlan_intf_cmd", status);
}

COMMAND(cl_set_vxlan_storm_ctrl_cmd, cl_set_vxlan_storm_ctrl_func,
        "set vxlan_storm_ctrl vni <vni> [upstream|downstream] [enable|disable] pps <pps>",
        "Execute switch configuration.\nVXLAN storm control.\nspecify vni.\nspecify vni.\n"
        "specify upstream or downstream.\nenable or disable.\nspecify packets per second.\n"
        "specify packets per second.\n")
{
    enum StormWord : int { kVni, kDirection, kEnable, kRate };
    const int32_t direction = words.is(kDirection, "downstream") ? kVxlanDownstream : kVxlanUpstream;
    const int32_t enable = words.is(kEnable, "enable") ? 1 : 0;
    const int status = cli::locked([&] {
        return switch_set_vxlan_vni_storm_ctrl(cli::kUnit, words.number(kVni), direction, enable,
                                               static_cast<int32_t>(words.number(kRate)));
    });
    return cli::report_result(vty, "switch_set_vxlan_vni_storm_ctrl", status);
}

COMMAND(cl_set_vxlan_pon_onu_map_cmd, cl_set_vxlan_pon_onu_map_func,
        "set vxlan_pon_onu_map slot <1-19> [enable|disable]",
        "Execute switch configuration.\nVXLAN pon onu mapping control.\nspecify slot.\nspecify slot.\n"
        "enable or disable.\n")
{
    // The chassis numbers its slots: a slot that holds no line card (a main card's) has no port, and nothing to map.
    const int32_t port = switch_slot_id_to_log_port_id(static_cast<int32_t>(words.number(0)));
    if (port < 0) {
        return cli::kDone;
    }
    const int32_t enable = words.is(1, "enable") ? 1 : 0;
    const int status = cli::locked([&] { return switch_enable_vxlan_pon_onu_map(port, enable); });
    return cli::report_result(vty, "switch_enable_vxlan_pon_onu_map", status);
}

COMMAND(cl_vxlan_slot_port_specify_cmd, cl_vxlan_slot_port_specify_func, "set vxlan_specify_slot_port <0-8>",
        "Execute switch configuration.\nvxlan specify port of slot config.\n"
        "0-not specify, 1-8:specify port of slot.\n")
{
    // Written under the driver lock that the mappings which read it hold.
    cli::locked([&] { g_vxlan_slot_port_specify = words.number(0); });
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}

COMMAND(cl_vxlan_nni_use_ipuc_cmd, cl_vxlan_nni_use_ipuc_func, "set vxlan_nni_use_ipuc [enable|disable]",
        "Execute switch configuration.\nvxlan nni nexthop loopback and use ipuc for outdmac.\nenable disable.\n")
{
    // Written under the driver lock that the nexthop builders which read it hold.
    cli::locked([&] { g_vxlan_nni_nh_lp_flag = words.choice(0, kOnOff).value_or(g_vxlan_nni_nh_lp_flag); });
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}

COMMAND(cl_skip_ipuc_cmd, cl_skip_ipuc_func, "set ipuc skip [enable|disable|high|higher]",
        "Execute switch configuration.\nipuc control.\nskip ipuc.\nenable or disable.\n")
{
    constexpr cli::Choice<uint32_t> kLevels[] = {{"enable", 1}, {"disable", 0}, {"high", 2}, {"higher", 3}};
    g_ipuc_skip_en = words.choice(0, kLevels).value_or(g_ipuc_skip_en);
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}
