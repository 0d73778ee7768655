/*
 * Translates between logical ports, physical gports, internal gports and SERDES ids by reading the
 * tables that port binding and the vOLT code fill. A logical port's work mode selects entries of
 * its bound gport list by position, while a slot port's traffic for one vOLT goes through internal
 * ports kept per channel. Reverse lookups search by gport and, for a gport of the peer chip, can
 * repeat the search with this card's chip number. The switch_ctc_port_ functions check their
 * pointers, take the vOLT lock and then call the lock-free ones, which must not be given a reason
 * to lock again.
 */
#include "core/model/port_translation.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/gport_tables.h"
#include "core/model/internal_ports.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/two_chip.h"
#include "core/model/volt_lock.h"

#include <oltswitch/status.h>

#include <array>
#include <span>

namespace {

/// Which bound gports a work mode uses, by position in the bound list, and in what order.
struct UsedPositions {
    // The search key, compared with the port's used_phy_gport_id_cnt.
    uint32_t used_count;
    // How many cells of `positions` are valid. The cells after them are zero, which is also a real
    // position, so loops must stop at this count.
    uint32_t count;
    std::array<uint8_t, kMaxPortGports> positions;
};

// For a port bound to 35, 34, 33, 32, 27, 26, 25, 24, the two-gport mode gives 35 and 27. The
// eight-gport mode gives 35, 34, 27, 26, 33, 32, 25, 24.
constexpr UsedPositions kUsedPositions[] = {
    {1, 1, {0}},
    {2, 2, {0, 4}},
    {4, 4, {0, 1, 2, 3}},
    {8, 8, {0, 1, 4, 5, 2, 3, 6, 7}},
    {12, 12, {0, 1, 4, 5, 8, 10, 2, 3, 6, 7, 9, 11}},
};

// With these toggles, the first or the second gport of a one- or two-gport mode is taken from further on.
constexpr uint32_t kMostToggledGports = 2;
constexpr uint8_t kToggledFirstPosition = 3;
constexpr uint8_t kToggledSecondPosition = 7;

const UsedPositions* used_positions(uint32_t used_count)
{
    for (const UsedPositions& candidate : kUsedPositions) {
        if (candidate.used_count == used_count) {
            return &candidate;
        }
    }
    return nullptr;
}

uint8_t position_with_toggles(const UsedPositions& used, uint32_t index, uint32_t toggles)
{
    // In a two-gport mode both toggles together turn positions 0 and 4 into 3 and 7; a one-gport
    // mode has no index 1, so only the first toggle counts. Larger modes ignore the toggles, since
    // they already use positions 3 and 7 or, with four gports, position 3.
    if (used.used_count <= kMostToggledGports) {
        if (index == 0 && (toggles & kToggleFirstGport) != 0) {
            return kToggledFirstPosition;
        }
        if (index == 1 && (toggles & kToggleSecondGport) != 0) {
            return kToggledSecondPosition;
        }
    }
    return used.positions[index];
}

int set_uncorrectly(int32_t log_port_id, uint32_t used_count, Site site = Site::here())
{
    REPORT_AT(site, Report::error, "error! port is set uncorrectly. log_port_id=%d, used_phy_gport_id_cnt=%d\r\n",
              log_port_id, static_cast<int>(used_count));
    return SWITCH_E_INTERNAL;
}

// Also guards the table access in switch_port_logical_to_physical: an id that is none of these
// kinds is rejected before it is used as an index.
bool is_translated_port(int32_t log_port_id)
{
    return switch_log_port_is_slot(log_port_id) != 0 || switch_log_port_is_uplink(log_port_id) != 0 ||
           switch_log_port_is_remote(log_port_id) != 0;
}

// Keeps bit 15, the slice, and the low six bits, and drops the chip number: port 5 of the second
// slice gives 0x8005 on either chip.
constexpr uint32_t kVlanGportMask = 0x803F;
constexpr uint32_t kLastVolt = kVoltIdCount - 1;

} // namespace

int switch_port_logical_to_physical(int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    if (!is_translated_port(log_port_id)) {
        return SWITCH_E_PARAM;
    }
    const switch_log_port_entry& entry = g_switch_log_port_tab[log_port_id];
    if (entry.phy_ports_cnt == 0) {
        REPORT(warning, "error! card type is not set. log_port_id=%d\r\n", log_port_id);
        return SWITCH_E_NOT_FOUND;
    }
    if (entry.used_phy_gport_id_cnt == 0) {
        REPORT(warning, "error! port work mode is not set. log_port_id=%d\r\n", log_port_id);
        return SWITCH_E_NOT_FOUND;
    }
    const UsedPositions* used = used_positions(entry.used_phy_gport_id_cnt);
    if (used == nullptr) {
        return set_uncorrectly(log_port_id, entry.used_phy_gport_id_cnt);
    }
    // Collected locally first, so that a bad position found halfway leaves the caller's arrays
    // untouched.
    std::array<uint32_t, kMaxPortGports> chosen{};
    const uint32_t toggles = g_log_port_phy_sequence_toggle_flag[log_port_id];
    for (uint32_t i = 0; i < used->count; ++i) {
        // The check below also catches a mode too wide for the slot: with four bound gports, the
        // two-gport mode asks for position 4 and fails.
        const uint8_t position = position_with_toggles(*used, i, toggles);
        // A position past the bound gports holds no chip port: handing out its empty cell would name gport 0, a
        // port of chip 0 that the logical port does not own, so such a mode is as wrongly set as a bad count.
        if (position >= entry.phy_ports_cnt) {
            return set_uncorrectly(log_port_id, entry.used_phy_gport_id_cnt);
        }
        chosen[i] = entry.phy_ports[position];
    }
    std::copy_n(chosen.begin(), used->count, gports);
    *count = used->count;
    return SWITCH_E_NONE;
}

int switch_port_logical_to_physical_in_use(int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    TRY(switch_port_logical_to_physical(log_port_id, gports, count));
    if (switch_log_port_is_uplink_card_port(log_port_id) != 0) {
        // Only the first gport is moved to the master's chip; the others keep the chip they were
        // bound with. The entry exists, because a successful translation gives at least one gport.
        gports[0] = with_chip(gports[0], switch_ctc_get_master_ghip_id());
    }
    return SWITCH_E_NONE;
}

int switch_port_gports(LogPort log_port_id, PortGports* gports)
{
    std::array<uint32_t, kMaxPortGports> list{};
    uint32_t count = 0;
    TRY(switch_port_logical_to_physical(log_port_id, list.data(), &count));
    // Cleared only after the translation succeeded, so on failure the caller's list keeps its old
    // content. The longest mode has 12 gports, which is the list's capacity.
    gports->clear();
    for (uint32_t i = 0; i < count; ++i) {
        gports->push_back(list[i]);
    }
    return SWITCH_E_NONE;
}

int switch_port_logical_to_serdes(int32_t log_port_id, uint8_t* serdes_ids, uint32_t* count)
{
    const switch_log_port_entry& entry = g_switch_log_port_tab[log_port_id];
    // Covers the bound gports whatever the work mode and toggles, so index i here need not match
    // index i of switch_port_logical_to_physical. The id is used as an index without a check, so
    // it must be a valid logical port.
    for (uint32_t i = 0; i < entry.phy_ports_cnt; ++i) {
        serdes_ids[i] = low8(switch_gport_id_to_serdes_id(static_cast<int32_t>(entry.phy_ports[i])));
    }
    *count = entry.phy_ports_cnt;
    return SWITCH_E_NONE;
}

int switch_volt_port_physical_to_internal(uint32_t volt_id, uint32_t phy_gport_id, uint32_t* int_lport)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy_gport_id), &entry);
    // The order of the tests matters: the record and the vOLT range must be known good before
    // int_port_id is indexed. A stored 0 means that the vOLT has no internal port here.
    if (entry == nullptr || volt_id > kLastVolt || entry->int_port_id[volt_id] == 0) {
        REPORT(warning, "Failed! volt(%d) physical(0x%04x) to internal\r\n", static_cast<int>(volt_id), phy_gport_id);
        return SWITCH_E_NOT_FOUND;
    }
    *int_lport = entry->int_port_id[volt_id];
    return SWITCH_E_NONE;
}

int switch_volt_port_physical_to_internal_all(uint32_t phy_gport_id, uint32_t* gports, uint32_t* count)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy_gport_id), &entry) != SWITCH_E_NONE) {
        TRACE(volt, "No such physical port(0x%04x)\r\n", phy_gport_id);
        return SWITCH_E_NOT_FOUND;
    }
    if (entry->int_port_enabled == 0) {
        TRACE(volt, "physical port(0x%04x) internal port disabled\r\n", phy_gport_id);
        return SWITCH_E_PARAM;
    }
    uint32_t found = 0;
    // Stops at the first vOLT without an internal port, so entry i always belongs to vOLT i. The
    // caller's array needs room for kVoltIdCount entries.
    while (found < kVoltIdCount && entry->int_port_id[found] != 0) {
        gports[found] = gport_of(g_switch_gchip_id, entry->int_port_id[found]);
        ++found;
    }
    *count = found;
    return SWITCH_E_NONE;
}

int switch_volt_port_logical_to_internal(uint32_t volt_id, int32_t log_port_id, uint32_t* lports, uint32_t* count)
{
    const switch_log_port_entry& entry = g_switch_log_port_tab[log_port_id];
    uint32_t found = 0;
    // A channel without an internal port leaves its cell as it was, so the caller must zero the
    // array to recognise it. Neither the vOLT nor the logical port is checked here;
    // switch_volt_port_logical_to_gport checks both before calling.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const uint32_t lport = entry.internal_lport[channel][volt_id];
        if (lport != 0) {
            lports[channel] = lport;
            ++found;
        }
    }
    *count = found;
    return SWITCH_E_NONE;
}

int switch_volt_port_logical_to_gport(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    // Uplinks are shared by the vOLTs, so volt_id plays no part in this branch and is not checked.
    // When the translation fails, `count` is not written, which is why callers start it at 0.
    if (switch_log_port_is_uplink(log_port_id) != 0 || switch_log_port_is_remote_uplink(log_port_id) != 0) {
        const int status = switch_port_logical_to_physical(log_port_id, gports, count);
        if (status < 0) {
            TRACE(volt, "Error! logical_to_physical rv=%d log_port_id=%d", status, log_port_id);
        }
        return status;
    }
    if (switch_log_port_is_slot(log_port_id) == 0) {
        *count = 0;
        return SWITCH_E_NONE;
    }
    // The vOLT indexes the port's internal-port table, and hosts hand it in unchecked.
    TRY(check_max("volt_id", volt_id, kLastVolt));
    std::array<uint32_t, kChannelCount> lports{};
    switch_volt_port_logical_to_internal(volt_id, log_port_id, lports.data(), count);
    for (uint32_t i = 0; i < *count; ++i) {
        gports[i] = gport_of(g_switch_gchip_id, lports[i]);
    }
    return SWITCH_E_NONE;
}

int switch_volt_port_remote_logical_to_gport(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    std::array<uint32_t, kMaxPortGports> local{};
    // The status of the next call is not needed: on failure this count stays 0 and the result is
    // an empty list.
    uint32_t local_count = 0;
    switch_volt_port_logical_to_gport(volt_id, log_port_id, local.data(), &local_count);
    for (uint32_t i = 0; i < local_count; ++i) {
        // Zeroed first because the conversion writes only on success. A gport that is not on this
        // chip is refused and stays 0 in its place.
        gports[i] = 0;
        switch_ctc_gport_local_to_remote(0, local[i], &gports[i]);
    }
    *count = local_count;
    return SWITCH_E_NONE;
}

int switch_port_physical_to_logical(uint32_t phy_gport_id)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    // The gport is searched as given first. Only when that fails and it carries the peer's chip is
    // the chip number swapped for this card's and the search repeated, so a peer gport with a
    // record of its own is found by that record.
    if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy_gport_id), &entry) != SWITCH_E_NONE &&
        chip_of(phy_gport_id) == peer_chip_of(g_switch_gchip_id)) {
        uint32_t local = 0;
        switch_ctc_gport_remote_to_local(0, phy_gport_id, &local);
        switch_volt_phy_gport_tab_get(static_cast<int32_t>(local), &entry);
    }
    return entry != nullptr ? static_cast<int>(entry->log_port_id) : SWITCH_E_NOT_FOUND;
}

int switch_port_internal_to_logical(uint32_t int_gport_id)
{
    // The table is searched by this card's gports, so an internal gport of the peer is looked up
    // with the chip number replaced and the local port kept.
    const uint32_t local =
        switch_ctc_is_gport_local(0, int_gport_id) == 1 ? int_gport_id : with_chip(int_gport_id, g_switch_gchip_id);
    switch_volt_used_int_gport_entry* entry = nullptr;
    if (switch_volt_used_int_gport_tab_get(static_cast<int32_t>(local), &entry) != SWITCH_E_NONE) {
        return SWITCH_E_EXISTS;
    }
    return static_cast<int>(entry->log_port_id);
}

int switch_gport_to_logical(Gport gport)
{
    // The two searches fail with different codes, -7 for a physical and -8 for an internal gport,
    // so callers should test for a negative result.
    return switch_gport_is_phy_port(gport) == 1 ? switch_port_physical_to_logical(gport)
                                                : switch_port_internal_to_logical(gport);
}

uint32_t switch_gport_to_vlan_gport(uint32_t gport)
{
    return gport & kVlanGportMask;
}

int switch_ctc_port_logical_to_local_gport(uint32_t /*unit*/, uint32_t volt_id, int32_t log_port_id, uint32_t* gports,
                                           uint32_t* count)
{
    CHECK_NOT_NULL(gports);
    CHECK_NOT_NULL(count);
    // Held until the return, so the tables cannot change under the lookup by anyone who takes this
    // lock.
    const Guard lock(g_switch_mutex_volt);
    return switch_volt_port_logical_to_gport(volt_id, log_port_id, gports, count);
}

namespace {

/// The model's answer for a gport of this chip.
int owner_of(uint32_t gport, uint32_t* volt_id, uint32_t* log_port_id)
{
    // Internal gports are tried first, since their record names exactly one vOLT; a physical gport
    // can belong to several. If neither table knows the gport, both outputs stay unwritten.
    switch_volt_used_int_gport_entry* internal = nullptr;
    if (switch_volt_used_int_gport_tab_get(static_cast<int32_t>(gport), &internal) == SWITCH_E_NONE) {
        *log_port_id = internal->log_port_id;
        *volt_id = internal->volt_id;
        return SWITCH_E_NONE;
    }
    switch_volt_phy_gport_entry* physical = nullptr;
    if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &physical) != SWITCH_E_NONE) {
        return SWITCH_E_NOT_FOUND;
    }
    *log_port_id = physical->log_port_id;
    lowest_volt_of(*physical, volt_id); // a gport in no vOLT leaves the cell as it is
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_port_internal_to_logical(uint32_t unit, uint32_t gport, uint32_t* volt_id, uint32_t* log_port_id)
{
    CHECK_NOT_NULL(volt_id);
    CHECK_NOT_NULL(log_port_id);
    const Guard lock(g_switch_mutex_volt);
    // The peer's main uplinks count as local here and are searched under their own chip number.
    // Replacing the chip would turn the peer's local port 256 into this card's port 256, which is
    // a different logical port.
    switch (switch_ctc_is_gport_local_include_maincard_uplink_port(unit, gport)) {
    case 1:
        return owner_of(gport, volt_id, log_port_id);
    case 0:
        return owner_of(with_chip(gport, g_switch_gchip_id), volt_id, log_port_id);
    default:
        return SWITCH_E_PARAM;
    }
}

int switch_ctc_port_logical_to_gport(uint32_t /*unit*/, uint32_t volt_id, int32_t log_port_id, uint32_t* gports,
                                     uint32_t* count, uint32_t* peer_gports, uint32_t* peer_count)
{
    CHECK_NOT_NULL(gports);
    CHECK_NOT_NULL(count);
    CHECK_NOT_NULL(peer_gports);
    CHECK_NOT_NULL(peer_count);
    if (switch_log_port_is_slot(log_port_id) != 0) {
        // This check comes before the counts are reset, so a bad vOLT returns with all four
        // outputs untouched.
        TRY(check_max("volt_id", volt_id, kLastVolt)); // it picks the slot port's internal ports
    }
    const Guard lock(g_switch_mutex_volt);
    // A list that does not translate is written nowhere: it stays empty, and so does the peer's.
    *count = 0;
    *peer_count = 0;
    switch_volt_port_logical_to_gport(volt_id, log_port_id, gports, count);
    // A main card uplink belongs to one particular card, so it has no counterpart on the peer chip
    // and the peer list stays empty.
    if (switch_log_port_is_main_card_uplink(log_port_id) == 0) {
        switch_volt_port_remote_logical_to_gport(volt_id, log_port_id, peer_gports, peer_count);
    }
    return SWITCH_E_NONE;
}
