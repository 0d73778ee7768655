/*
 * Keeps uplink ports as members of the chip's trunks and sets the hash that spreads traffic over
 * them. The calls that take a logical port test trunk and port, translate the port to a gport and
 * then work on the member list. That list is read afresh from the chip for each operation, so no
 * state has to be kept in step here. Inserts go through switch_ctc_add_trunk_gport_in_sequence and
 * removals through switch_ctc_delete_trunk_gport_in_sequence, which together keep the members
 * ascending. The hash is one setting for the whole chip, whichever trunk the caller names.
 */
#include "features/port/trunk.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/rollback.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/two_chip.h"
#include "features/fdb/flush.h"
#include "features/security/mac_move.h"

#include <ctc/error.h>
#include <ctc/linkagg.h>
#include <ctc/mac.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <algorithm>
#include <array>

namespace {

using Members = std::array<uint32_t, CTC_LINKAGG_MAX_MEMBERS>;

/// What one hash code programs.
struct HashCode {
    // Goes into psc_type_bitmap. Each row below names one packet type, and the flag fields of the
    // other types stay 0 in it.
    uint32_t types;
    uint32_t l2_flag;
    uint32_t ip_flag;
    uint32_t mpls_flag;
};

/// By code - 1.
constexpr HashCode kHashCodes[] = {
    {CTC_LINKAGG_PSC_TYPE_L2, CTC_LINKAGG_PSC_L2_MACSA, 0, 0},
    {CTC_LINKAGG_PSC_TYPE_L2, CTC_LINKAGG_PSC_L2_MACDA, 0, 0},
    {CTC_LINKAGG_PSC_TYPE_L2, CTC_LINKAGG_PSC_L2_MACSA | CTC_LINKAGG_PSC_L2_MACDA, 0, 0},
    {CTC_LINKAGG_PSC_TYPE_IP, 0, CTC_LINKAGG_PSC_IP_IPSA, 0},
    {CTC_LINKAGG_PSC_TYPE_IP, 0, CTC_LINKAGG_PSC_IP_IPDA, 0},
    {CTC_LINKAGG_PSC_TYPE_IP, 0, CTC_LINKAGG_PSC_IP_IPSA | CTC_LINKAGG_PSC_IP_IPDA, 0},
    {CTC_LINKAGG_PSC_TYPE_MPLS, 0, 0, 0},
};
// The table has seven rows, so codes run from 1 to 7. Code 6 reads index 5, which is source and
// destination IP.
constexpr int32_t kLastHashCode = std::size(kHashCodes);
/// A new trunk spreads its traffic by source and destination MAC.
constexpr int32_t kMacPairHash = 3;

// Sent with all flags at 0, this bitmap addresses the three types at once and leaves none of them
// a field to hash on.
constexpr uint32_t kEveryHashType = CTC_LINKAGG_PSC_TYPE_L2 | CTC_LINKAGG_PSC_TYPE_IP | CTC_LINKAGG_PSC_TYPE_MPLS;

// The cast keeps the low eight bits, so 256 would name trunk 0. The tid must therefore be within 0
// to 31 beforehand. The two in_sequence functions do not test it themselves; the port calls in
// this code that use them run check_trunk first.
uint8_t trunk_id(int32_t tid)
{
    return static_cast<uint8_t>(tid);
}

// The default argument is evaluated where the call stands, so a refusal is reported at the
// caller's place. Helpers that are given a site pass it on for the same reason.
int check_trunk(int32_t tid, Site site = Site::here())
{
    return check_range("tid", tid, 0, kLastTrunk, site);
}

/// -1 for a port of an uplink slot that the host says holds a line card.
int check_uplink_slot(LogPort port, Site site = Site::here())
{
    struct UplinkSlot {
        LogPort first;
        LogPort last;
        uint32_t slot;
        const char* refusal;
    };
    const UplinkSlot slots[] = {
        {SWITCH_LOG_PORT_UPLINK_A_1, SWITCH_LOG_PORT_UPLINK_A_8, SWITCH_UPLINK_SLOTID_A,
         "slot 18 is configured as line card\n\r"},
        {SWITCH_LOG_PORT_UPLINK_B_1, SWITCH_LOG_PORT_UPLINK_B_8, SWITCH_UPLINK_SLOTID_B,
         "slot 19 is configured as line card\n\r"},
    };
    // The card type is asked for only when the port lies in that slot's range. A port in neither
    // range, such as a main card's own uplink, passes without a look at the slots.
    for (const UplinkSlot& slot : slots) {
        if (within(port, slot.first, slot.last) &&
            switch_card_type_get(static_cast<int32_t>(slot.slot)) == SWITCH_CARD_TYPE_MV2R_V402) {
            REPORT_AT(site, Report::error, "%s", slot.refusal);
            return SWITCH_E_INTERNAL;
        }
    }
    return SWITCH_E_NONE;
}

// The SDK fills the array from the front, and entries from count on mean nothing. The array has
// room for CTC_LINKAGG_MAX_MEMBERS, the most a trunk can hold.
int read_members(int32_t tid, Members* members, uint8_t* count, const char* call, Site site = Site::here())
{
    return fatal_if_failed(ctc_linkagg_get_member_ports(trunk_id(tid), members->data(), count), call, site);
}

/// Takes the members from `first` on out of the trunk, learning off, then adds `gport` and puts them back behind
/// it, learning on. Gives the first refused add's code.
int insert_before(int32_t tid, const Members& members, uint8_t count, uint8_t first, Gport gport)
{
    // Example: with members 5, 9, 12 and a new gport 7, first is 1. 9 and 12 are taken out, 7 goes
    // in behind 5, then 9 and 12 follow, which gives 5, 7, 9, 12. Learning goes off before the
    // removal, so that a port outside its trunk for a moment does not learn addresses under its
    // own gport.
    for (uint8_t i = first; i < count; ++i) {
        ctc_port_set_learning_en(members[i], false);
        ctc_linkagg_remove_port(trunk_id(tid), members[i]);
    }
    // A refused add is noted and the loop goes on. Stopping there would leave the remaining
    // members outside the trunk with learning still off.
    FirstFailure failure;
    failure.note(ctc_linkagg_add_port(trunk_id(tid), gport));
    ctc_port_set_learning_en(gport, true);
    for (uint8_t i = first; i < count; ++i) {
        failure.note(ctc_linkagg_add_port(trunk_id(tid), members[i]));
        ctc_port_set_learning_en(members[i], true);
    }
    return failure.status();
}

/// The first gport that the port uses, with an uplink-card port's on the master card's chip.
int first_gport_in_use(LogPort port, Gport* gport)
{
    // The translation may fill several entries, so the array has room for kMaxPortGports although
    // only the first is handed on.
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    if (const int status = switch_port_logical_to_physical_in_use(port, gports.data(), &count); status != 0) {
        return status;
    }
    *gport = gports[0];
    return SWITCH_E_NONE;
}

/// Takes a gport out; one that is no member counts as taken out.
int take_out(int32_t unit, int32_t tid, Gport gport, Site site = Site::here())
{
    // The not-found code is let through because switch_ctc_delete_trunk_port tries both chips'
    // forms of an uplink-card port, and one of them is normally absent.
    const int status = switch_ctc_delete_trunk_gport_in_sequence(unit, tid, gport);
    if (status < 0 && status != SWITCH_E_NOT_FOUND) {
        report_noted_failure(Report::error, status, "switch_ctc_delete_trunk_gport_in_sequence(unit, tid, phy_port)",
                             site);
        return status;
    }
    return SWITCH_E_NONE;
}

/// The port tests of the add and the delete. SWITCH_E_NONE with `done` set for a port above 41.
int check_member_port(int32_t tid, LogPort port, bool* done, Site site = Site::here())
{
    // The trunk is tested before the port is looked at: tid 32 with port 50 gives -4, while tid 3
    // with port 50 gives 0 with done set.
    TRY(check_trunk(tid, site));
    *done = port > kLastLogPort;
    if (*done) {
        return SWITCH_E_NONE;
    }
    if (switch_log_port_is_uplink(port) == 0 && switch_log_port_is_remote_uplink(port) == 0) {
        return SWITCH_E_PARAM;
    }
    return check_uplink_slot(port, site);
}

/// The port tests of the add and the delete, then the port's first gport in use; `done` set for a port above 41.
int member_gport(int32_t tid, LogPort port, Gport* gport, bool* done, Site site = Site::here())
{
    // With done set the gport is left as it was, so callers must look at done before they use it,
    // even when the status is 0.
    TRY(check_member_port(tid, port, done, site));
    return *done ? SWITCH_E_NONE : first_gport_in_use(port, gport);
}

/// A member joins or leaves: the addresses learned on the port, static ones too, are no longer where they were.
void flush_port(int32_t unit, LogPort port)
{
    switch_ctc_delete_mac_by_port(static_cast<uint32_t>(unit), static_cast<uint32_t>(port), SWITCH_PORT_TYPE_LOGIC,
                                  SWITCH_FLUSH_ALL);
}

/// The bits of a gport that name a chip port on whichever chip.
constexpr Gport kChipPortBits = ~kGportChipField;

int set_hash(const ctc_linkagg_psc_t& hash, Site site = Site::here())
{
    // The SDK call takes a pointer to a structure it may write to, so it gets a copy and the
    // caller's stays const.
    ctc_linkagg_psc_t linkagg_psc = hash;
    SDK_TRY_AT(site, ctc_linkagg_set_psc(&linkagg_psc));
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_add_trunk_gport_in_sequence(int32_t unit, int32_t tid, Gport gport)
{
    REPORT(param, "unit %d tid %d gport 0x%x\n\r", unit, tid, gport);
    Members members{};
    uint8_t count = 0;
    TRY(read_members(tid, &members, &count, "ctc_linkagg_get_member_ports(tid, gports, &count)"));
    const auto end = members.begin() + count;
    // The duplicate test comes before the room test, so a gport that is already in a full trunk
    // gives -8 and not -6. switch_ctc_add_trunk_port relies on that to count it as added.
    if (std::find(members.begin(), end, gport) != end) {
        return SWITCH_E_EXISTS;
    }
    if (count >= CTC_LINKAGG_MAX_MEMBERS) {
        return SWITCH_E_FULL;
    }
    // The list is ascending, so the first larger member marks the place of the new one. With none
    // larger the gport is simply appended and no other member leaves the trunk.
    const auto larger = std::find_if(members.begin(), end, [&](uint32_t member) { return member > gport; });
    if (larger == end) {
        return ctc_linkagg_add_port(trunk_id(tid), gport);
    }
    return insert_before(tid, members, count, static_cast<uint8_t>(larger - members.begin()), gport);
}

int switch_ctc_delete_trunk_gport_in_sequence(int32_t unit, int32_t tid, Gport gport)
{
    REPORT(param, "unit %d tid %d gport 0x%x\n\r", unit, tid, gport);
    Members members{};
    uint8_t count = 0;
    TRY(read_members(tid, &members, &count, "ctc_linkagg_get_member_ports(tid, gports, &count)"));
    const auto end = members.begin() + count;
    const auto found = std::find(members.begin(), end, gport);
    if (found == end) {
        return SWITCH_E_NOT_FOUND;
    }
    // Closes the gap in the local copy: 5, 7, 9 without 7 becomes 5, 9, 9, and the first two
    // entries are written back. The ascending order survives, and taking out the sole member
    // writes a list of length 0.
    std::copy(found + 1, end, found);
    SDK_TRY_AS("ctc_linkagg_replace_ports(tid, gports, count - 1)",
               ctc_linkagg_replace_ports(trunk_id(tid), members.data(), static_cast<uint8_t>(count - 1)));
    return SWITCH_E_NONE;
}

int switch_ctc_create_trunk(int32_t unit, int32_t tid)
{
    REPORT(param, "unit=%d, tid=%d\r\n", unit, tid);
    TRY(check_trunk(tid));
    ctc_linkagg_group_t linkagg_grp{};
    linkagg_grp.tid = trunk_id(tid);
    SDK_TRY(ctc_linkagg_create(&linkagg_grp));
    // A trunk whose hash could not be set is taken away again, so that the create can be retried.
    Rollback rollback;
    rollback.add([&] { ctc_linkagg_destroy(linkagg_grp.tid); });
    // The tid 0 given here only has to pass the range test, since the hash belongs to the chip.
    // Creating a trunk thus also changes how existing trunks spread their traffic.
    SDK_TRY_AS("switch_ctc_set_trunk_psc(0, 0, 3)", switch_ctc_set_trunk_psc(0, 0, kMacPairHash));
    rollback.commit();
    switch_ctc_port_l2_move_detect(tid, SWITCH_PORT_TYPE_TRUNK);
    return SWITCH_E_NONE;
}

int switch_ctc_destroy_trunk(int32_t unit, int32_t tid)
{
    REPORT(param, "unit=%d, tid=%d\r\n", unit, tid);
    TRY(check_trunk(tid));
    const int status = ctc_linkagg_destroy(trunk_id(tid));
    // Tested ahead of the error note, so that destroying an absent trunk succeeds without a
    // report.
    if (status == CTC_E_ENTRY_NOT_EXIST) {
        return SWITCH_E_NONE;
    }
    return SDK_NOTE_AS(error, "ctc_linkagg_destroy(tid)", status) < 0 ? status : SWITCH_E_NONE;
}

int switch_ctc_add_trunk_port(int32_t unit, int32_t tid, LogPort port)
{
    REPORT(param, "unit=%d, tid=%d, port=%d\r\n", unit, tid, port);
    bool done = false;
    Gport gport = 0;
    // One test serves two ways out: a refusal returns its code, and a port above 41 returns 0 with
    // the chip untouched.
    if (const int status = member_gport(tid, port, &gport, &done); status != 0 || done) {
        return status;
    }
    const int added = switch_ctc_add_trunk_gport_in_sequence(unit, tid, gport);
    // A gport that was a member already goes on to the flush like a new one, so repeating the add
    // is harmless to the member list and still clears the port's addresses.
    if (added < 0 && added != SWITCH_E_EXISTS) {
        report_noted_failure(Report::error, added, "switch_ctc_add_trunk_gport_in_sequence(unit, tid, phy_port)",
                             Site::here());
        return added;
    }
    flush_port(unit, port);
    return SWITCH_E_NONE;
}

int switch_ctc_delete_trunk_port(int32_t unit, int32_t tid, LogPort port)
{
    REPORT(param, "unit=%d, tid=%d, port=%d\r\n", unit, tid, port);
    bool done = false;
    Gport gport = 0;
    if (const int status = member_gport(tid, port, &gport, &done); status != 0 || done) {
        return status;
    }
    TRY(take_out(unit, tid, gport));
    // The member of an uplink-card port may stand in the list under either main chip, depending on
    // which card was master when it was added or last moved. Both forms are taken out, and the one
    // that is absent counts as done.
    if (switch_log_port_is_uplink_card_port(port) != 0) {
        TRY(take_out(unit, tid, switch_ctc_gport_to_peer(unit, gport)));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_get_trunk_ports(int32_t /*unit*/, int32_t tid, uint32_t* ports, uint32_t* count)
{
    TRY(check_trunk(tid));
    CHECK_NOT_NULL(ports);
    TRY(check_not_null("num_ports", count));
    Members members{};
    uint8_t members_count = 0;
    TRY(read_members(tid, &members, &members_count, "ctc_linkagg_get_member_ports(tid, port, &count)"));
    *count = members_count;
    // The count is already written at this point, so after -1 it tells the size of the trunk and
    // not how many ports were translated.
    for (uint8_t i = 0; i < members_count; ++i) {
        const int log_port = switch_port_physical_to_logical(members[i]);
        if (log_port < 0) {
            return SWITCH_E_INTERNAL;
        }
        ports[i] = static_cast<uint32_t>(log_port);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_trunk_psc(int32_t /*unit*/, int32_t tid, int32_t psc)
{
    TRY(check_trunk(tid));
    CHECK_RANGE(psc, 1, kLastHashCode);
    // The write below names a single type in its bitmap. The fields of all types are taken out
    // first, so that going from code 6 to code 1 does not leave the IP fields in the hash next to
    // the source MAC.
    switch_ctc_unset_trunk_psc();
    const HashCode& code = kHashCodes[psc - 1];
    ctc_linkagg_psc_t hash{};
    hash.psc_type_bitmap = code.types;
    hash.l2_flag = code.l2_flag;
    hash.ip_flag = code.ip_flag;
    hash.mpls_flag = code.mpls_flag;
    return set_hash(hash);
}

int switch_ctc_unset_trunk_psc()
{
    ctc_linkagg_psc_t hash{};
    hash.psc_type_bitmap = kEveryHashType;
    return set_hash(hash);
}

int switch_ctc_get_trunk_for_port(int32_t /*unit*/, LogPort port, uint32_t* tid)
{
    CHECK_NOT_NULL(tid);
    if (switch_log_port_is_uplink(port) == 0) {
        return SWITCH_E_PARAM;
    }
    TRY(check_uplink_slot(port));
    PortGports gports;
    if (const int status = switch_port_gports(port, &gports); status != 0) {
        return status;
    }
    // Only the local port is compared. A member recorded under the other chip therefore matches
    // too, as happens for an uplink-card port after the master has changed.
    const Lport wanted = lport_of(gports.front());
    for (uint8_t trunk = 0; trunk <= kLastTrunk; ++trunk) {
        Members members{};
        uint8_t count = 0;
        // The SDK is called directly here because a trunk that was never created is an expected
        // answer in this search. It is skipped, and the lowest matching trunk id wins.
        if (ctc_linkagg_get_member_ports(trunk, members.data(), &count) != CTC_E_NONE) {
            continue;
        }
        if (std::any_of(members.begin(), members.begin() + count,
                        [&](uint32_t member) { return lport_of(member) == wanted; })) {
            *tid = trunk;
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_NOT_FOUND;
}

int switch_ctc_remove_port_from_trunk(int32_t unit, LogPort port)
{
    REPORT(param, "logic_port %d\n\r", port);
    uint32_t tid = 0;
    if (const int status = switch_ctc_get_trunk_for_port(unit, port, &tid); status != 0) {
        return status;
    }
    REPORT(param, "trunk %d\n\r", static_cast<int32_t>(tid));
    SDK_TRY_AS("switch_ctc_delete_trunk_port(unit, tid, logic_port)",
               switch_ctc_delete_trunk_port(unit, static_cast<int32_t>(tid), port));
    return SWITCH_E_NONE;
}

int switch_ctc_trunk_port_modify_to_peer(int32_t unit, int32_t tid, LogPort port)
{
    REPORT(param, "unit %d tid %d port %d\n\r", unit, tid, port);
    TRY(check_trunk(tid));
    if (switch_log_port_is_uplink_card_port(port) == 0) {
        return SWITCH_E_PARAM;
    }
    PortGports gports;
    if (const int status = switch_port_gports(port, &gports); status != 0) {
        REPORT(error, "switch_port_logical_to_physical");
        return status;
    }
    // The key is the gport without its chip field. It finds the member whichever chip it names,
    // and later takes the new chip number to form the replacement.
    const Gport key = gports.front() & kChipPortBits;
    Members members{};
    uint8_t count = 0;
    TRY(read_members(tid, &members, &count, "ctc_linkagg_get_member_ports(tid, gports, &count)"));
    const auto end = members.begin() + count;
    const auto member = std::find_if(members.begin(), end, [&](uint32_t m) { return (m & kChipPortBits) == key; });
    if (member == end) {
        return SWITCH_E_NOT_FOUND;
    }
    const auto old_chip = static_cast<int32_t>(chip_of(*member));
    const auto new_chip = static_cast<int32_t>(switch_ctc_get_master_ghip_id());
    REPORT(param, "gchip old=%d new=%d\n\r", old_chip, new_chip);
    if (old_chip == new_chip) {
        return SWITCH_E_NONE;
    }
    const Gport gport_new = with_chip(key, static_cast<uint32_t>(new_chip));
    REPORT(param, "modify gport 0x%x to 0x%x\n\r", *member, gport_new);
    // The old gport goes out first, because a trunk at its member limit would refuse the new one
    // with -6. The add then sorts it in afresh, since another chip number can change its place.
    // The iterator points into the local copy and stays valid after the delete.
    SDK_TRY_AS("switch_ctc_delete_trunk_gport_in_sequence(unit, tid, gports[i])",
               switch_ctc_delete_trunk_gport_in_sequence(unit, tid, *member));
    SDK_TRY_AS("switch_ctc_add_trunk_gport_in_sequence(unit, tid, gport_new)",
               switch_ctc_add_trunk_gport_in_sequence(unit, tid, gport_new));
    flush_port(unit, port);
    return SWITCH_E_NONE;
}
