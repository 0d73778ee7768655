#include "entry/cli/mpls_words.h"

#include <oltswitch/mpls.h>

namespace cli {

std::optional<uint32_t> brief_word(const Words& words)
{
    if (!words.has(0)) {
        return 0;
    }
    return words.is(0, "brief") ? std::optional<uint32_t>(1) : std::nullopt;
}

int refuse_words(Terminal* vty, int status)
{
    return status == kBadMac ? refuse_mac_loudly(vty) : refuse_address(vty);
}

void set_label(switch_mpls_label& label, const Words& words, int first)
{
    label.label = words.number(first);
    label.exp_type = low8(words.number(first + 1));
    label.exp = low8(words.number(first + 2));
    label.ttl = low8(words.number(first + 3));
}

switch_l2vpn_vlan_edit vlan_edit_at(const Words& words, int first)
{
    return {.svlan_edit_type = words.number(first),
            .cvlan_edit_type = words.number(first + 2),
            .out_svid = low16(words.number(first + 1)),
            .out_cvid = low16(words.number(first + 3))};
}

int set_out_port(switch_mpls_intf& intf, const Words& words, int first)
{
    const std::optional<Mac> mac = words.mac(first + 2);
    if (!mac) {
        return kBadMac;
    }
    intf.out_port = words.number(first);
    intf.out_vid = low16(words.number(first + 1));
    std::ranges::copy(*mac, intf.out_dmac);
    return kGoOn;
}

switch_l2vpn_ac_info circuit_words(const Words& words)
{
    enum CircuitWord : int { kPortType = 1, kPort, kSubport, kSvid, kCvid };
    switch_l2vpn_ac_info ac{};
    ac.l2Info.port_type = words.number(kPortType);
    ac.l2Info.port = words.number(kPort);
    ac.l2Info.subport = words.number(kSubport);
    ac.l2Info.svid = low16(words.number(kSvid));
    ac.l2Info.cvid = low16(words.number(kCvid));
    return ac;
}

switch_l2vpn_pw_info pseudowire_words(uint32_t pwid)
{
    switch_l2vpn_pw_info pw{};
    pw.pwid = pwid;
    pw.intf.tunnel_ip_type = kIpv4Type;
    pw.out_vpn_label.label = SWITCH_MPLS_NO_LABEL;
    return pw;
}

} // namespace cli
