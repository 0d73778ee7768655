/*
 * Checks the pairs of ingress and egress ACL groups that start-up makes for the ports, and the
 * binding of a pair to a port. A slot port has one pair for each vOLT, while an uplink has a
 * single pair whatever the vOLT. Binding writes a pair's class ids into the direction properties
 * of the gports behind the port, and the tests read them back there. The last test takes a pair
 * away and checks that a failed creation leaves no half of it.
 */
#include "chip/acl.h"
#include "chip/port_direction.h"
#include "core/classify/acl_groups.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/log_port_table.h"
#include "support/card.h"
#include "support/volt.h"

#include <oltswitch/status.h>

#include <utility>

namespace {

// Device type 17, chip 0: slot ports 1 to 7, this card's uplinks 8 to 11 and 16 to 31; slot port 1 reaches vOLT v
// through internal gports 0x30 + v and 0x39 + v.
constexpr int32_t kSlot = 1;
constexpr int32_t kUplink = 8;

// Returns the pair, or the status in the first place and 0 in the second, so one comparison covers
// both outcomes. A status is converted to unsigned: -5, for example, would come back as
// 0xFFFFFFFB, which is why the tests cast the expected code as well.
std::pair<uint32_t, uint32_t> groups_of(uint32_t volt, int32_t port)
{
    uint32_t ingress = 0;
    uint32_t egress = 0;
    const int status = switch_volt_acl_group_id_get(volt, port, &ingress, &egress);
    return status == 0 ? std::pair{ingress, egress} : std::pair{static_cast<uint32_t>(status), 0U};
}

uint32_t property(uint32_t gport, uint32_t number, uint8_t direction)
{
    // 99 stands for a property that was never written. It differs from the small values expected
    // here, so a missing write can't pass for a 0 or a 1.
    return chip::port_directions.value_or({gport, number, direction}, 99);
}

TEST(VoltAclGroups, StartUpGivesEverySlotPortNinePairsAndEveryUplinkOne)
{
    boot({.device_type = 17, .chip = 0});
    std::set<uint32_t> ingress_groups;
    for (int32_t port = 1; port <= 7; ++port) {
        // Seven ports with vOLTs 0 to 8 make 63 pairs. The set at the end has 63 members only if
        // no two of them share an ingress group.
        for (uint32_t volt = 0; volt <= 8; ++volt) {
            const auto [ingress, egress] = groups_of(volt, port);
            EXPECT_TRUE(chip::acl_groups.contains(ingress)) << port << " " << volt;
            EXPECT_TRUE(chip::acl_groups.contains(egress)) << port << " " << volt;
            ingress_groups.insert(ingress);
        }
    }
    EXPECT_EQ(ingress_groups.size(), 7U * 9U);
    EXPECT_EQ(groups_of(3, kUplink), groups_of(0, kUplink));
    EXPECT_TRUE(chip::acl_groups.contains(groups_of(0, kUplink).first));
    EXPECT_EQ(groups_of(0, 12).first, static_cast<uint32_t>(SWITCH_E_INTERNAL)); // the other card's uplink
    EXPECT_EQ(groups_of(0, 0).first, static_cast<uint32_t>(SWITCH_E_INTERNAL));
    EXPECT_EQ(groups_of(9, kSlot).first, static_cast<uint32_t>(SWITCH_E_PARAM));
    EXPECT_EQ(groups_of(9, kUplink), groups_of(0, kUplink)); // an uplink's pair has no vOLT
}

TEST(VoltAclGroups, BindingSetsTheLabelsAndUnbindingKeepsTheClasses)
{
    boot({.device_type = 17, .chip = 0});
    // A copy of the pair for vOLT 2, which the properties are compared with after binding and
    // again after unbinding.
    const switch_acl_label_groups pair = g_switch_log_port_tab[kSlot].slot_acl[2];
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(switch_volt_slot_acl_label_group_set(2, kSlot), 0);
    // vOLT 2 reaches the slot port through 0x30 + 2 and 0x39 + 2. Both gports must get the same
    // settings, or traffic on one of them would miss the rules.
    for (const uint32_t gport : {0x32U, 0x3BU}) {
        EXPECT_EQ(property(gport, 2110, 0), 5U);
        EXPECT_EQ(property(gport, 2119, 0), 1U);
        EXPECT_EQ(property(gport, 2111, 0), pair.ingress_class_id);
        EXPECT_EQ(property(gport, 2114, 0), stat_slot_ingress_class_id);
        EXPECT_EQ(property(gport, 2110, 1), 1U);
        EXPECT_EQ(property(gport, 2119, 1), 1U);
        EXPECT_EQ(property(gport, 2111, 1), pair.egress_class_id);
        EXPECT_EQ(property(gport, 2123, 0), 1U);
    }
    EXPECT_THAT(chip::changed_since(before), ElementsAre("port direction properties"));
    const chip::Snapshot bound = chip::snapshot();
    // Binding a second time writes the same values again, so the state must match the snapshot
    // taken after the first.
    ASSERT_EQ(switch_volt_slot_acl_label_group_set(2, kSlot), 0);
    EXPECT_THAT(chip::changed_since(bound), IsEmpty());

    ASSERT_EQ(switch_volt_slot_acl_label_group_del(2, kSlot), 0);
    // Unbinding sets 2110 and 2119 back to 0 but leaves the class id in 2111, which the check
    // after these two confirms.
    EXPECT_EQ(property(0x32, 2110, 0), 0U);
    EXPECT_EQ(property(0x32, 2119, 1), 0U);
    EXPECT_EQ(property(0x32, 2111, 0), pair.ingress_class_id);
    // The slot and uplink functions don't stand in for each other: each refuses a port of the
    // other kind.
    EXPECT_EQ(switch_volt_slot_acl_label_group_del(2, kUplink), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_volt_uplink_acl_label_group_set(kSlot), SWITCH_E_INTERNAL);

    // The uplink is given a work mode before it is bound. Its properties are then found under
    // gport 0x8000, not under the port number 8.
    give_work_mode(kUplink, 1);
    ASSERT_EQ(switch_volt_uplink_acl_label_group_set(kUplink), 0);
    EXPECT_EQ(property(0x8000, 2114, 0), stat_uplink_ingress_class_id);
    ASSERT_EQ(switch_volt_uplink_acl_label_group_del(kUplink), 0);
    EXPECT_EQ(property(0x8000, 2110, 0), 0U);
}

TEST(VoltAclGroups, APairIsMadeWholeOrNotAtAll)
{
    boot({.device_type = 17, .chip = 0});
    g_switch_log_port_tab[kSlot].slot_acl[3] = {}; // as if start-up had not made it
    EXPECT_EQ(switch_volt_slot_acl_label_group_del(3, kSlot), SWITCH_E_NOT_FOUND);
    const chip::Snapshot before = chip::snapshot();
    // Lets the first group creation pass and fails the second. The message names the egress group,
    // so the ingress group already exists at that point and has to be destroyed again for the
    // snapshot to match.
    chip::fail("ctc_acl_create_group", CTC_E_NO_RESOURCE, 2);
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(switch_volt_slot_acl_label_group_set(3, kSlot), CTC_E_NO_RESOURCE); }),
        HasSubstr("switch_ctc_acl_create_label_groupid() failed! rv=-30000 volt_id=3 log_port_id=1 egress\r\n"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(groups_of(3, kSlot).first, static_cast<uint32_t>(SWITCH_E_NOT_FOUND));
    // With the fault used up, this call makes the missing pair. It takes the vOLT last, after the
    // port, whereas groups_of takes it first.
    EXPECT_EQ(switch_volt_acl_group_id_set(0, kSlot, 3), 0);
    EXPECT_TRUE(chip::acl_groups.contains(groups_of(3, kSlot).first));
}

} // namespace
