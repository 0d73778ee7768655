#include "features/multicast/group_id.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/model/two_chip.h"
#include "core/model/volt_table.h"
#include "features/multicast/addresses.h"
#include "features/multicast/members.h"

#include <ctc/error.h>
#include <ctc/l2mcast.h>

#include <cstring>

namespace {

constexpr uint32_t kOwnUnit = 0;

int add_address(const switch_mc_group_entry& entry, uint32_t group_id)
{
    ctc_l2_mcast_addr_t address = mcast_address_of(entry.mac, entry.fid);
    address.l2mc_grp_id = low16(group_id);
    return ctc_l2mcast_add_addr(&address);
}

/// Adds the entry's members on this card's chip to its address again; a refusal is noted and the rest go on.
void replay_local_members(const switch_mc_group_entry& entry, Site site = Site::here())
{
    for (const Gport gport : entry.memports) {
        if (gport == 0 || switch_ctc_is_gport_local(kOwnUnit, gport) != 1) {
            continue;
        }
        ctc_l2_mcast_addr_t address = mcast_address_of(entry.mac, entry.fid);
        address.member_port = gport;
        noted_if_failed(Report::warning, ctc_l2mcast_add_member(&address), "ctc_l2mcast_add_member(&l2mc_addr)", site);
    }
}

/// After the chip refused the address under a new id: its old id and its address as they were, where they can be.
void restore(const switch_mc_group_entry& entry, Site site = Site::here())
{
    switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_MC_GROUPID, entry.group_id);
    if (add_address(entry, entry.group_id) >= 0) {
        replay_local_members(entry, site);
    }
}

void give_back(uint32_t group_id)
{
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MC_GROUPID, group_id);
}

/// Moves the entry to the reserved id, which goes back to the pool when the move fails.
int move_to(switch_mc_group_entry* entry, uint32_t group_id, Site site = Site::here())
{
    const int status = switch_ctc_modify_mcast_addr_groupid(entry, group_id);
    if (status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "switch_ctc_modify_mcast_addr_groupid rv %d\n\r", status);
        give_back(group_id);
    }
    return status;
}

/// Creates the address with the reserved id, which goes back to the pool when that fails.
int create_with(int32_t unit, const uint8_t* mac, Fid fid, uint32_t group_id, Site site = Site::here())
{
    const int status = switch_ctc_add_mcast_addr_with_groupid(unit, mac, fid, group_id);
    if (status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "switch_ctc_add_mcast_addr_with_groupid rv %d\n\r", status);
    }
    return status;
}

/// Puts (mac, fid) on the id that the caller has just reserved; `absent_text` and `present_text` (null for none)
/// say which way it went.
int assign_reserved(int32_t unit, const uint8_t* mac, Fid fid, uint32_t group_id, const char* absent_text,
                    const char* present_text, Site site = Site::here())
{
    switch_mc_group_entry* entry = nullptr;
    if (switch_ctc_multicast_group_tab_search_by_mac(mac, fid, &entry) != SWITCH_E_NONE) {
        REPORT_AT(site, Report::mc, "%s", absent_text);
        return create_with(unit, mac, fid, group_id, site);
    }
    if (present_text != nullptr) {
        REPORT_AT(site, Report::mc, "%s", present_text);
    }
    REPORT_AT(site, Report::mc, "the mcast addr has been created with other group id\n\r");
    return move_to(entry, group_id, site);
}

/// The id is held: by (mac, fid) itself, by another address, which moves to a new id, or by no address at all.
int take_from_holder(int32_t unit, const uint8_t* mac, Fid fid, uint32_t group_id, Site site = Site::here())
{
    REPORT_AT(site, Report::mc, "the group id has been used for other mcast or fid\n\r");
    switch_mc_group_entry* holder = nullptr;
    if (switch_ctc_multicast_group_tab_search_by_groupid(group_id, &holder) != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "the group id %d has been used for fid\n\r", static_cast<int32_t>(group_id));
        return SWITCH_E_FAIL;
    }
    REPORT_AT(site, Report::mc, "the group id has been used for mcast:");
    trace_mac(Report::mc, "", holder->mac, "\r\n");
    REPORT_AT(site, Report::mc, "fid %d\n\r", holder->fid);
    if (std::memcmp(holder->mac, mac, kMacSize) == 0 && holder->fid == fid) {
        REPORT_AT(site, Report::mc, "the group id has already been used for the specified mcast, return OK\n\r");
        return SWITCH_E_NONE;
    }
    REPORT_AT(site, Report::mc, "the group id has been used for another mcast\n\r");
    uint32_t fresh = 0;
    if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_MC_GROUPID, &fresh); status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "allocate group id fail rv %d\n\r", status);
        return SWITCH_E_RESOURCE;
    }
    REPORT_AT(site, Report::mc, "allocate new group id %d\n\r", static_cast<int32_t>(fresh));
    TRY(move_to(holder, fresh, site));
    switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_MC_GROUPID, group_id);
    return assign_reserved(unit, mac, fid, group_id, "the mcast addr has not been created yet\n\r", nullptr, site);
}

} // namespace

int switch_ctc_modify_mcast_addr_groupid(switch_mc_group_entry* p_mc_group_tab, uint32_t group_id)
{
    CHECK_NOT_NULL(p_mc_group_tab);
    switch_mc_group_entry& entry = *p_mc_group_tab;
    REPORT(mc, "new group id %d old group id %d fid %d\n\r", static_cast<int32_t>(group_id),
           static_cast<int32_t>(entry.group_id), entry.fid);
    trace_mac(Report::mc, "mac=", entry.mac, "\r\n");
    if (entry.group_id == group_id) {
        return SWITCH_E_NONE;
    }
    const ctc_l2_mcast_addr_t address = mcast_address_of(entry.mac, entry.fid);
    if (const int status = ctc_l2mcast_remove_addr(&address); status < 0 && status != CTC_E_ENTRY_NOT_EXIST) {
        return SDK_NOTE_AS(error, "ctc_l2mcast_remove_addr(&l2mc_addr)", status);
    }
    give_back(entry.group_id);
    if (const int status = fatal_if_failed(add_address(entry, group_id), "ctc_l2mcast_add_addr(&l2mc_addr)");
        status < 0) {
        restore(entry);
        return status;
    }
    REPORT(mc, "old group id %d\n\r", static_cast<int32_t>(entry.group_id));
    switch_ctc_multicast_group_renumber(&entry, group_id);
    replay_local_members(entry);
    return SWITCH_E_NONE;
}

int switch_ctc_set_mcast_addr_groupid(int32_t unit, const uint8_t* mac, VoltId volt_id, uint16_t vid, uint32_t group_id)
{
    const Guard lock(s_switch_macst_mutex);
    REPORT(mc, "unit %d volt %d vlan %d group id %d\n\r", unit, volt_id, vid, static_cast<int32_t>(group_id));
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    CHECK_RANGE(vid, kFirstVlan, kLastVlan);
    CHECK_RANGE(volt_id, 0, kLastHostVolt);
    CHECK_NOT_NULL(mac);
    // Refused here, before an address that holds the id is moved for a MAC that can never have it.
    TRY(check_group_bit(mac));
    Fid fid = 0;
    TRY(mcast_vlan_fid(volt_id, vid, &fid));
    REPORT(mc, "fid %d\n\r", fid);

    if (switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_MC_GROUPID, group_id) != SWITCH_E_NONE) {
        return take_from_holder(unit, mac, fid, group_id);
    }
    REPORT(mc, "the group id is not used for mcast nor fid yet\n\r");
    return assign_reserved(unit, mac, fid, group_id, "the mcast addr has not been created and group id is not used\n\r",
                           "the mcast addr has been created\n\r");
}
