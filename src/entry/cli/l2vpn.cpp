// Commands that add and remove VPLS instances, their attachment circuits and pseudowires, set a port's SCL key,
// switch a pseudowire's protection, and list circuits, pseudowires and the VPLS addresses of the FDB. The adds and
// deletes print no result: their entries report a failure on the console.
#include "entry/cli/mpls_words.h"
#include "features/mpls/l2vpn_show.h"

#include <oltswitch/commands.h>
#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <memory>
#include <new>

namespace {

/// A listing key word that stands for none.
constexpr uint16_t kAnyVlan = 65535;

int ac_vpls_id(switch_l2vpn_ac_info& ac, const cli::Words& words, int at)
{
    ac.vpls_id = low16(words.number(at));
    return cli::kGoOn;
}

int ac_vlan_action(switch_l2vpn_ac_info& ac, const cli::Words& words, int at)
{
    ac.vlan_edit = cli::vlan_edit_at(words, at);
    return cli::kGoOn;
}

constexpr cli::Option<switch_l2vpn_ac_info> kCircuitOptions[] = {
    {"vplsid", 1, ac_vpls_id},
    {"vlan-action", 4, ac_vlan_action},
};

/// The pseudowire of the VPLS command, as the shared pseudowire options expect it.
struct VplsPseudowire {
    switch_l2vpn_pw_info pw;
};

int pw_vpls(VplsPseudowire& target, const cli::Words& words, int at)
{
    target.pw.vplsid = low16(words.number(at));
    TRY(cli::set_address(words, at + 1, at + 2, target.pw.intf.tunnel_ip_type, target.pw.intf.tunnel_ip));
    target.pw.intf.tunnel_mask_len = low8(words.number(at + 3));
    return cli::kGoOn;
}

using VplsPwOptions = cli::PseudowireOptions<VplsPseudowire>;

constexpr cli::Option<VplsPseudowire> kVplsPwOptions[] = {
    {"label", 1, VplsPwOptions::in_label},          {"vplsid", 4, pw_vpls},
    {"out-vpn-label", 4, VplsPwOptions::out_label}, {"map-vpn-label-ttl", 0, VplsPwOptions::map_out_label_ttl},
    {"vlan-action", 4, VplsPwOptions::vlan_action}, {"mode-tagged", 0, VplsPwOptions::tagged},
    {"cw", 0, VplsPwOptions::control_word},
};

/// Room for every address that the FDB can hold: the entry fills as many as there are.
std::unique_ptr<switch_vpls_fdb_entry[]> vpls_fdb_room()
{
    const auto capacity = static_cast<size_t>(hw_driver_mac_count_max_get());
    return std::unique_ptr<switch_vpls_fdb_entry[]>(new (std::nothrow) switch_vpls_fdb_entry[capacity]());
}

void print_vpls_fdb_rule(Terminal* vty)
{
    print_to(vty, "-----------------------------------------------------------  \r\n");
}

} // namespace

COMMAND(cl_switch_set_vpls_cmd, cl_switch_set_vpls_func, "vpls [add |del] <vplsid>",
        "vpls configuration.\nadd vpls id command.\n\rdelete vpls id command.\n\r"
        "please input vpls id value<0-16383>.\n")
{
    const uint32_t vpls_id = low16(words.number(1));
    if (words.is(0, "add")) {
        uint32_t fid = 0;
        hw_driver_vpls_add(cli::kUnit, vpls_id, &fid);
    } else {
        hw_driver_vpls_del(cli::kUnit, vpls_id);
    }
    return cli::kDone;
}

COMMAND(cl_switch_set_port_scl_cmd, cl_switch_set_port_scl_func,
        "port scl-key <porttype> <portno> <subport> [ingress| egress] <key-type>",
        "port configuration.\nport scl key type configuration.\nplease input port type.\n"
        "please input port no.\nplease input subport no.\ndirection is ingress.\ndirection is egress.\n"
        "please input key type value.(0:disable;1:port+svid+cvid;2:port+svid;12:port)\n")
{
    enum KeyWord : int { kPortType, kPort, kSubport, kDirection, kKeyType };
    constexpr cli::Choice<uint32_t> kDirections[] = {{"ingress", 0}, {"egress", 1}};
    const std::optional<uint32_t> direction = words.choice(kDirection, kDirections);
    if (!direction) {
        return cli::refuse_words(vty, cli::kUnknownWord);
    }
    const int status =
        hw_driver_port_scl_key_type_set(cli::kUnit, words.number(kPortType), low16(words.number(kPort)),
                                        low16(words.number(kSubport)), *direction, low8(words.number(kKeyType)));
    return cli::report_failure(vty, "hw_driver_port_scl_key_type_set", status);
}

COMMAND(cl_vpls_ac_config_cmd, cl_vpls_ac_config_func,
        "vpls-ac [add |del] <portType> <portNo> <subport> svid <svid> cvid <cvid>     {[vplsid] <vplsid>}*1"
        "     {[vlan-action] <svlan-edit-type> <out-svid>  <cvlan-edit-type> <out-cvid>}*1",
        "vpls ac command.\n\radd vpls ac entry command.\n\rdelete vpls ac entry command.\n\r"
        "please input port type.<0:logic, 1:trunk, 2:gport>\n\rplease input port no.\n\r"
        "please input subport no.\nservice vlan.\n\rplease input service vlan value<1-4095>.\n\r"
        "custom vlan.\n\rplease input custom vlan value<1-4095>.\n\rvpls id of the pw entry.\n\r"
        "please input  vpls id value.\n\rpw out vlan edit info.\n\r"
        "please input svlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan "
        "4:strip vlanplease input  svid <0-4095>.\n\r"
        "please input cvlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan "
        "4:strip vlanplease input  cvid <0-4095>.\n\r")
{
    constexpr int kFirstKeyword = 6;
    switch_l2vpn_ac_info ac = cli::circuit_words(words);
    if (const int status = cli::walk(words, kFirstKeyword, kCircuitOptions, ac, cli::Unknown::refuse);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    if (words.is(0, "add")) {
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        hw_driver_vpls_ac_entry_add(cli::kUnit, &ac, &nhid, &logic_port);
    } else {
        hw_driver_vpls_ac_entry_del(cli::kUnit, &ac);
    }
    return cli::end_line(vty);
}

COMMAND(cl_vpls_pw_config_cmd, cl_vpls_pw_config_func,
        "vpls-pw [add |del] pwid <pwid>     {[label] <in-vpn-label>}*1"
        "     {[vplsid] <vplsid> [ipv4 |ipv6] <ipstr> masklen <0-128>}*1"
        "     {[out-vpn-label]  <label> <exp-type> <exp> <ttl>}*1     {[map-vpn-label-ttl]}*1"
        "     {[vlan-action] <svlan-edit-type> <out-svid>  <cvlan-edit-type> <out-cvid>}*1"
        "     {[mode-tagged]}*1     {[cw]}*1",
        "vpls pw command.\n\radd vpls pw entry command.\n\rdelete vpls pw entry command.\n\rpwid.\n\r"
        "please input pwid value.\n\rinput vpn label.\n\rplease input vpn label value.\n\r"
        "vpls id of the pw entry.\n\rplease input  vpls id value.\n\rtunnel ip address is ipv4.\n\r"
        "tunnel ip address is ipv6.\n\r"
        "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "ip address mask length.\n\rplease input  ip address mask length.\n\rout vpn label info.\n\r"
        "please input out vpn label label value.\n\r"
        "please input out vpn label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from "
        "EXP map;         2: Copy packet EXP to outer header\n\r"
        "please input out vpn label exp value<0-7>.\n\rplease input out vpn label ttl value<0-255>.\n\r"
        "map out vpn label ttl.\n\rpw out vlan edit info.\n\r"
        "please input svlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan "
        "4:strip vlanplease input  svid <0-4095>.\n\r"
        "please input cvlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan "
        "4:strip vlanplease input  cvid <0-4095>.\n\rpw encapsulation mode is tagged. (default is raw)\n\r"
        "pw control word enable. (default is disable)\n\r")
{
    constexpr int kFirstKeyword = 2;
    VplsPseudowire target{.pw = cli::pseudowire_words(words.number(1))};
    if (const int status = cli::walk(words, kFirstKeyword, kVplsPwOptions, target, cli::Unknown::refuse);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    if (words.is(0, "add")) {
        uint32_t nhid = 0;
        uint32_t logic_port = 0;
        hw_driver_vpls_pw_entry_add(cli::kUnit, &target.pw, &nhid, &logic_port);
    } else {
        hw_driver_vpls_pw_entry_del(cli::kUnit, &target.pw);
    }
    return cli::end_line(vty);
}

COMMAND(cl_l2vpn_ac_show_cmd, cl_l2vpn_ac_show_func, "l2vpn show ac {[brief]}*1",
        "l2vpn command.\r\nshow l2vpn configuration.\r\nshow l2vpn ac configuration.\r\n"
        "show l2vpn ac configuration briefly.\r\n")
{
    const std::optional<uint32_t> brief = cli::brief_word(words);
    if (!brief) {
        return cli::refuse_words(vty, cli::kUnknownWord);
    }
    print_to(vty, "\r\n");
    cli::locked(
        [&] { return switch_ctc_show_ac_list(cli::kUnit, vty, 0, 0, kAnyVlan, kAnyVlan, 0, cli::kShowAll, *brief); });
    return cli::end_line(vty);
}

COMMAND(cl_l2vpn_pw_show_cmd, cl_l2vpn_pw_show_func, "l2vpn show pw {[brief]}*1",
        "l2vpn command.\r\nshow l2vpn configuration.\r\nshow l2vpn pw configuration.\r\n"
        "show l2vpn pw configuration briefly.\r\n")
{
    const std::optional<uint32_t> brief = cli::brief_word(words);
    if (!brief) {
        return cli::refuse_words(vty, cli::kUnknownWord);
    }
    print_to(vty, "\r\n");
    const cli::Ipv6Address any{};
    cli::locked([&] {
        return switch_ctc_show_pw_list(cli::kUnit, vty, 0, 0, any.data(), SWITCH_MPLS_NO_LABEL, 0, cli::kShowAll,
                                       *brief);
    });
    return cli::end_line(vty);
}

COMMAND(cl_l2vpn_pw_switch_cmd, cl_l2vpn_pw_switch_func, "l2vpn pw <pwid> protect [enable | disable]",
        "l2vpn command.\n\rl2vpn pw command.\n\rplease input pwid value.\nl2vpn pw protect command.\n\r"
        "l2vpn pw protect enable.\nl2vpn pw protect disable.\n")
{
    const uint32_t protect = words.is(1, "enable") ? 1 : 0;
    hw_driver_pw_group_switch(cli::kUnit, words.number(0), protect);
    return cli::end_line(vty);
}

COMMAND(cl_vpls_fdb_get_test_cmd, cl_vpls_fdb_get_test_func, "vpls fdb-get-test",
        "vpls command.\n\rvpls fdb get test packet.\n")
{
    const std::unique_ptr<switch_vpls_fdb_entry[]> entries = vpls_fdb_room();
    if (!entries) {
        return SWITCH_E_MEMORY;
    }
    uint32_t count = 0;
    if (const int status = hw_driver_get_vpls_fdb_entry(cli::kUnit, &count, entries.get()); status != SWITCH_E_NONE) {
        print_to(vty, "hw_driver_get_vpls_fdb_entry error! rv=%d\r\n", status);
        return SWITCH_E_INTERNAL;
    }
    print_to(vty, "MAC Address       Vplsid     Port       Sub_Port     Static  \r\n");
    print_vpls_fdb_rule(vty);
    for (uint32_t i = 0; i < count; ++i) {
        const switch_vpls_fdb_entry& entry = entries[i];
        print_to(vty, "%02x:%02x:%02x:%02x:%02x:%02x  %d       %d          %d            %d\r\n", MAC_BYTES(entry.mac),
                 entry.vplsid, static_cast<int>(entry.port), entry.subport, entry.static_flag);
    }
    print_vpls_fdb_rule(vty);
    return cli::end_line(vty);
}
