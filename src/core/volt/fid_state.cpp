#include "core/volt/fid_state.h"

#include "base/report.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/volt_scl.h"
#include "core/model/volt_table.h"
#include "core/volt/fid_flush.h"
#include "core/volt/flood.h"

#include <ctc/error.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>

namespace {

/// Takes back an entry of (vOLT, VLAN) that the chip would not remove. It stays recorded for the (vOLT, VLAN),
/// without a FID, so that the next create can take it away before its own entry needs the key.
void release_or_keep(uint32_t volt_id, uint32_t vid, uint32_t entry_id)
{
    if (switch_ctc_scl_entry_release(entry_id) != 0) {
        switch_volt_tab_scl_entry_id_set(volt_id, vid, entry_id);
    }
}

/// Removes the entry that an earlier failed create left for a (vOLT, VLAN) without a FID; one that the chip no
/// longer holds counts as removed.
int release_leftover_entry(uint32_t volt_id, uint32_t vid)
{
    const uint32_t entry_id = switch_volt_tab_scl_entry_id_get(volt_id, vid);
    uint16_t fid = 0;
    if (entry_id == 0 || switch_volt_tab_fid_get(volt_id, vid, &fid) == SWITCH_E_NONE) {
        return SWITCH_E_NONE;
    }
    switch_ctc_scl_entry_uninstall(entry_id);
    if (const int status = switch_ctc_scl_entry_remove(entry_id); status != 0 && status != CTC_E_ENTRY_NOT_EXIST) {
        return status;
    }
    switch_volt_tab_scl_entry_id_del(volt_id, vid);
    return switch_scl_entry_id_free(entry_id);
}

/// Adds and installs the (class, VLAN) entry of the FID; on success `*entry_id` holds its id.
int add_scl_entry(uint32_t volt_id, uint32_t vid, uint16_t fid, uint32_t* entry_id)
{
    uint32_t group = 0;
    switch_volt_scl_group_id_get(&group);
    TRY(switch_scl_entry_id_alloc(entry_id));
    TRACE(volt, "alloc new entry(%d)\r\n", *entry_id);
    const uint32_t class_id = switch_volt_tab_class_id_get(volt_id);
    if (switch_ctc_volt_scl_set(group, *entry_id, class_id, static_cast<uint16_t>(vid), fid) != 0) {
        switch_scl_entry_id_free(*entry_id);
        return SWITCH_E_INTERNAL;
    }
    if (switch_ctc_scl_entry_install(*entry_id) != 0) {
        release_or_keep(volt_id, vid, *entry_id);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

/// An empty flood entry for the FID. One that is there already (its removal failed earlier) is made again, so that
/// the FID does not flood to its last owner's gports.
int new_flood_entry(uint16_t fid)
{
    const int status = switch_ctc_volt_l2_vlan_default_entry_set(fid, fid);
    if (status != CTC_E_ENTRY_EXIST) {
        return status;
    }
    TRY(switch_ctc_volt_l2_vlan_default_entry_del(fid));
    return switch_ctc_volt_l2_vlan_default_entry_set(fid, fid);
}

} // namespace

int switch_ctc_fid_create(uint32_t volt_id, uint32_t vid, uint16_t fid)
{
    TRACE(volt, "volt %d vlan %d fid %d\n\r", volt_id, vid, fid);
    switch_ctc_l2_fid_drop_unknown_mcast_set(fid, 0);

    uint32_t entry_id = 0;
    if (release_leftover_entry(volt_id, vid) != 0 || add_scl_entry(volt_id, vid, fid, &entry_id) != 0) {
        return SWITCH_E_INTERNAL;
    }
    switch_volt_tab_scl_entry_id_set(volt_id, vid, entry_id);
    switch_volt_tab_fid_set(volt_id, vid, fid);

    const int status = new_flood_entry(fid);
    if (status != 0) {
        REPORT(error, "switch_ctc_volt_l2_vlan_default_entry_set fid %d fail rv %d\n\r", fid, status);
        switch_volt_tab_fid_del(volt_id, vid);
        switch_volt_tab_scl_entry_id_del(volt_id, vid);
        release_or_keep(volt_id, vid, entry_id);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_fid_destory(uint32_t volt_id, uint32_t vid, uint16_t fid)
{
    TRACE(volt, "volt %d vlan %d fid %d\n\r", volt_id, vid, fid);
    const uint32_t entry_id = switch_volt_tab_scl_entry_id_get(volt_id, vid);
    switch_ctc_scl_entry_uninstall(entry_id);
    if (const int status = switch_ctc_scl_entry_remove(entry_id); status != 0) {
        switch_ctc_scl_entry_install(entry_id); // the FID stays: so does the way into it
        return status;
    }
    switch_volt_tab_scl_entry_id_del(volt_id, vid);
    switch_volt_tab_fid_del(volt_id, vid);
    switch_scl_entry_id_free(entry_id);
    TRACE(volt, "free entry(%d)\r\n", entry_id);

    switch_ctc_volt_l2_vlan_default_entry_del(fid);
    switch_ctc_delete_mac_by_fid(0, fid, SWITCH_FLUSH_ALL);
    return SWITCH_E_NONE;
}
