#include "base/id_pools.h"
#include "chip/l2.h"
#include "chip/stats.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/vni_stats.h"
#include "vxlan.h"

#include <ctc/l2.h>
#include <oltswitch/status.h>

namespace {

using VxlanVniStats = Vxlan;

constexpr int32_t kIngress = 0;
constexpr int32_t kEgress = 1;

const switch_vxlan_fid_info& binding()
{
    switch_vxlan_fid_info* record = nullptr;
    EXPECT_EQ(switch_vxlan_get_fid_info_by_vni(kVni, &record), 0);
    return *record;
}

TEST_F(VxlanVniStats, TheFirstReadMakesTheCounterAndLaterOnesReadItPacketsFirst)
{
    ctc_stats_basic_t stats{.packet_count = 9, .byte_count = 9};
    ASSERT_EQ(switch_vxlan_get_vni_stats(kVni, &stats, kIngress), 0);
    EXPECT_EQ(stats.packet_count, 0U);
    EXPECT_EQ(stats.byte_count, 0U);
    const uint32_t stats_id = binding().ingress_stats_id;
    ASSERT_NE(stats_id, 0U);
    EXPECT_EQ(binding().egress_stats_id, 0U);
    const chip::StatsId& counter = chip::stats_ids.at(stats_id);
    EXPECT_EQ(counter.created.type, CTC_STATS_STATSID_TYPE_FID);
    EXPECT_EQ(counter.created.dir, 0);
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).properties.at(CTC_L2_FID_PROP_IGS_STATS_EN), stats_id);

    chip::stats_ids.with(stats_id, [](chip::StatsId& id) {
        id.counters = {.packet_count = 5, .byte_count = 640};
        return 0;
    });
    ASSERT_EQ(switch_vxlan_get_vni_stats(kVni, &stats, kIngress), 0);
    EXPECT_EQ(stats.packet_count, 5U);
    EXPECT_EQ(stats.byte_count, 640U);
    EXPECT_EQ(binding().ingress_stats_id, stats_id) << "the same counter";
    EXPECT_EQ(chip::stats_ids.size(), 1U);
}

TEST_F(VxlanVniStats, ClearingTheEgressCounterOfAVniWithoutOneMakesItFirst)
{
    ASSERT_EQ(switch_vxlan_clear_vni_stats(kVni, kEgress), 0);
    const uint32_t stats_id = binding().egress_stats_id;
    ASSERT_NE(stats_id, 0U);
    EXPECT_EQ(chip::stats_ids.at(stats_id).created.dir, 1);
    EXPECT_EQ(chip::fid_settings.at(kFirstFid).properties.at(CTC_L2_FID_PROP_EGS_STATS_EN), stats_id);

    chip::stats_ids.with(stats_id, [](chip::StatsId& id) {
        id.counters = {.packet_count = 3, .byte_count = 300};
        return 0;
    });
    ASSERT_EQ(switch_vxlan_clear_vni_stats(kVni, kEgress), 0);
    EXPECT_EQ(chip::stats_ids.at(stats_id).counters.packet_count, 0U);
    EXPECT_EQ(binding().ingress_stats_id, 0U);
}

TEST_F(VxlanVniStats, ABadDirectionOrRecordIsRefusedBeforeTheVniIsBound)
{
    ctc_stats_basic_t stats{};
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(switch_vxlan_get_vni_stats(kVni, &stats, 2), SWITCH_E_PARAM);
    EXPECT_EQ(switch_vxlan_get_vni_stats(kVni, &stats, -1), SWITCH_E_PARAM);
    EXPECT_EQ(switch_vxlan_clear_vni_stats(kVni, 2), SWITCH_E_PARAM);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_vxlan_get_vni_stats(kVni, nullptr, kIngress), SWITCH_E_PARAM); }),
              "Error: switch_vxlan_get_vni_stats line,N\r\np_stats(0)==NULL(0)\r\n");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_THAT(host::bridge_log, IsEmpty());

    // The creation looks the VNI up first, binding it.
    EXPECT_EQ(switch_vxlan_create_vni_stats(kVni, 2), SWITCH_E_PARAM);
    EXPECT_EQ(binding().fid, kFirstFid);
    EXPECT_TRUE(chip::stats_ids.empty());
}

TEST_F(VxlanVniStats, ARefusedReadOrClearIsReportedByItsCall)
{
    ctc_stats_basic_t stats{};
    ASSERT_EQ(switch_vxlan_get_vni_stats(kVni, &stats, kIngress), 0);
    chip::fail("ctc_stats_get_stats", CTC_E_HW_FAIL);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_vxlan_get_vni_stats(kVni, &stats, kIngress), CTC_E_HW_FAIL); }),
                HasSubstr("]ctc_stats_get_stats(stats_id, p_stats) ret=-29000 Hardware failure\r\n"));
    chip::fail("ctc_stats_clear_stats", CTC_E_HW_FAIL);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_vxlan_clear_vni_stats(kVni, kIngress), CTC_E_HW_FAIL); }),
                HasSubstr("]ctc_stats_clear_stats(stats_id) ret=-29000 Hardware failure\r\n"));
}

TEST_F(VxlanVniStats, AFailedCreationGivesItsIdBackAndLeavesTheVniWithoutCounter)
{
    uint16_t fid = 0;
    ASSERT_EQ(switch_vxlan_get_fid(kVni, &fid), 0);
    const chip::Snapshot before = chip::snapshot();
    chip::fail("ctc_l2_set_fid_property", CTC_E_HW_FAIL);
    EXPECT_EQ(switch_vxlan_create_vni_stats(kVni, kIngress), CTC_E_HW_FAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "the SDK counter is destroyed again";
    EXPECT_EQ(binding().ingress_stats_id, 0U);

    std::vector<uint32_t> taken;
    for (uint32_t id = 0; switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &id) == 0;) {
        taken.push_back(id);
    }
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.front(), 1U) << "the failed creation gave its id back";
    EXPECT_LT(switch_vxlan_create_vni_stats(kVni, kIngress), 0) << "the pool is empty";
    EXPECT_EQ(binding().ingress_stats_id, 0U);
    EXPECT_TRUE(chip::stats_ids.empty());
}

TEST_F(VxlanVniStats, ASpecifiedFidBindsANewVniOnlyAndIsForgottenAfterwards)
{
    constexpr uint16_t kChosen = 2000;
    ASSERT_EQ(switch_vxlan_specify_vni_fid(kVni, kChosen), 0);
    EXPECT_EQ(binding().fid, kChosen);
    EXPECT_EQ(g_vxlan_specified_vni, 0U);
    EXPECT_EQ(g_vxlan_specified_fid, 0);

    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_vxlan_specify_vni_fid(kVni, kChosen + 1), SWITCH_E_INTERNAL); }),
              "Error: switch_vxlan_specify_vni_fid line,N\r\nget fid 2000 not equal to specified fid 2001\n\r");
    EXPECT_EQ(binding().fid, kChosen) << "a bound VNI keeps its FID";
    EXPECT_EQ(g_vxlan_specified_fid, 0);
}

} // namespace
