// Listings of the port map.
#include "base/check.h"
#include "base/terminal.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <host/wiring.h>
#include <oltswitch/status.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int kRuleWidth = 63;
// Rows reserved for a port whose last channel has no internal port.
constexpr int kFewChannels = 2;
constexpr int kLastChannel = kChannelCount - 1;
constexpr uint32_t kFirstVolt = 0;

/// A line of the listing; the terminal gets "\r\n", the console a line whose text ends "\r".
void line(Terminal* vty, const std::string& text)
{
    // The text is passed as an argument, not as the format, so a percent sign in it would print as
    // it stands.
    print_to(vty, "%s\r\n", text.c_str());
}

std::string rule(char mark)
{
    return std::string(kRuleWidth, mark);
}

/// The chassis's highest logical port.
LogPort last_listed_port()
{
    constexpr LogPort kLastPortOfType17 = 31;
    constexpr LogPort kLastPortOfType18 = 39;
    switch (g_device_type) {
    case SWITCH_DEVICE_TYPE_17:
        return kLastPortOfType17;
    case SWITCH_DEVICE_TYPE_18:
        return kLastPortOfType18;
    // Any other device type lists the full range of logical ports.
    default:
        return kLastLogPort;
    }
}

/// The (slot, port) pair of a main-card or uplink-card port; false for any other port.
bool slot_and_port(LogPort port, int* slot, int* number)
{
    struct Run {
        int32_t (*first)(int);
        int count;
        uint32_t slot;
    };
    // Each run is given by a function that maps a port number, counted from 1, to its logical
    // port, plus the number of ports and the slot to show.
    const Run runs[] = {
        {switch_log_port_master_main, kMainPortsPerCard, SWITCH_MAIN_SLOT_A},
        {switch_log_port_slave_main, kMainPortsPerCard, SWITCH_MAIN_SLOT_B},
        {switch_log_port_uplink_a, kUplinkCardPorts, SWITCH_UPLINK_SLOTID_A},
        {switch_log_port_uplink_b, kUplinkCardPorts, SWITCH_UPLINK_SLOTID_B},
    };
    for (const Run& run : runs) {
        // The run's ports must be consecutive, because just its first and last are compared. The
        // third port of a run is first(1) + 2, so its number comes out as 2 + 1 = 3. On false
        // neither output is written.
        if (within(port, run.first(1), run.first(run.count))) {
            *slot = static_cast<int>(run.slot);
            *number = port - run.first(1) + 1;
            return true;
        }
    }
    return false;
}

std::string slot_column(LogPort port)
{
    int slot = 0;
    int number = 0;
    if (switch_log_port_is_slot(port) != 0) {
        return formatted("%-16d", switch_log_port_id_to_slot_id(port));
    }
    if (slot_and_port(port, &slot, &number)) {
        // 2 + 3 + 11 characters fill the same 16 columns as the slot form above and the blanks
        // below; changing one width shifts the columns after it.
        return formatted("%-2d : %-11d", slot, number);
    }
    return std::string(16, ' ');
}

std::string internal_range(LogPort port, int channel)
{
    const auto& lports = g_switch_log_port_tab[port].internal_lport[channel];
    // A zero entry for the last host vOLT means the channel has no internal ports, and its cell
    // stays empty.
    if (lports[kLastHostVolt] == 0) {
        return "";
    }
    // Shows the two ends alone, from vOLT 0 to the extend vOLT, with this card's chip. The
    // precision pads to four digits, so 0x15 prints as 0x0015.
    return formatted("0x%-5.04x~ 0x%-5.04x", gport_of(g_switch_gchip_id, lports[kFirstVolt]),
                     gport_of(g_switch_gchip_id, lports[SWITCH_VOLT_EXTEND_VOLT_ID]));
}

// Prints one port as a block of rows: the first row has the port, its slot and its first gport,
// and later rows continue the gport and internal columns. The port is used as a table subscript
// unchecked, so it must come from the range that the caller walks.
void show_port(Terminal* vty, LogPort port)
{
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    const bool translated = switch_port_logical_to_physical(port, gports.data(), &count) == SWITCH_E_NONE;
    // Whatever count a failed translation left is discarded, so the port shows "null" for its
    // gport.
    if (!translated) {
        count = 0;
    }
    const int channels =
        g_switch_log_port_tab[port].internal_lport[kLastChannel][kFirstVolt] != 0 ? kChannelCount : kFewChannels;
    // The longer column decides the height: four gports beside two channels take four rows.
    const int rows = std::max(static_cast<int>(count), channels);
    const bool slot_port = switch_log_port_is_slot(port) != 0;
    for (int row = 0; row < rows; ++row) {
        std::string text;
        if (row == 0) {
            text = formatted("%-16s", std::to_string(port).c_str()) + slot_column(port);
            text += count > 0 ? formatted("0x%-14.04x", gports[0]) : formatted("%-16s", "null");
        } else {
            // 32 blanks pass over the port and slot columns of 16 each; 48 pass over the gport
            // column as well, for a port with a single gport or none.
            text = count >= 2 ? std::string(32, ' ') + formatted("0x%-14.04x", gports[row]) : std::string(48, ' ');
        }
        // Internal ranges exist for slot ports, one channel to a row; other ports get one "null"
        // on their first row.
        if (slot_port && row < kChannelCount) {
            text += internal_range(port, row);
        } else if (row == 0) {
            text += formatted("%-18s", "null");
        }
        line(vty, text);
    }
}

} // namespace

int switch_ctc_show_port_map(int32_t unit, Terminal* vty)
{
    CHECK_UNIT(unit);
    line(vty, rule('-'));
    line(vty, "Log_port        Slot/Uplink     Phy_port        Internal_port");
    line(vty, rule('-'));
    // Unit 0 starts at logical port 1, while unit 1 also lists port 0.
    const LogPort first = unit == 0 ? 1 : 0;
    for (LogPort port = first; port <= last_listed_port(); ++port) {
        // The dotted rule separates ports, so none is printed before the first, which already
        // follows the heading's rule.
        if (port != first) {
            line(vty, rule('.'));
        }
        show_port(vty, port);
    }
    print_to(vty, "%s\n", rule('-').c_str());
    return SWITCH_E_NONE;
}

namespace {

constexpr LogPort kLastConsolePort = 30;

} // namespace

int switch_ctc_show_lport_to_phyport_map()
{
    std::printf("*********log_port -->> phyport********\n");
    for (LogPort port = 1; port <= kLastConsolePort; ++port) {
        // Slot ports print 0 here, since this conversion answers for uplinks alone.
        std::printf("log_port = %d; phy_port = %#x;\n", port, switch_ctc_logic_to_gport_map(port));
    }
    std::printf("*********phyport -->> log_port********\n");
    for (LogPort port = 1; port <= kLastConsolePort; ++port) {
        // Starting from 0 keeps the line defined if the host writes nothing; its result is not
        // checked, and the line then shows chip port 0.
        int chip_port = 0;
        ddRunGetSwitchChipPhyPortFromLogicPort(port, &chip_port);
        // The chip port comes from the host in both modes, but the way back follows the conversion
        // mode. Before the chip's ports are initialised the two numbers may therefore disagree.
        std::printf("phy_port = %#x -->> log_port = %d;\n", static_cast<unsigned>(chip_port),
                    switch_ctc_gport_to_logic_map(chip_port));
    }
    std::printf("*********switch_ctc_logic_to_serdes_map********\n");
    for (LogPort port = 1; port <= kLastConsolePort; ++port) {
        // Error codes are printed like ids in this and the following lists: -1 means that the host
        // could not convert the port.
        std::printf("log_port = %d; serdes_id = %d;\n", port, switch_ctc_logic_to_serdes_map(port));
    }
    std::printf("*********logic to mac_id********\n");
    for (LogPort port = 1; port <= kLastConsolePort; ++port) {
        std::printf("log_port = %d; mac_id = %d;\n", port, switch_ctc_logic_to_mac_map(port));
    }
    std::printf("*********logic to slice_id********\n");
    for (LogPort port = 1; port <= kLastConsolePort; ++port) {
        std::printf("log_port = %d; slice_id = %d;\n", port, switch_ctc_logic_to_slice_map(port));
    }
    std::printf("*************show end*************\n");
    return SWITCH_E_NONE;
}
