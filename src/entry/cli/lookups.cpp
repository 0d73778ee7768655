// Commands that look up the port behind a MAC address in a vOLT VLAN, and read the counters of a multicast group
// in a VLAN.
#include "entry/cli/command.h"
#include "features/stats/mcast_vlan_stats.h"

#include <oltswitch/commands.h>
#include <oltswitch/fdb.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>

#include <arpa/inet.h>

COMMAND(cl_switch_get_port_by_mac_vid_cmd, cl_switch_get_port_by_mac_vid_func,
        "show port-by-mac volt <0-7> mac <MAC> vlan  <vlan>",
        "Show running system information.\nget port-by-mac.\nSpecify volt.\nSpecify volt.\nmac.\nmac.\nvlan.\nvlan.\n")
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 1, "ingress_smac");
    if (!mac) {
        return cli::kDone;
    }
    uint32_t gport = 0;
    uint32_t logport = 0;
    uint32_t type = 0;
    const int status = hw_driver_get_port_info_by_mac_vid(cli::kUnit, mac->data(), words.number(0), words.number(2),
                                                          &gport, &logport, &type);
    if (status != SWITCH_E_NONE) {
        print_to(vty, "fail rv %d\r\n", status);
        return cli::kDone;
    }
    print_to(vty, "OK!\r\n");
    print_to(vty, "gport 0x%x logport %d type %d\r\n", gport, static_cast<int>(logport), static_cast<int>(type));
    return cli::kDone;
}

COMMAND(cl_show_mcat_vlan_stat_cmd, cl_show_mcast_vlan_stat_func, "show mcast-vlan-stat ip <ip> vlan <0-4095>",
        "Show running system information.\nshow mcast vlan stat.\nspecify mcast ip.\nspecify port.\nspecify vlan.\n"
        "specify vlan 0-4095.\ntx or rx.\n")
{
    const std::optional<uint32_t> group = words.ipv4(0);
    if (!group) {
        return cli::refuse_address(vty);
    }
    switch_mcast_vlan_stat_t counters{};
    const int status = cli::locked(
        [&] { return switch_ctc_get_stat_on_mcast_vlan(cli::kUnit, ntohl(*group), words.number(1), &counters); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "error, return %d!\r\n", status);
        return cli::kDone;
    }
    print_to(vty, "\r\nPkts %lld, Bytes %lld\r\n", static_cast<long long>(counters.packets),
             static_cast<long long>(counters.bytes));
    return cli::kDone;
}
