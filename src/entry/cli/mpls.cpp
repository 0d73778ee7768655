// Commands that add and remove FTN and ILM entries, list them, and show the MPLS loop port. The adds and deletes
// print no result: their entries report a failure on the console.
#include "entry/cli/mpls_words.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/ilm_list.h"
#include "features/mpls/loop_port.h"

#include <oltswitch/commands.h>
#include <oltswitch/mpls.h>

namespace {

/// Every interface that a command fills names its out port as a gport.
constexpr uint32_t kGportInterface = 2;

int ftn_out_port(switch_mpls_ftn_info& ftn, const cli::Words& words, int at)
{
    return cli::set_out_port(ftn.intf, words, at);
}

int ftn_vpn_ip(switch_mpls_ftn_info& ftn, const cli::Words& words, int at)
{
    ftn.intf.vrf_id = low16(words.number(at));
    TRY(cli::set_address(words, at + 1, at + 2, ftn.intf.vpn_ip_type, ftn.intf.vpn_ip));
    ftn.intf.vpn_mask_len = low8(words.number(at + 3));
    return cli::kGoOn;
}

int ftn_payload(switch_mpls_ftn_info& ftn, const cli::Words& words, int at)
{
    constexpr cli::Choice<uint32_t> kPayloads[] = {
        {"op-none", SWITCH_MPLS_OP_NONE}, {"op-route", SWITCH_MPLS_OP_ROUTE}, {"op-l2vpn", SWITCH_MPLS_OP_L2VPN}};
    ftn.op_type = words.choice(at, kPayloads).value_or(ftn.op_type);
    return cli::kGoOn;
}

/// A label keyword and its TTL-mapping twin, for the label that `Member` names in `Record`.
template <typename Record, switch_mpls_label Record::* Member>
struct LabelOption {
    static int set(Record& record, const cli::Words& words, int at)
    {
        cli::set_label(record.*Member, words, at);
        return cli::kGoOn;
    }
    static int map_ttl(Record& record, const cli::Words& /*words*/, int /*at*/)
    {
        (record.*Member).ttl_mode = 1;
        return cli::kGoOn;
    }
};

using FtnTunnelLabel = LabelOption<switch_mpls_ftn_info, &switch_mpls_ftn_info::tunnel_label>;
using FtnVpnLabel = LabelOption<switch_mpls_ftn_info, &switch_mpls_ftn_info::vpn_label>;

constexpr cli::Option<switch_mpls_ftn_info> kFtnOptions[] = {
    {"out-port", 3, ftn_out_port},
    {"vpn-ip", 4, ftn_vpn_ip},
    {"payload-op", 1, ftn_payload},
    {"tunnel-label", 4, FtnTunnelLabel::set},
    {"map-tunnel-label-ttl", 0, FtnTunnelLabel::map_ttl},
    {"vpn-label", 4, FtnVpnLabel::set},
    {"map-vpn-label-ttl", 0, FtnVpnLabel::map_ttl},
};

int ilm_tunnel_label(switch_mpls_ilm_info& ilm, const cli::Words& words, int at)
{
    ilm.tunnel_label.label = words.number(at);
    return cli::kGoOn;
}

int ilm_vpn_label(switch_mpls_ilm_info& ilm, const cli::Words& words, int at)
{
    ilm.vpn_label.label = words.number(at);
    ilm.intf.vrf_id = low16(words.number(at + 1));
    return cli::kGoOn;
}

int ilm_lookup(switch_mpls_ilm_info& ilm, const cli::Words& /*words*/, int /*at*/)
{
    ilm.is_lkup = 1;
    return cli::kGoOn;
}

int ilm_label_type(switch_mpls_ilm_info& ilm, const cli::Words& words, int at)
{
    constexpr cli::Choice<int32_t> kLabelTypes[] = {{"normal", 0}, {"l3vpn", 4}};
    ilm.label_type = words.choice(at, kLabelTypes).value_or(ilm.label_type);
    return cli::kGoOn;
}

int ilm_out_port(switch_mpls_ilm_info& ilm, const cli::Words& words, int at)
{
    return cli::set_out_port(ilm.intf, words, at);
}

using IlmOutTunnelLabel = LabelOption<switch_mpls_ilm_info, &switch_mpls_ilm_info::out_tunnel_label>;
using IlmOutVpnLabel = LabelOption<switch_mpls_ilm_info, &switch_mpls_ilm_info::out_vpn_label>;

constexpr cli::Option<switch_mpls_ilm_info> kIlmOptions[] = {
    {"tunnel-label", 1, ilm_tunnel_label},
    {"vpn-label", 2, ilm_vpn_label},
    {"lookup", 0, ilm_lookup},
    {"label-type", 1, ilm_label_type},
    {"out-port", 3, ilm_out_port},
    {"out-tunnel-label", 4, IlmOutTunnelLabel::set},
    {"map-out-tunnel-label-ttl", 0, IlmOutTunnelLabel::map_ttl},
    {"out-vpn-label", 4, IlmOutVpnLabel::set},
    {"map-out-vpn-label-ttl", 0, IlmOutVpnLabel::map_ttl},
};

} // namespace

COMMAND(cl_ftn_config_cmd, cl_ftn_config_func,
        "ftn [add |del] tunnel-ip [ipv4 |ipv6] <ipstr> masklen <0-128>"
        "     {[out-port] <port> out-vlan <vid> out-mac <mac>}*1"
        "     {[vpn-ip] vrfid <vrfid> [ ipv4 |ipv6] <ipstr> masklen <0-128>}*1"
        "     {[payload-op] [op-none|op-route|op-l2vpn]}*1"
        "    {[tunnel-label]  <label> <exp-type> <exp> <ttl>}*1     {[map-tunnel-label-ttl]}*1"
        "    {[vpn-label]  <label> <exp-type> <exp> <ttl>}*1     {[map-vpn-label-ttl]}*1",
        "ftn command.\n\radd ftn command.\n\rdelete ftn command.\n\rvrfid of route.\n\rvpn ip address.\n\r"
        "ip address is ipv4.\n\rip address is ipv6.\n\r"
        "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "ip address mask length.\n\rplease input ip address mask length.\n\routed port.\n\r"
        "please input  outed port value<gport>.\n\routed vlan.\n\rplease input  outed vlan value<1-4095>.\n\r"
        "outed mac.\n\rplease input  outed mac<AABBCCDDEEFF> .\n\rvpn ip address.\n\rvrfid of route.\n\r"
        "please input  vrfid value.\n\rip address is ipv4.\n\rip address is ipv6.\n\r"
        "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "ip address mask length.\n\rplease input ip address mask length.\n\r"
        "Mpls push nexthop payload operation type.\n\r"
        "Payload could be ip, mpls or ethernet(Swap label on LSR|Pop label and do label Swap on LER)\n\r"
        "Payload could be ip, will decreace ip header's ttl (L3VPN|FTN)\n\r"
        "Payload could be ethernet, will edit ethernet's vlan tag (L2VPN)\n\rtunnel label info.\n\r"
        "please input  tunnel label label value.\n\r"
        "please input  tunnel label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from "
        "EXP map;     2: Copy packet EXP to outer header\n\rplease input  tunnel label exp value<0-7>.\n\r"
        "please input  tunnel label ttl value<0-255>.\n\rmap tunnel label ttl.\n\rvpn label info.\n\r"
        "please input  vpn label label value.\n\r"
        "please input  vpn label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from EXP "
        "map;     2: Copy packet EXP to outer header\n\rplease input  vpn label exp value<0-7>.\n\r"
        "please input  vpn label ttl value<0-255>.\n\rmap vpn label ttl.\n\r")
{
    enum FtnWord : int { kOperation, kFamily, kAddress, kMaskLength, kFirstKeyword };
    switch_mpls_ftn_info ftn{};
    ftn.op_type = SWITCH_MPLS_OP_NONE;
    ftn.intf.port_type = kGportInterface;
    ftn.intf.vpn_ip_type = cli::kIpv4Type;
    ftn.tunnel_label.label = SWITCH_MPLS_NO_LABEL;
    ftn.vpn_label.label = SWITCH_MPLS_NO_LABEL;
    if (const int status = cli::set_address(words, kFamily, kAddress, ftn.intf.tunnel_ip_type, ftn.intf.tunnel_ip);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    ftn.intf.tunnel_mask_len = low8(words.number(kMaskLength));
    if (const int status = cli::walk(words, kFirstKeyword, kFtnOptions, ftn, cli::Unknown::refuse);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    if (words.is(kOperation, "add")) {
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        hw_driver_mpls_ftn_add(cli::kUnit, &ftn, &nhid, &tunnel_id);
    } else {
        hw_driver_mpls_ftn_del(cli::kUnit, &ftn);
    }
    return cli::end_line(vty);
}

COMMAND(cl_ftn_show_cmd, cl_ftn_show_func, "ftn show  {[brief]}*1",
        "ftn command.\r\nshow ftn configuration.\r\nshow ftn configuration briefly.\r\n")
{
    const std::optional<uint32_t> brief = cli::brief_word(words);
    if (!brief) {
        return cli::refuse_words(vty, cli::kUnknownWord);
    }
    print_to(vty, "\r\n");
    const cli::Ipv6Address any{};
    cli::locked([&] { return switch_ctc_show_ftn_list(cli::kUnit, vty, 0, 0, any.data(), cli::kShowAll, *brief); });
    return cli::end_line(vty);
}

COMMAND(cl_ilm_config_cmd, cl_ilm_config_func,
        "ilm [add |del] [push|pop|swap] [uniform|pipe|short-pipe] {[tunnel-label] <label> }*1"
        "    {[vpn-label] <label> <vrfid>}*1     {[lookup]}*1    {[label-type] [normal|l3vpn]}*1"
        "    {[out-port] <port> out-vlan <vid> out-mac <mac>}*1"
        "     {[out-tunnel-label]  <label> <exp-type> <exp> <ttl>}*1     {[map-out-tunnel-label-ttl]}*1"
        "    {[out-vpn-label]  <label> <exp-type> <exp> <ttl>}*1     {[map-out-vpn-label-ttl]}*1",
        "ilm command.\n\radd ilm command.\n\rdelete ilm command.\n\rpush mpls label.\n\rpop mpls label.\n\r"
        "swap mpls label.\n\rUniform model.\r\nPipe model.\r\nShort pipe model.\r\ntunnel label info.\n\r"
        "please input  tunnel label label value.\n\rvpn label info.\n\r"
        "please input  vpn label label value.\n\rplease input  vrf id value.\n\rneed lookup ip header.\n\r"
        "Mpls push nexthop lalel type.\n\rlabel type is NORMAL\n\rlabel type is L3VPN\n\routed port.\n\r"
        "please input outed port value<gport>.\n\routed vlan.\n\rplease input outed vlan value<1-4095>.\n\r"
        "outed mac.\n\rplease input outed mac<AABBCCDDEEFF> .\n\rout tunnel label info.\n\r"
        "please input tunnel label label value.\n\r"
        "please input tunnel label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from EXP "
        "map;        2: Copy packet EXP to outer header\n\rplease input tunnel label exp value<0-7>.\n\r"
        "please input tunnel label ttl value<0-255>.\n\rmap out tunnel label ttl.\n\rout vpn label info.\n\r"
        "please input vpn label label value.\n\r"
        "please input vpn label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from EXP "
        "map;        2: Copy packet EXP to outer header\n\rplease input vpn label exp value<0-7>.\n\r"
        "please input vpn label ttl value<0-255>.\n\rmap out vpn label ttl.\n\r")
{
    enum IlmWord : int { kOperation, kAction, kMode, kFirstKeyword };
    constexpr cli::Choice<uint32_t> kActions[] = {
        {"push", SWITCH_MPLS_ACTION_PUSH}, {"pop", SWITCH_MPLS_ACTION_POP}, {"swap", SWITCH_MPLS_ACTION_SWAP}};
    constexpr cli::Choice<int32_t> kModes[] = {{"uniform", 0}, {"pipe", 2}, {"short-pipe", 1}};
    switch_mpls_ilm_info ilm{};
    ilm.intf.port_type = kGportInterface;
    ilm.tunnel_label.label = SWITCH_MPLS_NO_LABEL;
    ilm.out_tunnel_label.label = SWITCH_MPLS_NO_LABEL;
    ilm.vpn_label.label = SWITCH_MPLS_NO_LABEL;
    ilm.out_vpn_label.label = SWITCH_MPLS_NO_LABEL;
    ilm.action = words.choice(kAction, kActions).value_or(SWITCH_MPLS_ACTION_POP);
    ilm.mode = words.choice(kMode, kModes).value_or(0);
    if (const int status = cli::walk(words, kFirstKeyword, kIlmOptions, ilm, cli::Unknown::refuse);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    if (words.is(kOperation, "add")) {
        uint32_t nhid = 0;
        uint32_t tunnel_id = 0;
        hw_driver_mpls_ilm_add(cli::kUnit, &ilm, &nhid, &tunnel_id);
    } else {
        hw_driver_mpls_ilm_del(cli::kUnit, &ilm);
    }
    return cli::end_line(vty);
}

COMMAND(cl_ilm_show_cmd, cl_ilm_show_func, "ilm show  {[brief]}*1",
        "ilm command.\r\nshow ilm configuration.\r\nshow ilm configuration briefly.\r\n")
{
    const std::optional<uint32_t> brief = cli::brief_word(words);
    if (!brief) {
        return cli::refuse_words(vty, cli::kUnknownWord);
    }
    print_to(vty, "\r\n");
    cli::locked([&] {
        return switch_ctc_show_ilm_list(cli::kUnit, vty, 0, 0, SWITCH_MPLS_NO_LABEL, SWITCH_MPLS_NO_LABEL,
                                        cli::kShowAll, static_cast<int32_t>(*brief));
    });
    return cli::end_line(vty);
}

COMMAND(cl_show_mpls_loop_info_cmd, cl_show_mpls_loop_info_func, "mpls show loop-info",
        "mpls command.\nshow mpls command.\nshow mpls loop info command.\n")
{
    print_to(vty, "g_mpls_loop_nhid = %d \r\n", static_cast<int>(g_mpls_loop_nhid));
    print_to(vty, "g_mpls_iport = %d \r\n", g_mpls_iport);
    print_to(vty, "g_mpls_eport = %d \r\n", g_mpls_eport);
    print_to(vty, "g_mpls_iport_ifid = %d \r\n", g_mpls_iport_ifid);
    for (int vrf = 0; vrf < kMplsVrfCount; ++vrf) {
        print_to(vty, "vrf[%d] ---> logic port[%d] \r\n", vrf, g_vrf_logic_port[vrf]);
    }
    return cli::kDone;
}
