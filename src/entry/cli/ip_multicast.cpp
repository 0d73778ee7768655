// Commands that switch IP multicast on for a VLAN interface, add and remove IP multicast groups and their
// members, send unknown IP multicast to the CPU, and set a VRF's default route to the CPU.
#include "entry/cli/mpls_words.h"

#include <oltswitch/commands.h>
#include <oltswitch/l3.h>

namespace {

/// The IP type word's value: 2 for "ipv6", 1 for any other.
uint32_t ip_type_of(const cli::Words& words, int index)
{
    return words.is(index, "ipv6") ? cli::kIpv6Type : cli::kIpv4Type;
}

uint32_t enable_of(const cli::Words& words, int index)
{
    return words.is(index, "enable") ? 1 : 0;
}

int l2mc(switch_ipmc_group_info& group, const cli::Words& /*words*/, int /*at*/)
{
    group.is_l2mc = 1;
    return cli::kGoOn;
}

int group_id(switch_ipmc_group_info& group, const cli::Words& words, int at)
{
    group.group_id = words.number(at);
    return cli::kGoOn;
}

constexpr cli::Option<switch_ipmc_group_info> kGroupOptions[] = {
    {"l2mc", 0, l2mc},
    {"group-id", 1, group_id},
};

constexpr cli::Option<switch_ipmc_group_info> kMemberOptions[] = {
    {"l2mc", 0, l2mc},
};

/// Where the group and member commands have their words: the member's follow the group's.
enum GroupWord : int {
    kOperation,
    kVrf,
    kFamily,
    kGroupAddress,
    kGroupMaskLength,
    kSourceAddress,
    kSourceMaskLength,
    kGroupKeywords,
    kMemberPortType = kGroupKeywords,
    kMemberPort,
    kMemberSubport,
    kMemberVlan,
    kMemberKeywords,
};

/// The (source, group) entry of words 1 to 6. A refusal is printed and gives nothing.
std::optional<switch_ipmc_group_info> group_words(Terminal* vty, const cli::Words& words)
{
    switch_ipmc_group_info group{};
    group.vrfid = words.number(kVrf);
    uint8_t source_type = 0;
    if (const int status = cli::set_address(words, kFamily, kGroupAddress, group.ip_type, group.group_ip);
        status != cli::kGoOn) {
        cli::refuse_words(vty, status);
        return std::nullopt;
    }
    if (const int status = cli::set_address(words, kFamily, kSourceAddress, source_type, group.src_ip);
        status != cli::kGoOn) {
        cli::refuse_words(vty, status);
        return std::nullopt;
    }
    group.group_ip_mask_len = low8(words.number(kGroupMaskLength));
    group.src_ip_mask_len = low8(words.number(kSourceMaskLength));
    return group;
}

/// The operation word's value: 1 for "add", 0 for any other.
uint32_t operation_of(const cli::Words& words)
{
    return words.is(kOperation, "add") ? 1 : 0;
}

} // namespace

COMMAND(cl_switch_vlanif_ipmc_enable_cmd, cl_switch_vlanif_ipmc_enable_func,
        "vlanif <vlanid> mcast [ipv4|ipv6] [enable|disable]",
        "vlanif configuration.\nplease input vlan value<1-4095>.\n"
        "vlan interface mcast function configuration.\nvlan interface ipv4 mcast function configuration.\n"
        "vlan interface ipv6 mcast function configuration.\nvlan interface ipmc function enable.\n"
        "vlan interface ipmc function disable.\n")
{
    const int status =
        hw_driver_interface_ipmc_enable(cli::kUnit, words.number(0), ip_type_of(words, 1), enable_of(words, 2));
    return cli::report_failure(vty, "hw_driver_interface_ipmc_enable", status);
}

COMMAND(cl_ipmc_group_config_cmd, cl_ipmc_group_config_func,
        "ipmc group [add |del] vrfid <vrfid> [ ipv4 |ipv6] group-ip <ipstr> <masklen> src-ip <ipstr> "
        "<masklen>"
        "     {[l2mc]}*1     {[group-id] <gid>}*1",
        "ipmc command.\n\ripmc group command.\n\radd ipmc group command.\n\rdelete ipmc group command.\n\r"
        "vrfid of route.\n\rplease input vrfid value.\n\rip address is ipv4.\n\rip address is ipv6.\n\r"
        "please input group ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "please input group ip address mask length<0-128>.\n\r"
        "please input source ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "please input source ip address mask length<0-128>.\n\rIP based l2 mcast.\n\rdelete group id.\n\r"
        "please input group id.\n\r")
{
    std::optional<switch_ipmc_group_info> group = group_words(vty, words);
    if (!group) {
        return cli::kDone;
    }
    if (const int status = cli::walk(words, kGroupKeywords, kGroupOptions, *group, cli::Unknown::refuse);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    const int status = hw_driver_ipmc_group_set(cli::kUnit, &*group, operation_of(words));
    print_to(vty, "rv=%d, group_id=%d\r\n", status, static_cast<int>(group->group_id));
    return cli::kDone;
}

COMMAND(cl_ipmc_member_config_cmd, cl_ipmc_member_config_func,
        "ipmc member [add |del] vrfid <vrfid> [ ipv4 |ipv6] group-ip <ipstr> <masklen> src-ip <ipstr> "
        "<masklen>     port-type <port-type> port <portno> <subport> vlan <vid>"
        "     {[l2mc]}*1",
        "ipmc command.\n\ripmc member command.\n\radd ipmc member command.\n\rdelete ipmc member command.\n\r"
        "vrfid of route.\n\rplease input vrfid value.\n\rip address is ipv4.\n\rip address is ipv6.\n\r"
        "please input group ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "please input group ip address mask length<0-128>.\n\r"
        "please input source ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "please input source ip address mask length<0-128>.\n\rport_type 0-port 1-trunk 2- physical port.\n"
        "please input port_type(0-2).\nmember port.\n\rplease input port value.\n\rplease input subport no.\n"
        "member vlan.\n\rplease input vlan value<1-4095>.\n\rIP based l2 mcast.\n\r")
{
    std::optional<switch_ipmc_group_info> group = group_words(vty, words);
    if (!group) {
        return cli::kDone;
    }
    group->ipmc_member = {.port_type = words.number(kMemberPortType),
                          .port_tgid = words.number(kMemberPort),
                          .vlan_id = low16(words.number(kMemberVlan)),
                          .subport = low16(words.number(kMemberSubport))};
    if (const int status = cli::walk(words, kMemberKeywords, kMemberOptions, *group, cli::Unknown::refuse);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    print_to(vty, "rv=%d\r\n", hw_driver_ipmc_member_set(cli::kUnit, &*group, operation_of(words)));
    return cli::kDone;
}

COMMAND(cl_unknown_ipmc_to_cpu_config_cmd, cl_unknown_ipmc_to_cpu_config_func,
        "ipmc unknown-to-cpu [enable|disable] [ipv4|ipv6] pir <pir> pbs <pbs>",
        "ipmc command.\n\runknown ipmc to cpu command.\n\renable unknown ipmc to cpu command.\n\r"
        "disable unknown ipmc to cpu command.\n\rip type is ipv4.\n\rip type is ipv6.\n\rpir.\n\r"
        "please input pir value in packet per second. \n\rpbs. \n\rplease input pbs value in kb.\n\r")
{
    enum ToCpuWord : int { kEnable, kToCpuFamily, kRate, kBurst };
    uint32_t gid = 0;
    hw_driver_unknown_ipmc_to_cpu_set(cli::kUnit, ip_type_of(words, kToCpuFamily), enable_of(words, kEnable),
                                      words.number(kRate), words.number(kBurst), &gid);
    return cli::kDone;
}

COMMAND(cl_default_route_config_cmd, cl_default_route_config_func,
        "default-route [enable|disable] [ipv4|ipv6] vrf <vrfid> pir <pir> pbs <pbs>",
        "default-route command.\n\renable default-route command.\n\rdisable default-route command.\n\r"
        "ip type is ipv4.\n\rip type is ipv6.\n\rvrfid of default-route.\n\rplease input vrfid value.\n\r"
        "pir.\n\rplease input pir value in packet per second. \n\rpbs. \n\rplease input pbs value in kb.\n\r")
{
    enum RouteWord : int { kEnable, kRouteFamily, kRouteVrf, kRate, kBurst };
    hw_driver_default_route_set(cli::kUnit, ip_type_of(words, kRouteFamily), low16(words.number(kRouteVrf)),
                                enable_of(words, kEnable), words.number(kRate), words.number(kBurst));
    return cli::kDone;
}
