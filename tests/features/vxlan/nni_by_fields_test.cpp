/*
 * Checks that an NNI interface can be added and deleted by its field values alone, without its id.
 * Both directions go through one helper that holds the driver lock, and the tests then look at the
 * interface list, the decap tunnels and the nexthops to see that a delete undoes the add.
 */
#include "base/lock.h"
#include "chip/nexthop.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/nni_by_fields.h"
#include "vxlan.h"

#include <oltswitch/status.h>

namespace {

using VxlanNniByFields = Vxlan;

constexpr uint32_t kBoth = VXLAN_NNI_TYPE_ENCAP | VXLAN_NNI_TYPE_DECAP;

/// The diagnostic commands' way, under the driver lock; `add` false deletes.
int by_fields(bool add, const uint8_t* dmac = kNextHopMac, uint32_t remote = kRemoteIp)
{
    // Held until the helper returns, so the whole operation runs under the lock; the checks in the
    // tests run after its release.
    const Guard lock(g_sdk_lock);
    const auto operation = add ? switch_add_vxlan_nni_interface_by_detail : switch_delete_vxlan_nni_interface_by_detail;
    return operation(0, kUplink, 0, kVni, kVni + 1, kOuterVlan, kLocalIp, remote, dmac, kBoth);
}

TEST_F(VxlanNniByFields, AnNniAddedByItsFieldsIsDeletedByThemAlone)
{
    ASSERT_EQ(by_fields(true), 0) << "0, not the id";
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 1);
    const switch_vxlan_interface& nni = *g_switch_vxlan_intf_list.begin();
    EXPECT_EQ(nni.intf.nni_intf.outer_local_ip, kLocalIp) << "host order as given";
    EXPECT_EQ(nni.intf.nni_intf.outer_remote_ip, kRemoteIp);
    // The tunnel is keyed by the second VNI, kVni + 1, and by the local address.
    EXPECT_TRUE(chip::overlay_tunnels.contains({kVni + 1, kLocalIp, 0, false}));
    // Copied now because the reference into the list must not be used once the interface is
    // deleted.
    const uint32_t nexthop = nni.nexthop_id[0];

    EXPECT_EQ(by_fields(false, kNextHopMac, kRemoteIp + 1), SWITCH_E_NOT_FOUND) << "another remote endpoint";
    EXPECT_EQ(by_fields(false), 0);
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_FALSE(chip::overlay_tunnels.contains({kVni + 1, kLocalIp, 0, false}));
    EXPECT_FALSE(chip::nexthops.contains(nexthop));
    EXPECT_EQ(by_fields(false), SWITCH_E_NOT_FOUND);
}

TEST_F(VxlanNniByFields, ANullMacChangesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(by_fields(true, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(by_fields(false, nullptr), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
