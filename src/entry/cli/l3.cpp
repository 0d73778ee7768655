// Commands that drive the L3 entries: VLAN interfaces, IP, ECMP and GRE nexthops, routes and GRE tunnels. Each
// prints only a failure.
#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/l3.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

/// An ECMP group has at most this many members.
constexpr int kMaxEcmpMembers = 8;

using Ipv4Bytes = std::array<uint8_t, kIpv4Bytes>;

/// An IPv4 word as the entries take it: its four bytes in network order.
std::optional<Ipv4Bytes> ipv4_bytes(const cli::Words& words, int index)
{
    const std::optional<uint32_t> address = words.ipv4(index);
    if (!address) {
        return std::nullopt;
    }
    Ipv4Bytes bytes;
    std::memcpy(bytes.data(), &*address, bytes.size());
    return bytes;
}

/// A GRE key word, read as any number: a sign stops it, so "-1" is the key 0; 4294967295 is the key -1, which is none.
int32_t gre_key(const cli::Words& words, int index)
{
    return static_cast<int32_t>(words.number(index));
}

/// Where the IP and GRE nexthop commands have their words; the GRE nexthop's go on past the MAC.
enum NexthopWord : int {
    kNexthopOperation,
    kNexthopPortType,
    kNexthopPort,
    kNexthopOuterVlan,
    kNexthopInnerVlan,
    kNexthopMac,
    kIpNexthopId,
    kGreSource = kIpNexthopId,
    kGreDestination,
    kGreKey,
    kGreChecksum,
    kGreNexthopId,
};

/// The words that the IP and GRE nexthop commands share, from "add" or "update" to the MAC.
struct NexthopWords {
    bool adding;
    int32_t port_type;
    uint32_t port;
    uint32_t vid;
    uint32_t ivid;
    Mac mac;
};

std::optional<NexthopWords> nexthop_words(Terminal* vty, const cli::Words& words)
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, kNexthopMac);
    if (!mac) {
        return std::nullopt;
    }
    return NexthopWords{.adding = words.is(kNexthopOperation, "add"),
                        .port_type = static_cast<int32_t>(words.number(kNexthopPortType)),
                        .port = words.number(kNexthopPort),
                        .vid = words.number(kNexthopOuterVlan),
                        .ivid = words.number(kNexthopInnerVlan),
                        .mac = *mac};
}

/// The member nexthops that follow the ECMP nexthop id: at most eight, the rest of the array 0.
struct EcmpMembers {
    std::array<uint32_t, kMaxEcmpMembers> ids{};
    uint32_t count = 0;
};

EcmpMembers ecmp_members(const cli::Words& words)
{
    constexpr int kFirstMember = 2;
    EcmpMembers members;
    const int given = std::clamp(words.count() - kFirstMember, 0, kMaxEcmpMembers);
    for (int i = 0; i < given; ++i) {
        members.ids[i] = words.number(kFirstMember + i);
    }
    members.count = static_cast<uint32_t>(given);
    return members;
}

} // namespace

COMMAND(cl_switch_vlanif_config_cmd, cl_switch_vlanif_config_func, "vlanif [add | delete] <vlanid> <mac> {<ifid>}*1",
        "vlanif configuration.\nadd vlanif configuration.\ndelete vlanif configuration.\n"
        "please input vlan value<1-4095>.\nplease input vlanif mac<AABBCCDDEEFF>.\n\r"
        "please input ifid<0-1023>.\n")
{
    enum InterfaceWord : int { kOperation, kVlan, kMac, kId };
    const std::optional<Mac> mac = words.mac(kMac);
    if (!mac) {
        return cli::refuse_mac_loudly(vty);
    }
    const uint32_t vid = words.number(kVlan);
    uint32_t ifid = words.number(kId);
    const int status = words.is(kOperation, "add") ? hw_driver_add_l3_intf(cli::kUnit, mac->data(), vid, &ifid)
                                                   : hw_driver_delete_l3_intf(cli::kUnit, mac->data(), vid);
    return cli::report_failure(vty, "hw_driver_add_l3_intf", status);
}

COMMAND(cl_switch_vlanif_mpls_enable_cmd, cl_switch_vlanif_mpls_enable_func, "vlanif <vlanid> mpls [enable|disable]",
        "vlanif configuration.\nplease input  vlan value<1-4095>..\n"
        "vlan interface mpls function configuration.\nvlan interface mpls function enable.\n"
        "vlan interface mpls function disable.\n")
{
    const uint32_t enable = words.is(1, "enable") ? 1 : 0;
    return cli::report_failure(vty, "hw_driver_interface_mpls_enable",
                               hw_driver_interface_mpls_enable(cli::kUnit, words.number(0), enable));
}

COMMAND(cl_switch_set_vlanif_vrfid_cmd, cl_switch_set_vlanif_vrfid_func, "vlanif <vlanid> vrfid <vrfid>",
        "vlanif configuration.\nplease input  vlan value<1-4095>..\n"
        "vlan interface mpls function configuration.\nplease input vrf id value<0-255>.\n")
{
    return cli::report_failure(vty, "hw_driver_interface_vrf_set",
                               hw_driver_interface_vrf_set(cli::kUnit, words.number(0), words.number(1)));
}

COMMAND(cl_switch_config_ip_nexthop_cmd, cl_switch_config_ip_nexthop_func,
        "nexthop ip [add | update] port_type <port_type> port <port> svlan <1-4095> cvlan <0-4095> mac <MAC> "
        "{<nhid>}*1",
        "Nexthop configuration.\nIP Nexthop configuration.\nAdd Nexthop configuration.\n"
        "Update Nexthop configuration.\nSpecify port_type(0-2).\n"
        "port_type 0-port 1-trunk 2-gport.\nout port.\nplease input portNo.\nout vlan.\n"
        "please input vlan value<1-4095>.\ninner vlan.\nplease input vlan value<0-4095>.\n"
        "out mac.\nplease input mac<AABBCCDDEEFF>.\nplease input nhid, 0 mean  alloc by switch.\n")
{
    const std::optional<NexthopWords> nexthop = nexthop_words(vty, words);
    if (!nexthop) {
        return cli::kDone;
    }
    uint32_t nhid = words.number(kIpNexthopId);
    const auto& [adding, port_type, port, vid, ivid, mac] = *nexthop;
    if (adding) {
        return cli::report_failure(vty, "hw_driver_add_ip_nexthop",
                                   hw_driver_add_ip_nexthop(cli::kUnit, port_type, port, mac.data(), vid, ivid, &nhid));
    }
    return cli::report_failure(vty, "hw_driver_update_ip_nexthop",
                               hw_driver_update_ip_nexthop(cli::kUnit, port_type, port, mac.data(), vid, ivid, nhid));
}

COMMAND(cl_switch_del_ip_nexthop_cmd, cl_switch_del_ip_nexthop_func, "nexthop ip delete <nhid>",
        "Nexthop configuration.\nIP Nexthop configuration.\nDelete Nexthop configuration.\n"
        "please input nhid.\n")
{
    return cli::report_failure(vty, "hw_driver_del_ip_nexthop", hw_driver_del_ip_nexthop(cli::kUnit, words.number(0)));
}

COMMAND(cl_switch_config_ip_entry_cmd, cl_switch_config_ip_entry_func,
        "ipuc [add |delete] vrfid <vrfid> [ ipv4 |ipv6] <ipstr> masklen <0-128> nhid <nhid>",
        "IPUC configuration.\nAdd IPUC configuration.\nDelete IPUC configuration.\n"
        "vrfid of route.\n\rplease input  vrfid value.\n\rip address is ipv4.\n\r"
        "ip address is ipv6.\n\r"
        "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "ip address mask length.\n\rplease input ip address mask length.\n\r"
        "nexthop of the IPUC.\n\rplease input nhid, 0 mean  alloc by switch.\n")
{
    enum RouteWord : int { kOperation, kVrf, kFamily, kAddress, kMaskLength, kNexthop };
    cli::Ipv6Address address{};
    const bool ipv4 = words.is(kFamily, "ipv4");
    if (ipv4) {
        const std::optional<Ipv4Bytes> bytes = ipv4_bytes(words, kAddress);
        if (!bytes) {
            return cli::refuse_address(vty);
        }
        std::copy(bytes->begin(), bytes->end(), address.begin());
    } else {
        const std::optional<cli::Ipv6Address> bytes = words.ipv6(kAddress);
        if (!bytes) {
            return cli::refuse_address(vty);
        }
        address = *bytes;
    }
    const uint32_t ip_type = ipv4 ? cli::kIpv4Type : cli::kIpv6Type;
    const uint32_t vrf = words.number(kVrf);
    const uint32_t mask_len = words.number(kMaskLength);
    const uint32_t nhid = words.number(kNexthop);
    if (words.is(kOperation, "add")) {
        return cli::report_failure(vty, "hw_driver_add_ip_entry",
                                   hw_driver_add_ip_entry(cli::kUnit, vrf, ip_type, address.data(), mask_len, nhid));
    }
    return cli::report_failure(vty, "hw_driver_del_ip_entry",
                               hw_driver_del_ip_entry(cli::kUnit, vrf, ip_type, address.data(), mask_len, nhid));
}

COMMAND(cl_switch_add_ecmp_nexthop_cmd, cl_switch_add_ecmp_nexthop_func,
        "nexthop ecmp add type [static | dlb | rr | random-rr | xerspan ] <ecmp-nhid> {<nhid>}*8",
        "Nexthop configuration.\nECMP Nexthop configuration.\nAdd Nexthop configuration.\n"
        "Specify ecmp type.\necmp type is static.\necmp type is dlb.\necmp type is rr.\n"
        "ecmp type is random-rr.\necmp type is xerspan.\n"
        "please input ecmp nhid, 0 mean  alloc by switch.\nplease input nhid.\n")
{
    constexpr cli::Choice<uint32_t> kTypes[] = {{"static", 0}, {"dlb", 1}, {"rr", 2}, {"random-rr", 3}, {"xerspan", 4}};
    constexpr uint32_t kStatic = 0;
    const uint32_t type = words.choice(0, kTypes).value_or(kStatic);
    uint32_t ecmp_nhid = words.number(1);
    const EcmpMembers members = ecmp_members(words);
    return cli::report_failure(
        vty, "hw_driver_add_ecmp_nexthop",
        hw_driver_add_ecmp_nexthop(cli::kUnit, &ecmp_nhid, type, members.count, members.ids.data()));
}

COMMAND(cl_switch_del_ecmp_nexthop_cmd, cl_switch_del_ecmp_nexthop_func, "nexthop ecmp delete <nhid>",
        "Nexthop configuration.\nECMP Nexthop configuration.\nDelete Nexthop configuration.\n"
        "please input nhid.\n")
{
    return cli::report_failure(vty, "hw_driver_del_ecmp_nexthop",
                               hw_driver_del_ecmp_nexthop(cli::kUnit, words.number(0)));
}

COMMAND(cl_switch_update_ecmp_nexthop_cmd, cl_switch_update_ecmp_nexthop_func,
        "nexthop ecmp update [add | delete] <ecmp-nhid> {<nhid>}*8",
        "Nexthop configuration.\nECMP Nexthop configuration.\nUpdate Nexthop configuration.\n"
        "add member to ecmp nexthop.\ndelete member from ecmp nexthop.\n"
        "please input ecmp nhid, 0 mean  alloc by switch.\nplease input nhid.\n")
{
    const uint32_t adding = words.is(0, "add") ? 1 : 0;
    const EcmpMembers members = ecmp_members(words);
    return cli::report_failure(
        vty, "hw_driver_update_ecmp_nexthop",
        hw_driver_update_ecmp_nexthop(cli::kUnit, words.number(1), adding, members.count, members.ids.data()));
}

COMMAND(cl_switch_config_gre_nexthop_cmd, cl_switch_config_gre_nexthop_func,
        "nexthop gre [add | update] port_type <port_type> port <port> svlan <1-4095> cvlan <0-4095> mac <MAC>     "
        "sip <IP> dip <IP> gre-key <KEY> gre-checksum-en <en> {<nhid>}*1",
        "Nexthop configuration.\nIP Nexthop configuration.\nAdd Nexthop configuration.\n"
        "Update Nexthop configuration.\nSpecify port_type(0-2).\n"
        "port_type 0-port 1-trunk 2-gport.\nout port.\nplease input portNo.\nout vlan.\n"
        "please input vlan value<1-4095>.\ninner vlan.\nplease input vlan value<0-4095>.\n"
        "out mac.\nplease input mac<AABBCCDDEEFF>.\ngre header sip.\nplease input ip<A.B.C.D>.\n"
        "gre header dip.\nplease input ip<A.B.C.D>.\ngre key.\n"
        ">=0:with gre key -1:without gre key.\nenable gre checksum.\n1:enable 0:disable.\n"
        "please input nhid, 0 mean  alloc by switch.\n")
{
    const std::optional<NexthopWords> nexthop = nexthop_words(vty, words);
    if (!nexthop) {
        return cli::kDone;
    }
    const std::optional<Ipv4Bytes> sip = ipv4_bytes(words, kGreSource);
    const std::optional<Ipv4Bytes> dip = ipv4_bytes(words, kGreDestination);
    if (!sip || !dip) {
        return cli::refuse_address(vty);
    }
    const int32_t key = gre_key(words, kGreKey);
    const uint32_t checksum = words.number(kGreChecksum);
    uint32_t nhid = words.number(kGreNexthopId);
    const auto& [adding, port_type, port, vid, ivid, mac] = *nexthop;
    if (adding) {
        return cli::report_failure(vty, "hw_driver_add_gre_nexthop",
                                   hw_driver_add_gre_nexthop(cli::kUnit, port_type, port, mac.data(), vid, ivid,
                                                             sip->data(), dip->data(), key, checksum, &nhid));
    }
    return cli::report_failure(vty, "hw_driver_update_gre_nexthop",
                               hw_driver_update_gre_nexthop(cli::kUnit, port_type, port, mac.data(), vid, ivid,
                                                            sip->data(), dip->data(), key, checksum, nhid));
}

COMMAND(cl_switch_del_gre_nexthop_cmd, cl_switch_del_gre_nexthop_func, "nexthop gre delete <nhid>",
        "Nexthop configuration.\nGRE Nexthop configuration.\nDelete GRE Nexthop configuration.\n"
        "please input nhid.\n")
{
    return cli::report_failure(vty, "hw_driver_del_gre_nexthop",
                               hw_driver_del_gre_nexthop(cli::kUnit, words.number(0)));
}

COMMAND(cl_switch_config_gre_tunnel_cmd, cl_switch_config_gre_tunnel_func,
        "gre-tunnel [add |delete] vrfid <vrfid> sip <A.B.C.D> dip <A.B.C.D> gre-key <key> gre-checksum-en <enable>",
        "GRE tunnel configuration.\nAdd GRE tunnel configuration.\n"
        "Delete GRE tunnel configuration.\nvrfid of route.\n\rplease input  vrfid value.\n\r"
        "local ip of gre header.\n\rplease input  ipv4 address value <A.B.C.D>.\n\r"
        "remote ip of gre header.\n\rplease input  ipv4 address value <A.B.C.D>.\n\rgre key.\n"
        ">=0:with gre key -1:without gre key.\nenable gre checksum.\n1:enable 0:disable.\n")
{
    enum TunnelWord : int { kOperation, kVrf, kSource, kDestination, kKey, kChecksum };
    const std::optional<Ipv4Bytes> sip = ipv4_bytes(words, kSource);
    const std::optional<Ipv4Bytes> dip = ipv4_bytes(words, kDestination);
    if (!sip || !dip) {
        return cli::refuse_address(vty);
    }
    const int32_t key = gre_key(words, kKey);
    if (words.is(kOperation, "add")) {
        return cli::report_failure(vty, "hw_driver_add_gre_tunnel",
                                   hw_driver_add_gre_tunnel(cli::kUnit, words.number(kVrf), sip->data(), dip->data(),
                                                            key, words.number(kChecksum)));
    }
    return cli::report_failure(vty, "hw_driver_del_gre_tunnel",
                               hw_driver_del_gre_tunnel(cli::kUnit, sip->data(), dip->data(), key));
}
