/*
 * Turns the port translation's gport lists into single gports or one list for the whole card. Each
 * function gives the translation a local list with room for kMaxPortGports entries and then picks
 * from it. The with-subport form also replaces the chip for slot and uplink-card ports, because
 * the master card's chip stands for those.
 */
#include "core/model/port_gports.h"

#include "base/report.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"

#include <oltswitch/status.h>

#include <array>

namespace {

using GportList = std::array<uint32_t, kMaxPortGports>;

constexpr uint16_t kLastSubport = kMaxPortGports - 1;

} // namespace

uint32_t switch_ctc_logic_to_gport_map(uint32_t log_port)
{
    const auto port = static_cast<LogPort>(log_port);
    if (switch_log_port_is_uplink(port) == 0) {
        return 0;
    }
    // The translation's result is not checked below; the zeroed list makes an entry that was not
    // written read as 0.
    GportList gports{};
    uint32_t count = 0;
    switch_volt_port_logical_to_gport(0, port, gports.data(), &count);
    return gports[0];
}

uint32_t switch_ctc_logic_to_gport_map_with_subport(uint32_t log_port, uint16_t subport)
{
    if (subport > kLastSubport) {
        return 0;
    }
    const auto port = static_cast<LogPort>(log_port);
    GportList gports{};
    uint32_t count = 0;
    if (switch_volt_port_logical_to_gport(0, port, gports.data(), &count) < 0) {
        return 0;
    }
    if (switch_log_port_is_slot(port) != 0 || switch_log_port_is_uplink_card_port(port) != 0) {
        const uint8_t master = switch_ctc_get_master_ghip_id();
        REPORT(port, " !panel port, ma_chip_id=%d, gport_id_lst[%d] = %#x\n", master, subport, gports[subport]);
        return with_chip(gports[subport], master);
    }
    TRACE(port, "panel port  gport_id_lst[%d] = %#x\n", subport, gports[subport]);
    return gports[subport];
}

int switch_phy_gport_get_all(uint32_t* gports, uint32_t* count)
{
    uint32_t stored = 0;
    for (LogPort port = 1; port <= kLastLogPort; ++port) {
        // The peer main card's uplinks sit on the other chip, so they are left out of this card's
        // list.
        if (switch_log_port_is_remote(port) != 0) {
            continue;
        }
        PortGports port_gports;
        // A port that does not translate is skipped and does not end the walk.
        if (switch_port_gports(port, &port_gports) < 0) {
            continue;
        }
        for (const Gport gport : port_gports) {
            gports[stored++] = gport;
            // Testing right after each store keeps the 96-entry array from being overrun; the 96th
            // gport is stored, but *count stays unwritten.
            if (stored == kCardGportRoom) {
                return SWITCH_E_FULL;
            }
        }
    }
    *count = stored;
    return SWITCH_E_NONE;
}
