// Commands on the VLANs that a vOLT's ports take: frames without a VLAN, the vOLT's VLAN range, the MACs that
// the vOLT shows in VLAN 0, and VLAN filtering on a port.
#include "core/volt/membership.h"
#include "core/volt/vlan0_mode.h"
#include "core/volt/vlans.h"
#include "entry/cli/command.h"
#include "features/fdb/snapshot.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kVlan0Accepted = 0;
constexpr uint32_t kVlan0Refused = 1;

enum FilterDirection : uint32_t { kIngress = 0, kEgress = 1, kBoth = 2 };

constexpr cli::Choice<uint32_t> kDirections[] = {{"ingress", kIngress}, {"egress", kEgress}, {"both", kBoth}};

} // namespace

COMMAND(cl_set_vlan0_en_cmd, cl_set_vlan0_en_func, "set vlan0-enable volt <volt> port <1-41> [enable|disable]",
        "Execute switch configuration.\nset port available for vlan0.\nvolt.\nvolt.\nport.\nport.\nenable.\n"
        "disable.\n")
{
    const uint32_t mode = words.is(2, "disable") ? kVlan0Refused : kVlan0Accepted;
    return cli::print_result(vty, cli::locked([&] {
                                 return switch_ctc_set_port_pvlan_opration(cli::kUnit, words.number(0),
                                                                           static_cast<LogPort>(words.number(1)), mode);
                             }));
}

COMMAND(cl_set_switch_volt_vlan_range_cmd, cl_set_switch_volt_vlan_range_func,
        "set switch-volt-vlan-range <volt> <min> <max>",
        "Execute switch configuration.\nset vlan range on the specified volt.\nvolt id.\nmin.\nmax.\n")
{
    const int status =
        cli::locked([&] { return switch_volt_set_vlan_range(words.number(0), words.number(1), words.number(2)); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "error %d\r\n", status);
    } else {
        print_to(vty, "return OK!\r\n");
    }
    return cli::kDone;
}

COMMAND(cl_switch_show_volt_vlan_range_cmd, cl_switch_show_volt_vlan_range_func, "show switch-volt-vlan-rage <volt>",
        "Show running system information.\nshow vlan range of the specified volt.\n")
{
    const uint32_t volt = words.number(0);
    uint32_t min = 0;
    uint32_t max = 0;
    const int status = cli::locked([&] { return switch_volt_get_vlan_range(volt, &min, &max); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "error %d\r\n", status);
    } else {
        print_to(vty, "volt %d vlan min %d max %d\r\n", static_cast<int>(volt), static_cast<int>(min),
                 static_cast<int>(max));
    }
    return cli::kDone;
}

COMMAND(cl_switch_set_mac_fake_vlan0_cmd, cl_switch_set_mac_fake_vlan0_func, "set fdb-vlan0 volt <0-7> mac <MAC>",
        "Execute switch configuration.\nset the mac in vlan 4088 pretend as vlan 0 .\nSpecify volt.\nSpecify volt.\n"
        "mac.\nmac(all 0-disable other-enable).\n")
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 1, "ingress_smac");
    if (!mac) {
        return cli::kDone;
    }
    const int32_t enable = is_zero_mac(mac->data()) ? 0 : 1;
    const int status =
        cli::locked([&] { return switch_ctc_set_mac_fake_vlan0(cli::kUnit, words.number(0), enable, mac->data()); });
    print_to(vty, status != SWITCH_E_NONE ? "full!!! set mac of all 0 to clear!!!\r\n" : "OK!\r\n");
    return cli::kDone;
}

COMMAND(cl_set_port_vlan_filter_cmd, cl_set_port_vlan_filter_func,
        "set port-vlan-filter <port> [ingress|egress|both] [enable|disable]",
        "Execute switch configuration.\nset port vlan filter.\nport.\ndir:ingress.\ndir:egress.\ndir:both.\nenable.\n"
        "disable.\n")
{
    const uint32_t direction = words.choice(1, kDirections).value_or(kIngress);
    const uint32_t enable = words.is(2, "enable") ? 1 : 0;
    // A filter that could not be set is shown as such: "return OK!" alone would claim one that the port lacks.
    return cli::print_result(vty, cli::locked([&] {
                                 return switch_ctc_set_port_vlan_filter_en(
                                     cli::kUnit, static_cast<int32_t>(words.number(0)), direction, enable);
                             }));
}
