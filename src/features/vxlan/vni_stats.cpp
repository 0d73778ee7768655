/*
 * Keeps one chip counter per VNI and direction, its id held in the VNI's FID record, where 0
 * stands for none. Clearing and reading both go through existing_stats_id, which finds the record,
 * has switch_vxlan_create_vni_stats fill an empty slot, and passes the id on for the SDK call.
 * Creation draws an id from the pool, makes the counter under it and writes the id to the record
 * last.
 */
#include "features/vxlan/vni_stats.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "features/stats/fid_stats.h"
#include "features/vxlan/fids.h"

#include <ctc/stats.h>
#include <oltswitch/status.h>

namespace {

constexpr int32_t kIngress = 0;
constexpr int32_t kEgress = 1;

/// The VNI's FID, bound on first use, and its record.
int binding_of(uint32_t vni, uint16_t* fid, switch_vxlan_fid_info** record, Site site)
{
    TRY(fatal_if_failed(switch_vxlan_get_fid(vni, fid), "switch_vxlan_get_fid(vni, &fid)", site));
    return fatal_if_failed(switch_vxlan_get_fid_info(*fid, record),
                           "switch_vxlan_get_fid_info(fid, &p_pvxlan_fid_info_find)", site);
}

// Points into the record itself, so a caller can test the slot and also fill it.
uint32_t* stats_id_of(switch_vxlan_fid_info* record, bool ingress)
{
    return ingress ? &record->ingress_stats_id : &record->egress_stats_id;
}

/// The counter's id, made if need be.
int existing_stats_id(uint32_t vni, int32_t dir, uint32_t* stats_id, Site site)
{
    // Checked ahead of the lookup, which would bind a VNI that has no FID, and ahead of the cast
    // below, which would turn -1 into 4294967295.
    TRY(check_range("dir", dir, kIngress, kEgress, site));
    uint16_t fid = 0;
    switch_vxlan_fid_info* record = nullptr;
    TRY(binding_of(vni, &fid, &record, site));
    if (*stats_id_of(record, dir == kIngress) == 0) {
        // The call writes the new id into this same record, which is why the slot is read again
        // afterwards.
        TRY(fatal_if_failed(switch_vxlan_create_vni_stats(vni, static_cast<uint32_t>(dir)),
                            "switch_vxlan_create_vni_stats(vni, dir)", site));
    }
    *stats_id = *stats_id_of(record, dir == kIngress);
    return SWITCH_E_NONE;
}

} // namespace

int switch_vxlan_create_vni_stats(uint32_t vni, uint32_t dir)
{
    uint16_t fid = 0;
    switch_vxlan_fid_info* record = nullptr;
    TRY(binding_of(vni, &fid, &record, HERE));
    if (dir != kIngress && dir != kEgress) {
        return SWITCH_E_PARAM;
    }
    uint32_t* kept = stats_id_of(record, dir == kIngress);
    // A repeated call keeps the first counter with what it has counted, and draws no second id
    // from the pool.
    if (*kept != 0) {
        return SWITCH_E_NONE;
    }
    uint32_t stats_id = 0;
    SDK_TRY_AS("switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id)",
               switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id));
    if (const int status = switch_ctc_stats_create_statsid_type_fid(stats_id, fid, dir); status != 0) {
        // Without this, every failed attempt would use up one id of the pool.
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, stats_id);
        return status;
    }
    *kept = stats_id;
    return SWITCH_E_NONE;
}

int switch_vxlan_clear_vni_stats(uint32_t vni, int32_t dir)
{
    uint32_t stats_id = 0;
    TRY(existing_stats_id(vni, dir, &stats_id, HERE));
    SDK_TRY(ctc_stats_clear_stats(stats_id));
    return SWITCH_E_NONE;
}

int switch_vxlan_get_vni_stats(uint32_t vni, void* p_stats, int32_t dir)
{
    CHECK_RANGE(dir, kIngress, kEgress);
    // A null record would reach the SDK.
    CHECK_NOT_NULL(p_stats);
    uint32_t stats_id = 0;
    TRY(existing_stats_id(vni, dir, &stats_id, HERE));
    SDK_TRY_AS("ctc_stats_get_stats(stats_id, p_stats)",
               ctc_stats_get_stats(stats_id, static_cast<ctc_stats_basic_t*>(p_stats)));
    return SWITCH_E_NONE;
}
