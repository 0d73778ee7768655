/*
 * Moves a VNI from one FID to another and checks that everything tied to the old FID follows. The
 * fixture gives the VNI a mapping, a decapsulating and an encapsulating interface, reserves the
 * new FID, and leaves the move itself to each test. After it, the flood entry, the classification
 * entries, the tunnel, the interface records and the VNI lookup have to agree on one FID. Two
 * tests make a chip call fail midway, to fix which FID is in force afterwards.
 */
#include "chip/l2.h"
#include "chip/overlay_tunnel.h"
#include "chip/scl.h"
#include "core/volt/used_fids.h"
#include "features/vxlan/fid_renumber.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/uni_interface.h"
#include "vxlan.h"

#include <oltswitch/status.h>

namespace {

constexpr uint16_t kNewFid = 3000;

// Returns the status of the lookup and not an owner; SWITCH_E_NOT_FOUND means that the FID is
// free.
int owner_of(uint16_t fid)
{
    switch_volt_used_fid_entry* entry = nullptr;
    return switch_volt_used_fid_tab_get(fid, &entry);
}

// Starts each test with one VNI on kFirstFid and three interfaces in it, of which the
// encapsulating one is joined to the flood entry by an explicit call.
class VxlanRenumber : public Vxlan {
protected:
    void SetUp() override
    {
        Vxlan::SetUp();
        // Logic ports must be on before the interfaces are added, since the tests check that the
        // move keeps them.
        ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
        const vxlan_uni_interface uni = uni_of(VXLAN_UNI_TYPE_PORT_MAPPING, 0, kSlot);
        uni_id_ = under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, kVni, &uni, 0); });
        ASSERT_GT(uni_id_, 0);
        // A decapsulating NNI that never joined the flood entry, and an encapsulating one that did.
        const vxlan_nni_interface decap = nni_of(VXLAN_NNI_TYPE_DECAP);
        ASSERT_GT(under_volt_lock([&] { return switch_add_vxlan_nni_interface(0, kVni, &decap, 0); }), 0);
        const vxlan_nni_interface encap = nni_of(VXLAN_NNI_TYPE_ENCAP);
        encap_id_ = under_volt_lock([&] { return switch_add_vxlan_nni_interface(0, kVni, &encap, 0); });
        ASSERT_GT(encap_id_, 0);
        ASSERT_EQ(under_volt_lock(
                      [&] { return switch_vxlan_tunnel_add_bum_entry(0, kVni, static_cast<uint32_t>(encap_id_)); }),
                  0);
        // The new FID is reserved for this VNI under vOLT 8, the same pair that renumber() passes
        // on.
        ASSERT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 8, 0, kVni, kNewFid), 0);
    }

    int renumber() const
    {
        return under_volt_lock([] { return switch_vxlan_modify_fid(0, 8, kVni, kNewFid); });
    }

    int uni_id_ = 0;
    int encap_id_ = 0;
};

TEST_F(VxlanRenumber, TheMembersMoveWithTheirLogicPortsAndNothingElseJoins)
{
    // A reference and not a copy: the checks after the move read the record as the driver has
    // updated it.
    const switch_vxlan_interface& uni = *switch_vxlan_interface_by_id(static_cast<uint32_t>(uni_id_));
    // Copied before the move, because the old flood entry is gone afterwards and would have
    // nothing left to compare.
    const std::set<uint32_t> old_members = chip::flood_entries.at(kFirstFid).gports;
    ASSERT_EQ(renumber(), 0);

    EXPECT_FALSE(chip::flood_entries.contains(kFirstFid));
    EXPECT_EQ(chip::vni_fids.at(kVni), kNewFid);
    const chip::FloodEntry& flood = chip::flood_entries.at(kNewFid);
    EXPECT_EQ(flood.gports, old_members);
    EXPECT_EQ(flood.nexthops,
              std::set<uint32_t>{switch_vxlan_interface_by_id(static_cast<uint32_t>(encap_id_))->nexthop_id[0]})
        << "the decapsulating NNI stays out";
    for (uint32_t i = 0; i < uni.gport_num; ++i) {
        const chip::SclEntry& entry = chip::scl_entries.at(uni.intf.uni_intf.scl_entry_id[i]);
        EXPECT_EQ(entry.fid(), kNewFid);
        EXPECT_EQ(entry.entry.action.logic_port, uni.logic_port[i]) << "the logic port is kept";
    }
    // The tunnel is keyed by the packet's VNI, kVni + 1, which the move does not touch; only the
    // FID it leads to changes.
    const ctc_overlay_tunnel_t& tunnel = chip::overlay_tunnels.at({kVni + 1, kLocalIp, 0, false});
    EXPECT_EQ(tunnel.fid, kNewFid);
    for (const switch_vxlan_interface& intf : g_switch_vxlan_intf_list) {
        EXPECT_EQ(intf.fid, kNewFid);
    }
    uint16_t fid = 0;
    EXPECT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), 0);
    EXPECT_EQ(fid, kNewFid);
    EXPECT_EQ(owner_of(kFirstFid), SWITCH_E_NOT_FOUND) << "the old FID is free";
}

TEST_F(VxlanRenumber, OnlyADoubleVlanMappingKeepsItsVlanEdit)
{
    // Made after the whole-port mapping, so that its place in the list decides nothing.
    const vxlan_uni_interface dvlan = uni_of(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 1, kSlot, 200, 30);
    // Both mappings sit on the same slot port in the same VNI, so their entries differ in the VLAN
    // edit because of the mapping type and not the place.
    const int dvlan_id = under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, kVni, &dvlan, 0); });
    ASSERT_GT(dvlan_id, 0);
    ASSERT_EQ(renumber(), 0);
    for (const int id : {uni_id_, dvlan_id}) {
        const switch_vxlan_interface& intf = *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
        const bool edits = id == dvlan_id;
        ASSERT_GT(intf.gport_num, 0U);
        for (uint32_t i = 0; i < intf.gport_num; ++i) {
            const ctc_scl_action_t& action = chip::scl_entries.at(intf.intf.uni_intf.scl_entry_id[i]).entry.action;
            EXPECT_EQ(action.fid, kNewFid);
            // The flag and the edit value are checked together: the double-tag mapping must have
            // both after the move, the whole-port mapping neither.
            EXPECT_EQ((action.flag & CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT) != 0, edits) << id;
            EXPECT_EQ(action.vlan_edit, edits ? 3 : 0) << id;
        }
    }
}

TEST_F(VxlanRenumber, AFailedFloodEntryStillMovesTheInterfacesAndSaysSo)
{
    chip::fail("ctc_l2_add_default_entry");
    // The error does not mean that nothing happened. The records, the VNI lookup and the release
    // of the old FID have all gone through, so a caller must not go on using the old FID.
    EXPECT_EQ(renumber(), CTC_E_HW_FAIL);
    for (const switch_vxlan_interface& intf : g_switch_vxlan_intf_list) {
        EXPECT_EQ(intf.fid, kNewFid);
    }
    uint16_t fid = 0;
    EXPECT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), 0);
    EXPECT_EQ(fid, kNewFid);
    EXPECT_EQ(owner_of(kFirstFid), SWITCH_E_NOT_FOUND);
}

TEST_F(VxlanRenumber, AFailedBindingKeepsTheOldFid)
{
    // The third argument picks the second call of that function, the one that binds the new FID.
    // The VNI has to end up on its old FID again.
    chip::fail("ctc_overlay_tunnel_set_fid", CTC_E_HW_FAIL, 2); // the first unbinds the old FID
    EXPECT_EQ(renumber(), CTC_E_HW_FAIL);
    uint16_t fid = 0;
    EXPECT_EQ(switch_vxlan_get_fid_by_vni(kVni, &fid), 0);
    EXPECT_EQ(fid, kFirstFid);
    // No FID was bound to this VNI, so there is nothing to move.
    EXPECT_EQ(under_volt_lock([] { return switch_vxlan_modify_fid(0, 8, kVni + 5, kNewFid); }), SWITCH_E_NOT_FOUND);
}

} // namespace
