/*
 * Binds VNIs to FIDs, answers lookups in both directions and removes bindings. The lookup
 * switch_vxlan_get_fid binds on first use: it chooses a FID, has switch_vxlan_create_fid write the
 * chip entries and append the record, and then announces the pair to the host bridge.
 * switch_vxlan_specify_vni_fid steers that choice by setting two globals around one such lookup.
 * Removal has two stages, so that a renumbering can drop the chip side and keep the record.
 */
#include "features/vxlan/fids.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/model/volt_table.h"
#include "core/volt/fid_flush.h"
#include "core/volt/used_fids.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/nexthops.h"

#include <ctc/overlay_tunnel.h>
#include <ctc/stats.h>
#include <host/bridge.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kUnit = 0;
constexpr VlanId kVniVlan = 0; ///< a VNI's FID is announced with VLAN 0
constexpr uint32_t kKeepInnerTag = 1;

void destroy_stats_id(uint32_t* stats_id)
{
    // Zero stands for no statistics id. The zero written back below lets a later destroy of the
    // same record pass over ids that are already released.
    if (*stats_id == 0) {
        return;
    }
    ctc_stats_destroy_statsid(*stats_id);
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, *stats_id);
    *stats_id = 0;
}

/// The FID that a VNI without a binding takes: the specified one, or one from the pool that `*taken` says to
/// give back when the binding fails.
int choose_fid(uint32_t vni, uint16_t* fid, bool* taken, Site site)
{
    // A 0 in either global means that nothing is specified. With VNI 5000 and FID 300 set, a
    // lookup for 5000 takes 300, while one for 5001 still draws from the pool.
    if (g_vxlan_specified_vni != 0 && g_vxlan_specified_fid != 0 && vni == g_vxlan_specified_vni) {
        *fid = g_vxlan_specified_fid;
        *taken = false;
        return SWITCH_E_NONE;
    }
    TRY(fatal_if_failed(switch_fid_alloc(SWITCH_FID_TYPE_VXLAN, SWITCH_VOLT_EXTEND_VOLT_ID, kVniVlan, vni, fid),
                        "switch_fid_alloc(SWITCH_FID_TYPE_VXLAN, SWITCH_VOLT_EXTEND_VOLT_ID, 0, vni, &fid)", site));
    *taken = true;
    return SWITCH_E_NONE;
}

/// A lookup's answer: 0 with the record written, or -7 with `*out` unchanged.
int record_or_absent(switch_vxlan_fid_info* record, switch_vxlan_fid_info** out)
{
    if (record == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *out = record;
    return SWITCH_E_NONE;
}

} // namespace

// Does not look for an existing record of the VNI; switch_vxlan_get_fid does so before it calls
// this, which keeps to one record per VNI.
int switch_vxlan_create_fid(uint32_t vni, uint16_t fid)
{
    if (const int status = switch_ctc_set_vxlan_tunnel_fid(kUnit, vni, fid); status != 0) {
        REPORT(error, "switch_ctc_set_vxlan_tunnel_fid vni %d fid %d fail rv %d\n\r", vni, fid, status);
        return status;
    }
    // A failed binding leaves nothing in the chip: no record would ever unbind the VNI, and a FID taken from the
    // pool for it is given back, so the VNI's tunnels would classify into a FID that another owner may take.
    Rollback rollback;
    // FID 0 unbinds the VNI, by the same call that the destroy uses.
    rollback.add([vni] { ctc_overlay_tunnel_set_fid(vni, 0); });
    TRACE(param, "alloc group id %d\n\r", fid);
    if (const int status = switch_ctc_set_fid_bum_entry_id(kUnit, fid, fid, g_vxlan_use_logic_port); status != 0) {
        REPORT(error, "switch_ctc_set_fid_bum_entry_id fid %d group_id %d fail rv %d\n\r", fid, fid, status);
        return SWITCH_E_INTERNAL;
    }
    // Registered only once the flood entry exists, so a refusal above undoes the VNI entry alone,
    // while a failed append undoes both.
    rollback.add([fid] { switch_ctc_remove_fid_bum_entry_id(kUnit, fid); });
    if (switch_vxlan_fid_record_append({.fid = fid,
                                        .vni = vni,
                                        .inner_vlan_tag = kKeepInnerTag,
                                        .vni_type = 0,
                                        .ingress_stats_id = 0,
                                        .egress_stats_id = 0}) == nullptr) {
        return SWITCH_E_MEMORY;
    }
    rollback.commit();
    return SWITCH_E_NONE;
}

int switch_vxlan_get_fid(uint32_t vni, uint16_t* p_fid)
{
    CHECK_NOT_NULL(p_fid);
    TRACE(param, "vni=%d\n\r", vni);
    // An existing binding wins even over a specified FID, which is why
    // switch_vxlan_specify_vni_fid has to compare the result.
    if (const switch_vxlan_fid_info* record = switch_vxlan_fid_record_by_vni(vni)) {
        *p_fid = record->fid;
        return SWITCH_E_NONE;
    }
    uint16_t fid = 0;
    bool taken = false;
    TRY(choose_fid(vni, &fid, &taken, Site::here()));
    TRACE(param, "get fid %d \n\r", fid);
    if (const int status = switch_vxlan_create_fid(vni, fid); status != 0) {
        REPORT(error, "switch_vxlan_create_fid vni %d fid %d rv %d\n\r", vni, fid, status);
        // Only a FID drawn from the pool goes back to it; a specified one was never allocated
        // here.
        if (taken) {
            switch_fid_free(fid);
        }
        return status;
    }
    // The host hears of the pair only after the chip entries and the record exist, so a failed
    // binding has nothing to withdraw from it.
    br_add_volt_vlan_fid_relation_in(SWITCH_FID_TYPE_VXLAN, SWITCH_VOLT_EXTEND_VOLT_ID, kVniVlan, vni, fid);
    *p_fid = fid;
    return SWITCH_E_NONE;
}

int switch_vxlan_specify_vni_fid(uint32_t vni, uint16_t fid)
{
    g_vxlan_specified_fid = fid;
    g_vxlan_specified_vni = vni;
    uint16_t found = 0;
    // The status is not needed: on a failure `found` stays 0, so for a nonzero `fid` the
    // comparison below catches that case as well as a VNI that was bound before. A VNI already on
    // FID 200 and asked to take 300 gives 200, hence -1.
    switch_vxlan_get_fid(vni, &found);
    // Cleared at once, so that a later first use of the same VNI goes to the pool again.
    g_vxlan_specified_fid = 0;
    g_vxlan_specified_vni = 0;
    if (found != fid) {
        REPORT(error, "get fid %d not equal to specified fid %d\n\r", found, fid);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int switch_vxlan_get_fid_info(uint16_t fid, switch_vxlan_fid_info** out)
{
    return record_or_absent(switch_vxlan_fid_record_by_fid(fid), out);
}

int switch_vxlan_get_fid_info_by_vni(uint32_t vni, switch_vxlan_fid_info** out)
{
    return record_or_absent(switch_vxlan_fid_record_by_vni(vni), out);
}

int switch_vxlan_get_fid_by_vni(uint32_t vni, uint16_t* fid)
{
    switch_vxlan_fid_info* record = nullptr;
    TRY(switch_vxlan_get_fid_info_by_vni(vni, &record));
    *fid = record->fid;
    return SWITCH_E_NONE;
}

int switch_vxlan_get_vni_by_fid(uint16_t fid, uint32_t* vni)
{
    switch_vxlan_fid_info* record = nullptr;
    if (const int status = switch_vxlan_get_fid_info(fid, &record); status != 0) {
        REPORT(warning, "get vni by fid %d fail rv %d\n\r", fid, status);
        return status;
    }
    *vni = record->vni;
    return SWITCH_E_NONE;
}

int switch_ctc_destroy_vxlan_fid(uint32_t /*unit*/, uint32_t vni)
{
    switch_vxlan_fid_info* record = nullptr;
    if (const int status = switch_vxlan_get_fid_info_by_vni(vni, &record); status != 0) {
        REPORT(error, "switch_vxlan_get_fid_info_by_vni rv %d\n\r", status);
        return status;
    }
    destroy_stats_id(&record->ingress_stats_id);
    destroy_stats_id(&record->egress_stats_id);
    // The flood entry and the MACs are found through the record's FID, so the record must still
    // hold the old number when this runs.
    switch_ctc_remove_fid_bum_entry_id(kUnit, record->fid);
    ctc_overlay_tunnel_set_fid(vni, 0);
    // Flushed after the VNI is unbound, when its tunnels no longer classify into this FID and so
    // cannot bring addresses back into it.
    switch_ctc_delete_mac_by_fid(kUnit, record->fid, SWITCH_FLUSH_ALL);
    return SWITCH_E_NONE;
}

int switch_vxlan_delete_vxlan_fid(uint32_t vni)
{
    // The chip side goes first because it reads the FID and the statistics ids from the record
    // that is erased below.
    if (const int status = switch_ctc_destroy_vxlan_fid(kUnit, vni); status != 0) {
        REPORT(error, "switch_ctc_destroy_vxlan_fid vni %d rv %d\n\r", vni, status);
        return status;
    }
    switch_vxlan_fid_info* record = nullptr;
    if (const int status = switch_vxlan_get_fid_info_by_vni(vni, &record); status != 0) {
        REPORT(error, "switch_vxlan_get_fid_info_by_vni vni %d rv %d\n\r", vni, status);
        return status;
    }
    // Copied out because the record must not be read after the erase, and the pool still needs the
    // number.
    const Fid fid = record->fid;
    switch_vxlan_fid_record_erase(record);
    switch_fid_free(fid);
    br_delete_volt_vlan_fid_relation_in(SWITCH_FID_TYPE_VXLAN, SWITCH_VOLT_EXTEND_VOLT_ID, kVniVlan, vni);
    return SWITCH_E_NONE;
}
