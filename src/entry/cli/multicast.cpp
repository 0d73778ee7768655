// Commands that add and remove L2 multicast addresses and members, pin an address to a group id, and list groups.
#include "base/bytes.h"
#include "entry/cli/command.h"
#include "features/multicast/addresses.h"
#include "features/multicast/group_id.h"
#include "features/multicast/multicast_show.h"

#include <oltswitch/commands.h>
#include <oltswitch/multicast.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <optional>

namespace {

void print_mac(Terminal* vty, const Mac& mac)
{
    print_to(vty, "mac=%02x:%02x:%02x:%02x:%02x:%02x", MAC_BYTES(mac));
}

/// The member that a gport word names.
port_info member_of(uint32_t gport)
{
    return {.log_port_id = 0, .phy_gport_id = gport, .port_type = 1};
}

/// The add and delete of an address on a FID share their words and lines.
template <int (*Operation)(int32_t, const uint8_t*, Fid)>
int on_address(Terminal* vty, const cli::Words& words)
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 0);
    if (!mac) {
        return cli::kDone;
    }
    print_mac(vty, *mac);
    print_to(vty, " vlan=%d", static_cast<int>(words.number(1)));
    cli::locked([&] { return Operation(cli::kUnit, mac->data(), low16(words.number(1))); });
    return cli::end_line(vty);
}

void print_member_line(Terminal* vty, const Mac& mac, const cli::Words& words)
{
    print_mac(vty, mac);
    print_to(vty, " volt=%d vlan=%d gport=0x%x\n\r", static_cast<int>(words.number(0)),
             static_cast<int>(words.number(2)), words.number(3));
}

} // namespace

COMMAND(cl_show_mcast_port_cmd, cl_show_mcast_port_func, "show mcast_port <MCASTMAC> <1-40000> <0-7>",
        "Show running system information.\nshow mcast port.\nspecify mcast mac.\nspecify vlan id.\nspecify volt id.\n")
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 0);
    if (!mac) {
        return cli::kDone;
    }
    const auto volt = static_cast<VoltId>(words.number(2));
    cli::locked([&] { return switch_ctc_show_mcast_port(cli::kUnit, mac->data(), volt, low16(words.number(1)), vty); });
    return cli::end_line(vty);
}

COMMAND(cl_show_mcast_all_cmd, cl_show_mcast_all_func, "show mcast_all",
        "Show running system information.\nshow all mcast addr.\n")
{
    const int status = cli::locked([&] { return switch_ctc_show_mcast_all(cli::kUnit, 0, 0, vty); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "ERROR rv=%d\r\n", status);
    } else {
        print_to(vty, "OK\r\n");
    }
    return cli::kDone;
}

COMMAND(cl_add_mcast_address_cmd, cl_add_mcast_address_func, "add mcast_address <mcastmac> <fid>",
        "Execute switch configuration.\nadd mcast_address.\nspecify mcastmac.\nspecify fid.\n")
{
    return on_address<switch_ctc_add_mcast_addr>(vty, words);
}

COMMAND(cl_delete_mcast_address_cmd, cl_delete_mcast_address_func, "delete mcast_address <mcastmac> <0-4095>",
        "Execute switch configuration.\ndelete mcast_address.\nspecify mcastmac.\nspecify vid.\n")
{
    return on_address<switch_ctc_delete_mcast_addr>(vty, words);
}

COMMAND(cl_add_mcast_port_cmd, cl_add_mcast_port_func,
        "add mcast_address_port <volt-id> <mcastmac> <0-4095> <gport> <group-id>",
        "Execute switch configuration.\nadd mcast_address.\nspecify volt id.\nspecify mcastmac.\nspecify vid.\n"
        "specify gport.\nspecify group id(>0 valid).\n")
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 1);
    if (!mac) {
        return cli::kDone;
    }
    print_member_line(vty, *mac, words);
    const port_info member = member_of(words.number(3));
    const auto volt = static_cast<int32_t>(words.number(0));
    const uint32_t group_id = words.number(4);
    const int status = group_id > 0 ? hw_driver_add_mcast_port_with_groupid(volt, cli::kUnit, mac->data(),
                                                                            words.number(2), &member, group_id)
                                    : hw_driver_add_mcast_port(volt, cli::kUnit, mac->data(), words.number(2), &member);
    if (status < 0) {
        print_to(vty, "add mcast port fail rv=%d\r\n", status);
    } else {
        print_to(vty, "add mcast port sucess rv=%d\r\n", status);
    }
    return cli::kDone;
}

COMMAND(cl_delete_mcast_port_cmd, cl_delete_mcast_port_func,
        "delete mcast_address_port <volt-id> <mcastmac> <0-4095> <gport>",
        "Execute switch configuration.\ndelete mcast_address.\nspecify volt-id.\nspecify mcastmac.\nspecify vid.\n"
        "specify gport.\n")
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 1);
    if (!mac) {
        return cli::kDone;
    }
    print_member_line(vty, *mac, words);
    const port_info member = member_of(words.number(3));
    const int status = hw_driver_remove_mcast_port(static_cast<int32_t>(words.number(0)), cli::kUnit, mac->data(),
                                                   words.number(2), &member);
    if (status < 0) {
        print_to(vty, "add mcast port fail rv=%d\r\n", status);
    } else {
        print_to(vty, "add mcast port sucess\r\n");
    }
    return cli::kDone;
}

COMMAND(cl_set_mcast_groupid_cmd, cl_set_mcast_groupid_func, "set mcast_address <mcastmac> <0-4095> <volt-id> <group>",
        "Execute switch configuration.\ndelete mcast_address.\nspecify mcastmac.\nspecify vid.\nspecify volt-id.\n"
        "specify group id.\n")
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 0);
    if (!mac) {
        return cli::kDone;
    }
    print_mac(vty, *mac);
    print_to(vty, " volt=%d vlan=%d group=%d\n\r", static_cast<int>(words.number(2)), static_cast<int>(words.number(1)),
             static_cast<int>(words.number(3)));
    const int status = cli::locked([&] {
        return switch_ctc_set_mcast_addr_groupid(cli::kUnit, mac->data(), static_cast<VoltId>(words.number(2)),
                                                 low16(words.number(1)), words.number(3));
    });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "add mcast port fail rv=%d\r\n", status);
    } else {
        print_to(vty, "add mcast port sucess\r\n");
    }
    return cli::kDone;
}
