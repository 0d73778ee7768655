/*
 * Prints group table entries as text for diagnostic commands. The unit is checked first, with the
 * message sent to the terminal if there is one; a vOLT VLAN is then turned into a FID, and
 * matching entries of the shared table are printed as a count line followed by the nonzero member
 * slots. Neither the table nor the chip is changed.
 */
#include "features/multicast/multicast_show.h"

#include "base/check.h"
#include "features/multicast/addresses.h"
#include "features/multicast/group_table.h"
#include "features/multicast/members.h"

namespace {

constexpr uint32_t kMembersPerLine = 10;

/// An argument check whose line goes to the terminal when there is one, else to the console.
int check_on(Terminal* vty, bool holds, const char* name, int64_t value, const char* relation, Bound bound,
             Site site = Site::here())
{
    if (holds) {
        return SWITCH_E_NONE;
    }
    if (vty == nullptr) {
        return check_that(false, name, value, relation, bound, site);
    }
    // The reporting level silences these two lines only; the error code is returned either way.
    if (reporting(Report::error)) {
        print_to(vty, "Error: %s line,%d\r\n", site.function, site.line);
        print_to(vty, "%s(%d)%s%s(%d)\r\n", name, static_cast<int>(value), relation, bound.text,
                 static_cast<int>(bound.value));
    }
    return SWITCH_E_PARAM;
}

// Two one-sided checks let the message show the bound that was broken: unit -1 prints as
// unit(-1)<0(0), unit 2 as unit(2)>1(1).
int check_show_unit(int32_t unit, Terminal* vty, Site site = Site::here())
{
    TRY(check_on(vty, unit >= 0, "unit", unit, "<", {0, "0"}, site));
    return check_on(vty, unit <= kLastUnit, "unit", unit, ">", {kLastUnit, "1"}, site);
}

void show_counts(Terminal* vty, const switch_mc_group_entry& entry)
{
    print_to(vty, "\n\rport_count %d fid %d group id %d\n\r", static_cast<int32_t>(entry.port_count), entry.fid,
             static_cast<int32_t>(entry.group_id));
}

/// "no mcast port!", or the members, ten to a line after the first eleven. True when members were printed.
bool show_members(Terminal* vty, const switch_mc_group_entry& entry)
{
    if (entry.port_count == 0) {
        print_to(vty, "no mcast port!");
        return false;
    }
    print_to(vty, "memports:\n\r");
    for (uint32_t slot = 0; slot < kMcastMemberCount; ++slot) {
        // Removed members leave zero slots between the others, so the whole array is walked.
        if (entry.memports[slot] == 0) {
            continue;
        }
        print_to(vty, "0x%04x ", entry.memports[slot]);
        // The break follows the slot number, not the count printed: slots 0 to 10 share the first
        // line and 11 to 20 the next. An empty slot 10 skips its break, and the line runs on.
        if (slot != 0 && slot % kMembersPerLine == 0) {
            print_to(vty, "\n\r");
        }
    }
    return true;
}

} // namespace

int switch_ctc_show_mcast_port(int32_t unit, const uint8_t* mac, VoltId volt_id, uint16_t vid, Terminal* vty)
{
    TRY(check_show_unit(unit, vty));
    TRY(check_on(vty, mac != nullptr, "mac", 0, "==", {0, "NULL"}));
    TRY(check_group_bit(mac));
    Fid fid = 0;
    TRY(mcast_vlan_fid(volt_id, vid, &fid));

    const switch_mc_group_entry* entry = mcast_group_find(mac, fid);
    if (entry == nullptr) {
        return SWITCH_E_NONE;
    }
    show_counts(vty, *entry);
    show_members(vty, *entry);
    return SWITCH_E_NONE;
}

int switch_ctc_show_mcast_all(int32_t unit, VoltId volt_id, uint16_t vid, Terminal* vty)
{
    TRY(check_show_unit(unit, vty));
    Fid fid = 0;
    // With vid 0 no FID is looked up and volt_id is not used.
    if (vid != 0) {
        TRY(mcast_vlan_fid(volt_id, vid, &fid));
    }
    for (const switch_mc_group_entry& entry : g_ctc_multicast_group) {
        // A fid of 0 marks a table entry as unused.
        if (entry.fid == 0 || (vid != 0 && entry.fid != fid)) {
            continue;
        }
        print_to(vty, "\n\rmac %02x%02x%02x%02x%02x%02x", MAC_BYTES(entry.mac));
        show_counts(vty, entry);
        if (show_members(vty, entry)) {
            print_to(vty, "\n\r");
        }
        if (vid != 0) {
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_NONE;
}
