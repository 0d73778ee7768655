// Commands that set a port's work mode and rate limits, and that ask the driver about a port.
#include "base/bytes.h"
#include "base/report.h"
#include "core/volt/vlans.h"
#include "entry/cli/command.h"
#include "features/port/max_frame.h"
#include "features/port/work_mode.h"
#include "features/qos/port_rate.h"

#include <oltswitch/commands.h>
#include <oltswitch/controls.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>
#include <oltswitch/vlan.h>

namespace {

/// What a port test prints when the driver has not written its answer.
constexpr uint32_t kUnanswered = UINT32_MAX;

struct WorkMode {
    uint32_t mode;
    const char* line;
};

constexpr cli::Choice<WorkMode> kWorkModes[] = {
    {"serdes", {SWITCH_WORK_MODE_SERDES, "mode = serdes;\r\n"}},
    {"sgmii", {SWITCH_WORK_MODE_SGMII, "mode = sgmii;\r\n"}},
    {"xaui", {SWITCH_WORK_MODE_XAUI, "mode = xaui;\r\n"}},
    {"dxaui", {SWITCH_WORK_MODE_DXAUI, "mode = d-xaui;\r\n"}},
    {"xfi", {SWITCH_WORK_MODE_XFI, "mode = xfi;\r\n"}},
    {"10gkr", {SWITCH_WORK_MODE_10GKR, "mode = xlg;\r\n"}},
    {"40gkr4", {SWITCH_WORK_MODE_40GKR4, "mode = xlg;\r\n"}},
    {"100gkr4", {SWITCH_WORK_MODE_100GKR4, "mode = xlg;\r\n"}},
};

/// The limit that a rate word stands for, in the unit that the shapers and policers take.
constexpr uint32_t kRateUnit = 1000;

} // namespace

COMMAND(cl_set_port_work_mode_cmd, cl_set_port_work_mode_func,
        "set port-work-mode port <0-41> mode [serdes|sgmii|xaui|dxaui|xfi|10gkr|40gkr4|100gkr4] count <no>",
        "set config.\r\nset port work mode config.\r\nlogical port id.\r\n<portid>.\r\n"
        "work mode.\r\nserdes\r\nsgmii\r\nxaui\r\ndxaui\r\nxfi\r\n10g kr\r\n40g kr4\r\n100g kr4\r\n"
        "count\r\n<count>\r\n")
{
    const uint32_t port = words.number(0);
    const std::optional<WorkMode> mode = words.choice(1, kWorkModes);
    if (!mode) {
        return cli::kDone;
    }
    // The command echoes what it asked for and does not look at what the operation gives.
    cli::locked([&] {
        return switch_ctc_set_port_work_mode(cli::kUnit, static_cast<LogPort>(port), mode->mode, words.number(2));
    });
    print_to(vty, "%s", mode->line);
    print_to(vty, "port = %#x;\r\n", port);
    return cli::kDone;
}

COMMAND(cl_test_get_vlan_port_flag_cmd, cl_test_get_vlan_port_flag_func, "test get vlan <1-4095> port <1-30>",
        "Config system's setting.\ntest get vlan <1-4095> port <1-30>.\n"
        "test get vlan <1-4095> port <1-30>.\ntest get vlan <1-4095> port <1-30>.\n"
        "test get vlan <1-4095> port <1-30>.\ntest get vlan <1-4095> port <1-30>.\n"
        "test get vlan <1-4095> port <1-30>.\n")
{
    const uint16_t vid = low16(words.number(0));
    const uint32_t port = words.number(1);
    REPORT(param, "vid = %d; phy_port = %#x;\n", vid, port);
    uint32_t tag = kUnanswered;
    hw_driver_get_vlan_port_flag(cli::kUnit, vid, static_cast<int32_t>(port), &tag);
    print_to(vty, "get port tag = %d\r\n", static_cast<int>(tag));
    return cli::kDone;
}

COMMAND(cl_test_get_port_link_status_cmd, cl_test_get_port_link_status_func, "test get_port_link_status port <1-35>",
        "Config system's setting.\ntest get_port_link_status port <1-35>.\n"
        "test get_port_link_status port <1-35>.\ntest get_port_link_status port <1-35>.\n"
        "test get_port_link_status port <1-35>.\n")
{
    constexpr uint32_t kLinkDown = 0;
    constexpr uint32_t kLinkUp = 1;
    const uint32_t port = words.number(0);
    REPORT(param, "phy_port = %d;\n", static_cast<int>(port));
    uint32_t status = kUnanswered;
    hw_driver_get_port_link_status(cli::kUnit, port, &status);
    if (status == kLinkDown) {
        print_to(vty, "get port %#x status is link down\r\n", port);
    } else if (status == kLinkUp) {
        print_to(vty, "get port %#x status is link up\r\n", port);
    }
    return cli::kDone;
}

COMMAND(cl_test_get_port_speed_cmd, cl_test_get_port_speed_func, "test get_port_speed port <1-30>",
        "Config system's setting.\ntest get_port_speed port <1-30>.\n"
        "test get_port_speed port <1-30>.\ntest get_port_speed port <1-30>.\n"
        "test get_port_speed port <1-30>.\n")
{
    const uint32_t port = words.number(0);
    REPORT(param, "phy_port = %d;\n", static_cast<int>(port));
    uint32_t speed = kUnanswered;
    hw_driver_get_port_speed(cli::kUnit, port, &speed);
    print_to(vty, "get port %#x speed is %d;\r\n", port, static_cast<int>(speed));
    return cli::kDone;
}

COMMAND(cl_test_get_port_duplex_cmd, cl_test_get_port_duplex_func, "test get_port_duplex port <1-30>",
        "Config system's setting.\ntest get_port_duplex port <1-30>.\n"
        "test get_port_duplex port <1-30>.\ntest get_port_duplex port <1-30>.\n"
        "test get_port_duplex port <1-30>.\n")
{
    const uint32_t port = words.number(0);
    REPORT(param, "phy_port = %d;\n", static_cast<int>(port));
    uint32_t duplex = kUnanswered;
    hw_driver_get_port_duplex(cli::kUnit, port, &duplex);
    print_to(vty, "get port %#x duplex is %d;\r\n", port, static_cast<int>(duplex));
    return cli::kDone;
}

COMMAND(cl_show_port_max_frame_len_cmd, cl_show_port_max_frame_len_func, "show port-max-frame-len port <id>",
        "show config\r\nshow port max frame length config\r\nlogical port id\r\n<1-37>\r\n")
{
    print_to(vty, "\r\n");
    uint32_t length = kUnanswered;
    const int status = cli::locked(
        [&] { return switch_ctc_get_port_max_frame(cli::kUnit, static_cast<LogPort>(words.number(0)), &length); });
    if (status == SWITCH_E_NONE) {
        print_to(vty, "max frame length : %d\r\n", static_cast<int>(length));
    } else {
        cli::print_failed(vty, status);
    }
    return cli::end_line(vty);
}

COMMAND(cl_show_max_frame_size_cmd, cl_show_max_frame_size_func, "show max-frame-size",
        "show config\r\nshow max frame size config\r\n")
{
    print_to(vty, "\r\n");
    cli::locked([&] { switch_ctc_max_frame_size_show(vty); });
    return cli::end_line(vty);
}

COMMAND(cl_test_get_chip_temperature_cmd, cl_test_get_chip_temperature_func, "test get_chip_temperature",
        "Config system's setting.\ntest get_chip_temperature.\ntest get_chip_temperature.\n")
{
    uint32_t temperature = kUnanswered;
    hw_driver_get_chip_temperature(cli::kUnit, &temperature);
    print_to(vty, "get chip temperature is %d \r\n", static_cast<int>(temperature));
    return cli::kDone;
}

COMMAND(cl_set_vlan_flood_mode_cmd, cl_set_vlan_flood_mode_func, "set vlan_flood_mode <0-7> <1-4095> [unknown|none]",
        "Config system's setting.\nset vlan flood mode.\nspecify vid.\nset vlan flood unknown.\n"
        "set vlan flood none.\n")
{
    constexpr cli::Choice<uint32_t> kModes[] = {{"unknown", 1}, {"none", 2}};
    constexpr uint32_t kOtherMode = 0;
    const uint32_t mode = words.choice(2, kModes).value_or(kOtherMode);
    cli::locked(
        [&] { return switch_ctc_set_vlan_mcast_floodmode(cli::kUnit, words.number(0), words.number(1), mode); });
    return cli::end_line(vty);
}

COMMAND(cl_set_port_ingress_rate_cmd, cl_set_port_ingress_rate_func, "set port_ingress_rate <1-41> <0-10000>",
        "Config system's setting.\nset port ingress rate.\nspecify port.\nspecify rate.\n")
{
    const uint32_t rate = words.number(1) * kRateUnit;
    cli::locked([&] { return switch_ctc_set_port_ingress_rate(cli::kUnit, words.number(0), rate, rate); });
    return cli::end_line(vty);
}

COMMAND(cl_set_port_egress_rate_cmd, cl_set_port_egress_rate_func, "set port_egress_rate <1-41> <0-10000>",
        "Config system's setting.\nset port egress rate.\nspecify port.\nspecify rate.\n")
{
    const uint32_t rate = words.number(1) * kRateUnit;
    cli::locked([&] { return switch_ctc_set_port_egress_rate(cli::kUnit, words.number(0), rate, rate); });
    return cli::end_line(vty);
}
