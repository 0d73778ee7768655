// Commands that switch the counters of a VLAN, or of a port in a VLAN, on and off and read them.
#include "features/stats/vlan_stats.h"

#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>

namespace {

/// The counting rules of (port, VLAN) in one direction.
struct PortVlanCounter {
    int (*enable)(uint32_t log_port, uint32_t vid);
    int (*disable)(uint32_t log_port, uint32_t vid);
    int (*get)(uint32_t log_port, uint32_t vid, switch_stat_counter_t* stat);
};

constexpr PortVlanCounter kTransmitCounter{.enable = switch_tx_stat_on_port_vlan_enable,
                                           .disable = switch_tx_stat_on_port_vlan_disable,
                                           .get = switch_tx_stat_on_port_vlan_get};
constexpr PortVlanCounter kReceiveCounter{.enable = switch_rx_stat_on_port_vlan_enable,
                                          .disable = switch_rx_stat_on_port_vlan_disable,
                                          .get = switch_rx_stat_on_port_vlan_get};

/// "tx" counts what leaves; any other word what enters.
const PortVlanCounter& counter_of(const cli::Words& words, int index)
{
    return words.is(index, "tx") ? kTransmitCounter : kReceiveCounter;
}

enum PortVlanWord : int { kPort, kVlan, kDirection, kState };

} // namespace

COMMAND(cl_set_vlan_stat_cmd, cl_set_vlan_stat_func, "set vlan_stat vlan <0-4095> [enable|disable]",
        "Execute switch configuration.\nset vlan stat.\nspecify vlan.\nspecify vlan 0-4095.\nenable disable.\n")
{
    const uint32_t vid = words.number(0);
    const uint32_t enable = words.is(1, "enable") ? 1 : 0;
    const int status = cli::locked([&] { return switch_set_vlan_statis(cli::kUnit, vid, enable); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "switch_set_vlan_statis return %d!\r\n", status);
    } else {
        print_to(vty, "return OK!\r\n");
    }
    return cli::kDone;
}

COMMAND(cl_show_vlan_stat_cmd, cl_show_vlan_stat_func, "show vlan_stat vlan <0-4095>",
        "Show running system information.\nget vlan stat.\nspecify vlan.\nspecify vlan 0-4095.\n")
{
    uint64_t up_packets = 0;
    uint64_t up_bytes = 0;
    uint64_t down_packets = 0;
    uint64_t down_bytes = 0;
    const uint32_t vid = words.number(0);
    const int status = cli::locked(
        [&] { return switch_get_vlan_statis(cli::kUnit, vid, &up_packets, &up_bytes, &down_packets, &down_bytes); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "switch_get_vlan_statis return %d!\r\n", status);
        return cli::kDone;
    }
    print_to(vty, "upPkts %lld, upBytes %lld\r\n", static_cast<long long>(up_packets),
             static_cast<long long>(up_bytes));
    print_to(vty, "downPkts %lld, downBtyes %lld\r\n", static_cast<long long>(down_packets),
             static_cast<long long>(down_bytes));
    return cli::kDone;
}

COMMAND(cl_set_port_vlan_stat_cmd, cl_set_port_vlan_stat_func,
        "set port_vlan_stat port <port> vlan <0-4095> [tx|rx] [enable|disable]",
        "Execute switch configuration.\nset port vlan stat.\nspecify port.\nspecify port.\nspecify vlan.\n"
        "specify vlan 0-4095.\ntx or rx.\nenable disable.\n")
{
    const PortVlanCounter& counter = counter_of(words, kDirection);
    const auto set = words.is(kState, "enable") ? counter.enable : counter.disable;
    return cli::print_result(vty, cli::locked([&] { return set(words.number(kPort), words.number(kVlan)); }));
}

COMMAND(cl_show_port_vlan_stat_cmd, cl_show_port_vlan_stat_func,
        "show port_vlan_stat port <port> vlan <0-4095> [tx|rx]",
        "Show running system information.\nget port vlan stat.\nspecify port.\nspecify port.\nspecify vlan.\n"
        "specify vlan 0-4095.\ntx or rx.\n")
{
    switch_stat_counter_t stat{};
    const PortVlanCounter& counter = counter_of(words, kDirection);
    const int status = cli::locked([&] { return counter.get(words.number(kPort), words.number(kVlan), &stat); });
    if (status != SWITCH_E_NONE) {
        return cli::print_result(vty, status);
    }
    print_to(vty, "Pkts %lld, Bytes %lld\r\n", static_cast<long long>(stat.packets),
             static_cast<long long>(stat.bytes));
    return cli::kDone;
}
