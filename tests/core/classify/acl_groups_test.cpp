/*
 * Checks the creation, failure and removal of access list groups against the chip model. Start-up
 * leaves four fixed groups; label groups are made on request from a class id and a group id out of
 * the pools, and port groups are recorded in the database entry of their port. The label tests
 * compare chip snapshots to see that ids and groups come and go together, and the port tests read
 * back the properties set for both directions.
 */
#include "base/database.h"
#include "base/debug.h"
#include "base/id_pools.h"
#include "chip/acl.h"
#include "chip/opf.h"
#include "chip/port_direction.h"
#include "core/classify/acl_groups.h"
#include "host/chassis.h"
#include "support/card.h"

namespace {

using AclGroups = Card;

TEST_F(AclGroups, StartUpMakesTheGlobalAndTheStatisticsGroups)
{
    const struct {
        uint32_t group;
        uint8_t type;
        uint8_t priority;
        uint8_t dir;
        uint16_t class_id;
    } expected[] = {
        {global_ingress_group_id, CTC_ACL_GROUP_TYPE_GLOBAL, 0, 0, 0},
        {global_egress_group_id, CTC_ACL_GROUP_TYPE_GLOBAL, 0, 1, 0},
        {stat_uplink_ingress_group_id, CTC_ACL_GROUP_TYPE_PORT_CLASS, 2, 0, 1},
        {stat_slot_ingress_group_id, CTC_ACL_GROUP_TYPE_PORT_CLASS, 2, 0, 2},
    };
    // The four groups take ids 1 to 4 in the order of the table, and the console text below
    // repeats them.
    for (uint32_t id = 1; const auto& group : expected) {
        EXPECT_EQ(group.group, id++);
        const chip::AclGroup& made = chip::acl_groups.at(group.group);
        EXPECT_TRUE(made.installed);
        EXPECT_EQ(made.info.type, group.type);
        EXPECT_EQ(made.info.priority, group.priority);
        EXPECT_EQ(made.info.dir, group.dir);
        // port_class_id is a union member that has a meaning for this group type.
        if (group.type == CTC_ACL_GROUP_TYPE_PORT_CLASS) {
            EXPECT_EQ(made.info.un.port_class_id, group.class_id);
        }
    }
    EXPECT_EQ(stat_uplink_ingress_class_id, 1U);
    EXPECT_EQ(stat_slot_ingress_class_id, 2U);
    // Start-up makes no uplink label group, so its id stays 0.
    EXPECT_EQ(uplink_ingress_group_id, 0U);

    EXPECT_EQ(console_of([] { switch_ctc_acl_show_group_info(); }),
              "\n*******************************\n"
              "global Ingress group id: 1\nglobal Egress  group id: 2\n"
              "Uplink Ingress label group id: 0\nUplink Egress  label group id: 0\n"
              "Slot Ingress label group id: 0\nSlot Egress  label group id: 0\n"
              "Stat Uplink Ingress label group id: 3\nStat Uplink Ingress class id: 1\n"
              "Stat Slot Ingress label group id: 4\nStat Slot Ingress class id: 2\n"
              "*******************************\n");
}

TEST_F(AclGroups, ALabelGroupThatFailsGivesItsIdsBackAndOneThatIsMadeCanBeDestroyed)
{
    const chip::Snapshot before = chip::snapshot();
    const struct {
        const char* call;
        int nth;
        const char* report;
    } failures[] = {
        {"ctc_opf_alloc_offset", 1, "switch_ctc_db_index_get() failed! rv=-1 CLASSID egress\r\n"},
        {"ctc_opf_alloc_offset", 2, "switch_ctc_db_index_get() failed! rv=-1 GROUPID\r\n"},
        {"ctc_acl_create_group", 1, "ctc_acl_create_group() failed! rv=-29000 group_id="},
        {"ctc_acl_install_group", 1, "ctc_acl_install_group() failed! rv=-29000 group_id="},
    };
    // The class id is taken first and the group id second, then the group is created and
    // installed. Each case stops one step later and so has one more thing to undo.
    for (const auto& c : failures) {
        // 77 is a marker: a failed call must leave both outputs as the caller set them.
        uint32_t group = 77;
        uint32_t class_id = 77;
        chip::fail(c.call, CTC_E_HW_FAIL, c.nth);
        EXPECT_THAT(console_of([&] { EXPECT_LT(switch_ctc_acl_create_label_groupid(1, &group, &class_id, 0), 0); }),
                    HasSubstr(std::string("Error: switch_ctc_acl_create_label_groupid line,N\r\n") + c.report))
            << c.call;
        EXPECT_EQ(group, 77U);
        EXPECT_EQ(class_id, 77U);
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.call;
    }

    uint32_t group = 0;
    uint32_t class_id = 0;
    ASSERT_EQ(switch_ctc_acl_create_label_groupid(1, &group, &class_id, 0), 0);
    EXPECT_EQ(chip::acl_groups.at(group).info.dir, 1);
    EXPECT_EQ(chip::acl_groups.at(group).info.un.port_class_id, class_id);
    EXPECT_EQ(switch_ctc_acl_destroy_label_groupid(1, group, class_id), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // The second destroy finds no group; its message is a warning, so that level is switched on
    // first.
    switch_debug_control(debug_mask(Report::warning), true);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_acl_destroy_label_groupid(1, group, class_id), -31993); }),
              "Waring: switch_ctc_acl_destroy_label_groupid line,N\r\nctc_acl_destroy_group() failed! rv=-31993\r\n");
}

TEST_F(AclGroups, ALabelGroupThatTheChipKeepsKeepsItsIds)
{
    // The installation fails and then the attempt to undo the creation fails too, so the group
    // stays on the chip.
    chip::fail("ctc_acl_install_group");
    chip::fail("ctc_acl_destroy_group");
    uint32_t group = 0;
    uint32_t class_id = 0;
    const size_t groups = chip::acl_groups.size();
    EXPECT_LT(switch_ctc_acl_create_label_groupid(1, &group, &class_id, 0), 0);
    ASSERT_EQ(chip::acl_groups.size(), groups + 1) << "the chip kept the group";
    uint32_t kept = 0;
    for (const auto& [id, stored] : chip::acl_groups) {
        // The port class groups of start-up are ingress groups, so the one egress group found here
        // is the group that was kept.
        if (stored.info.type == CTC_ACL_GROUP_TYPE_PORT_CLASS && stored.info.dir == 1) {
            kept = id;
        }
    }
    // An id that the chip still uses must stay taken, or the pool would hand it out for a second
    // group.
    EXPECT_TRUE(chip::id_pools.at(SWITCH_CTC_DB_IDX_ACL_GROUPID).is_taken(kept));

    // The next group takes neither the kept group's id nor its class.
    ASSERT_EQ(switch_ctc_acl_create_label_groupid(1, &group, &class_id, 0), 0);
    EXPECT_NE(group, kept);
    EXPECT_NE(class_id, chip::acl_groups.at(kept).info.un.port_class_id);
}

TEST_F(AclGroups, APortBasedGroupPairIsRecordedWithThePortAndEnablesItsLookups)
{
    constexpr Gport kGport = 0x0001; // the CPU's chip port: start-up gives only front ports a record
    EXPECT_EQ(switch_ctc_acl_based_port_init(kGport), -29999);
    uint32_t group = 0;
    EXPECT_EQ(switch_ctc_acl_get_gport_groupid(0, kGport, &group), -29999);

    // The database keeps this very record rather than a copy, so the group ids written by the
    // initialisation can be read from it below.
    switch_db_port_entry record{.gport = kGport, .igs_acl_group_id = 0, .egs_acl_group_id = 0};
    ASSERT_EQ(g_switch_ctc_db.port.add(&record), &record);
    ASSERT_EQ(switch_ctc_acl_based_port_init(kGport), 0);
    for (const uint8_t dir : {CTC_INGRESS, CTC_EGRESS}) {
        ASSERT_EQ(switch_ctc_acl_get_gport_groupid(dir, kGport, &group), 0);
        EXPECT_EQ(group, dir == CTC_INGRESS ? record.igs_acl_group_id : record.egs_acl_group_id);
        const chip::AclGroup& made = chip::acl_groups.at(group);
        EXPECT_EQ(made.info.type, CTC_ACL_GROUP_TYPE_PORT);
        EXPECT_EQ(made.info.dir, dir);
        EXPECT_EQ(made.info.un.gport, kGport);
        // Property 2110 differs by direction, 15 for ingress and 1 for egress, while 2119 is 1 in
        // both.
        EXPECT_EQ(chip::port_directions.at({kGport, 2110, dir}), dir == CTC_INGRESS ? 15U : 1U);
        EXPECT_EQ(chip::port_directions.at({kGport, 2119, dir}), 1U);
    }
    // The record lives on this function's stack and has to leave the database before the function
    // ends.
    g_switch_ctc_db.port.del(&record);
}

TEST_F(AclGroups, APortJoinsTheLabelGroupsOfItsClass)
{
    host::chassis.wiring = {{16, 0x21}, {17, 0x22}}; // the last slot-group port and the first beyond it
    // Nothing makes these groups; ids of their own tell the two classes apart.
    uplink_ingress_group_id = 11;
    uplink_egress_group_id = 12;
    slot_ingress_group_id = 13;
    slot_egress_group_id = 14;
    // Port 16 must get the slot groups 13 and 14, port 17 the uplink groups 11 and 12.
    const struct {
        uint32_t log_port;
        uint32_t ingress;
        uint32_t egress;
        Gport gport;
    } cases[] = {{16, 13, 14, 0x21}, {17, 11, 12, 0x22}};
    for (const auto& c : cases) {
        const Gport gport = c.gport;
        EXPECT_EQ(switch_ctc_acl_based_label_init(gport), 0);
        EXPECT_EQ(chip::port_directions.at({gport, 2110, CTC_INGRESS}), 15U) << c.log_port;
        EXPECT_EQ(chip::port_directions.at({gport, 2110, CTC_EGRESS}), 1U) << c.log_port;
        EXPECT_EQ(chip::port_directions.at({gport, 2119, CTC_EGRESS}), 1U) << c.log_port;
        EXPECT_EQ(chip::port_directions.at({gport, 2111, CTC_INGRESS}), c.ingress) << c.log_port;
        EXPECT_EQ(chip::port_directions.at({gport, 2111, CTC_EGRESS}), c.egress) << c.log_port;
    }
}

} // namespace
