// Commands that list ports: the port map, each port's link counts, and a port's counters.
#include "base/gport.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"
#include "core/model/volt_table.h"
#include "entry/cli/command.h"
#include "features/port/port_status.h"
#include "features/stats/port_stats.h"
#include "features/stats/port_stats_show.h"

#include <oltswitch/commands.h>

#include <algorithm>
#include <string>

namespace {

void print_port_status(Terminal* vty, int32_t port)
{
    const switch_port_status_entry status = switch_port_status_of(port);
    print_to(vty, "%-14s", std::to_string(port).c_str());
    print_to(vty, "0x%-14x", switch_ctc_logic_to_gport_map(static_cast<uint32_t>(port)));
    print_to(vty, "%-14s%-14u%u", switch_intf_type_name(status.interface), status.linkup_count, status.linkdown_count);
    print_to(vty, "\r\n");
}

} // namespace

COMMAND(cl_show_port_map_cmd, cl_show_port_map_func, "show port_map",
        "Show running system information.\nshow port map.\n")
{
    cli::locked([&] { return switch_ctc_show_port_map(cli::kUnit, vty); });
    return cli::end_line(vty);
}

COMMAND(cl_show_port_status_cmd, cl_show_port_status_func, "show port_status",
        "Show running system information.\nshow port status.\r\n")
{
    print_to(vty, "%-14s%-14s%-14s%-14s%s\r\n", "lport", "port_name", "interface", "linkup_count", "linkdown_count");
    cli::locked([&] {
        const int32_t last = std::min(switch_last_own_log_port(), kLastLogPort);
        for (int32_t port = std::max(first_slot_log_port(), kFirstLogPort); port <= last; ++port) { // not the CPU's
            print_port_status(vty, port);
        }
    });
    return cli::kDone;
}

COMMAND(cl_show_port_stat_cmd, cl_show_port_stat_func, "show port-statistic port-id <id>",
        "Show running system information.\nshow port statistic\r\nlogical port id\r\n<id>\r\n")
{
    print_to(vty, "\r\n");
    cli::locked([&] { return switch_ctc_show_port_stat(cli::kUnit, words.number(0), vty); });
    return cli::end_line(vty);
}

COMMAND(cl_clear_port_stat_cmd, cl_clear_port_stat_func, "clear port-statistic port-id <id>",
        "Reset functions\nclear port statistic\r\nlogical port id\r\n<id>\r\n")
{
    print_to(vty, "\r\n");
    cli::locked([&] { return switch_ctc_clear_port_stat(cli::kUnit, words.number(0)); });
    return cli::end_line(vty);
}

COMMAND(cl_port_stat_show_cmd, cl_port_stat_show_func, "show stats-mac port-id <id> {[clear]}*1",
        "show info\r\nshow port stats info\r\nlogical port id\r\n<id>\r\nclear stats after show\r\n")
{
    constexpr int kWithClear = 2;
    print_to(vty, "\r\n");
    cli::locked([&] {
        switch_cl_port_stat_show(words.number(0), vty);
        print_to(vty, "\r\n");
        if (words.count() == kWithClear) {
            switch_cl_port_stat_clear(words.number(0), vty);
        }
    });
    return cli::kDone;
}

COMMAND(cl_port_stat_clear_cmd, cl_port_stat_clear_func, "clear stats-mac port-id <id>",
        "clear info\r\nclear port stats info\r\nlogical port id\r\n<id>\r\n")
{
    print_to(vty, "\r\n");
    cli::locked([&] { return switch_cl_port_stat_clear(words.number(0), vty); });
    return cli::end_line(vty);
}
