#include "base/debug.h"
#include "core/model/numbering.h"
#include "core/volt/used_fids.h"
#include "support/allocation.h"
#include "support/card.h"
#include "support/volt.h"

#include <ctc/vlan.h>

#include <array>
#include <functional>
#include <vector>

namespace {

TEST(UsedFids, ThePoolIsFilledOverflowedAndDrained)
{
    boot();
    const chip::Snapshot before = chip::snapshot();
    for (uint32_t n = 0; n <= kLastFid - kFirstFid; ++n) {
        uint16_t fid = 0;
        ASSERT_EQ(switch_fid_alloc(SWITCH_FID_TYPE_VLAN, n % 8, n % 4095 + 1, 0, &fid), 0);
        ASSERT_EQ(fid, kFirstFid + n);
    }
    uint16_t fid = 7;
    EXPECT_EQ(switch_fid_alloc(SWITCH_FID_TYPE_VLAN, 0, 1, 0, &fid), SWITCH_E_RESOURCE);
    EXPECT_EQ(fid, 7);

    // A FID taken already keeps its owner.
    EXPECT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 8, 0, 99, 2000), SWITCH_E_RESOURCE);
    uint32_t volt = 0;
    uint32_t vlan = 0;
    uint32_t vni = 0;
    uint32_t type = 9;
    EXPECT_EQ(switch_volt_used_fid_tab_volt_id_and_vlan_get(2000, &volt, &vlan, &vni, &type), 0);
    EXPECT_EQ((std::vector<uint32_t>{volt, vlan, vni, type}), (std::vector<uint32_t>{7, 976, 0, 0}));

    for (uint16_t used = kFirstFid; used <= kLastFid; ++used) {
        ASSERT_EQ(switch_fid_free(used), 0);
    }
    EXPECT_TRUE(switch_volt_used_fids().empty());
    EXPECT_THAT(chip::changed_since(before), testing::Each("FID settings"));
    EXPECT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VLAN, 0, 1, 0, 1024), SWITCH_E_RESOURCE);
    EXPECT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VLAN, 0, 1, 0, 9501), SWITCH_E_RESOURCE);
}

TEST(UsedFids, AFidWhoseOwnerCannotBeRecordedGoesBackToThePool)
{
    boot();
    uint16_t fid = 7;
    fail_next_allocation();
    EXPECT_EQ(switch_fid_alloc(SWITCH_FID_TYPE_VLAN, 1, 10, 0, &fid), SWITCH_E_MEMORY);
    ASSERT_TRUE(allocation_failed());
    EXPECT_EQ(fid, 7);
    fail_next_allocation();
    EXPECT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 8, 0, 77, 3000), SWITCH_E_MEMORY);
    ASSERT_TRUE(allocation_failed());
    EXPECT_TRUE(switch_volt_used_fids().empty());

    // Neither number stayed taken.
    EXPECT_EQ(switch_fid_alloc(SWITCH_FID_TYPE_VLAN, 1, 10, 0, &fid), 0);
    EXPECT_EQ(fid, kFirstFid);
    EXPECT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 8, 0, 77, 3000), 0);
}

TEST(UsedFids, OnlyFidsBelow4096HaveTheirLearningReset)
{
    boot();
    for (const uint16_t fid : std::array<uint16_t, 2>{2000, 5000}) {
        ASSERT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VLAN, 0, 1, 0, fid), 0);
        ASSERT_EQ(ctc_vlan_set_learning_en(fid, false), 0);
        ASSERT_EQ(switch_fid_free(fid), 0);
    }
    const chip::FidSettings& reset = chip::fid_settings.at(2000);
    EXPECT_TRUE(reset.learning);
    ASSERT_TRUE(reset.learn_limit.has_value());
    EXPECT_EQ(reset.learn_limit->limit_num, CTC_SECURITY_LEARN_LIMIT_NONE);
    EXPECT_EQ(reset.learn_limit->limit_action, 1U);
    EXPECT_FALSE(chip::fid_settings.at(5000).learning);
    EXPECT_FALSE(chip::fid_settings.at(5000).learn_limit.has_value());
}

TEST(UsedFids, MembersAndTheSyncFlagBelongToAFidInUse)
{
    boot();
    ASSERT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VLAN, 3, 30, 0, 3000), 0);
    EXPECT_EQ(switch_fid_tab_has_member_port(3000), 0);
    // The first and the last port are members each alone; the ports beyond them are refused.
    for (const int32_t port : {kFirstLogPort, kLastLogPort}) {
        EXPECT_EQ(switch_fid_tab_add_member_port(3000, port), 0) << port;
        EXPECT_EQ(switch_fid_tab_has_member_port(3000), 1) << port;
        EXPECT_EQ(switch_fid_tab_is_member_port_existed(3000, port), 1) << port;
        EXPECT_EQ(switch_fid_tab_remove_member_port(3000, port), 0) << port;
        EXPECT_EQ(switch_fid_tab_is_member_port_existed(3000, port), 0) << port;
        EXPECT_EQ(switch_fid_tab_has_member_port(3000), 0) << port; // still in use without members
    }
    for (const int32_t port : {kFirstLogPort - 1, kLastLogPort + 1, -1}) {
        EXPECT_EQ(switch_fid_tab_add_member_port(3000, port), SWITCH_E_PARAM) << port;
        EXPECT_EQ(switch_fid_tab_remove_member_port(3000, port), SWITCH_E_PARAM) << port;
        EXPECT_EQ(switch_fid_tab_is_member_port_existed(3000, port), SWITCH_E_PORT) << port;
    }

    EXPECT_EQ(switch_fid_tab_sync_flag_set(3000, -1), SWITCH_E_PARAM);
    EXPECT_EQ(switch_fid_tab_sync_flag_set(3000, 1), 0);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(3000), 1);
    // Recording the owner again keeps the members and clears the flag.
    ASSERT_EQ(switch_fid_tab_add_member_port(3000, 5), 0);
    ASSERT_EQ(switch_volt_used_fid_tab_set(3000, SWITCH_FID_TYPE_VLAN, 4, 40, 0), 0);
    EXPECT_EQ(switch_fid_tab_sync_flag_get(3000), 0);
    EXPECT_EQ(switch_fid_tab_is_member_port_existed(3000, 5), 1);

    for (const uint16_t unused : std::array<uint16_t, 2>{2999, 1024}) {
        EXPECT_EQ(switch_fid_tab_sync_flag_get(unused), SWITCH_E_NOT_FOUND);
        EXPECT_EQ(switch_fid_tab_has_member_port(unused), SWITCH_E_NOT_FOUND);
        EXPECT_EQ(switch_fid_tab_add_member_port(unused, 5), SWITCH_E_NOT_FOUND);
        EXPECT_EQ(switch_fid_tab_is_member_port_existed(unused, 5), SWITCH_E_NOT_FOUND);
        switch_volt_used_fid_entry* entry = nullptr;
        EXPECT_EQ(switch_volt_used_fid_tab_get(unused, &entry), SWITCH_E_NOT_FOUND);
    }
}

TEST(UsedFids, AFidNotInUseIsTracedByItsOwnerAndMemberLookupsOnly)
{
    boot();
    g_switch_debug_flags |= debug_mask(Report::volt);
    constexpr uint16_t kUnused = 2999;
    uint32_t word = 0;
    const struct {
        const char* operation;
        std::function<int()> call;
        const char* trace;
    } cases[] = {
        {"owner", [&] { return switch_volt_used_fid_tab_volt_id_and_vlan_get(kUnused, &word, &word, &word, &word); },
         "Error!used fid 2999 table not found\r\n"},
        {"add", [] { return switch_fid_tab_add_member_port(kUnused, 5); }, "Error!used fid 2999 table not found\r\n"},
        {"remove", [] { return switch_fid_tab_remove_member_port(kUnused, 5); },
         "Error!used fid 2999 table not found\r\n"},
        {"any member", [] { return switch_fid_tab_has_member_port(kUnused); },
         "Error!used fid 2999 table not found\r\n"},
        {"member", [] { return switch_fid_tab_is_member_port_existed(kUnused, 5); },
         "Error! used fid 2999 table not found\r\n"},
        {"sync set", [] { return switch_fid_tab_sync_flag_set(kUnused, 1); }, ""},
        {"sync get", [] { return switch_fid_tab_sync_flag_get(kUnused); }, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(console_of([&] { EXPECT_EQ(c.call(), SWITCH_E_NOT_FOUND) << c.operation; }), c.trace) << c.operation;
    }
}

} // namespace
