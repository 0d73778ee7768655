/*
 * Checks how internal ports are numbered, recorded and tied to physical gports through the port
 * extender. The case table covers the forward numbering, and the later tests follow one record
 * from start-up through setting, listing and freeing. Setting the extender fills the physical
 * gport's record, which listing and freeing then read, so it has to come first. The chip's own
 * state is compared with that record, because the two must agree even after a refused call.
 */
#include "chip/dkit.h"
#include "chip/port.h"
#include "core/model/card_types.h"
#include "core/model/chip_tables.h"
#include "core/model/gport_tables.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"
#include "support/card.h"

#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

std::vector<uint32_t> list(const uint32_t* gports, uint32_t count)
{
    return {gports, gports + count};
}

struct InternalCase {
    int device_type;
    int chip;
    uint32_t volt;
    uint32_t port;
    std::vector<uint32_t> gports;
};

/// Each case boots its own process, so the table is walked by the one case that matches the chassis.
void expect_internal_gports(const InternalCase& c)
{
    uint32_t gports[12] = {};
    uint32_t count = 99;
    EXPECT_EQ(hw_driver_volt_port_logical_to_internal(0, c.volt, c.port, gports, &count), 0);
    EXPECT_EQ(list(gports, count), c.gports) << c.device_type << " vOLT " << c.volt << " port " << c.port;
}

// Each gport is a channel's start plus the vOLT. On type 17, port 2 has channels starting at
// 0x8030, 0x8039, 0x0042 and 0x004B, so vOLT 8 gives 0x8038, 0x8041, 0x004A and 0x0053. Type 18
// port 8 shows starts that are 18 apart, 0x828A and 0x829C.
const InternalCase kInternalCases[] = {
    {17, 0, 3, 1, {0x0033, 0x003C}},
    {17, 0, 8, 2, {0x8038, 0x8041, 0x004A, 0x0053}},
    {17, 0, 0, 7, {0x808A, 0x8093, 0x009C, 0x00A5}},
    {18, 2, 0, 8, {0x828A, 0x829C}},
    {18, 2, 8, 3, {0x8238, 0x8241, 0x029B, 0x02A4}},
    {15, 0, 7, 17, {0x0091, 0x009A}},
    {15, 0, 5, 14, {0x80E9, 0x80F2}},
};

void run_internal_cases(int device_type, int chip)
{
    boot({.device_type = device_type, .chip = chip});
    for (const InternalCase& c : kInternalCases) {
        // Rows for another chassis or chip are skipped silently, so a row with a new pair also
        // needs a test that runs that pair.
        if (c.device_type == device_type && c.chip == chip) {
            expect_internal_gports(c);
        }
    }
}

TEST(InternalPorts, Type17Chip0EveryChannelCarriesNineVolts)
{
    run_internal_cases(17, 0);
}

TEST(InternalPorts, Type18Chip2ChannelBasesNeedNotBeNineApart)
{
    run_internal_cases(18, 2);
}

TEST(InternalPorts, Type15Chip0TwoChannelsPerSlot)
{
    run_internal_cases(15, 0);
}

TEST(InternalPorts, StartUpGivesEachInternalPortItsRecordAndDefaults)
{
    boot({.device_type = 17, .chip = 0});
    switch_volt_used_int_gport_entry* entry = nullptr;
    ASSERT_EQ(switch_volt_used_int_gport_tab_get(0x8041, &entry), 0); // slot 2, channel 1, vOLT 8
    EXPECT_EQ(entry->volt_id, 8U);
    EXPECT_EQ(entry->channel_agg_id, 5U);
    EXPECT_EQ(entry->log_port_id, 2U);
    // Port 7's last channel starts at 0x00A5, so vOLT 8 takes 0x00AD and 0x00AE is the first
    // number without a record.
    EXPECT_EQ(switch_volt_used_int_gport_tab_get(0x00AE, &entry), SWITCH_E_NOT_FOUND); // after slot 7's last

    const chip::Port& port = chip::ports.at(0x8041);
    EXPECT_TRUE(port.scl_default_discard);
    // The class lookup is switched on although the class is 0, so both fields are checked.
    EXPECT_EQ(port.scl[CTC_INGRESS][1]->class_id_en, 1);
    EXPECT_EQ(port.scl[CTC_INGRESS][1]->class_id, 0);
    EXPECT_EQ(port.default_vlan, VLAN_4088);
    EXPECT_EQ(port.properties.at(CTC_PORT_PROP_QOS_POLICY), CTC_QOS_TRUST_STAG_COS);
    // The tables are indexed by local port, not by gport: 0x8041 is found at 0x141, where the
    // gport's top bit has become 0x100.
    EXPECT_EQ(chip::table_fields.at({"dssrcport", "stpdisable", 0x141}), 1U);
    EXPECT_EQ(chip::table_fields.at({"dsdestport", "stpchecken", 0x141}), 0U);

    // A walk in gport order: the first slice first.
    switch_volt_used_int_gport_tab_get_first(&entry);
    EXPECT_EQ(entry->int_gport_id, 0x0030);
}

TEST(InternalPorts, TheExtenderGoesOnOnceAndOffWithoutLosingAnythingOnRefusal)
{
    boot({.device_type = 17, .chip = 0});
    // Local port 56 is the last of the nine from 48. Enabling STP on it first makes the later
    // check prove that setting the extender turned it off.
    switch_ctc_set_lport_stp_en(0, 56, 1); // the extender's ports leave STP however they were
    EXPECT_EQ(switch_volt_phy_gport_int_port_set(35, 48, 9), 0);
    const ctc_port_extender_t on = *chip::ports.at(35).extender;
    EXPECT_EQ(on.port_num, 9);
    EXPECT_EQ(on.vlan_base, 10); // slot 1 holds a card of type 1
    EXPECT_EQ(on.port_base, 48);
    EXPECT_EQ(chip::table_fields.at({"dssrcport", "stpdisable", 56}), 1U);
    switch_volt_phy_gport_entry* entry = nullptr;
    switch_volt_phy_gport_tab_get(35, &entry);
    EXPECT_EQ(entry->int_port_enabled, 1U);
    EXPECT_EQ(entry->int_port_id[8], 56U);

    const chip::Snapshot set = chip::snapshot();
    // A gport that already has its extender accepts the call but ignores the new base, so the
    // record still starts at 48 and not at 100.
    EXPECT_EQ(switch_volt_phy_gport_int_port_set(35, 100, 9), 0);
    EXPECT_THAT(chip::changed_since(set), IsEmpty());
    EXPECT_EQ(entry->int_port_id[0], 48U);

    // When the chip refuses, the record stays enabled, and that is what lets the same call succeed
    // when it is repeated.
    chip::fail("ctc_bpe_set_port_extender");
    EXPECT_EQ(switch_volt_int_port_id_free(35, 9), CTC_E_HW_FAIL);
    EXPECT_EQ(entry->int_port_enabled, 1U);
    EXPECT_EQ(switch_volt_int_port_id_free(35, 9), 0);
    EXPECT_FALSE(chip::ports.at(35).extender.has_value());
    EXPECT_EQ(entry->int_port_enabled, 0U);
    EXPECT_EQ(entry->int_port_id[8], 0U);
    // Freeing a gport that has no extender is a success, so callers need not check first.
    EXPECT_EQ(switch_volt_int_port_id_free(35, 9), 0);

    EXPECT_EQ(switch_volt_phy_gport_int_port_set(0x0005, 48, 9), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_int_port_id_free(0x0005, 9), SWITCH_E_NOT_FOUND);
    // A record has room for nine internal ports, one for each vOLT from 0 to 8.
    EXPECT_EQ(switch_volt_phy_gport_int_port_set(35, 48, 10), SWITCH_E_PARAM);
}

TEST(InternalPorts, ARemovedCardFreesTheInternalPortsOfItsUsedGports)
{
    boot({.device_type = 18, .chip = 0});
    // Freeing by logical port covers the gports counted as used, so the count must be set before
    // the card's ports can be found.
    switch_log_port_tab_used_phy_ports_cnt_set(4, 4);
    const uint32_t gports[] = {0x801C, 0x801D, 0x801E, 0x801F};
    for (uint32_t i = 0; i < 4; ++i) {
        // Steps of 9 keep the ranges apart: 322 to 330 for the first gport, 331 to 339 for the
        // next.
        switch_volt_phy_gport_int_port_set(gports[i], 322 + 9 * i, 9);
    }
    EXPECT_EQ(chip::ports.at(0x801C).extender->vlan_base, 10);
    EXPECT_EQ(switch_volt_int_port_id_free_by_logport(4), 0);
    for (const uint32_t gport : gports) {
        EXPECT_FALSE(chip::ports.at(gport).extender.has_value()) << gport;
    }
    // On type 18 the slots' logical ports end at 15, so 16 is out of range, while 5 is in range
    // but has no used ports.
    EXPECT_EQ(switch_volt_int_port_id_free_by_logport(16), SWITCH_E_PARAM);
    switch_log_port_tab_used_phy_ports_cnt_set(5, 0);
    EXPECT_EQ(switch_volt_int_port_id_free_by_logport(5), SWITCH_E_NOT_FOUND); // no work mode
}

TEST(InternalPorts, TheVoltVlanBaseFollowsTheSlotsCardType)
{
    boot({.device_type = 15, .chip = 0});
    // This card type adds an offset of 10 to the vOLT, so 2 becomes 12. With the other type set
    // below, the same gport gives the plain 2.
    EXPECT_EQ(switch_volt_vid_get(2, 0x0013), 12); // slot 1, type 1
    g_switch_card_type[1] = SWITCH_CARD_TYPE_MV2R_V51;
    EXPECT_EQ(switch_volt_vid_get(2, 0x0013), 2);
    // The result is signed because -1 marks a vOLT that has no VLAN here.
    EXPECT_EQ(switch_volt_vid_get(8, 0x0013), -1);
    EXPECT_EQ(switch_volt_vid_get(3, 0x8000), 3); // a main-card uplink

    // The lookup goes from gport to logical port to slot to card type, so both the port map and
    // the card type are set. Logical port 16 is slot 18 on this chassis.
    switch_port_map_set(16, 10); // slot 18's line-card port: the last slot that takes the offset
    g_switch_card_type[18] = SWITCH_CARD_TYPE_MV2R_V402;
    EXPECT_EQ(switch_volt_vid_get(2, 10), 12);
    switch_port_map_set(17, 11); // slot 19's line-card port
    g_switch_card_type[19] = SWITCH_CARD_TYPE_MV2R_V402;
    EXPECT_EQ(switch_volt_vid_get(2, 11), 2);
}

TEST(InternalPorts, PhysicalGportsListTheirInternalGports)
{
    boot({.device_type = 17, .chip = 0});
    uint32_t gports[12] = {};
    uint32_t count = 0;
    // Two different refusals: 35 has a record but no extender yet, while 5 has no record.
    EXPECT_EQ(switch_volt_port_physical_to_internal_all(35, gports, &count), SWITCH_E_PARAM);
    EXPECT_EQ(switch_volt_port_physical_to_internal_all(5, gports, &count), SWITCH_E_NOT_FOUND);
    switch_volt_phy_gport_int_port_set(35, 48, 9);
    EXPECT_EQ(switch_volt_port_physical_to_internal_all(35, gports, &count), 0);
    EXPECT_EQ(count, 9U);
    EXPECT_EQ(gports[8], 0x0038U);

    uint32_t lport = 0;
    // The vOLT is the index into the record: 48 + 4 is 52, and the last index, 8, gives 56.
    EXPECT_EQ(switch_volt_port_physical_to_internal(4, 35, &lport), 0);
    EXPECT_EQ(lport, 52U);
    EXPECT_EQ(switch_volt_port_physical_to_internal(8, 35, &lport), 0); // the record's last internal port
    EXPECT_EQ(lport, 56U);
    EXPECT_EQ(switch_volt_port_physical_to_internal(4, 34, &lport), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_port_physical_to_internal(9, 35, &lport), SWITCH_E_NOT_FOUND);
}

} // namespace
