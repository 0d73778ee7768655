/*
 * Turns the SDK's detailed MAC counters into the host's port record. The table kSources says which
 * raw counters of which direction make up a field, and both the adding read for logical ports and
 * the setting read for a single gport walk it. A logical port is first resolved to its gports,
 * which are then summed or cleared one by one. The four functions at the end hand statistics-id
 * calls to the SDK and drop the results.
 */
#include "features/stats/port_stats.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"

#include <ctc/error.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>

#include <array>
#include <initializer_list>

namespace {

constexpr uint32_t kFirstPort = 1;
/// Receive and transmit, indexed by CTC_STATS_MAC_STATS_RX and _TX.
constexpr size_t kDirections = 2;
// Three is what the packet and byte totals need: unicast, multicast and broadcast. A longer list
// in kSources does not compile until this is raised, because the table is evaluated at compile
// time and would write past the array.
constexpr size_t kMostSummedCounters = 3;

using MacStats = ctc_mac_stats_t[kDirections];

/// Where a counter of the host's record comes from: the sum of MAC counters of one direction.
struct CounterSource {
    // A pointer to member names a field without a record, so one table serves whichever record the
    // caller passes.
    uint64_t switch_port_stat_t::* counter;
    uint8_t dir;
    std::array<uint8_t, kMostSummedCounters> positions;
    // Says how many positions are in use. The rest are 0, which is itself a valid index, so the
    // end cannot be told from the array alone.
    uint8_t count;
};

constexpr CounterSource rx(uint64_t switch_port_stat_t::* counter, std::initializer_list<uint8_t> positions)
{
    // For {16, 18, 20} the loop leaves count at 3; for {15} it leaves positions {15, 0, 0} and
    // count 1.
    CounterSource source{counter, CTC_STATS_MAC_STATS_RX, {}, 0};
    for (const uint8_t position : positions) {
        source.positions[source.count++] = position;
    }
    return source;
}

constexpr CounterSource tx(uint64_t switch_port_stat_t::* counter, std::initializer_list<uint8_t> positions)
{
    CounterSource source = rx(counter, positions);
    source.dir = CTC_STATS_MAC_STATS_TX;
    return source;
}

// The MAC counters that the driver reads: unicast, multicast and broadcast packets and bytes, pairwise, then
// the size bins, errors and pauses.
using S = switch_port_stat_t;
// A position has a meaning only together with its direction: 29 feeds InErrors on receive but
// Out65_127Pkts on transmit. Fields without a row, such as InDiscards and Fragments, are written
// by neither read.
constexpr CounterSource kSources[] = {
    rx(&S::InBytes, {16, 18, 20}),  rx(&S::InPkts, {15, 17, 19}),   rx(&S::InUnicastPkts, {15}),
    rx(&S::InBroadcastPkts, {19}),  rx(&S::InMulticastPkts, {17}),  tx(&S::OutBytes, {16, 18, 20}),
    tx(&S::OutPkts, {15, 17, 19}),  tx(&S::OutUnicastPkts, {15}),   tx(&S::OutBroadcastPkts, {19}),
    tx(&S::OutMulticastPkts, {17}), rx(&S::In64Pkts, {49}),         rx(&S::In65_127Pkts, {51}),
    rx(&S::In128_255Pkts, {53}),    rx(&S::In256_511Pkts, {55}),    rx(&S::In512_1023Pkts, {57}),
    rx(&S::In1024_1518Pkts, {59}),  tx(&S::Out64Pkts, {27}),        tx(&S::Out65_127Pkts, {29}),
    tx(&S::Out128_255Pkts, {31}),   tx(&S::Out256_511Pkts, {33}),   tx(&S::Out512_1023Pkts, {35}),
    tx(&S::Out1024_1518Pkts, {37}), rx(&S::InErrors, {29}),         rx(&S::InUndersize, {37}),
    rx(&S::InOversize, {41}),       rx(&S::InPause, {23}),          tx(&S::OutErrors, {45}),
    tx(&S::OutUndersize, {25}),     tx(&S::OutOversize, {39}),      tx(&S::OutPause, {21}),
    rx(&S::CRCErrors, {29}),        rx(&S::InMulticastBytes, {18}),
};

uint64_t value_of(const CounterSource& source, const MacStats& stats)
{
    uint64_t sum = 0;
    for (uint8_t i = 0; i < source.count; ++i) {
        // For InBytes with 1000, 200 and 64 at positions 16, 18 and 20 of the receive side, the
        // sum is 1264.
        sum += stats[source.dir].counters[source.positions[i]];
    }
    return sum;
}

const char* direction_name(uint8_t dir)
{
    return dir == CTC_STATS_MAC_STATS_RX ? "RX" : "TX";
}

/// Both directions of a gport, receive first; the first failure, with its direction in `*failed`.
int read_mac_stats(Gport gport, MacStats& stats, uint8_t* failed)
{
    for (const uint8_t dir : {CTC_STATS_MAC_STATS_RX, CTC_STATS_MAC_STATS_TX}) {
        stats[dir] = {};
        // Has to follow the reset, which would wipe it, and precede the call. The positions in
        // kSources index the detailed counters, so another mode would not fit the table.
        stats[dir].stats_mode = CTC_STATS_MODE_DETAIL;
        *failed = dir;
        // TRY returns from here on failure, which is why the direction is stored before the call
        // and not after it.
        TRY(ctc_stats_get_mac_stats(gport, dir, &stats[dir]));
    }
    return SWITCH_E_NONE;
}

/// The gports of a port whose counters are read or cleared; none for a port above 41 or of the other card.
/// -4 for a port below 1, -18 for a port that does not translate.
int counted_gports(uint32_t log_port, PortGports* gports, Site site = Site::here())
{
    // Emptied first, so that a skipped port returns 0 with no gports and the callers' loops do
    // nothing.
    gports->clear();
    if (log_port > static_cast<uint32_t>(kLastLogPort)) {
        return SWITCH_E_NONE;
    }
    // Port 42 has already left with 0 by now; port 0 passes the upper test and is refused here.
    TRY(check_min("port", log_port, kFirstPort, site));
    if (switch_log_port_is_remote(static_cast<LogPort>(log_port)) != 0) {
        return SWITCH_E_NONE;
    }
    if (const int status = switch_port_gports(static_cast<LogPort>(log_port), gports); status != SWITCH_E_NONE) {
        TRACE(stat, "logical_to_physical failed! rv=%d, port=%d\r\n", status, static_cast<int32_t>(log_port));
        // The translation's own code appears only in the trace; callers see this one code for
        // whatever went wrong there.
        return SWITCH_E_PORT;
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_get_port_stat(uint32_t unit, uint32_t log_port, switch_port_stat_t* portStat)
{
    REPORT(stat, "unit=%d, port=%d, portStat=%p\r\n", static_cast<int32_t>(unit), static_cast<int32_t>(log_port),
           static_cast<void*>(portStat));
    // These port tests repeat those of counted_gports because the record is reset before the
    // gports are resolved, and a skipped port must leave it alone. A port that passes them but
    // does not translate leaves a zeroed record behind.
    if (log_port > static_cast<uint32_t>(kLastLogPort)) {
        return SWITCH_E_NONE;
    }
    TRY(check_min("port", log_port, kFirstPort));
    CHECK_NOT_NULL(portStat);
    if (switch_log_port_is_remote(static_cast<LogPort>(log_port)) != 0) {
        return SWITCH_E_NONE;
    }
    *portStat = {};
    PortGports gports;
    TRY(counted_gports(log_port, &gports));
    for (const Gport gport : gports) {
        TRACE(stat, "add stat of phy_gport 0x%04x\n\r", gport);
        // Each gport adds to what is there: 10 packets on the first and 5 on the second give 15.
        switch_ctc_add_port_stat(unit, gport, portStat);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_add_port_stat(uint32_t /*unit*/, uint32_t gport, switch_port_stat_t* portStat)
{
    CHECK_NOT_NULL(portStat);
    // Serves only as a test that the gport belongs to some logical port; the number found is not
    // used.
    if (switch_port_physical_to_logical(gport) == SWITCH_E_NOT_FOUND) {
        REPORT(error, "Get Logport Error!\r");
        return SWITCH_E_INTERNAL;
    }
    MacStats stats;
    uint8_t failed = 0;
    // Both directions are read before the first addition, so a failing transmit read cannot leave
    // the receive half added to a running sum.
    if (const int status = read_mac_stats(gport, stats, &failed); status < 0) {
        REPORT(stat, "ctc error! ret = %d, %s \n", status, ctc_get_error_desc(status));
        return status;
    }
    for (const CounterSource& source : kSources) {
        portStat->*source.counter += value_of(source, stats);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_clear_port_stat(uint32_t unit, uint32_t log_port)
{
    REPORT(stat, "unit=%d, port=%d\r\n", static_cast<int32_t>(unit), static_cast<int32_t>(log_port));
    PortGports gports;
    TRY(counted_gports(log_port, &gports));
    for (const Gport gport : gports) {
        TRACE(stat, "clear stat of phy_gport 0x%04x\n\r", gport);
        // Transmit is tried even when receive fails, unlike in switch_phy_port_stat_clear, which
        // returns at the first failure.
        SDK_NOTE_AS(warning, "ctc_stats_clear_mac_stats(phy_gport_id_lst[i], CTC_STATS_MAC_STATS_RX)",
                    ctc_stats_clear_mac_stats(gport, CTC_STATS_MAC_STATS_RX));
        SDK_NOTE_AS(warning, "ctc_stats_clear_mac_stats(phy_gport_id_lst[i], CTC_STATS_MAC_STATS_TX)",
                    ctc_stats_clear_mac_stats(gport, CTC_STATS_MAC_STATS_TX));
    }
    return SWITCH_E_NONE;
}

int switch_phy_port_stat_get(uint32_t gport, switch_port_stat_t* stat)
{
    CHECK_NOT_NULL(stat);
    MacStats stats;
    uint8_t failed = 0;
    if (const int status = read_mac_stats(gport, stats, &failed); status < 0) {
        REPORT(error, "Error: ctc_stats_get_mac_stats(gport=0x%04x, %s) rv=%d\r\n", gport, direction_name(failed),
               status);
        return status;
    }
    for (const CounterSource& source : kSources) {
        // Reading 200 bytes into a record that holds 500 gives 700 here, while the other fields
        // are replaced. A record reused without clearing would therefore mix old and new figures.
        if (source.counter == &S::InMulticastBytes) {
            stat->*source.counter += value_of(source, stats);
        } else {
            stat->*source.counter = value_of(source, stats);
        }
    }
    return SWITCH_E_NONE;
}

int switch_phy_port_stat_clear(uint32_t gport)
{
    for (const uint8_t dir : {CTC_STATS_MAC_STATS_RX, CTC_STATS_MAC_STATS_TX}) {
        // When receive fails, the transmit counters keep their values.
        if (const int status = ctc_stats_clear_mac_stats(gport, dir); status < 0) {
            REPORT(error, "Error: ctc_stats_clear_mac_stats(gport=0x%04x, %s) rv=%d\r\n", gport, direction_name(dir),
                   status);
            return status;
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_stats_create_statsid(ctc_stats_statsid_t* statsid)
{
    ctc_stats_create_statsid(statsid);
    return SWITCH_E_NONE;
}

int switch_ctc_stats_destroy_statsid(uint32_t stats_id)
{
    ctc_stats_destroy_statsid(stats_id);
    return SWITCH_E_NONE;
}

int switch_ctc_stats_get_stats(uint32_t stats_id, ctc_stats_basic_t* stats)
{
    // Gives 0 whatever the SDK answers, whereas switch_ctc_get_stat_by_stat_id passes a failed
    // read on to its caller.
    ctc_stats_get_stats(stats_id, stats);
    return SWITCH_E_NONE;
}

int switch_ctc_stats_clear_stats(uint32_t stats_id)
{
    ctc_stats_clear_stats(stats_id);
    return SWITCH_E_NONE;
}
