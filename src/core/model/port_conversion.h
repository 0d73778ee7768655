// The three names of a chip port (its index among the chip's 96 front ports, its local port and its gport), the
// SERDES lane and MAC block behind each, the chip that stands for line cards and uplink cards, and the role of
// every local port in link polling.
//
// Between chip ports and logical ports the host knows the card's wiring; until the chip's ports are initialised
// the conversions answer from local tables instead, which are all 0 unless switch_ctc_port_map_init has run.
#pragma once

#include "base/gport.h"

#include <array>
#include <cstdint>

constexpr int kChipPortCount = 96;
constexpr int kFirstFrontChipPort = 8;
constexpr int kSliceCount = 2;
constexpr int kPortTypeCount = 2;

/// A chip port value in the form of g_switch_gport_id: the slice in bit 15, the port in the low bits.
constexpr uint32_t kSecondSlice = 0x8000;
constexpr int kChipPortsPerSlice = 48;

/// This card's chip, 0 or 2, from the SDK at start-up.
extern uint8_t g_switch_gchip_id;

/// A gport of chip 0, or a chip port value in the form of g_switch_gport_id, moved onto this card's chip.
inline Gport on_own_chip(Gport gport)
{
    return with_chip(gport, g_switch_gchip_id);
}

/// This card's CPU port.
inline Gport own_cpu_gport()
{
    return on_own_chip(kCpuGportBase);
}

/// The timing FPGA's local port, which carries the 1588 traffic.
constexpr Lport kFpgaLport = 0;

/// The FPGA port's gport on this card's chip.
inline Gport switch_fpga_port_gport()
{
    return gport_of(g_switch_gchip_id, kFpgaLport);
}

namespace port_tables {

/// Chip ports 36 to 39 and 40 to 43 of each slice change places; every other one keeps its number.
constexpr uint32_t exchanged(uint32_t port)
{
    constexpr uint32_t kFirstExchanged = 36;
    constexpr uint32_t kExchangeRun = 4;
    if (port >= kFirstExchanged && port < kFirstExchanged + kExchangeRun) {
        return port + kExchangeRun;
    }
    if (port >= kFirstExchanged + kExchangeRun && port < kFirstExchanged + 2 * kExchangeRun) {
        return port - kExchangeRun;
    }
    return port;
}

constexpr std::array<uint32_t, kChipPortCount> gport_ids()
{
    std::array<uint32_t, kChipPortCount> ids{};
    for (uint32_t index = 0; index < kChipPortCount; ++index) {
        ids[index] =
            index < kChipPortsPerSlice ? exchanged(index) : kSecondSlice | exchanged(index - kChipPortsPerSlice);
    }
    return ids;
}

constexpr std::array<uint32_t, kChipPortCount> serdes_ids()
{
    std::array<uint32_t, kChipPortCount> ids{};
    for (uint32_t index = 0; index < kChipPortCount; ++index) {
        ids[index] =
            index < kChipPortsPerSlice ? exchanged(index) : kChipPortsPerSlice + exchanged(index - kChipPortsPerSlice);
    }
    return ids;
}

constexpr std::array<uint8_t, kChipPortCount> mac_ids()
{
    constexpr uint32_t kFirstHighMac = 40;
    constexpr uint32_t kHighMacOffset = 8;
    std::array<uint8_t, kChipPortCount> ids{};
    for (uint32_t index = 0; index < kChipPortCount; ++index) {
        const uint32_t in_slice = index % kChipPortsPerSlice;
        ids[index] = static_cast<uint8_t>(in_slice < kFirstHighMac ? in_slice : in_slice + kHighMacOffset);
    }
    return ids;
}

} // namespace port_tables

/// Chip port index to chip port, without the chip field.
inline constexpr std::array<uint32_t, kChipPortCount> g_switch_gport_id = port_tables::gport_ids();
/// Chip port index to SERDES id.
inline constexpr std::array<uint32_t, kChipPortCount> g_switch_serdes_id = port_tables::serdes_ids();
/// Chip port index to MAC id.
inline constexpr std::array<uint8_t, kChipPortCount> g_switch_mac_id = port_tables::mac_ids();

/// The gport of chip port `index` on this card's chip.
inline Gport own_chip_gport(size_t index)
{
    return on_own_chip(g_switch_gport_id[index]);
}

/// What the link poller does with a local port.
enum switch_lport_type : uint32_t {
    SWITCH_LPORT_TYPE_NONE = 0,   ///< not polled
    SWITCH_LPORT_TYPE_SLOT = 1,   ///< toward a line card
    SWITCH_LPORT_TYPE_UPLINK = 2, ///< an uplink
};

/// The role of each local port; written when the port map binds chip ports, read by the link poller.
extern uint32_t g_switch_lport_type[kLportCount];

/// 1 once the chip's ports are initialised: from then on the host answers the conversions.
extern int32_t g_switch_ctc_default_port_conversion;

// The local conversion tables, filled by switch_ctc_port_map_init alone.
extern uint32_t g_switch_ctc_port_logic2phy_map[kChipPortCount];
extern uint32_t g_switch_ctc_port_logic2serdes_map[kChipPortCount];
extern uint32_t g_switch_ctc_port_logic2mac_map[kChipPortCount];
extern uint32_t g_switch_ctc_port_logic2slice_map[kChipPortCount];
extern uint32_t g_switch_ctc_port_phy2serdes_map[kChipPortCount][kSliceCount];
extern uint32_t g_switch_ctc_port_phy2mac_map[kChipPortCount][kSliceCount];
extern uint32_t g_switch_ctc_port_phy2slice_map[kChipPortCount];
extern uint32_t g_switch_ctc_port_phy2llogic_map[kChipPortCount][kSliceCount][kPortTypeCount];

/// A row of the local conversion tables' source.
struct switch_ctc_port_map_entry {
    uint32_t log_port;
    uint32_t gport;
    uint32_t serdes_id;
    uint32_t mac_id;
    uint32_t slice_id;
    uint32_t port_type;
};

inline constexpr switch_ctc_port_map_entry switch_ctc_port_map[] = {
    {0, 20, 20, 20, 0, 0},  {1, 0x3031, 0x1819, 0x3031, 0, 0},
    {30, 50, 26, 50, 0, 0}, {31, 51, 27, 51, 0, 0},
    {32, 16, 16, 16, 0, 0}, {33, 17, 17, 17, 0, 0},
    {34, 19, 19, 19, 0, 0}, {35, 18, 18, 18, 0, 0},
};

/// The chip that stands for line cards and uplink cards: the master card's. Any thread.
uint8_t switch_ctc_get_master_ghip_id();

/// The logical port of a chip port; -1 when the host cannot say.
int32_t switch_ctc_gport_to_logic_map(int32_t gport);
/// SERDES id, MAC id and slice of a logical port; -4 for a negative port, -1 when the host cannot say.
int32_t switch_ctc_logic_to_serdes_map(int32_t log_port);
int32_t switch_ctc_logic_to_mac_map(int32_t log_port);
int32_t switch_ctc_logic_to_slice_map(int32_t log_port);

/// The local table's chip port of a logical port; -1 (and -1 written) for a negative port.
int switch_ctc_port_l2p(uint32_t unit, int32_t logic, uint32_t* unit_out, uint32_t* gport);

/// Fills the local conversion tables from switch_ctc_port_map. Always 0.
int switch_ctc_port_map_init();

/// The SERDES id of a chip gport of either chip; 255 when it names no chip port.
uint32_t switch_gport_id_to_serdes_id(int32_t gport);
/// The MAC id of a chip gport of either chip; -1 when it names no chip port.
int32_t switch_gport_id_to_mac_id(int32_t gport);

/// Only the low 16 bits of `lport` count; -4 when they are 512 or more.
int switch_set_lport_type(uint32_t lport, uint32_t type);
/// The role, or -4 as above.
int switch_get_lport_type(uint32_t lport);

/// 18 for chip port 20, 19 for 12, else 0.
int switch_get_slot_by_multiplex_gport(int32_t gport);
/// 0 when the chip port leads to an uplink slot that the host says holds an uplink card, else -1.
int switch_check_multiplex_gport_is_uplink_port(int32_t gport);
