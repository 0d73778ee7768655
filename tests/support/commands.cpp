/*
 * Lists the driver's command records from two sources: host::installed_commands joined with the
 * fixed table below, and the names read out of the public header's text.
 */
#include "support/commands.h"

#include "host/terminal.h"
#include "support/paths.h"

#include <oltswitch/commands.h>

#include <regex>

namespace {

/// The records that the driver holds and does not install; the host may install them itself.
const cl_cmd_record* const kLeftToTheHost[] = {
    &cl_default_route_config_cmd,
    &cl_enter_bcm_cli_cmd,
    &cl_set_port_mirror_cmd,
    &cl_disable_port_mirror_cmd,
    &cl_disable_mirror_cmd,
    &cl_show_mirror_cmd,
    &cl_test_get_chip_temperature_cmd,
    &cl_switch_set_vxlan_use_logic_port_cmd,
    &cl_skip_ipuc_cmd,
};

} // namespace

std::vector<const cl_cmd_record*> command_records()
{
    std::vector<const cl_cmd_record*> records;
    for (const host::InstalledCommand& installed : host::installed_commands) {
        records.push_back(installed.record);
    }
    records.insert(records.end(), std::begin(kLeftToTheHost), std::end(kLeftToTheHost));
    return records;
}

std::vector<std::string> declared_command_records()
{
    // The anchor admits a declaration that begins its line, and the group captures the name:
    // `extern cl_cmd_record x_cmd;` gives x_cmd. A declaration split over two lines would be
    // passed over.
    static const std::regex kDeclaration(R"(^extern cl_cmd_record (\w+);)");
    std::vector<std::string> names;
    std::smatch match;
    for (const std::string& line : source_lines("include/oltswitch/commands.h")) {
        if (std::regex_search(line, match, kDeclaration)) {
            names.push_back(match[1]);
        }
    }
    return names;
}
