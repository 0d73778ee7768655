/*
 * Prints port counters as text on a terminal, either the sums of a logical port or the separate
 * figures of each of its gports. Two tables choose the fields and their order, and one loop prints
 * a record through them. Listing and clearing by gport share the same port checks, and both carry
 * on past a gport that fails.
 */
#include "features/stats/port_stats_show.h"

#include "base/status.h"
#include "core/model/numbering.h"
#include "core/model/pon_map.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/stats/port_stats.h"

#include <oltswitch/stats.h>
#include <oltswitch/status.h>

#include <cinttypes>
#include <span>

namespace {

// One printed line: the text, and the field to take from whichever record is being shown.
struct Shown {
    const char* label;
    uint64_t switch_port_stat_t::* counter;
};

// Makes label and field from one name, so they cannot come apart: SHOWN(InPkts) gives "InPkts" and
// &switch_port_stat_t::InPkts.
#define SHOWN(counter)                                                                                                 \
    Shown                                                                                                              \
    {                                                                                                                  \
        #counter, &switch_port_stat_t::counter                                                                         \
    }

/// The logical port's listing: the record's order, but multicast before broadcast on the way out.
constexpr Shown kPortCounters[] = {
    SHOWN(InBytes),          SHOWN(InPkts),           SHOWN(InUnicastPkts),  SHOWN(InBroadcastPkts),
    SHOWN(InMulticastPkts),  SHOWN(OutBytes),         SHOWN(OutPkts),        SHOWN(OutUnicastPkts),
    SHOWN(OutMulticastPkts), SHOWN(OutBroadcastPkts), SHOWN(In64Pkts),       SHOWN(In65_127Pkts),
    SHOWN(In128_255Pkts),    SHOWN(In256_511Pkts),    SHOWN(In512_1023Pkts), SHOWN(In1024_1518Pkts),
    SHOWN(Out64Pkts),        SHOWN(Out65_127Pkts),    SHOWN(Out128_255Pkts), SHOWN(Out256_511Pkts),
    SHOWN(Out512_1023Pkts),  SHOWN(Out1024_1518Pkts), SHOWN(InDiscards),     SHOWN(InErrors),
    SHOWN(InUndersize),      SHOWN(InOversize),       SHOWN(InPause),        SHOWN(OutDiscards),
    SHOWN(OutErrors),        SHOWN(OutUndersize),     SHOWN(OutOversize),    SHOWN(OutPause),
    SHOWN(CRCErrors),        SHOWN(Fragments),        SHOWN(Jabber),         SHOWN(Collision),
};

/// A chip port's listing: what it receives, then what it sends.
constexpr Shown kGportCounters[] = {
    SHOWN(InBytes),          SHOWN(InPkts),          SHOWN(InUnicastPkts),    SHOWN(InBroadcastPkts),
    SHOWN(InMulticastPkts),  SHOWN(In64Pkts),        SHOWN(In65_127Pkts),     SHOWN(In128_255Pkts),
    SHOWN(In256_511Pkts),    SHOWN(In512_1023Pkts),  SHOWN(In1024_1518Pkts),  SHOWN(InErrors),
    SHOWN(InUndersize),      SHOWN(InOversize),      SHOWN(InPause),          SHOWN(CRCErrors),
    SHOWN(OutBytes),         SHOWN(OutPkts),         SHOWN(OutUnicastPkts),   SHOWN(OutMulticastPkts),
    SHOWN(OutBroadcastPkts), SHOWN(Out64Pkts),       SHOWN(Out65_127Pkts),    SHOWN(Out128_255Pkts),
    SHOWN(Out256_511Pkts),   SHOWN(Out512_1023Pkts), SHOWN(Out1024_1518Pkts), SHOWN(OutErrors),
    SHOWN(OutUndersize),     SHOWN(OutOversize),     SHOWN(OutPause),
};

#undef SHOWN

// Room for the PON numbers of one gport, and also the most that its heading prints.
constexpr uint32_t kPonRoom = 16;

/// One row for each counter of `rows`, in their order.
void show_counters(const switch_port_stat_t& stat, std::span<const Shown> rows, Terminal* vty)
{
    for (const Shown& shown : rows) {
        // The label fills both text parameters, of which only the first is printed.
        switch_ctc_show_port_stat_detail(shown.label, shown.label, stat.*shown.counter, vty);
    }
}

/// The listing's gports of a port; -4 for a port of no class here, the translation's failure.
int listed_gports(uint32_t log_port, PortGports* gports, Terminal* vty)
{
    const auto port = static_cast<LogPort>(log_port);
    // The upper limit is tested on the unsigned number as it came, so a huge value is refused
    // whatever the conversion to LogPort makes of it. A port above the last is an error here,
    // while the reads in port_stats.cpp skip it with 0.
    if (log_port > static_cast<uint32_t>(kLastLogPort) || switch_log_port_is_valid(port) == 0) {
        print_to(vty, "Error: log_port_id(%d) is invalid\r\n", port);
        return SWITCH_E_PARAM;
    }
    if (const int status = switch_port_gports(port, gports); status != SWITCH_E_NONE) {
        print_to(vty, "Error: log_port_id to phy_gport_id failed\r\n");
        return status;
    }
    return SWITCH_E_NONE;
}

void show_gport_heading(int32_t slot, int32_t seq, Gport gport, Terminal* vty)
{
    print_to(vty, "-------------- PHY_GPORT_ID 0x%04x", gport);
    uint32_t pons[kPonRoom] = {};
    uint32_t count = 0;
    // The PON part is optional: when the lookup fails or finds none, the heading is printed
    // without it. An empty list must not enter, since the closing bracket comes with the last
    // number.
    if (switch_phy_gport_seq_id_to_pon(slot, seq, pons, &count) == SWITCH_E_NONE && count > 0) {
        print_to(vty, " PON <");
        for (uint32_t i = 0; i < count && i < kPonRoom; ++i) {
            // The last number brings the bracket instead of a comma, so PONs 1, 2 and 3 come out
            // as "<1,2,3>".
            print_to(vty, i + 1 < count ? "%d," : "%d>", static_cast<int>(pons[i]));
        }
    }
    print_to(vty, " -------------\r\n");
}

} // namespace

void switch_ctc_show_port_stat_detail(const char* label, const char* /*name*/, uint64_t value, Terminal* vty)
{
    // PRIu64 supplies the right length modifier for uint64_t, whose underlying type differs
    // between platforms.
    print_to(vty, "%-20s:%20" PRIu64 "\r\n", label, value);
}

int switch_ctc_show_port_stat(uint32_t unit, uint32_t log_port, Terminal* vty)
{
    // Zeroed because the read returns 0 without touching the record for a port above 41 or of the
    // other card; the listing then shows zeros and not stack contents.
    switch_port_stat_t stat{};
    if (const int status = switch_ctc_get_port_stat(unit, log_port, &stat); status < 0) {
        print_to(vty, "get port stat failed\r\n");
        return status;
    }
    // InDiscards, OutDiscards, Fragments, Jabber and Collision show 0, as kSources in
    // port_stats.cpp has no row for them.
    show_counters(stat, kPortCounters, vty);
    return SWITCH_E_NONE;
}

int switch_cl_port_stat_show(uint32_t log_port, Terminal* vty)
{
    PortGports gports;
    TRY(listed_gports(log_port, &gports, vty));
    const int32_t slot = switch_log_port_id_to_slot_id(static_cast<LogPort>(log_port));
    for (size_t i = 0; i < gports.size(); ++i) {
        // The index doubles as the sequence number for the PON lookup, so the order in which the
        // translation delivers the gports matters.
        show_gport_heading(slot, static_cast<int32_t>(i), gports[i], vty);
        // Made anew for each gport, because switch_phy_port_stat_get expects a cleared record and
        // adds to InMulticastBytes.
        switch_port_stat_t stat{};
        if (switch_phy_port_stat_get(gports[i], &stat) == SWITCH_E_NONE) {
            show_counters(stat, kGportCounters, vty);
        } else {
            print_to(vty, "Failed to get stat\r\n");
        }
        print_to(vty, "\r\n");
    }
    return SWITCH_E_NONE;
}

int switch_cl_port_stat_clear(uint32_t log_port, Terminal* vty)
{
    PortGports gports;
    TRY(listed_gports(log_port, &gports, vty));
    for (const Gport gport : gports) {
        // The message names no gport; gport and direction are in the report that
        // switch_phy_port_stat_clear makes.
        if (switch_phy_port_stat_clear(gport) != SWITCH_E_NONE) {
            print_to(vty, "Failed to clear stat\r\n\r\n");
        }
    }
    return SWITCH_E_NONE;
}
