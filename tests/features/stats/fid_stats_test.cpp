/*
 * Checks that a statistics id is created for one direction and then bound to a FID through the
 * FID's ingress or egress property. Creation comes first, so a binding that fails has to destroy
 * the id again.
 */
#include "chip/l2.h"
#include "chip/stats.h"
#include "features/stats/fid_stats.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/status.h>

namespace {

using FidStats = Card;

constexpr uint32_t kStatsId = 40;
constexpr uint16_t kFid = 2000;

// A FID without settings and one without this property both read as 0, meaning that no statistics
// id is bound.
uint32_t fid_property(uint16_t fid, ctc_l2_fid_property_t property)
{
    const auto settings = chip::fid_settings.value_or(fid);
    const auto found = settings.properties.find(property);
    return found != settings.properties.end() ? found->second : 0;
}

TEST_F(FidStats, AnIdCountsItsFidInOneDirection)
{
    ASSERT_EQ(switch_ctc_stats_create_statsid_type_fid(kStatsId, kFid, 1), 0);
    EXPECT_EQ(chip::stats_ids.at(kStatsId).created.type, CTC_STATS_STATSID_TYPE_FID);
    EXPECT_EQ(chip::stats_ids.at(kStatsId).created.dir, 1);
    EXPECT_EQ(chip::stats_ids.at(kStatsId).created.statsid.fid, 0) << "the FID is bound by its property alone";
    EXPECT_EQ(fid_property(kFid, CTC_L2_FID_PROP_EGS_STATS_EN), kStatsId);
    EXPECT_EQ(fid_property(kFid, CTC_L2_FID_PROP_IGS_STATS_EN), 0U);
    EXPECT_EQ(switch_ctc_stats_create_statsid_type_fid(kStatsId, kFid, 0), CTC_E_ENTRY_EXIST) << "an id in use";
    // A fresh id is used so that the direction 2 is the only possible reason for the refusal.
    EXPECT_EQ(switch_ctc_stats_create_statsid_type_fid(kStatsId + 1, kFid, 2), SWITCH_E_PARAM);
}

TEST_F(FidStats, AFailedBindingDestroysTheIdAgain)
{
    const chip::Snapshot before = chip::snapshot();
    chip::fail("ctc_l2_set_fid_property", CTC_E_HW_FAIL);
    EXPECT_EQ(switch_ctc_stats_create_statsid_type_fid(kStatsId, kFid, 0), CTC_E_HW_FAIL);
    EXPECT_EQ(chip::snapshot(), before);
}

} // namespace
