// Commands that add, remove and update VPWS services, with or without a protecting pseudowire, and the load test
// that maps a service's circuit for a list of S-VLANs. Both read their words alike.
#include "base/report.h"
#include "entry/cli/mpls_words.h"
#include "features/mpls/vpws_vlan_list.h"

#include <ctc/error.h>
#include <oltswitch/commands.h>
#include <oltswitch/mpls.h>

#include <memory>
#include <new>

namespace {

/// A VPWS service as its words describe it. The protecting pseudowire is allocated when its group is given.
struct VpwsWords {
    switch_l2vpn_ac_info ac;
    switch_l2vpn_pw_info pw; ///< the working pseudowire
    std::unique_ptr<switch_l2vpn_pw_info> protecting;
    Site site; ///< the command's, which the allocation's log lines name
};

/// What the protection group gives when its record cannot be allocated.
constexpr int kNoMemory = CTC_E_NO_MEMORY;

int tunnel_ip(VpwsWords& target, const cli::Words& words, int at)
{
    TRY(cli::set_address(words, at, at + 1, target.pw.intf.tunnel_ip_type, target.pw.intf.tunnel_ip));
    target.pw.intf.tunnel_mask_len = low8(words.number(at + 2));
    return cli::kGoOn;
}

int ac_vlan_action(VpwsWords& target, const cli::Words& words, int at)
{
    target.ac.vlan_edit = cli::vlan_edit_at(words, at);
    return cli::kGoOn;
}

/// The thirteen words of the protecting pseudowire: pwid, incoming label, family, tunnel address, mask length,
/// the outgoing label's four words and the VLAN edit's four.
int protect_pw(VpwsWords& target, const cli::Words& words, int at)
{
    enum ProtectWord : int { kPwid, kInLabel, kFamily, kAddress, kMaskLength, kOutLabel, kVlanEdit = kOutLabel + 4 };
    target.protecting.reset(new (std::nothrow) switch_l2vpn_pw_info{});
    if (!target.protecting) {
        REPORT_AT(target.site, Report::error, "allocate protect pw info memory failed\r");
        return kNoMemory;
    }
    REPORT_AT(target.site, Report::error, "allocate protect pw info memory \r");
    switch_l2vpn_pw_info& pw = *target.protecting;
    pw = cli::pseudowire_words(words.number(at + kPwid));
    pw.in_vpn_label.label = words.number(at + kInLabel);
    TRY(cli::set_address(words, at + kFamily, at + kAddress, pw.intf.tunnel_ip_type, pw.intf.tunnel_ip));
    pw.intf.tunnel_mask_len = low8(words.number(at + kMaskLength));
    cli::set_label(pw.out_vpn_label, words, at + kOutLabel);
    pw.vlan_edit = cli::vlan_edit_at(words, at + kVlanEdit);
    return cli::kGoOn;
}

using WorkingPwOptions = cli::PseudowireOptions<VpwsWords>;

constexpr cli::Option<VpwsWords> kVpwsOptions[] = {
    {"label", 1, WorkingPwOptions::in_label},
    {"tunnel-ip", 3, tunnel_ip},
    {"out-vpn-label", 4, WorkingPwOptions::out_label},
    {"map-vpn-label-ttl", 0, WorkingPwOptions::map_out_label_ttl},
    {"ac-vlan-action", 4, ac_vlan_action},
    {"pw-vlan-action", 4, WorkingPwOptions::vlan_action},
    {"mode-tagged", 0, WorkingPwOptions::tagged},
    {"cw", 0, WorkingPwOptions::control_word},
    {"protect-pw", 13, protect_pw},
};

/// Reads the circuit of words 1 to 5, the working pseudowire of word 6 and the keywords after it. A refusal is
/// printed, and gives the handler's result in place of the service.
std::optional<VpwsWords> vpws_words(Terminal* vty, const cli::Words& words, Site site, int& result)
{
    enum VpwsWord : int { kPwid = 6, kFirstKeyword };
    VpwsWords target{.ac = cli::circuit_words(words),
                     .pw = cli::pseudowire_words(words.number(kPwid)),
                     .protecting = nullptr,
                     .site = site};
    const int status = cli::walk(words, kFirstKeyword, kVpwsOptions, target, cli::Unknown::refuse);
    if (status == kNoMemory) {
        result = kNoMemory;
        return std::nullopt;
    }
    if (status != cli::kGoOn) {
        result = cli::refuse_words(vty, status);
        return std::nullopt;
    }
    return target;
}

/// The test's S-VLANs: the circuit's and the 511 after it, cut to 16 bits.
constexpr uint32_t kTestVlanCount = 512;

std::array<uint16_t, kTestVlanCount> test_vlans(uint16_t first)
{
    std::array<uint16_t, kTestVlanCount> vlans{};
    for (uint32_t i = 0; i < kTestVlanCount; ++i) {
        vlans[i] = low16(first + i);
    }
    return vlans;
}

} // namespace

/// The words and help that the service command and its load test share after their first words.
// clang-format off
#define VPWS_SYNTAX_TAIL \
    "<portType> <portNo> <subport> svid <svid> cvid <cvid>  pwid <pwid>     {[label] <in-vpn-label>}*1" \
    "     {[tunnel-ip] [ipv4 |ipv6] <ipstr> masklen <0-128>}*1" \
    "     {[out-vpn-label]  <label> <exp-type> <exp> <ttl>}*1     {[map-vpn-label-ttl]}*1" \
    "     {[ac-vlan-action] <svlan-edit-type> <out-svid>  <cvlan-edit-type> <out-cvid>}*1" \
    "     {[pw-vlan-action] <svlan-edit-type> <out-svid>  <cvlan-edit-type> <out-cvid>}*1" \
    "     {[mode-tagged]}*1     {[cw]}*1" \
    "     {[protect-pw] pwid <pwid> label <in-vpn-label> tunnel-ip [ipv4 |ipv6] <ipstr> masklen <0-128>  " \
    "       out-vpn-label <label> <exp-type> <exp> <ttl>         pw-vlan-action <svlan-edit-type> " \
    "<out-svid> <cvlan-edit-type> <out-cvid>}*1"
#define VPWS_HELP_TAIL \
    "add vpws entry command.\n\rdelete vpws entry command.\n\r" \
    "please input port type.<0:logic, 1:trunk, 2:gport>\n\rplease input port no.\n\r" \
    "please input subport no.\nservice vlan.\n\rplease input service vlan value<1-4095>.\n\r" \
    "custom vlan.\n\rplease input custom vlan value<1-4095>.\n\rpwid.\n\rplease input pwid value.\n\r" \
    "input vpn label.\n\rplease input vpn label value.\n\rtunnel ip info.\n\rip address is ipv4.\n\r" \
    "ip address is ipv6.\n\r" \
    "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r" \
    "ip address mask length.\n\rplease input  ip address mask length.\n\rout vpn label info.\n\r" \
    "please input out vpn label label value.\n\r" \
    "please input out vpn label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from " \
    "EXP map;         2: Copy packet EXP to outer header\n\r" \
    "please input out vpn label exp value<0-7>.\n\rplease input out vpn label ttl value<0-255>.\n\r" \
    "map out vpn label ttl.\n\rac out vlan edit info.\n\r" \
    "please input svlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan " \
    "4:strip vlanplease input  svid <0-4095>.\n\r" \
    "please input cvlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan " \
    "4:strip vlanplease input  cvid <0-4095>.\n\rpw out vlan edit info.\n\r" \
    "please input svlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan " \
    "4:strip vlanplease input  svid <0-4095>.\n\r" \
    "please input cvlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan " \
    "4:strip vlanplease input  cvid <0-4095>.\n\rpw encapsulation mode is tagged. (default is raw)\n\r" \
    "pw control word enable. (default is disable)\n\rprotect pw info.\r\npwid.\n\r" \
    "please input pwid value.\n\rinput vpn label.\n\rplease input vpn label value.\n\rtunnel ip info.\n\r" \
    "ip address is ipv4.\n\rip address is ipv6.\n\r" \
    "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r" \
    "ip address mask length.\n\rplease input  ip address mask length.\n\rout vpn label info.\n\r" \
    "please input out vpn label label value.\n\r" \
    "please input out vpn label exp type<0-2>.0:user-define EXP to outer header; 1 Use EXP value from " \
    "EXP map;         2: Copy packet EXP to outer header\n\r" \
    "please input out vpn label exp value<0-7>.\n\rplease input out vpn label ttl value<0-255>.\n\r" \
    "map out vpn label ttl.\n\rpw out vlan edit info.\n\r" \
    "please input svlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan " \
    "4:strip vlanplease input  svid <0-4095>.\n\r" \
    "please input cvlan edit type. 0:no egress editing 1:keep unchange 2:insert a vlan 3:replace vlan " \
    "4:strip vlanplease input  cvid <0-4095>.\n\r"
// clang-format on

COMMAND(cl_vpws_config_cmd, cl_vpws_config_func, "vpws [add |del|update] " VPWS_SYNTAX_TAIL,
        "vpws command.\n\r" VPWS_HELP_TAIL)
{
    int result = cli::kDone;
    std::optional<VpwsWords> vpws = vpws_words(vty, words, HERE, result);
    if (!vpws) {
        return result;
    }
    uint32_t pw_nhid = 0;
    uint32_t aps_id = 0;
    if (words.is(0, "add")) {
        uint32_t ac_nhid = 0;
        hw_driver_vpws_entry_add(cli::kUnit, &vpws->ac, &vpws->pw, vpws->protecting.get(), &ac_nhid, &pw_nhid, &aps_id);
    } else if (words.is(0, "del")) {
        hw_driver_vpws_entry_del(cli::kUnit, &vpws->ac, &vpws->pw);
    } else {
        hw_driver_vpws_entry_update(cli::kUnit, &vpws->ac, &vpws->pw, vpws->protecting.get(), &pw_nhid, &aps_id);
    }
    return cli::end_line(vty);
}

COMMAND(cl_vpws_test_config_cmd, cl_vpws_test_config_func, "test vpws [add |del] " VPWS_SYNTAX_TAIL,
        "test command.\n\rtest vpws command.\n\r" VPWS_HELP_TAIL)
{
    int result = cli::kDone;
    std::optional<VpwsWords> vpws = vpws_words(vty, words, HERE, result);
    if (!vpws) {
        return result;
    }
    const std::array<uint16_t, kTestVlanCount> vlans = test_vlans(vpws->ac.l2Info.svid);
    if (words.is(0, "add")) {
        uint32_t ac_nhid = 0;
        uint32_t pw_nhid = 0;
        uint32_t aps_id = 0;
        cli::locked([&] {
            return switch_ctc_vpws_entry_add_test(cli::kUnit, &vpws->ac, &vpws->pw, vpws->protecting.get(), &ac_nhid,
                                                  &pw_nhid, &aps_id, vlans.data(), kTestVlanCount);
        });
    } else if (words.is(0, "del")) {
        cli::locked([&] {
            return switch_ctc_vpws_entry_del_test(cli::kUnit, &vpws->ac, &vpws->pw, vlans.data(), kTestVlanCount);
        });
    }
    return cli::end_line(vty);
}
