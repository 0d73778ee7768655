/*
 * Creates and deletes VPLS instances and sets the SCL key type of ports, checking both against the
 * chip's tables. An instance takes a FID from a pool and a default entry to flood on, and the FID
 * can be turned back into the VPLS id. The key type tests cover the ways to name a port: by trunk,
 * by gport, or by port and subport.
 */
#include "features/mpls/vpls.h"
#include "l2vpn.h"

#include <ctc/linkagg.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

namespace {

using Vpls = Card;

TEST_F(Vpls, AnInstanceFloodsOnItsOwnFidAndAnswersItsVplsId)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(hw_driver_vpls_add(0, 7, &first), 0);
    // 0x10008 cut to 16 bits is 8, the id read back below and used for the delete.
    ASSERT_EQ(hw_driver_vpls_add(0, 0x10008, &second), 0) << "only the low 16 bits of the id count";
    EXPECT_NE(first, second);
    EXPECT_GE(first, 1U);
    EXPECT_LE(second, 1024U);
    const chip::FloodEntry& entry = chip::flood_entries.at(static_cast<uint16_t>(first));
    EXPECT_EQ(entry.group_id, first);
    EXPECT_EQ(entry.flag, CTC_L2_DFT_VLAN_FLAG_USE_LOGIC_PORT);

    // Starts at 99, so that both the answer 8 and the 0 for an unknown FID are seen to be written.
    uint16_t vpls_id = 99;
    switch_ctc_vpls_id_get(static_cast<uint16_t>(second), &vpls_id);
    EXPECT_EQ(vpls_id, 8);
    switch_ctc_vpls_id_get(11264, &vpls_id);
    EXPECT_EQ(vpls_id, 0);

    EXPECT_EQ(hw_driver_vpls_add(0, 7, &second), SWITCH_MPLS_E_VPLS_EXISTS);
    // The FID cell is read as well as written: a nonzero value asks for that FID, while 0 leaves
    // the choice to the pool.
    uint32_t taken = first;
    EXPECT_EQ(hw_driver_vpls_add(0, 9, &taken), SWITCH_MPLS_E_NO_VPLS_FID) << "the FID of instance 7";
    EXPECT_EQ(hw_driver_vpls_add(0, 11264, &taken), SWITCH_E_PARAM);
    uint32_t last = 0;
    ASSERT_EQ(hw_driver_vpls_add(0, 11263, &last), 0) << "the last instance";
    switch_ctc_vpls_id_get(static_cast<uint16_t>(last), &vpls_id);
    EXPECT_EQ(vpls_id, 11263);
    EXPECT_EQ(hw_driver_vpls_del(0, 11263), 0);
    EXPECT_EQ(hw_driver_vpls_add(0, 9, nullptr), SWITCH_E_PARAM);

    EXPECT_EQ(hw_driver_vpls_del(0, 7), 0);
    EXPECT_EQ(hw_driver_vpls_del(0, 8), 0);
    EXPECT_EQ(hw_driver_vpls_del(0, 8), SWITCH_MPLS_E_NO_VPLS);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Vpls, ARefusedDefaultEntryFreesItsFid)
{
    const chip::Snapshot before = chip::snapshot();
    // The FID has already been taken when this call fails, so the add must free it and forget the
    // instance.
    chip::fail("ctc_l2_add_default_entry");
    uint32_t fid = 0;
    EXPECT_EQ(hw_driver_vpls_add(0, 3, &fid), CTC_E_HW_FAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    uint16_t unused = 0;
    EXPECT_EQ(switch_ctc_vpls_fid_get(3, &unused), SWITCH_MPLS_E_NO_VPLS);
}

TEST_F(Vpls, AKeyTypeReachesOnlyLocalGportsAndRefusesTheTimingPort)
{
    ctc_linkagg_group_t group{};
    group.tid = 4;
    ASSERT_EQ(ctc_linkagg_create(&group), 0);
    ASSERT_EQ(ctc_linkagg_add_port(4, 0x0007), 0);
    // 0x0207 sits between two local members, so skipping it must not end the walk before 0x0009.
    ASSERT_EQ(ctc_linkagg_add_port(4, 0x0207), 0);
    ASSERT_EQ(ctc_linkagg_add_port(4, 0x0009), 0); // the last member
    ASSERT_EQ(hw_driver_port_scl_key_type_set(0, 1, 4, 0, 0, 2), 0);
    EXPECT_EQ(chip::ports.at(0x0007).scl[CTC_INGRESS][0]->hash_type, 2);
    EXPECT_EQ(chip::ports.at(0x0009).scl[CTC_INGRESS][0]->hash_type, 2);
    EXPECT_FALSE(chip::ports.contains(0x0207)) << "a member on the other card's chip";

    // Port type 2 takes the gport directly, where type 1 above took a trunk id.
    ASSERT_EQ(hw_driver_port_scl_key_type_set(0, 2, 0x0008, 0, CTC_EGRESS, 1), 0);
    EXPECT_EQ(chip::ports.at(0x0008).scl[CTC_EGRESS][0]->hash_type, 1);
    EXPECT_FALSE(chip::ports.at(0x0008).scl[CTC_INGRESS][0].has_value()) << "the lookup of the direction given";

    const chip::Snapshot before = chip::snapshot();
    // Port type 3 is refused as an unknown kind of port, before anything is written.
    EXPECT_EQ(hw_driver_port_scl_key_type_set(0, 3, 0x0008, 0, 0, 1), SWITCH_E_PORT);
    EXPECT_EQ(hw_driver_port_scl_key_type_set(0, 0, 1, 12, 0, 1), SWITCH_E_PORT) << "no such subport: local port 0";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
