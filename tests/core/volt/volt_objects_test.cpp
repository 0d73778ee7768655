/*
 * Checks how ports enter and leave vOLTs, and how an uplink lends single VLANs to another vOLT.
 * volts_of() reads membership from the model and volt_class_of() reads what the chip applies, a
 * class that is the vOLT number plus 10. An uplink carries the class on its own gport and so sits
 * in one vOLT at a time; a slot port has one internal gport per vOLT on each chip port and can sit
 * in several. The fixture lays out those internal gports before a slot port is added, since the
 * class goes onto them.
 */
#include "base/debug.h"
#include "chip/port.h"
#include "core/model/gport_tables.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "core/volt/volt_objects.h"
#include "host/bridge_log.h"
#include "support/card.h"
#include "support/volt.h"

#include <ctc/scl.h>
#include <oltswitch/debug.h>
#include <oltswitch/status.h>
#include <oltswitch/volt.h>

namespace {

// Device type 17, chip 0: slot port 1 uses chip ports 35 and 27 in a work mode of two; uplink 8 uses 0x8000.
constexpr int32_t kSlot = 1;
constexpr int32_t kUplink = 8;
constexpr int32_t kRemote = 12;
constexpr uint32_t kUplinkGport = 0x8000;

class VoltObjects : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot, 2);
        give_work_mode(kUplink, 1);
        // As the work mode does: the slot port's chip ports get their internal ports.
        switch_volt_phy_gport_int_port_set(35, 0x30, 9);
        // Each chip port gets nine consecutive internal ports: 0x30 to 0x38 for 35 and 0x39 to
        // 0x41 for 27, so the two ranges adjoin without overlap. internal_gport() relies on these
        // bases.
        switch_volt_phy_gport_int_port_set(27, 0x39, 9);
    }
};

std::vector<uint32_t> volts_of(int32_t port)
{
    uint32_t volts[8] = {};
    uint32_t count = 0;
    switch_volt_log_port_volt_get(static_cast<uint32_t>(port), volts, &count);
    return {volts, volts + count};
}

/// The vOLT class that a gport carries in SCL lookup 1.
int volt_class_of(uint32_t gport)
{
    // Returns -1 when lookup 1 is unset or has no class enabled. A slot port's internal gport that
    // was taken out of its vOLT gives 0 instead, as the class is overwritten and not disabled, so
    // the tests can tell the two apart.
    const auto& lookup = chip::ports.at(gport).scl[CTC_INGRESS][1];
    return lookup && lookup->class_id_en != 0 ? lookup->class_id : -1;
}

/// The vOLT's internal gport on one of the slot port's chip ports, as the fixture laid them out.
uint32_t internal_gport(uint32_t phy_gport, uint32_t volt)
{
    return (phy_gport == 35 ? 0x30 : 0x39) + volt;
}

TEST_F(VoltObjects, AnUplinkIsInOneVoltAtATime)
{
    ASSERT_EQ(hw_driver_volt_obj_add(3, kUplink), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kUplink, 10), 0);
    EXPECT_EQ(volt_class_of(kUplinkGport), 13);
    const auto& lookup0 = chip::ports.at(kUplinkGport).scl[CTC_INGRESS][0];
    ASSERT_TRUE(lookup0.has_value());
    // Lookup 0 carries a class of the port itself, 8 + 200 = 208, apart from the vOLT class in
    // lookup 1.
    EXPECT_EQ(lookup0->class_id, kUplink + 200);
    // Folds two fields into one comparison: hash type 2 and TCAM type 2 give 2 * 10 + 2 = 22.
    EXPECT_EQ(lookup0->hash_type * 10 + lookup0->tcam_type, 22);

    // No removal comes first: adding to vOLT 5 takes the uplink out of vOLT 3 by itself.
    EXPECT_EQ(hw_driver_volt_obj_add(5, kUplink), 0);
    EXPECT_THAT(volts_of(kUplink), ElementsAre(5));
    EXPECT_EQ(fid_of(3, 10), SWITCH_E_NOT_FOUND); // its VLAN there went with it
    EXPECT_EQ(volt_class_of(kUplinkGport), 15);

    g_switch_debug_flags |= debug_mask(Report::volt);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_volt_obj_add(5, kUplink), 0); }),
                HasSubstr("Exit! volt(5) already has member port(8)\r\n"));
    g_switch_debug_flags &= ~debug_mask(Report::volt);

    // Leaving a vOLT other than 0 puts the uplink back in vOLT 0; leaving vOLT 0 puts it nowhere
    // and clears the class to 0.
    EXPECT_EQ(hw_driver_volt_obj_del(5, kUplink), 0);
    EXPECT_THAT(volts_of(kUplink), ElementsAre(0));
    EXPECT_EQ(volt_class_of(kUplinkGport), 10);
    EXPECT_EQ(hw_driver_volt_obj_del(0, kUplink), 0);
    EXPECT_THAT(volts_of(kUplink), IsEmpty());
    EXPECT_EQ(chip::ports.at(kUplinkGport).scl[CTC_INGRESS][1]->class_id, 0);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(VoltObjects, ASlotPortIsInSeveralVoltsThroughItsInternalPorts)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kSlot), 0);
    ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot), 0);
    EXPECT_THAT(volts_of(kSlot), ElementsAre(0, 2));
    // Two vOLTs on two chip ports make four classes: gports 0x30 and 0x39 carry 10, gports 0x32
    // and 0x3B carry 12.
    for (const uint32_t phy : {35U, 27U}) {
        EXPECT_EQ(volt_class_of(internal_gport(phy, 0)), 10) << phy;
        EXPECT_EQ(volt_class_of(internal_gport(phy, 2)), 12) << phy;
        switch_volt_phy_gport_entry* entry = nullptr;
        ASSERT_EQ(switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy), &entry), 0);
        EXPECT_EQ(entry->volt_id[2], 1U);
    }

    EXPECT_EQ(hw_driver_volt_obj_del(2, kSlot), 0);
    EXPECT_THAT(volts_of(kSlot), ElementsAre(0));
    for (const uint32_t phy : {35U, 27U}) {
        EXPECT_EQ(volt_class_of(internal_gport(phy, 0)), 10) << phy;
        EXPECT_EQ(volt_class_of(internal_gport(phy, 2)), 0) << phy;
    }
}

TEST_F(VoltObjects, ASlotPortLeavesTheVoltWhereTheChipKeepsTheClassAndAnUplinkDoesNot)
{
    ASSERT_EQ(hw_driver_volt_obj_add(2, kSlot), 0);
    chip::fail("ctc_port_set_scl_property"); // the vOLT class of the first chip port's internal gport
    EXPECT_EQ(hw_driver_volt_obj_del(2, kSlot), 0);
    // One armed failure stops one of the two class writes, so one gport keeps class 12 while the
    // other is cleared. The model drops vOLT 2 on both chip ports regardless, and the call returns
    // 0.
    int kept = 0;
    for (const uint32_t phy : {35U, 27U}) {
        switch_volt_phy_gport_entry* entry = nullptr;
        ASSERT_EQ(switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy), &entry), 0);
        EXPECT_EQ(entry->volt_id[2], 0U) << phy;
        kept += volt_class_of(internal_gport(phy, 2)) == 12 ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);

    ASSERT_EQ(hw_driver_volt_obj_add(3, kUplink), 0);
    chip::fail("ctc_port_set_scl_property"); // the uplink's vOLT class, on its way back to vOLT 0
    // The uplink fares differently: the call returns 0 too, but its entry keeps vOLT 3 and also
    // shows vOLT 0, since the move back could not finish.
    EXPECT_EQ(hw_driver_volt_obj_del(3, kUplink), 0);
    switch_volt_phy_gport_entry* uplink = nullptr;
    ASSERT_EQ(switch_volt_phy_gport_tab_get(static_cast<int32_t>(kUplinkGport), &uplink), 0);
    EXPECT_EQ(uplink->volt_id[3], 1U);
    EXPECT_EQ(uplink->volt_id[0], 1U);
    EXPECT_FALSE(chip::cancel_failures());
}

TEST_F(VoltObjects, ThePortIsTestedBeforeTheVolt)
{
    const chip::Snapshot before = chip::snapshot();
    const auto remote_volts = volts_of(kRemote); // vOLT 0, from the start-up's remote uplink map
    // The order shows in the first rows: vOLT 9 is out of range, yet ports 42 and 50 are passed
    // over with 0 before it is looked at. Port 41 is accepted as a port, so there vOLT 8 is
    // refused.
    const struct {
        int32_t volt;
        int32_t port;
        const char* text; // of a refusal; empty: passed over with 0
    } refused[] = {
        {9, 42, ""},
        {9, 50, ""},
        {1, kRemote, ""},
        {8, 41, "volt_id(8)>7(7)\r\n"},
        {-1, kSlot, "volt_id(-1)<0(0)\r\n"},
        {0, 0, "log_port_id(0)<1(1)\r\n"},
    };
    for (const auto& c : refused) {
        const int status = *c.text == '\0' ? 0 : SWITCH_E_PARAM;
        // The message for -1 reads volt_id(-1)<0(0), so the unsigned argument is judged as a
        // signed number.
        const auto volt = static_cast<uint32_t>(c.volt);
        const auto port = static_cast<uint32_t>(c.port);
        const std::string added =
            console_of([&] { EXPECT_EQ(hw_driver_volt_obj_add(volt, port), status) << c.volt << c.port; });
        const std::string deleted =
            console_of([&] { EXPECT_EQ(hw_driver_volt_obj_del(volt, port), status) << c.volt << c.port; });
        for (const std::string& text : {added, deleted}) {
            EXPECT_EQ(text.empty(), status == 0) << c.volt << c.port;
            EXPECT_THAT(text, HasSubstr(c.text)) << c.volt << c.port;
        }
    }
    // Each layer adds its own line: the inner call names the limit and the driver call the status,
    // where -4 is SWITCH_E_PARAM.
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_volt_obj_add(9, 5), SWITCH_E_PARAM); }),
              "Error: switch_volt_obj_add line,N\r\nvolt_id(9)>7(7)\r\n"
              "Error: hw_driver_volt_obj_add line,N\r\nrv=-4 Invalid parameter\r\n");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(volts_of(kRemote), remote_volts);
}

TEST_F(VoltObjects, TheLastVoltTakesTheFirstPort)
{
    ASSERT_EQ(hw_driver_volt_obj_add(7, kSlot), 0);
    EXPECT_THAT(volts_of(kSlot), Contains(7));
    for (const uint32_t phy : {35U, 27U}) {
        EXPECT_EQ(volt_class_of(internal_gport(phy, 7)), 17) << phy;
    }
    ASSERT_EQ(hw_driver_volt_obj_del(7, kSlot), 0);
    EXPECT_THAT(volts_of(kSlot), Not(Contains(7)));
    for (const uint32_t phy : {35U, 27U}) {
        EXPECT_EQ(volt_class_of(internal_gport(phy, 7)), 0) << phy;
    }
}

TEST_F(VoltObjects, AnUplinkLendsItsVlansOneVoltAtATime)
{
    ASSERT_EQ(hw_driver_volt_obj_add(0, kUplink), 0);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 4095), 0);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(kUplink, 4095, 4), 1);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(7, kUplink, 1), 0);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(kUplink, 1, 7), 1);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(7, kUplink, 1), 0);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(kUplink, 1, 7), 0);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 4096), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(0xFFFFFFFFU, kUplink, 20), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, 41, 20), SWITCH_E_PARAM); // no uplink on this chassis
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, 42, 20), 0);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(4, 41, 20), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(4, 42, 20), 0);
    for (const uint32_t vid : {0U, 4096U}) {
        EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(4, kUplink, vid), SWITCH_E_PARAM) << vid;
    }
    // The take-back tests no vOLT: one beyond the table has nothing lent to it.
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(8, kUplink, 4095), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(4, kUplink, 4095), 0);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(kUplink, 4095, 4), 0);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 0x10000), SWITCH_E_PARAM); // the low 16 bits: 0
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kSlot, 20), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kRemote, 20), 0);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(9, 50, 20), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_volt_port_vlan_map_obj_add(8, kUplink, 20), SWITCH_E_PARAM); }),
              "Error: switch_volt_port_vlan_map_obj_add line,N\r\nvolt_id(8)>7(7)\r\n");

    // Lending a joined VLAN to another vOLT takes it out of the first one.
    ASSERT_EQ(hw_driver_volt_port_vlan_map_obj_add(4, kUplink, 20), 0);
    // The uplink itself is in vOLT 0, but VLAN 20 is lent to vOLT 4, so joining it makes the FID
    // there.
    ASSERT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0);
    ASSERT_EQ(fid_of(4, 20), kFirstFid);
    // Lending again drops the FID in vOLT 4 with its SCL entry, and the port has to join VLAN 20
    // again, which then makes the FID in vOLT 6. The freed kFirstFid is used again.
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_add(6, kUplink, 20), 0);
    EXPECT_EQ(fid_of(4, 20), SWITCH_E_NOT_FOUND);
    EXPECT_TRUE(chip::scl_entries.empty());
    EXPECT_EQ(switch_volt_port_vlan_set(kUplink, 20), 0);
    EXPECT_EQ(fid_of(6, 20), kFirstFid);

    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(4, kUplink, 20), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(6, kSlot, 20), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(6, kRemote, 20), 0);
    // Ends the loan and the membership together: FID and SCL entry go, and the VLAN does not move
    // to vOLT 0 on its own.
    EXPECT_EQ(hw_driver_volt_port_vlan_map_obj_del(6, kUplink, 20), 0);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(kUplink, 20, 6), 0);
    EXPECT_EQ(fid_of(6, 20), SWITCH_E_NOT_FOUND);
    EXPECT_TRUE(chip::scl_entries.empty());
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
