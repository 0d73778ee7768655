/*
 * Converts between logical ports, chip ports, SERDES lanes, MAC blocks and slices, and keeps the
 * polling role of each local port. The conversions choose their source on each call: while
 * g_switch_ctc_default_port_conversion is 0 they read the local tables, afterwards they ask the
 * host. switch_ctc_port_map_init fills those tables and must run before either source can yield a
 * SERDES or MAC id for a logical port. The gport-to-SERDES and gport-to-MAC functions stand apart,
 * since they use constant tables and need neither the host nor the init.
 */
#include "core/model/port_conversion.h"

#include "base/bytes.h"
#include "base/report.h"

#include <host/system.h>
#include <host/wiring.h>
#include <oltswitch/status.h>

#include <atomic>
#include <cstdio>
#include <cstring>

uint8_t g_switch_gchip_id;
uint32_t g_switch_lport_type[kLportCount];
int32_t g_switch_ctc_default_port_conversion;

uint32_t g_switch_ctc_port_logic2phy_map[kChipPortCount];
uint32_t g_switch_ctc_port_logic2serdes_map[kChipPortCount];
uint32_t g_switch_ctc_port_logic2mac_map[kChipPortCount];
uint32_t g_switch_ctc_port_logic2slice_map[kChipPortCount];
uint32_t g_switch_ctc_port_phy2serdes_map[kChipPortCount][kSliceCount];
uint32_t g_switch_ctc_port_phy2mac_map[kChipPortCount][kSliceCount];
uint32_t g_switch_ctc_port_phy2slice_map[kChipPortCount];
// The last index is the row's port type, so one chip port can hold a logical port for each type.
uint32_t g_switch_ctc_port_phy2llogic_map[kChipPortCount][kSliceCount][kPortTypeCount];

namespace {

constexpr int kChipPortIndexMask = 0x7FFF;

/// A chip port value split into its index and its slice.
struct ChipPort {
    int index;
    int slice;
};

constexpr ChipPort split(uint32_t chip_port)
{
    // 0x8005 splits into index 5, slice 1. Bits 8 to 14 stay in the index, so 0x0214 gives 532,
    // which callers must reject against kChipPortCount before using it as a subscript.
    return {static_cast<int>(chip_port & kChipPortIndexMask), (chip_port & kSecondSlice) != 0 ? 1 : 0};
}

bool host_converts()
{
    return g_switch_ctc_default_port_conversion != 0;
}

/// The host's chip port of a logical port, traced like the caller; false when the host cannot say.
bool host_chip_port(int32_t log_port, Site caller, ChipPort* port)
{
    int chip_port = 0;
    if (ddRunGetSwitchChipPhyPortFromLogicPort(log_port, &chip_port) < 0) {
        return false;
    }
    *port = split(static_cast<uint32_t>(chip_port));
    // The caller's function and line are traced, not this helper's, so that the log tells a SERDES
    // lookup from a MAC lookup.
    REPORT_AT(caller, Report::port, "%s:%d; gport = %#x\n", caller.function, caller.line,
              static_cast<unsigned>(chip_port));
    if (port->slice != 0) {
        REPORT_AT(caller, Report::port, "%s:%d; index = %d\n", caller.function, caller.line, port->index);
    }
    return true;
}

/// One of the chip-port tables, read by the host's answer, or the logical-port table in table mode.
int32_t logical_lookup(int32_t log_port, const uint32_t (&by_chip_port)[kChipPortCount][kSliceCount],
                       const uint32_t (&by_logical)[kChipPortCount], Site caller = Site::here())
{
    if (log_port < 0) {
        return SWITCH_E_PARAM;
    }
    // The host supplies just the chip port; the SERDES or MAC id behind it still comes from a
    // local table. In host mode the result is therefore 0 until switch_ctc_port_map_init has run.
    if (host_converts()) {
        ChipPort port{};
        if (!host_chip_port(log_port, caller, &port)) {
            return SWITCH_E_INTERNAL;
        }
        // An index outside the table gives 0, which is also what an unfilled entry gives, so a
        // caller cannot tell the two from a real id 0.
        return port.index < kChipPortCount ? static_cast<int32_t>(by_chip_port[port.index][port.slice]) : 0;
    }
    return log_port < kChipPortCount ? static_cast<int32_t>(by_logical[log_port]) : 0;
}

} // namespace

uint8_t switch_ctc_get_master_ghip_id()
{
    // The state is asked for on each call and not kept, so callers should not store the result
    // across a change of master.
    return ysn_GetSmuState() == YSN_SMU_STATE_MASTER ? g_switch_gchip_id : peer_chip_of(g_switch_gchip_id);
}

int32_t switch_ctc_gport_to_logic_map(int32_t gport)
{
    // A negative chip port gives 0 and a console line, unlike the logical-port lookups below,
    // which answer a negative port with SWITCH_E_PARAM.
    if (gport < 0) {
        std::printf("%s,%d,gport = %d\n", __func__, __LINE__, gport);
        return 0;
    }
    if (host_converts()) {
        int log_port = 0;
        const int status = ddRunGetSwitchChipLogicPortFromPhyPort(gport, &log_port);
        if (status < 0) {
            REPORT(port, "%s,%d,gport = %d; ret = %d\n", __func__, __LINE__, gport, status);
            return SWITCH_E_INTERNAL;
        }
        return log_port;
    }
    const ChipPort port = split(static_cast<uint32_t>(gport));
    // Table mode reads port type 0 alone; a row of type 1 would be stored by the init but not
    // found here.
    return port.index < kChipPortCount
               ? static_cast<int32_t>(g_switch_ctc_port_phy2llogic_map[port.index][port.slice][0])
               : 0;
}

int32_t switch_ctc_logic_to_serdes_map(int32_t log_port)
{
    return logical_lookup(log_port, g_switch_ctc_port_phy2serdes_map, g_switch_ctc_port_logic2serdes_map);
}

int32_t switch_ctc_logic_to_mac_map(int32_t log_port)
{
    return logical_lookup(log_port, g_switch_ctc_port_phy2mac_map, g_switch_ctc_port_logic2mac_map);
}

int32_t switch_ctc_logic_to_slice_map(int32_t log_port)
{
    if (log_port < 0) {
        return SWITCH_E_PARAM;
    }
    if (host_converts()) {
        int chip_port = 0;
        if (ddRunGetSwitchChipPhyPortFromLogicPort(log_port, &chip_port) < 0) {
            return SWITCH_E_INTERNAL;
        }
        // The slice is bit 15 of the host's answer, so this path needs no local table and no range
        // check on the index.
        return split(static_cast<uint32_t>(chip_port)).slice;
    }
    return log_port < kChipPortCount ? static_cast<int32_t>(g_switch_ctc_port_logic2slice_map[log_port]) : 0;
}

int switch_ctc_port_l2p(uint32_t /*unit*/, int32_t logic, uint32_t* unit_out, uint32_t* gport)
{
    *unit_out = 0;
    // This conversion reads the local table in both modes; g_switch_ctc_default_port_conversion
    // has no effect on it.
    if (logic < 0) {
        *gport = static_cast<uint32_t>(-1);
        return SWITCH_E_INTERNAL;
    }
    if (logic < kChipPortCount) {
        *gport = g_switch_ctc_port_logic2phy_map[logic];
    }
    return SWITCH_E_NONE;
}

int switch_ctc_port_map_init()
{
    // Clearing first makes a repeated run give the same tables and leaves 0 for ports that have no
    // row.
    std::memset(g_switch_ctc_port_logic2phy_map, 0, sizeof g_switch_ctc_port_logic2phy_map);
    std::memset(g_switch_ctc_port_logic2serdes_map, 0, sizeof g_switch_ctc_port_logic2serdes_map);
    std::memset(g_switch_ctc_port_logic2mac_map, 0, sizeof g_switch_ctc_port_logic2mac_map);
    std::memset(g_switch_ctc_port_logic2slice_map, 0, sizeof g_switch_ctc_port_logic2slice_map);
    std::memset(g_switch_ctc_port_phy2serdes_map, 0, sizeof g_switch_ctc_port_phy2serdes_map);
    std::memset(g_switch_ctc_port_phy2mac_map, 0, sizeof g_switch_ctc_port_phy2mac_map);
    std::memset(g_switch_ctc_port_phy2slice_map, 0, sizeof g_switch_ctc_port_phy2slice_map);
    std::memset(g_switch_ctc_port_phy2llogic_map, 0, sizeof g_switch_ctc_port_phy2llogic_map);

    for (const switch_ctc_port_map_entry& row : switch_ctc_port_map) {
        REPORT(param, "log_port %u gport 0x%x serdes %u mac %u slice %u type %u\r\n", row.log_port, row.gport,
               row.serdes_id, row.mac_id, row.slice_id, row.port_type);
        const ChipPort port = split(row.gport);
        if (port.slice != 0) {
            REPORT(param, "index %d\r\n", port.index);
        }
        // The row for logical port 1 has gport 0x3031, whose index is 12337, so it is skipped and
        // port 1 keeps 0 in the tables.
        if (port.index >= kChipPortCount) {
            continue;
        }
        // The row {30, 50, 26, 50, 0, 0} sets phy[30] to 50 and serdes[30] to 26, and in the other
        // direction logical [50][0][0] to 30 and serdes [50][0] to 26. log_port and port_type are
        // used as subscripts unchecked, so new rows must keep them below 96 and 2.
        g_switch_ctc_port_logic2phy_map[row.log_port] = row.gport;
        g_switch_ctc_port_logic2serdes_map[row.log_port] = row.serdes_id;
        g_switch_ctc_port_logic2mac_map[row.log_port] = row.mac_id;
        g_switch_ctc_port_logic2slice_map[row.log_port] = row.slice_id;
        g_switch_ctc_port_phy2llogic_map[port.index][port.slice][row.port_type] = row.log_port;
        g_switch_ctc_port_phy2serdes_map[port.index][port.slice] = row.serdes_id;
        g_switch_ctc_port_phy2mac_map[port.index][port.slice] = row.mac_id;
        g_switch_ctc_port_phy2slice_map[port.index] = row.slice_id;
    }
    return SWITCH_E_NONE;
}

namespace {

constexpr int kNoChipPort = -1;
constexpr uint32_t kSliceAndChipField = 0xFF00;

/// The chip port index that a gport of either chip names, or kNoChipPort.
int chip_port_index(int32_t gport)
{
    // Dropping the chip field first is what lets gports of both chips match.
    const uint32_t value = static_cast<uint32_t>(gport) & ~kGportChipField;
    if (value < kChipPortsPerSlice) {
        return static_cast<int>(value);
    }
    // 0x8005 has bit 15 set and 5 left below it, giving index 48 + 5 = 53. A plain 48 fails both
    // tests, as the second slice is reached through bit 15 and not by counting on. Bits 16 and up
    // survive the mask, so a negative gport is too large and names no port.
    const uint32_t in_slice = value & ~kSliceAndChipField;
    if ((value & kSecondSlice) != 0 && in_slice < kChipPortsPerSlice) {
        return static_cast<int>(kChipPortsPerSlice + in_slice);
    }
    return kNoChipPort;
}

constexpr uint32_t kNoSerdes = 255;
constexpr uint32_t kLportWordMask = 0xFFFF;

} // namespace

uint32_t switch_gport_id_to_serdes_id(int32_t gport)
{
    const int index = chip_port_index(gport);
    // Ids in the table run from 0 to 95, so 255 cannot be mistaken for a lane.
    return index != kNoChipPort ? low8(g_switch_serdes_id[index]) : kNoSerdes;
}

int32_t switch_gport_id_to_mac_id(int32_t gport)
{
    const int index = chip_port_index(gport);
    // MAC ids repeat across the slices: gports 45 and 0x802D have indexes 45 and 93 and both give
    // 53, since ports from 40 up are moved by 8. The slice is needed to tell them apart.
    return index != kNoChipPort ? g_switch_mac_id[index] : -1;
}

int switch_set_lport_type(uint32_t lport, uint32_t type)
{
    const uint32_t port = lport & kLportWordMask;
    if (port >= kLportCount) {
        return SWITCH_E_PARAM;
    }
    // The link poller reads the roles without a lock.
    std::atomic_ref(g_switch_lport_type[port]).store(type, std::memory_order_relaxed);
    return SWITCH_E_NONE;
}

int switch_get_lport_type(uint32_t lport)
{
    const uint32_t port = lport & kLportWordMask;
    // Relaxed order suffices for one self-contained word; a role read here does not guarantee that
    // other data written before it is visible.
    return port < kLportCount
               ? static_cast<int>(std::atomic_ref(g_switch_lport_type[port]).load(std::memory_order_relaxed))
               : SWITCH_E_PARAM;
}

namespace {

constexpr int32_t kMultiplexPortA = 20;
constexpr int32_t kMultiplexPortB = 12;
constexpr int kMultiplexSlotA = 18;
constexpr int kMultiplexSlotB = 19;

} // namespace

int switch_get_slot_by_multiplex_gport(int32_t gport)
{
    if (gport == kMultiplexPortA) {
        std::puts("\r");
        return kMultiplexSlotA;
    }
    // The whole value is compared, so a gport that carries a chip or slice field matches neither
    // port and gives 0, meaning no slot.
    return gport == kMultiplexPortB ? kMultiplexSlotB : 0;
}

int switch_check_multiplex_gport_is_uplink_port(int32_t gport)
{
    const int slot = switch_get_slot_by_multiplex_gport(gport);
    if (slot != kMultiplexSlotA && slot != kMultiplexSlotB) {
        return SWITCH_E_INTERNAL;
    }
    const int card = get_config_card_type(static_cast<int16_t>(slot));
    // A negative card type is a failed lookup and must be ruled out before the cast. The host's
    // check answers 0 for an uplink card, hence the comparison with 0.
    const bool uplink = card >= 0 && caCheckCardTypeIsUplinkCard(static_cast<int16_t>(card)) == 0;
    return uplink ? SWITCH_E_NONE : SWITCH_E_INTERNAL;
}
