/*
 * Checks SCL entries, groups and port lookups by calling the switch functions and then reading
 * what arrived in the simulated chip. Adding a TCAM entry takes a group id, a group and an entry
 * id before the entry is added and installed, so much of the file makes one of these steps fail
 * and checks what is given back. An id may return to its pool only when the chip no longer holds
 * the object made under it. The last test covers the ERPS trap, which uses one fixed entry id.
 */
#include "base/id_pools.h"
#include "chip/id_pool.h"
#include "chip/opf.h"
#include "chip/port.h"
#include "chip/scl.h"
#include "core/classify/erps_trap.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/scl_groups.h"
#include "core/classify/scl_tcam.h"
#include "support/card.h"

#include <oltswitch/erps.h>
#include <oltswitch/status.h>

#include <array>
#include <vector>

namespace {

constexpr std::array<uint8_t, 6> kMac{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
constexpr std::array<uint8_t, 6> kDestinationMac{0x00, 0x66, 0x77, 0x88, 0x99, 0xAA};
constexpr std::array<uint8_t, 6> kFullMask{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr std::array<uint8_t, 6> kZero{};

// Keeps the status next to both ids, so that a test can check the result first and then look up
// the entry and its group in the chip.
struct Added {
    int status;
    uint32_t entry_id;
    uint32_t group_id;
};

// Adds an entry on unit 0 with next hop 32009 and leaves the rest to the caller. A null address is
// allowed and keeps that MAC out of the key.
Added add(uint16_t gport, const uint8_t* smac, const uint8_t* smask, const uint8_t* dmac, const uint8_t* dmask,
          uint32_t svlan, uint32_t svlan_mask, uint32_t class_id)
{
    Added added{0, 0, 0};
    added.status = switch_ctc_add_mac_svlan_tcam_ingress_scl(0, gport, smac, smask, dmac, dmask, svlan, svlan_mask,
                                                             32009, class_id, 0, &added.entry_id, &added.group_id);
    return added;
}

// Returns a reference into the chip's own entry table, so it is good only while that entry exists.
// An id without an entry makes at() throw, which fails the test.
const ctc_scl_tcam_mac_key_t& key_of(const Added& added)
{
    return chip::scl_entries.at(added.entry_id).entry.key.tcam_mac;
}

TEST(Scl, ATcamEntryMatchesWhatItIsGiven)
{
    boot();
    // An S-VLAN with mask 0 asks for an exact match: 100 with mask 0 is stored with mask 0xFFF.
    // Both MACs are null, so the S-VLAN flag is the only one in the key.
    const Added exact = add(0x8005, nullptr, nullptr, nullptr, nullptr, 100, 0, 0);
    ASSERT_EQ(exact.status, 0);
    EXPECT_EQ(key_of(exact).flag, CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN);
    EXPECT_EQ(key_of(exact).svlan_mask, 0xFFF);
    EXPECT_TRUE(chip::scl_entries.at(exact.entry_id).installed);
    EXPECT_EQ(chip::scl_entries.at(exact.entry_id).entry.action.nh_id, 32009U);
    // Class id 0 makes a group bound to the port itself. The next entry passes 211 and gets a
    // port-class group instead, although the gport is the same.
    const ctc_scl_group_info_t& by_gport = chip::scl_groups.at(exact.group_id);
    EXPECT_EQ(by_gport.type, CTC_SCL_GROUP_TYPE_PORT);
    EXPECT_EQ(by_gport.un.gport, 0x8005U);

    const Added masked = add(0x8005, kMac.data(), kZero.data(), kDestinationMac.data(), kFullMask.data(), 0, 0, 211);
    ASSERT_EQ(masked.status, 0);
    EXPECT_EQ(key_of(masked).flag, CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_DA); // no S-VLAN, and a zero mask matches nothing
    EXPECT_EQ(std::vector<uint8_t>(key_of(masked).mac_da, key_of(masked).mac_da + 6),
              std::vector<uint8_t>(kDestinationMac.begin(), kDestinationMac.end()));
    EXPECT_EQ(chip::scl_groups.at(masked.group_id).type, CTC_SCL_GROUP_TYPE_PORT_CLASS);
    EXPECT_EQ(chip::scl_groups.at(masked.group_id).un.class_id, 211);
    EXPECT_NE(masked.group_id, exact.group_id);

    // A partial mask is stored as given, so 0xF00 isn't widened to 0xFFF. The destination has a
    // full mask but no address and stays out of the key: a MAC is matched only if it has both an
    // address and a mask that isn't zero.
    const Added ranged = add(0x8005, kMac.data(), kFullMask.data(), nullptr, kFullMask.data(), 200, 0xF00, 0);
    ASSERT_EQ(ranged.status, 0);
    EXPECT_EQ(key_of(ranged).flag, CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_SA | CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN);
    EXPECT_EQ(key_of(ranged).svlan_mask, 0xF00);
    EXPECT_EQ(std::vector<uint8_t>(key_of(ranged).mac_sa, key_of(ranged).mac_sa + 6),
              std::vector<uint8_t>(kMac.begin(), kMac.end()));

    Added last{0, 0, 0}; // the last unit and the last S-VLAN
    ASSERT_EQ(switch_ctc_add_mac_svlan_tcam_ingress_scl(1, 0x8005, nullptr, nullptr, nullptr, nullptr, 4095, 0, 32009,
                                                        0, 0, &last.entry_id, &last.group_id),
              0);
    EXPECT_EQ(key_of(last).flag, CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN);
    EXPECT_EQ(key_of(last).svlan, 4095);
}

TEST(Scl, ATcamEntryThatFailsGivesBackWhatItTook)
{
    boot();
    uint32_t entry_id = 0;
    uint32_t group_id = 0;
    // Unit 2 and S-VLAN 4096 are the first values out of range, one past the unit 1 and S-VLAN
    // 4095 accepted above. The third call is refused because it has nowhere to store the entry id.
    EXPECT_EQ(switch_ctc_add_mac_svlan_tcam_ingress_scl(2, 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0,
                                                        &entry_id, &group_id),
              SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_add_mac_svlan_tcam_ingress_scl(0, 0, nullptr, nullptr, nullptr, nullptr, 4096, 0, 0, 0, 0,
                                                        &entry_id, &group_id),
              SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_add_mac_svlan_tcam_ingress_scl(0, 0, nullptr, nullptr, nullptr, nullptr, 1, 0, 0, 0, 0,
                                                        nullptr, &group_id),
              SWITCH_E_PARAM);

    // Taken once, before the loop: each round has to bring the chip back to this same state,
    // whichever of the four calls fails.
    const chip::Snapshot before = chip::snapshot();
    for (const char* call :
         {"ctc_opf_alloc_offset", "ctc_scl_create_group", "ctc_scl_add_entry", "ctc_scl_install_entry"}) {
        chip::fail(call);
        EXPECT_NE(add(5, nullptr, nullptr, nullptr, nullptr, 100, 0, 0).status, 0) << call;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << call;
    }
    // No entry id was lost: the two that were taken, 1 and 2, went back behind the others.
    uint32_t id = 0;
    ASSERT_EQ(switch_scl_entry_id_alloc(&id), 0);
    // Two of the four failures came late enough to have taken an entry id. Since released ids go
    // to the back, the next one handed out is 3 and not 1.
    EXPECT_EQ(id, 3U);
}

TEST(Scl, ATcamEntryThatTheChipKeepsKeepsItsIdsAndSoDoesItsGroup)
{
    boot();
    // The install fails, and so does the undo's removal: the entry stays in its group, which cannot go either.
    chip::fail("ctc_scl_install_entry");
    chip::fail("ctc_scl_remove_entry");
    const Added kept = add(5, nullptr, nullptr, nullptr, nullptr, 100, 0, 0);
    ASSERT_NE(kept.status, 0);
    ASSERT_EQ(chip::scl_entries.size(), 1U);
    // The failed call is not relied on for the ids, so they are read from the chip. The size check
    // just above makes sure that there is an entry to read.
    const auto& [entry_id, entry] = *chip::scl_entries.begin();
    EXPECT_NE(switch_volt_free_entry_id_tab_get(entry_id), 0) << "the entry's id is not free";
    EXPECT_TRUE(chip::id_pools.at(SWITCH_CTC_DB_IDX_SCL_GROUPID).is_taken(entry.group_id)) << "nor its group's";

    // Neither id is handed to the next entry, which therefore lands beside the kept one.
    const Added next = add(6, nullptr, nullptr, nullptr, nullptr, 100, 0, 0);
    // Both faults are used up by now, so this add succeeds. Had either id been released, the new
    // entry could have clashed with the one the chip still holds.
    ASSERT_EQ(next.status, 0);
    EXPECT_NE(next.entry_id, entry_id);
    EXPECT_NE(next.group_id, entry.group_id);
}

TEST(Scl, PortLookupsAndGroups)
{
    boot();
    // Group 7 is tried with priorities -1 and 2 before it is created with 1, which also shows that
    // a refused call leaves no group behind. Priorities 0 and 1 are accepted.
    const struct {
        uint32_t group;
        int32_t priority;
        int status;
    } priorities[] = {{7, -1, SWITCH_E_PARAM}, {7, 2, SWITCH_E_PARAM}, {7, 1, 0}, {8, 0, 0}};
    for (const auto& c : priorities) {
        EXPECT_EQ(switch_ctc_create_scl_group(c.group, c.priority), c.status) << c.priority;
        EXPECT_EQ(chip::scl_groups.contains(c.group), c.status == 0) << c.priority;
        if (c.status == 0) {
            EXPECT_EQ(chip::scl_groups.at(c.group).priority, c.priority);
        }
    }
    // Group 7 exists by now, and creating it a second time must fail even with the same priority.
    EXPECT_NE(switch_ctc_create_scl_group(7, 1), 0);

    // This has to be a copy taken before the egress call. A reference would follow the chip's
    // state and the comparison below would hold whatever had changed.
    const chip::SclLookups ingress_lookups = chip::ports[0x8003].scl[CTC_INGRESS];
    EXPECT_EQ(switch_ctc_gport_egress_scl_key_type_set(0x8003, 1, 0, kSclEgressHashPort, kSclTcamDisable), 0);
    const auto& egress = chip::ports.at(0x8003).scl[CTC_EGRESS][0];
    ASSERT_TRUE(egress.has_value());
    EXPECT_EQ(egress->direction, 1);
    EXPECT_EQ(egress->hash_type, kSclEgressHashPort);
    // Class id 0 leaves the class lookup off. The ingress call below passes 205 and gets it
    // switched on.
    EXPECT_EQ(egress->class_id_en, 0);
    for (size_t id = 0; id < ingress_lookups.size(); ++id) { // the egress lookup is its own
        const auto& lookup = chip::ports.at(0x8003).scl[CTC_INGRESS][id];
        ASSERT_EQ(lookup.has_value(), ingress_lookups[id].has_value()) << id;
        // A lookup that was never set is compared as a default one, so the loop can run over all
        // ids without reading an empty optional.
        EXPECT_EQ(lookup.value_or(ctc_port_scl_property_t{}).hash_type,
                  ingress_lookups[id].value_or(ctc_port_scl_property_t{}).hash_type)
            << id;
    }

    EXPECT_EQ(switch_ctc_gport_scl_key_type_set(0x8003, 1, 205, kSclHashPortSvlan, kSclTcamByClass), 0);
    const auto& ingress = chip::ports.at(0x8003).scl[CTC_INGRESS][1];
    // Folds two fields into one number: enable 1 and class 205 give 1205, so an error in either
    // shows.
    EXPECT_EQ(ingress->class_id_en * 1000 + ingress->class_id, 1205);
    // The lookup id is the second argument. Ids 0 and 1 are used above, and 2 is refused.
    EXPECT_NE(switch_ctc_gport_scl_key_type_set(0x8003, 2, 0, 0, 0), 0);
}

TEST(Scl, AnEntrysActionChangesItsFid)
{
    boot();
    // No entry 77 has been made, so there is no action to change.
    EXPECT_NE(switch_ctc_scl_update_action(0, 77, 3000, 0), 0);
    const Added added = add(5, nullptr, nullptr, nullptr, nullptr, 100, 0, 0);
    ASSERT_EQ(added.status, 0);
    EXPECT_EQ(switch_ctc_scl_update_action(0, added.entry_id, 3000, 1), 0);
    const ctc_scl_action_t& action = chip::scl_entries.at(added.entry_id).entry.action;
    // The flags are compared as a whole, so the update may leave no other action bit set beside
    // FID and VLAN edit.
    EXPECT_EQ(action.flag, CTC_SCL_IGS_ACTION_FLAG_FID | CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT);
    EXPECT_EQ(action.fid, 3000);
    EXPECT_EQ(action.vlan_edit, 3);
}

TEST(Scl, TheErpsTrapSendsRingFramesToTheCpu)
{
    boot();
    chip::fail("ctc_scl_install_entry", CTC_E_HW_FAIL);
    EXPECT_EQ(hw_driver_set_erps_enable(123), CTC_E_HW_FAIL);
    // The trap is made under one fixed id. If the entry stayed after the failed install, the
    // second enable would end with CTC_E_ENTRY_EXIST instead of success.
    EXPECT_FALSE(chip::scl_entries.contains(g_erps_entry_id)) << "a retry must not meet the failed entry";

    EXPECT_EQ(hw_driver_set_erps_enable(123), 0);
    const chip::SclEntry& trap = chip::scl_entries.at(g_erps_entry_id);
    EXPECT_EQ(trap.group_id, g_scl_group_id);
    EXPECT_TRUE(trap.installed);
    const ctc_scl_tcam_mac_key_t& key = trap.entry.key.tcam_mac;
    EXPECT_EQ(key.flag, 0x201U);
    EXPECT_EQ(std::vector<uint8_t>(key.mac_da, key.mac_da + 6), (std::vector<uint8_t>{1, 0x19, 0xA7, 0, 0, 1}));
    // The mask covers the first three bytes, so the trap matches any destination that starts with
    // 01:19:A7. The final 0, 0, 1 of the address has no effect on the match.
    EXPECT_EQ(std::vector<uint8_t>(key.mac_da_mask, key.mac_da_mask + 6),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0, 0, 0}));
    // Checks two fields in one number: type 9 with mask 15 gives 915.
    EXPECT_EQ(key.l2_type * 100 + key.l2_type_mask, 915);
    EXPECT_EQ(trap.entry.action.flag, CTC_SCL_IGS_ACTION_FLAG_REDIRECT);
    EXPECT_EQ(trap.entry.action.nh_id, 32009U);
    // Here a second enable reports that the entry exists, and after the disable a second one
    // reports that it doesn't: neither call passes over a repetition in silence.
    EXPECT_EQ(switch_ctc_enable_erps_to_cpu(0, 0), CTC_E_ENTRY_EXIST);

    EXPECT_EQ(hw_driver_set_erps_disable(), 0);
    EXPECT_FALSE(chip::scl_entries.contains(g_erps_entry_id));
    EXPECT_EQ(switch_ctc_disable_erps_to_cpu(0), CTC_E_ENTRY_NOT_EXIST);
}

} // namespace
