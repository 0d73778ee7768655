/*
 * Checks the tables beneath the port model: gport records, the logical port table with its
 * channels, bindings, ACL groups and lent VLANs, and the port's SCL class in the chip. The records
 * and the table are shared state that is changed through set and delete calls, and the tests look
 * at what a repeated, refused or failed call leaves behind. Several read back through output
 * arguments that were filled with other values first, so a missing write is noticed.
 */
#include "chip/port.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_scl.h"
#include "core/model/volt_lock.h"
#include "support/card.h"

#include <oltswitch/debug.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

TEST(GportTables, SetFindsTheRecordThatIsThereAndWalksGoInOrder)
{
    switch_volt_phy_gport_entry* entry = nullptr;
    // On an empty table the output is set to null as well, so a walk can end on the pointer
    // without looking at the status.
    EXPECT_EQ(switch_volt_phy_gport_tab_get_first(&entry), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(entry, nullptr);

    // The gports go in out of order on purpose, because the walk below must return them in
    // ascending order.
    for (int32_t gport : {0x8003, 0x0005, 0x0220}) {
        ASSERT_EQ(switch_volt_phy_gport_tab_set(gport, &entry), 0);
        switch_volt_phy_gport_tab_log_port_id_set(entry, 7);
    }
    switch_volt_phy_gport_tab_volt_id_set(entry, 8);
    // vOLTs are read back in ascending order, not in the order set: 6 and then 1 come back as 1,
    // 6.
    switch_volt_phy_gport_tab_volt_id_set(entry, 6);
    switch_volt_phy_gport_tab_volt_id_set(entry, 1);
    switch_volt_phy_gport_entry* again = nullptr;
    // Setting a gport that already has a record hands back that record with its contents. Logical
    // port 7 is still there.
    ASSERT_EQ(switch_volt_phy_gport_tab_set(0x0220, &again), 0);
    EXPECT_EQ(again, entry);
    EXPECT_EQ(again->log_port_id, 7U);
    uint32_t volts[9] = {};
    uint32_t count = 0;
    switch_volt_phy_gport_tab_volt_id_get(again, volts, &count);
    EXPECT_THAT(std::vector<uint32_t>(volts, volts + count), ElementsAre(1, 6));

    std::vector<int32_t> walked;
    // The entry serves as both input and output of the step. The loop ends because stepping past
    // the last record sets it to null.
    for (switch_volt_phy_gport_tab_get_first(&entry); entry != nullptr;
         switch_volt_phy_gport_tab_get_next(entry, &entry)) {
        walked.push_back(entry->phy_gport_id);
    }
    EXPECT_THAT(walked, ElementsAre(0x0005, 0x0220, 0x8003));

    switch_volt_phy_gport_tab_get(0x8003, &entry);
    EXPECT_EQ(switch_volt_phy_gport_tab_get_next(entry, &entry), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(switch_volt_phy_gport_tab_del(0x0220), 0);
    // Deleting a record that is already gone succeeds, so callers need not check for it first.
    EXPECT_EQ(switch_volt_phy_gport_tab_del(0x0220), 0);
    EXPECT_EQ(switch_volt_phy_gport_tab_get(0x0220, &entry), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(entry, nullptr);

    switch_volt_used_int_gport_entry* internal = nullptr;
    ASSERT_EQ(switch_volt_used_int_gport_tab_set(0x0030, &internal), 0);
    EXPECT_EQ(internal->int_gport_id, 0x0030);
    EXPECT_EQ(switch_volt_used_int_gport_tab_get_next(internal, &internal), SWITCH_E_NOT_FOUND);
}

TEST(LogPortTable, ChannelsFollowTheChassisMap)
{
    g_device_type = 18;
    ASSERT_EQ(switch_log_port_tab_init(), 0);
    uint32_t lports[4] = {};
    // Port 8 has two channels and fills two of the four places. The vOLT is added to each
    // channel's first number: 394 + 8 = 402 and 412 + 8 = 420.
    switch_log_port_tab_internal_lport_get(8, 0, lports);
    EXPECT_THAT(lports, ElementsAre(394, 412, 0, 0));
    switch_log_port_tab_internal_lport_get(8, 8, lports);
    EXPECT_THAT(lports, ElementsAre(402, 420, 0, 0));
    uint32_t* aggs = nullptr;
    switch_log_port_tab_channel_agg_get(3, &aggs);
    EXPECT_THAT(std::vector<uint32_t>(aggs, aggs + 4), ElementsAre(6, 7, 8, 9));
    // These ports have no channels on type 18. They still get their own number in the table, as
    // port 41 shows.
    for (int32_t port : {0, 16, 24, 41}) {
        switch_log_port_tab_internal_lport_get(port, 0, lports);
        EXPECT_THAT(lports, ElementsAre(0, 0, 0, 0)) << port;
    }
    EXPECT_EQ(g_switch_log_port_tab[41].log_port_id, 41U);

    g_device_type = 16;
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_log_port_tab_init(), SWITCH_E_INTERNAL); }),
              "Error: switch_log_port_tab_init line,N\r\ndevice_type is 16. Not 07/15/17 \r\n");
    // The refused start does not leave the channels of type 18 in place: port 8's first entry now
    // reads 0.
    EXPECT_EQ(g_switch_log_port_tab[8].channel_agg[0], 0U);
}

TEST(LogPortTable, BindingStopsAtTwelveAndStartsAgainAfterUnbinding)
{
    for (uint32_t gport = 1; gport <= 12; ++gport) {
        ASSERT_EQ(switch_log_port_tab_phy_port_set(5, gport), 0);
    }
    // A logical port holds twelve gports. The thirteenth is refused and the count stays at 12.
    EXPECT_EQ(switch_log_port_tab_phy_port_set(5, 13), SWITCH_E_FULL);
    EXPECT_EQ(switch_log_port_tab_phy_ports_cnt_get(5), 12U);
    const struct {
        int32_t port;
        int status;
        const char* text; // of a refusal
    } edges[] = {
        {-1, SWITCH_E_PARAM, "log_port_id(-1)<0(0)\r\n"},
        {0, 0, ""},
        {41, 0, ""},
        {42, SWITCH_E_PARAM, "log_port_id(42)>41(41)\r\n"},
    };
    for (const auto& c : edges) {
        // Adding 1 keeps the number from going below 0x100 for port -1, and gives each port a
        // different gport: 0x101 for port 0 and 0x12A for port 41.
        const uint32_t gport = 0x100 + static_cast<uint32_t>(c.port + 1);
        const std::string text =
            console_of([&] { EXPECT_EQ(switch_log_port_tab_phy_port_set(c.port, gport), c.status) << c.port; });
        if (c.status == 0) {
            EXPECT_EQ(switch_log_port_tab_phy_ports_cnt_get(c.port), 1U) << c.port;
            EXPECT_EQ(g_switch_log_port_tab[c.port].phy_ports[0], gport) << c.port;
        } else {
            EXPECT_THAT(text, HasSubstr(c.text)) << c.port;
        }
    }
    switch_log_port_tab_used_phy_ports_cnt_set(5, 12);
    // Unbinding also resets the used count from 12 to 0, so a work mode cannot outlast the gports
    // it was set for.
    switch_log_port_tab_phy_port_del(5);
    uint32_t used = 9;
    switch_log_port_tab_used_phy_ports_cnt_get(5, &used);
    EXPECT_EQ(used, 0U);
    switch_log_port_tab_phy_port_set(5, 77);
    uint32_t* ports = nullptr;
    uint32_t count = 0;
    switch_log_port_tab_phy_ports_get(5, &ports, &count);
    EXPECT_EQ(count, 1U);
    EXPECT_EQ(ports[0], 77U);
}

TEST(LogPortTable, AclGroupsAndLentVlansReadBack)
{
    uint32_t ids[4] = {9, 9, 9, 9};
    switch_log_port_tab_uplink_acl_group_set(20, 3, 4, 0, 6);
    // One of the four groups is 0, so the set counts as not found. The stored numbers are written
    // to the outputs even so.
    EXPECT_EQ(switch_log_port_tab_uplink_acl_group_get(20, &ids[0], &ids[1], &ids[2], &ids[3]), SWITCH_E_NOT_FOUND);
    EXPECT_THAT(ids, ElementsAre(3, 4, 0, 6));
    switch_log_port_tab_slot_acl_group_set(2, 8, 1, 2, 3, 4);
    EXPECT_EQ(switch_log_port_tab_slot_acl_group_get(2, 8, &ids[0], &ids[1], &ids[2], &ids[3]), 0);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4));
    // Groups on a slot are kept per vOLT, so setting them for vOLT 8 leaves vOLT 7 without any.
    EXPECT_EQ(switch_log_port_tab_slot_acl_group_get(2, 7, &ids[0], &ids[1], &ids[2], &ids[3]), SWITCH_E_NOT_FOUND);

    switch_log_port_tab_vlan_map_volt_set(20, 300, 5);
    switch_log_port_tab_vlan_map_volt_scl_entry_id_set(20, 300, 44);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(20, 300, 5), 1);
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(20, 300, 4), 0);
    // Clears the vOLT and its flag but keeps the SCL entry id, which still reads 44 below.
    switch_log_port_tab_vlan_map_volt_del(20, 300);
    uint32_t volt = 9;
    uint32_t flag = 9;
    uint32_t entry_id = 0;
    switch_log_port_tab_vlan_map_volt_get(20, 300, &volt, &flag);
    switch_log_port_tab_vlan_map_volt_scl_entry_id_get(20, 300, &entry_id);
    EXPECT_EQ(volt, 0U);
    EXPECT_EQ(flag, 0U);
    EXPECT_EQ(entry_id, 44U);
    // The stored vOLT is 0 after the deletion, but that does not match vOLT 0, so the cleared flag
    // must be checked along with the number.
    EXPECT_EQ(switch_log_port_tab_is_vlan_map_volt(20, 300, 0), 0);
}

TEST(PortScl, TheVoltClassIsSetWithItsEnableAndTakenAway)
{
    boot();
    // Class 0 is a valid class and turns the enable on. Taking the class away is a separate call,
    // which clears both the enable and the number.
    EXPECT_EQ(switch_ctc_volt_port_scl_key_set(0x0100, 0), 0);
    EXPECT_EQ(chip::ports.at(0x0100).scl[CTC_INGRESS][1]->class_id_en, 1);
    EXPECT_EQ(switch_ctc_volt_port_scl_key_set(0x0100, 13), 0);
    EXPECT_EQ(chip::ports.at(0x0100).scl[CTC_INGRESS][1]->class_id, 13);
    EXPECT_EQ(switch_ctc_volt_port_scl_key_del(0x0100), 0);
    EXPECT_EQ(chip::ports.at(0x0100).scl[CTC_INGRESS][1]->class_id_en, 0);
    EXPECT_EQ(chip::ports.at(0x0100).scl[CTC_INGRESS][1]->class_id, 0);
    // Works on SCL id 1 alone and leaves id 0 unset.
    EXPECT_FALSE(chip::ports.at(0x0100).scl[CTC_INGRESS][0].has_value());

    g_switch_debug_flags |= 1U << 15;
    // Makes the chip call fail, so that the status, the console text and the unchanged port can be
    // checked.
    chip::fail("ctc_port_set_scl_property");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_volt_port_scl_key_set(0x0100, 12), CTC_E_HW_FAIL); }),
              "set port(0x0100) scl key class(12)\r\n"
              "VOLT: switch_ctc_volt_port_scl_key_set line,N\r\nFailed! rv=-29000, gport_id=0x0100, class_id=12\r\n");
    // The failed call changed nothing: the port is still disabled from the deletion above.
    EXPECT_EQ(chip::ports.at(0x0100).scl[CTC_INGRESS][1]->class_id_en, 0);

    EXPECT_EQ(switch_volt_mutex_lock(), 0);
    // Lock and unlock must balance, so the count goes to 1 and back to 0.
    EXPECT_EQ(locks_held(), 1);
    EXPECT_EQ(switch_volt_mutex_unlock(), 0);
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
