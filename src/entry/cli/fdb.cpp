// Commands that look up, delete and count forwarding-database entries.
#include "base/report.h"
#include "entry/cli/command.h"
#include "features/fdb/snapshot.h"

#include <oltswitch/commands.h>
#include <oltswitch/fdb.h>

namespace {

/// The address and VLAN words of the lookup and delete tests; nothing, after telling the operator, for a MAC
/// word that is none, so that no other address is acted on.
std::optional<std::pair<Mac, uint32_t>> mac_and_vid(Terminal* vty, const cli::Words& words)
{
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, 0);
    if (!mac) {
        return std::nullopt;
    }
    TRACE(param, "mac : %02x-%02x-%02x-%02x-%02x-%02x", MAC_BYTES(*mac));
    TRACE(param, "\r\n");
    const uint32_t vid = words.number(1);
    print_to(vty, "vid: %d \r\n", static_cast<int>(vid));
    return std::pair(*mac, vid);
}

} // namespace

COMMAND(cl_test_lookup_port_by_mac_vid_cmd, cl_test_lookup_port_by_mac_vid_func,
        "test lookup_port_by_mac_vid mac <mac> vid <1-4095>",
        "Config system's setting.\ntest lookup_port_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test lookup_port_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test lookup_port_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test lookup_port_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test lookup_port_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test lookup_port_by_mac_vid mac <mac> vid <1-4095>.\n")
{
    const auto address = mac_and_vid(vty, words);
    if (!address) {
        return cli::kDone;
    }
    uint32_t port = 0;
    uint32_t port_type = 0;
    hw_driver_lookup_port_by_mac_vid(cli::kUnit, address->first.data(), address->second, &port, &port_type);
    print_to(vty, "lookup_port_by_mac_vid:port is %d port_type = %d\r\n", static_cast<int>(port),
             static_cast<int>(port_type));
    return cli::kDone;
}

COMMAND(cl_test_delete_mac_by_mac_vid_cmd, cl_test_delete_mac_by_mac_vid_func,
        "test delete_mac_by_mac_vid mac <mac> vid <1-4095>",
        "Config system's setting.\ntest delete_mac_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test delete_mac_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test delete_mac_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test delete_mac_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test delete_mac_by_mac_vid mac <mac> vid <1-4095>.\n"
        "test delete_mac_by_mac_vid mac <mac> vid <1-4095>.\n")
{
    const auto address = mac_and_vid(vty, words);
    if (!address) {
        return cli::kDone;
    }
    const int status = hw_driver_delete_mac_by_mac_vid(cli::kUnit, address->first.data(), address->second);
    print_to(vty, "ret = %d\r\n", status);
    return cli::kDone;
}

COMMAND(cl_show_fdb_entry_count_cmd, cl_show_fdb_entry_count_func, "show fdb_count",
        "Show running system information.\nshow fdb entry count.\n")
{
    uint32_t count = 0;
    const int status = cli::locked([&] { return switch_ctc_get_fdb_count(cli::kUnit, &count); });
    if (status < 0) {
        print_to(vty, "get fdb entry count failed\r\n");
        return status;
    }
    print_to(vty, "fdb entry count = %d\r\n", static_cast<int>(count));
    return cli::end_line(vty);
}
