/*
 * Ties a table of owned FIDs to the FID number pool, so that a number taken through this code has
 * a record naming its owner. Taking a FID draws or reserves the number first and then writes the
 * owner, while freeing runs the other way: the record goes first, then the number, then the
 * learning settings bound to it. Membership and sync flags live in the same record, so they can be
 * set only between those two points and vanish with it. Everything shares one table without a
 * lock, which is why callers must hold theirs.
 */
#include "core/volt/used_fids.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/volt/vlan_learning.h"

#include <ctc/vlan.h>
#include <oltswitch/status.h>

namespace {

// Initialised at compile time, so start-up code in other files can use the table whatever order
// their own constructors run in.
constinit UsedFidTable g_switch_volt_used_fid_tab;

switch_volt_used_fid_entry* record_of(uint16_t fid)
{
    switch_volt_used_fid_entry* entry = g_switch_volt_used_fid_tab.find(fid);
    if (entry == nullptr) {
        TRACE(volt, "Error!used fid %d table not found\r\n", fid);
    }
    return entry;
}

/// Marks the port a member of the FID (1) or not (0); a bad port is reported in the name of the operation at
/// `site`.
int set_member_port(uint16_t fid, int32_t log_port_id, uint8_t member, Site site = Site::here())
{
    // The port number indexes the member array directly, so this check has to come before the
    // write; port 0 is refused as well.
    TRY(check_range("log_port_id", log_port_id, kFirstLogPort, kLastLogPort, site));
    switch_volt_used_fid_entry* entry = record_of(fid);
    if (entry == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    entry->member_port[log_port_id] = member;
    return SWITCH_E_NONE;
}

/// Records the owner of a FID just taken from the pool, or gives the FID back: a FID handed out without an owner
/// would be taken for good while every lookup of it fails.
int record_or_give_back(uint16_t fid, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni)
{
    const int status = switch_volt_used_fid_tab_set(fid, type, volt_id, vlan, vni);
    if (status != 0) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_FID, fid);
    }
    return status;
}

} // namespace

const UsedFidTable& switch_volt_used_fids()
{
    return g_switch_volt_used_fid_tab;
}

int switch_volt_used_fid_tab_init()
{
    // Starts again from the first record after each erase, so no iterator is carried across a
    // removal. Only the records are dropped here; the number pool is not touched.
    while (!g_switch_volt_used_fid_tab.empty()) {
        g_switch_volt_used_fid_tab.erase((*g_switch_volt_used_fid_tab.begin()).fid);
    }
    return SWITCH_E_NONE;
}

int switch_volt_used_fid_tab_set(uint16_t fid, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni)
{
    switch_volt_used_fid_entry* entry = g_switch_volt_used_fid_tab.find_or_add(fid);
    if (entry == nullptr) {
        return SWITCH_E_MEMORY;
    }
    entry->fid = fid;
    entry->type = type;
    entry->volt_id = volt_id;
    entry->vlan = vlan;
    entry->vni = vni;
    entry->sync_flag = 0;
    return SWITCH_E_NONE;
}

int switch_volt_used_fid_tab_del(uint16_t fid)
{
    g_switch_volt_used_fid_tab.erase(fid);
    return SWITCH_E_NONE;
}

int switch_volt_used_fid_tab_get(uint16_t fid, switch_volt_used_fid_entry** entry)
{
    *entry = g_switch_volt_used_fid_tab.find(fid);
    return *entry != nullptr ? SWITCH_E_NONE : SWITCH_E_NOT_FOUND;
}

int switch_volt_used_fid_tab_volt_id_and_vlan_get(uint16_t fid, uint32_t* volt_id, uint32_t* vlan, uint32_t* vni,
                                                  uint32_t* type)
{
    const switch_volt_used_fid_entry* entry = record_of(fid);
    if (entry == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *volt_id = entry->volt_id;
    *vlan = entry->vlan;
    *vni = entry->vni;
    *type = entry->type;
    return SWITCH_E_NONE;
}

int switch_fid_alloc(uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint16_t* fid)
{
    // The number stays in a local until the owner is recorded, so the caller's variable keeps its
    // old value on both failure paths.
    uint32_t taken = 0;
    if (switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_FID, &taken) != 0) {
        return SWITCH_E_RESOURCE;
    }
    TRY(record_or_give_back(static_cast<uint16_t>(taken), type, volt_id, vlan, vni));
    *fid = static_cast<uint16_t>(taken);
    return SWITCH_E_NONE;
}

int switch_fid_occupy(uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint16_t fid)
{
    // Reserving the number comes first because recording an owner overwrites the one that is
    // there. A FID that is already taken is turned away here, before its record could change
    // hands.
    if (switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_FID, fid) != 0) {
        return SWITCH_E_RESOURCE;
    }
    return record_or_give_back(fid, type, volt_id, vlan, vni);
}

int switch_fid_free(uint16_t fid)
{
    // The record goes before the number returns to the pool, so a number that can be handed out
    // again never still names its old owner.
    switch_volt_used_fid_tab_del(fid);
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_FID, fid);
    // These settings belong to the number, not the owner, so without the reset the next owner
    // would inherit them. FID 100 with a limit of 50 and learning off goes back to no limit and
    // learning on; FID 5000 has no such settings and is skipped. switch_volt_fid_learning_apply
    // relies on this, as it only ever turns learning off.
    if (fid < kFidsWithVlanLearning) {
        switch_ctc_set_vlan_learn_limit(0, fid, kNoLearnLimit, kLearnLimitActionForward);
        ctc_vlan_set_learning_en(fid, true);
    }
    return SWITCH_E_NONE;
}

int switch_fid_tab_add_member_port(uint16_t fid, int32_t log_port_id)
{
    return set_member_port(fid, log_port_id, 1);
}

int switch_fid_tab_remove_member_port(uint16_t fid, int32_t log_port_id)
{
    return set_member_port(fid, log_port_id, 0);
}

// Stops at the first member found. The failure code is nonzero too, so callers must compare with 1
// rather than test for nonzero.
int switch_fid_tab_has_member_port(uint16_t fid)
{
    const switch_volt_used_fid_entry* entry = record_of(fid);
    if (entry == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    for (LogPort port = kFirstLogPort; port <= kLastLogPort; ++port) {
        if (entry->member_port[port] != 0) {
            return 1;
        }
    }
    return 0;
}

int switch_fid_tab_is_member_port_existed(uint16_t fid, int32_t log_port_id)
{
    if (log_port_id < kFirstLogPort || log_port_id > kLastLogPort) {
        TRACE(volt, "Error: switch_fid_tab_is_member_port_existed() log_port_id=%d\r\n", log_port_id);
        return SWITCH_E_PORT;
    }
    const switch_volt_used_fid_entry* entry = g_switch_volt_used_fid_tab.find(fid);
    if (entry == nullptr) {
        TRACE(volt, "Error! used fid %d table not found\r\n", fid);
        return SWITCH_E_NOT_FOUND;
    }
    // Only 0 and 1 are ever stored through the add and remove calls, so the byte can serve as the
    // result beside the negative error codes.
    return entry->member_port[log_port_id];
}

int switch_fid_tab_sync_flag_set(uint16_t fid, int32_t flag)
{
    // The getter returns the flag and its error code through the same int. A stored -7 would read
    // as a FID not in use, so negative flags are kept out.
    if (flag < 0) {
        return SWITCH_E_PARAM;
    }
    // Unlike the owner and member lookups, the sync flag's are silent about a FID not in use.
    switch_volt_used_fid_entry* entry = g_switch_volt_used_fid_tab.find(fid);
    if (entry == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    entry->sync_flag = static_cast<uint32_t>(flag);
    return SWITCH_E_NONE;
}

int switch_fid_tab_sync_flag_get(uint16_t fid)
{
    const switch_volt_used_fid_entry* entry = g_switch_volt_used_fid_tab.find(fid);
    return entry != nullptr ? static_cast<int>(entry->sync_flag) : SWITCH_E_NOT_FOUND;
}
