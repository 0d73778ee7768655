/*
 * Checks how a VXLAN user-side mapping becomes an SCL entry. An exact mapping goes into a hash
 * group shared by its type, while a partial S-VLAN mask or a hash conflict sends it to a TCAM
 * entry in a group of its own, which the delete must give back. A mapping without a class id also
 * sets the lookup of its port, and that setting outlives the entry. The remaining tests fail
 * single chip calls to see what is undone, and try arguments at and past their limits.
 */
#include "base/id_pools.h"
#include "chip/id_pool.h"
#include "chip/opf.h"
#include "chip/port.h"
#include "chip/scl.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/vxlan_uni_scl.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/status.h>

#include <functional>

namespace {

using VxlanUniScl = Card;

constexpr uint16_t kGport = 0x10;
constexpr uint16_t kFid = 2000;

// Adds a mapping on unit 0 with a fixed gport and FID. Class id 0 means that the key uses the port
// itself.
int add(uint32_t type, int32_t svlan, uint32_t mask, int32_t cvlan, uint32_t* id, uint16_t class_id = 0,
        uint16_t logic_port = 0)
{
    return switch_ctc_set_vxlan_uni_scl(0, kGport, svlan, mask, cvlan, kFid, logic_port, type, 0, class_id, 0, id);
}

TEST_F(VxlanUniScl, EachMappingTypeTakesItsHashGroupKeyAndPortLookup)
{
    const struct {
        uint32_t type;
        int32_t cvlan;
        uint32_t group;
        uint32_t key;
        uint8_t hash_type;
        bool edit;
    } cases[] = {
        {kUniSclPort, 0, CTC_SCL_GROUP_ID_HASH_PORT, CTC_SCL_KEY_HASH_PORT, 12, false},
        {kUniSclPortSvlan, 0, CTC_SCL_GROUP_ID_HASH_PORT_SVLAN, CTC_SCL_KEY_HASH_PORT_SVLAN, 2, false},
        {kUniSclPort2Vlan, 20, CTC_SCL_GROUP_ID_HASH_PORT_2VLAN, CTC_SCL_KEY_HASH_PORT_2VLAN, 1, true},
        // C-VLAN 0 makes a double-VLAN mapping a port + S-VLAN entry that keeps the edit.
        {kUniSclPort2Vlan, 0, CTC_SCL_GROUP_ID_HASH_PORT_SVLAN, CTC_SCL_KEY_HASH_PORT_SVLAN, 2, true},
    };
    // Raised before each add, so the four mappings use S-VLANs 101 to 104 and can't conflict with
    // one another on the same port.
    int32_t svlan = 100;
    for (const auto& c : cases) {
        uint32_t id = 0;
        ASSERT_EQ(add(c.type, ++svlan, 0, c.cvlan, &id, 0, 7), 0) << c.type;
        const chip::SclEntry& stored = chip::scl_entries.at(id);
        EXPECT_EQ(stored.group_id, c.group) << c.type;
        EXPECT_EQ(stored.entry.key_type, c.key) << c.type;
        EXPECT_TRUE(stored.installed);
        // Each key is read through the double-VLAN member, whatever its type. That relies on the
        // hash keys having gport and S-VLAN at the same place.
        EXPECT_EQ(stored.entry.key.hash_port_2vlan.gport, kGport);
        EXPECT_EQ(stored.entry.key.hash_port_2vlan.svlan, svlan);
        EXPECT_EQ(stored.entry.action.fid, kFid);
        EXPECT_EQ(stored.entry.action.logic_port, 7);
        const uint32_t edit = c.edit ? CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT : 0;
        // Compared as a whole, so a mapping without an edit must not have the VLAN edit flag at
        // all.
        EXPECT_EQ(stored.entry.action.flag, CTC_SCL_IGS_ACTION_FLAG_FID | CTC_SCL_IGS_ACTION_FLAG_LOGIC_PORT | edit)
            << c.type << "/" << c.cvlan;
        EXPECT_EQ(chip::ports.at(kGport).scl[CTC_INGRESS][0]->hash_type, c.hash_type) << c.type;
        EXPECT_EQ(chip::ports.at(kGport).scl[CTC_INGRESS][0]->tcam_type, 2);
    }
}

TEST_F(VxlanUniScl, AClassKeyLeavesThePortAlone)
{
    // Taken before the add, since the point is what the add leaves unchanged: a key on a class
    // must not touch the port's lookup settings.
    const chip::Snapshot before = chip::snapshot();
    uint32_t id = 0;
    ASSERT_EQ(add(kUniSclPort, 0, 0, 0, &id, 105), 0);
    const chip::SclEntry& stored = chip::scl_entries.at(id);
    // With a class id the gport field of the key holds the class, 105, and the gport type tells
    // the chip to read it that way.
    EXPECT_EQ(stored.entry.key.hash_port_2vlan.gport, 105U);
    EXPECT_EQ(stored.entry.key.hash_port_2vlan.gport_type, CTC_SCL_GPORT_TYPE_PORT_CLASS);
    EXPECT_THAT(chip::changed_since(before), Not(Contains("ports")));
}

TEST_F(VxlanUniScl, APartialMaskOrAHashConflictTakesATcamGroupThatTheDeleteGivesBack)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t masked = 0;
    // A hash key matches exact values only, so mask 0xFF0 needs a TCAM entry. The C-VLAN is still
    // matched exactly: 20 is stored with mask 0xFFF.
    ASSERT_EQ(add(kUniSclPort2Vlan, 100, 0xFF0, 20, &masked), 0);
    const chip::SclEntry& tcam = chip::scl_entries.at(masked);
    EXPECT_EQ(tcam.entry.key_type, CTC_SCL_KEY_TCAM_MAC);
    EXPECT_EQ(tcam.entry.key.tcam_mac.svlan_mask, 0xFF0);
    EXPECT_EQ(tcam.entry.key.tcam_mac.cvlan, 20);
    EXPECT_EQ(tcam.entry.key.tcam_mac.cvlan_mask, 0xFFF);
    EXPECT_EQ(tcam.entry.key.tcam_mac.flag, CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN | CTC_SCL_TCAM_MAC_KEY_FLAG_CVLAN);
    EXPECT_EQ(chip::scl_groups.at(tcam.group_id).un.gport, kGport);

    // Mask 0xFFF is an exact match and is tried in the hash group first. The fault hits that
    // attempt, and the second add, into the TCAM, goes through.
    chip::fail("ctc_scl_add_entry", CTC_E_HASH_CONFLICT);
    uint32_t conflicted = 0;
    ASSERT_EQ(add(kUniSclPortSvlan, 200, 0xFFF, 0, &conflicted), 0);
    EXPECT_EQ(chip::scl_entries.at(conflicted).entry.key.tcam_mac.svlan_mask, 0xFFF);
    EXPECT_NE(chip::scl_entries.at(conflicted).group_id, tcam.group_id);

    chip::fail("ctc_scl_add_entry", CTC_E_HASH_CONFLICT);
    uint32_t whole_port = 0;
    ASSERT_EQ(add(kUniSclPort, 300, 0, 0, &whole_port), 0);
    // S-VLAN 300 was passed but doesn't get into the key. A port mapping that falls back to the
    // TCAM must go on matching the same traffic as its hash entry would.
    EXPECT_EQ(chip::scl_entries.at(whole_port).entry.key.tcam_mac.flag, 0U) << "the whole port matches any VLAN";

    EXPECT_EQ(switch_ctc_delete_vxlan_uni_scl(0, masked), 0);
    EXPECT_EQ(switch_ctc_delete_vxlan_uni_scl(0, conflicted), 0);
    EXPECT_EQ(switch_ctc_delete_vxlan_uni_scl(0, whole_port), 0);
    std::vector<std::string> changed = chip::changed_since(before);
    // The delete doesn't reset the port's lookup, so that one difference is expected and taken out
    // before the rest is compared.
    std::erase(changed, "ports"); // the lookup settings stay
    EXPECT_THAT(changed, IsEmpty()) << "groups and group ids are given back";
}

TEST_F(VxlanUniScl, AnEntryThatTheChipKeepsKeepsItsIdsAndSoDoesItsGroup)
{
    // A TCAM entry that cannot be installed, nor removed again: neither its id nor its group's goes back.
    chip::fail("ctc_scl_install_entry");
    chip::fail("ctc_scl_remove_entry");
    uint32_t id = 0;
    // The add reports the failure although an entry is left in the chip, so the ids are read from
    // the chip below and not from the output.
    ASSERT_LT(add(kUniSclPort2Vlan, 100, 0xFF0, 20, &id), 0);
    ASSERT_EQ(chip::scl_entries.size(), 1U);
    const auto& [entry_id, entry] = *chip::scl_entries.begin();
    EXPECT_NE(switch_volt_free_entry_id_tab_get(entry_id), 0) << "the entry's id is not free";
    EXPECT_TRUE(chip::id_pools.at(SWITCH_CTC_DB_IDX_SCL_GROUPID).is_taken(entry.group_id)) << "nor its group's";

    // The delete of an entry whose group the chip will not destroy gives the entry's id back, not the group's.
    uint32_t other = 0;
    ASSERT_EQ(add(kUniSclPort2Vlan, 200, 0xFF0, 20, &other), 0);
    // Has to be read before the delete, which removes the entry and with it the way to find its
    // group.
    const uint32_t group = chip::scl_entries.at(other).group_id;
    chip::fail("ctc_scl_destroy_group");
    // The delete succeeds because the entry itself is gone. The group is still in the chip, so
    // releasing its id would let a later group be created under an id in use.
    EXPECT_EQ(switch_ctc_delete_vxlan_uni_scl(0, other), 0);
    EXPECT_EQ(switch_volt_free_entry_id_tab_get(other), 0);
    EXPECT_TRUE(chip::id_pools.at(SWITCH_CTC_DB_IDX_SCL_GROUPID).is_taken(group));
}

TEST_F(VxlanUniScl, AFailedStepLeavesNothingBehind)
{
    // Fails the first chip call of the add, then the second, and so on. The loop ends by itself
    // once nth is larger than the number of calls the add makes.
    for (int nth = 1;; ++nth) {
        uint32_t id = 0;
        // A successful add comes first because it sets the port's lookup, which stays after the
        // delete. Without it the snapshot would lack that setting and a later failure would show
        // up as a change to the ports.
        ASSERT_EQ(add(kUniSclPortSvlan, 300, 0, 0, &id), 0) << "the lookup is set once";
        ASSERT_EQ(switch_ctc_delete_vxlan_uni_scl(0, id), 0);
        const chip::Snapshot before = chip::snapshot();
        chip::fail_any(nth);
        // The partial mask leads through the TCAM path, so creating and destroying the group are
        // part of what the loop tests.
        const int status = add(kUniSclPortSvlan, 300, 0xF00, 0, &id);
        // True means that the fault was still waiting: the add finished in fewer than nth calls,
        // so it must have succeeded and every step has been tried.
        if (chip::cancel_failures()) {
            ASSERT_EQ(status, 0);
            break;
        }
        EXPECT_LT(status, 0) << "call " << nth;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "call " << nth;
    }
}

TEST_F(VxlanUniScl, BadArgumentsAreRefusedBeforeAnyCall)
{
    uint32_t id = 0;
    // Where a function has a range, the table tries the nearest value on either side of it, such
    // as -1 and 4096 for a VLAN or 0 and 4 for the type. C-VLAN -1 is refused even for a port
    // mapping, whose key has no use for it.
    const struct {
        const char* call;
        std::function<int()> run;
    } cases[] = {
        {"unit 2", [&] { return switch_ctc_set_vxlan_uni_scl(2, kGport, 0, 0, 0, kFid, 0, 1, 0, 0, 0, &id); }},
        {"unit -1", [&] { return switch_ctc_set_vxlan_uni_scl(-1, kGport, 0, 0, 0, kFid, 0, 1, 0, 0, 0, &id); }},
        {"svlan 4096", [&] { return add(kUniSclPort, 4096, 0, 0, &id); }},
        {"svlan -1", [&] { return add(kUniSclPort, -1, 0, 0, &id); }},
        {"cvlan 4096", [&] { return add(kUniSclPort2Vlan, 1, 0, 4096, &id); }},
        {"cvlan -1", [&] { return add(kUniSclPort, 0, 0, -1, &id); }},
        {"no id", [&] { return add(kUniSclPort, 0, 0, 0, nullptr); }},
        {"type 0", [&] { return add(0, 0, 0, 0, &id); }},
        {"type 4", [&] { return add(4, 0, 0, 0, &id); }},
        {"lookup type 0", [] { return switch_ctc_set_vxlan_uni_gport_scl_id_type(0, kGport, 0, 0, 0); }},
        {"lookup type 4", [] { return switch_ctc_set_vxlan_uni_gport_scl_id_type(0, kGport, 0, 4, 0); }},
        {"lookup dir 2", [] { return switch_ctc_set_vxlan_uni_gport_scl_id_type(0, kGport, 0, 1, 2); }},
        {"lookup dir -1", [] { return switch_ctc_set_vxlan_uni_gport_scl_id_type(0, kGport, 0, 1, -1); }},
    };
    // Started after the set-up, so that the journal holds nothing but the calls made by the cases.
    // It stays empty only if the arguments are checked before the chip is touched.
    chip::start_journal();
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(), SWITCH_E_PARAM) << c.call;
    }
    EXPECT_THAT(chip::journal(), IsEmpty());
}

TEST_F(VxlanUniScl, TheLastUnitAndVlansAndTheEgressLookupAreTaken)
{
    uint32_t id = 0;
    // The highest accepted values, each one below a value refused in the test above. With mask 0
    // the S-VLAN is matched exactly, so the entry goes into the hash group.
    ASSERT_EQ(switch_ctc_set_vxlan_uni_scl(1, kGport, 4095, 0, 4095, kFid, 0, kUniSclPort2Vlan, 0, 0, 0, &id), 0);
    const chip::SclEntry& stored = chip::scl_entries.at(id);
    EXPECT_EQ(stored.entry.key.hash_port_2vlan.svlan, 4095);
    EXPECT_EQ(stored.entry.key.hash_port_2vlan.cvlan, 4095);
    // The last argument is the direction: 1 sets the egress lookup, while 2 and -1 are refused
    // above.
    ASSERT_EQ(switch_ctc_set_vxlan_uni_gport_scl_id_type(0, kGport, 0, kUniSclPortSvlan, 1), 0);
    EXPECT_EQ(chip::ports.at(kGport).scl[CTC_EGRESS][0]->direction, 1);
}

} // namespace
