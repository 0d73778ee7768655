/*
 * Ties a caller-chosen statistics id to a FID in two SDK steps, creating the id and then naming it
 * in the FID's ingress or egress property.
 */
#include "features/stats/fid_stats.h"

#include "base/check.h"
#include "base/report.h"

#include <ctc/l2.h>
#include <ctc/stats.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kIngress = 0;
constexpr uint32_t kEgress = 1;

} // namespace

int switch_ctc_stats_create_statsid_type_fid(uint32_t stats_id, uint16_t fid, uint32_t dir)
{
    REPORT(param, "stats_id %d, fid %d, dir %d\n\r", static_cast<int32_t>(stats_id), fid, static_cast<int32_t>(dir));
    CHECK_RANGE(dir, kIngress, kEgress);
    ctc_stats_statsid_t stats_statsid{};
    stats_statsid.type = CTC_STATS_STATSID_TYPE_FID;
    stats_statsid.dir = static_cast<uint8_t>(dir);
    stats_statsid.stats_id = stats_id;
    SDK_TRY(ctc_stats_create_statsid(&stats_statsid));
    const ctc_l2_fid_property_t property =
        dir == kIngress ? CTC_L2_FID_PROP_IGS_STATS_EN : CTC_L2_FID_PROP_EGS_STATS_EN;
    // Only a failed binding needs undoing, as a failed creation has already returned; the
    // binding's code goes back, and the result of the destroy is dropped.
    if (const int status = ctc_l2_set_fid_property(fid, property, stats_id); status < 0) {
        ctc_stats_destroy_statsid(stats_id);
        return status;
    }
    return SWITCH_E_NONE;
}
