/*
 * Keeps the member gports of multicast addresses in step in two places, the chip's L2 multicast
 * entry and the host's group table. An operation takes the table lock, checks its arguments, turns
 * the vOLT VLAN into a FID and then works on the pair (mac, FID). An add finds or creates the
 * address, programs the chip and then fills a table slot; a remove also goes to the chip first and
 * deletes the address once its count is zero. A rollback object undoes a creation when a later
 * step of the add fails.
 */
#include "features/multicast/members.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/model/two_chip.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "features/multicast/addresses.h"
#include "features/multicast/group_table.h"

#include <ctc/error.h>
#include <ctc/l2mcast.h>

#include <algorithm>
#include <optional>

namespace {

constexpr uint32_t kMemberIsGport = 1;

/// The checks and traces that open every member operation, and the FID they work on.
int check_member(VoltId volt_id, const uint8_t* mac, uint16_t vid, const port_info* member, const char* type_error,
                 Fid* fid, Site site = Site::here())
{
    // Both null checks must come before whatever reads the data: the group bit test reads the MAC,
    // and the traces below read the member.
    TRY(check_not_null("mac", mac, site));
    TRY(check_group_bit(mac, site));
    TRY(check_not_null("port_info", member, site));
    REPORT_AT(site, Report::mc, "add mc: volt_id=%d, port_info->log_port_id=%d\r\n", volt_id,
              static_cast<int32_t>(member->log_port_id));
    REPORT_AT(site, Report::mc, "add mc: port_info->phy_gport_id=0x%04x\r\n", member->phy_gport_id);
    REPORT_AT(site, Report::mc, "add mc: port_info->port_type=%d\r\n", static_cast<int32_t>(member->port_type));
    if (member->port_type != kMemberIsGport) {
        REPORT_AT(site, Report::error, "%s\r", type_error);
        return SWITCH_E_INTERNAL;
    }
    return mcast_vlan_fid(volt_id, vid, fid, site);
}

// A result other than 1, an error code included, counts as not local; such a gport gets a slot in
// the group table but is not programmed into the chip.
bool is_local(int32_t unit, Gport gport)
{
    return switch_ctc_is_gport_local(static_cast<uint32_t>(unit), gport) == 1;
}

/// The first slot that holds `gport`, or null. Zero finds an empty slot.
Gport* slot_holding(switch_mc_group_entry& entry, Gport gport)
{
    // Slots are searched from the front and may have holes, since a remove zeroes its slot in
    // place; a search for 0 therefore reuses the earliest hole.
    Gport* end = std::end(entry.memports);
    Gport* slot = std::find(std::begin(entry.memports), end, gport);
    return slot != end ? slot : nullptr;
}

/// Creates (mac, fid) for its first member, with a reserved id when one is given. The group id, or -1.
int create_address(int32_t unit, const uint8_t* mac, Fid fid, std::optional<uint32_t> group_id,
                   Site site = Site::here())
{
    int status = 0;
    if (group_id.has_value()) {
        if (const int occupied = switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_MC_GROUPID, *group_id);
            occupied != SWITCH_E_NONE) {
            REPORT_AT(site, Report::error, "Error: Failed to occupy groupid %d rv %d\r\n",
                      static_cast<int32_t>(*group_id), occupied);
            return SWITCH_E_INTERNAL;
        }
        status = switch_ctc_add_mcast_addr_with_groupid(unit, mac, fid, *group_id);
        // The call with a given id reports a plain status, so on success the id replaces it: with
        // id 7, a status of 0 becomes 7 and a negative one stays. The other branch's call returns
        // the new id itself.
        status = status < 0 ? status : static_cast<int>(*group_id);
    } else {
        status = switch_ctc_add_mcast_addr(unit, mac, fid);
    }
    if (status < 0) {
        REPORT_AT(site, Report::error, "Error: Failed to add mcast addr. rv=%d\r\n", status);
        return SWITCH_E_INTERNAL;
    }
    return status;
}

/// The group id of (mac, fid), creating the address when it is absent; `rollback` deletes an address it created.
int group_of(int32_t unit, const uint8_t* mac, Fid fid, std::optional<uint32_t> group_id, Rollback& rollback,
             Site site = Site::here())
{
    uint32_t existing = 0;
    if (switch_ctc_multicast_group_search(mac, fid, &existing) == SWITCH_E_NONE) {
        return static_cast<int>(existing);
    }
    REPORT_AT(site, Report::mc, "switch_ctc_multicast_group_search SWITCH_E_NOT_FOUND\r");
    const int created = create_address(unit, mac, fid, group_id, site);
    if (created >= 0) {
        // The closure copies the mac pointer, not the six bytes, so the caller's MAC must outlive
        // the rollback. An address that was already there gets no undo step, as deleting it would
        // drop its other members.
        rollback.add([=] { switch_ctc_delete_mcast_addr(unit, mac, fid); });
    }
    return created;
}

/// The member add after its trace, with the multicast table lock held.
int add_member(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid, const port_info* member,
               std::optional<uint32_t> group_id, Site site)
{
    Fid fid = 0;
    TRY(check_member(volt_id, mac, vid, member, "error: mc port_type must be phy_port", &fid, site));
    REPORT_AT(site, Report::mc, "mc fid=%d\r\n", fid);

    Rollback rollback;
    const int group = group_of(unit, mac, fid, group_id, rollback, site);
    TRY(group);
    const Gport gport = member->phy_gport_id;
    REPORT_AT(site, Report::mc, "physical_port=0x%04x\r\n", gport);

    // A full group refuses the member before the chip takes it, so that the chip forwards to no member that the
    // table cannot hold.
    switch_mc_group_entry* entry = mcast_group_find(mac, fid);
    // A missing table entry does not stop the add: the chip is still programmed and the slot step
    // below is passed over. With 84 slots, a count of 83 lets the member in and a count of 84
    // refuses it.
    if (entry != nullptr && entry->port_count >= kMcastMemberCount) {
        REPORT_AT(site, Report::error, "member port number reach max %d\n\r", static_cast<int32_t>(kMcastMemberCount));
        return SWITCH_E_FULL;
    }
    if (is_local(unit, gport)) {
        ctc_l2_mcast_addr_t address = mcast_address_of(mac, fid);
        address.member_port = gport;
        if (const int status = ctc_l2mcast_add_member(&address); status != CTC_E_NONE) {
            REPORT_AT(site, Report::error, "ctc_l2mcast_add_member rv %d\n\r", status);
            return status;
        }
    }
    // Nothing after this point can fail, so a new address may stay; the returns above leave before
    // the commit and have it deleted.
    rollback.commit();
    // The search keeps a repeated add from taking a second slot. The store below needs a free
    // slot, which the full check guarantees as long as port_count equals the number of nonzero
    // slots. A gport of 0 matches an empty slot here, so it is neither stored nor counted.
    if (entry != nullptr && slot_holding(*entry, gport) == nullptr) {
        *slot_holding(*entry, 0) = gport;
        ++entry->port_count;
    }
    return group;
}

} // namespace

int mcast_vlan_fid(VoltId volt_id, uint16_t vid, Fid* fid, Site site)
{
    int status = 0;
    {
        // The inner block releases the vOLT lock before a failure is reported. The member
        // operations already hold the multicast table lock here, so code that needs both must take
        // them in that order or risk a deadlock.
        const Guard lock(g_switch_mutex_volt);
        status = switch_volt_tab_fid_get(static_cast<uint32_t>(volt_id), vid, fid);
    }
    if (status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "Error: switch_volt_tab_fid_get rv=%d volt_id=%d,vid=%d\r\n", status, volt_id,
                  vid);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_add_mcast_port(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid, const port_info* member)
{
    const Guard lock(s_switch_macst_mutex);
    REPORT(mc, "unit=%d, vid=%d, ", unit, vid);
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    return add_member(volt_id, unit, mac, vid, member, std::nullopt, Site::here());
}

int switch_ctc_add_mcast_port_with_groupid(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid,
                                           const port_info* member, uint32_t group_id)
{
    const Guard lock(s_switch_macst_mutex);
    REPORT(mc, "unit=%d, vid=%d, group_id=%d", unit, vid, static_cast<int32_t>(group_id));
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    return add_member(volt_id, unit, mac, vid, member, group_id, Site::here());
}

int switch_ctc_remove_mcast_port(VoltId volt_id, int32_t unit, const uint8_t* mac, uint16_t vid,
                                 const port_info* member)
{
    const Guard lock(s_switch_macst_mutex);
    REPORT(mc, "unit=%d, vid=%d, ", unit, vid);
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    Fid fid = 0;
    TRY(check_member(volt_id, mac, vid, member, "Error: mc port_type must be phy_port", &fid));

    const Gport gport = member->phy_gport_id;
    if (is_local(unit, gport)) {
        ctc_l2_mcast_addr_t address = mcast_address_of(mac, fid);
        address.member_port = gport;
        const int status = ctc_l2mcast_remove_member(&address);
        // An entry or member that the chip no longer has counts as removed, so the table below is
        // still brought into line.
        if (status != CTC_E_NONE && status != CTC_E_ENTRY_NOT_EXIST && status != CTC_E_MEMBER_NOT_EXIST) {
            REPORT(error, "ctc_l2mcast_remove_member rv %d\n\r", status);
            return status;
        }
    }
    switch_mc_group_entry* entry = mcast_group_find(mac, fid);
    if (entry == nullptr) {
        return SWITCH_E_NONE;
    }
    // An empty slot holds no member: taking it out would make the count lie.
    if (Gport* slot = gport != 0 ? slot_holding(*entry, gport) : nullptr; slot != nullptr) {
        *slot = 0;
        --entry->port_count;
    }
    // Tested even when the gport held no slot, so the call also deletes an address whose count was
    // already 0. From a count of 2 it ends here with 0; from 1 it goes on to the delete.
    if (entry->port_count != 0) {
        return SWITCH_E_NONE;
    }
    const int deleted = switch_ctc_delete_mcast_addr(unit, mac, fid);
    return deleted < 0 ? deleted : 1;
}
