// Commands that run the MAC-depth test: the frames that the second port copies to the CPU are counted and
// swallowed until the set number has arrived, while DLF storm control is off on the test's three ports.
#include "features/packet/mac_depth.h"

#include "entry/cli/command.h"
#include "features/security/storm_control.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <array>

namespace {

/// The DLF storm limit that the test's ports get back when it ends, in kbit/s; 0 switches it off.
constexpr uint32_t kDlfLimitAfterTest = 150;
constexpr uint32_t kDlfOff = 0;

/// The failure line that both test commands print.
constexpr const char* kFailureName = "cl_switch_show_vxlan_intf_cmd";

void set_dlf_limit(uint32_t port, uint32_t kbits_sec)
{
    switch_ctc_set_port_dlf_limit_by_speed(cli::kUnit, static_cast<int32_t>(port), kbits_sec);
}

} // namespace

COMMAND(cl_test_mac_depth_cmd, cl_test_mac_depth_func,
        "set mac depth test init first_port <portno> second_port <portno> watch_port <portno>",
        "set mac depth .\nset mac depth .\nset mac depth .\n\rset mac depth .\n\renable mac depth test .\n\r"
        "the first port .\n\rportno,1-28 .\n\rthe second port .\n\rportno,1-28 .\n\rwatch port,the port watch .\n\r"
        "portno .\n\r")
{
    // The test itself checks the second port, whose frames it counts; the other two are taken as typed.
    const std::array<int, 3> ports{words.decimal(0), words.decimal(1), words.decimal(2)};
    const Guard lock(g_sdk_lock);
    const int status = switch_test_mac_depth_init(ports[0], ports[1], ports[2]);
    // A test that did not start has forgotten its ports, and its disable could not give them their limit back.
    if (status == SWITCH_E_NONE) {
        for (const int port : ports) {
            set_dlf_limit(static_cast<uint32_t>(port), kDlfOff);
        }
    }
    return cli::report_result(vty, kFailureName, status);
}

COMMAND(cl_test_no_mac_depth_cmd, cl_test_no_mac_depth_func, "set mac depth test disable",
        "set mac depth .\nset mac depth .\nset mac depth .\nset mac depth .\ndisable mac depth test.\n")
{
    const Guard lock(g_sdk_lock);
    for (const uint32_t port :
         {g_mac_cheating_first_port.load(), g_mac_cheating_second_port.load(), g_mac_cheating_watch_port.load()}) {
        if (port != 0) {
            set_dlf_limit(port, kDlfLimitAfterTest);
        }
    }
    return cli::report_result(vty, kFailureName, switch_test_mac_depth_disable());
}

COMMAND(cl_set_mac_number_cmd, cl_set_mac_number_func, "set mac depth test mac_number <mac_number>",
        "set mac depth .\nset mac depth .\nset mac depth .\n\rset mac depth .\n\rset mac number.\r\nmac number.\r\n")
{
    mac_depth = words.decimal(0);
    return cli::kDone;
}

COMMAND(cl_show_mac_depth_test_cmd, cl_show_mac_depth_test_func, "show mac depth test",
        "show mac depth .\nshow mac depth .\nshow mac depth .\n\rshow mac depth .\n\r")
{
    print_to(vty, "\r\n");
    print_to(vty, "MAX NUMBER OF MAC ADDRESS : [%u].\r\n", static_cast<uint32_t>(mac_depth.load()));
    print_to(vty, "CURRENT NUMBER OF MAC ADDRESS : [%u].\r\n", g_switch_test_mac_depth_count.load());
    print_to(vty, "1-ENABLE/0-DISABLE : [%u].\r\n", g_switch_test_mac_depth_en.load());
    print_to(vty, "FIRST PORT : [%u].\r\n", g_mac_cheating_first_port.load());
    print_to(vty, "SECOND PORT : [%u].\r\n", g_mac_cheating_second_port.load());
    print_to(vty, "WATCH PORT : [%u].\r\n", g_mac_cheating_watch_port.load());
    return cli::end_line(vty);
}
