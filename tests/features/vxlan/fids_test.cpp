/*
 * Covers the binding between a VNI and its FID: making it on first use, looking it up in both
 * directions and deleting it. switch_vxlan_get_fid binds when needed and runs under the vOLT lock,
 * while the lookups by VNI or FID change nothing. Each new binding is announced to the host once,
 * so the tests read the bridge log next to the chip's tables. Snapshots show whether a failed or
 * deleted binding leaves anything behind.
 */
#include "chip/l2.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/fids.h"
#include "vxlan.h"

#include <oltswitch/status.h>

namespace {

using VxlanFids = Vxlan;

// The event expected for a new binding; the type and vOLT are the same for each VNI, and only the
// VNI and FID vary.
host::BridgeEvent announced(uint32_t vni, uint16_t fid)
{
    return {.added = true, .fid_type = 1, .volt_id = 8, .vid = 0, .vni = vni, .fid = fid};
}

TEST_F(VxlanFids, AVniIsBoundOnceAndAnnouncedOnce)
{
    uint16_t fid = 0;
    uint16_t again = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &again); }), 0);
    EXPECT_EQ(fid, kFirstFid);
    EXPECT_EQ(again, fid);
    // One event after two requests: the second request found the binding and announced nothing.
    EXPECT_THAT(host::bridge_log, ElementsAre(announced(kVni, fid)));
    EXPECT_EQ(chip::vni_fids.at(kVni), fid);
    EXPECT_EQ(chip::flood_entries.at(fid).group_id, fid);
    switch_vxlan_fid_info* info = nullptr;
    ASSERT_EQ(switch_vxlan_get_fid_info(fid, &info), 0);
    EXPECT_EQ(info->vni, kVni);
    EXPECT_EQ(info->inner_vlan_tag, 1U);
    uint32_t vni = 0;
    EXPECT_EQ(switch_vxlan_get_vni_by_fid(fid, &vni), 0);
    EXPECT_EQ(vni, kVni);
}

TEST_F(VxlanFids, TheSpecifiedFidIsTakenAsItIsForItsVniOnly)
{
    // Both globals have to be set as a pair before the first request. VNI 5000 then gets 2000,
    // while 5001 still takes the first FID of the normal range.
    g_vxlan_specified_vni = 5000;
    g_vxlan_specified_fid = 2000;
    uint16_t fid = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(5000, &fid); }), 0);
    EXPECT_EQ(fid, 2000);
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(5001, &fid); }), 0);
    EXPECT_EQ(fid, kFirstFid);
}

TEST_F(VxlanFids, ALookupBindsNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // A starting value that no binding would give, so the check below shows that a failed lookup
    // leaves the output alone.
    uint16_t fid = 77;
    EXPECT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(fid, 77);
    EXPECT_EQ(switch_vxlan_get_vni_by_fid(kFirstFid, nullptr), SWITCH_E_NOT_FOUND);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_THAT(host::bridge_log, IsEmpty());
}

TEST_F(VxlanFids, AFailedBindingLeavesNeitherTheFidNorTheVniEntry)
{
    const chip::Snapshot before = chip::snapshot();
    // The two steps fail in turn, so the undo is tested both before and after the VNI is bound on
    // the chip.
    for (const char* step : {"ctc_overlay_tunnel_set_fid", "ctc_l2_add_default_entry"}) {
        chip::fail(step);
        uint16_t fid = 0;
        EXPECT_LT(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0) << step;
        std::vector<std::string> changed = chip::changed_since(before);
        std::erase(changed, "FID settings"); // a freed FID's learning is reset
        EXPECT_THAT(changed, IsEmpty()) << step;
        EXPECT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), SWITCH_E_NOT_FOUND);
    }
    EXPECT_THAT(host::bridge_log, IsEmpty());
    uint16_t fid = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    // Had either failed attempt kept its FID, this request would be given a later one.
    EXPECT_EQ(fid, kFirstFid) << "no FID was lost on the way";
}

TEST_F(VxlanFids, DeletingABindingGivesEverythingBack)
{
    const chip::Snapshot before = chip::snapshot();
    uint16_t fid = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_delete_vxlan_fid(kVni); }), 0);
    std::vector<std::string> changed = chip::changed_since(before);
    std::erase(changed, "flushes");      // the flush of the FID's MACs is counted
    std::erase(changed, "FID settings"); // a freed FID's learning is reset
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_EQ(flushes_of(fid), 1);
    // The extra parentheses keep the macro from splitting the braced initializer at its commas.
    // The removal event carries no FID, so that field stays at its default.
    EXPECT_EQ(host::bridge_log.back(), (host::BridgeEvent{.added = false, .fid_type = 1, .volt_id = 8, .vni = kVni}));
    EXPECT_EQ(switch_vxlan_delete_vxlan_fid(kVni), SWITCH_E_NOT_FOUND);
}

} // namespace
