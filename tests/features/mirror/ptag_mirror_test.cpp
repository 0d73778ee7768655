/*
 * Mirrors traffic picked by vOLT, port, PON and ONU, and checks the chain that carries it: a rule
 * catches the frames, a loop port takes them, and a cross-connect sends them to a nexthop on the
 * uplink. Type 0 uses the uplink's plain bridging nexthop, and the other types tried build an IP
 * tunnel to a collector. A source given by PON and ONU also needs classification entries on its
 * gports and on the loop port. What a set made is noted in one record of
 * g_switch_ptag_mirror_list, from which the disable undoes it, so most tests compare snapshots
 * around that pair.
 */
#include "base/debug.h"
#include "base/gport.h"
#include "chip/acl.h"
#include "chip/dkit.h"
#include "chip/loopback.h"
#include "chip/nexthop.h"
#include "chip/scl.h"
#include "core/classify/acl_groups.h"
#include "core/classify/rule_list.h"
#include "core/classify/scl_entry_ids.h"
#include "features/mirror/ptag_mirror.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <ctc/nexthop.h>
#include <oltswitch/debug.h>
#include <oltswitch/mirror.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using MacBytes = std::array<uint8_t, 6>;

constexpr MacBytes kSmac = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50};
constexpr MacBytes kCollector = {0x02, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
constexpr MacBytes kDeviceMac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
constexpr uint32_t kIngress = 0;
constexpr uint32_t kEgress = 1;
// Here the direction is a number and not a set of flags: 0, 1 and 2 are valid, and 3 is refused.
constexpr uint32_t kBoth = 2;

class PtagMirror : public PortedCard {
protected:
    /// A mirror of every port's traffic in vOLT 0 to the uplink.
    static int mirror_all(uint32_t dir, uint32_t type, const uint8_t* smac = nullptr,
                          const uint8_t* dmac = kCollector.data())
    {
        return hw_driver_set_pon_onu_mirror(0, 0, -1, 0, 0, -1, smac, kUplink, dir, type, 0, dmac, 0x0A000001,
                                            0x0A000002, 1000, 2000);
    }

    static const switch_ptag_mirror_entry& only_record()
    {
        // A mirror must have been set before this is called. The reference leads into the global
        // list, so a test has to read what it needs before it disables the mirror, which erases
        // the record.
        EXPECT_EQ(g_switch_ptag_mirror_list.size(), 1);
        return *g_switch_ptag_mirror_list.begin();
    }

    /// The chip entries in the group, counted.
    static size_t entries_in(uint32_t group)
    {
        size_t count = 0;
        for (const auto& [id, entry] : chip::acl_entries) {
            count += entry.group_id == group ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PtagMirror, AWholeChipMirrorLoopsItsRuleThroughALoopPortToTheUplink)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(mirror_all(kEgress, 0), 0);
    const switch_ptag_mirror_entry& record = only_record();
    EXPECT_EQ(record.exist, 1U);
    EXPECT_EQ(record.ptag, -1);
    EXPECT_EQ(record.dst_gport, gports_of(kUplink).front());
    ASSERT_NE(record.iloop_lport, 0U);
    uint32_t bridging = 0;
    // The nexthop is looked up independently of the record. Type 0 borrows this existing nexthop,
    // so the disable must leave it in place.
    ASSERT_EQ(ctc_nh_get_l2uc(record.dst_gport, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &bridging), 0);
    EXPECT_EQ(record.dst_nexthop, bridging);
    // This link closes the loop: what the rule sends into the loop port leaves through the
    // uplink's nexthop.
    EXPECT_EQ(chip::cross_connects.at(record.iloop_lport), bridging);
    // Every port's egress: one rule in the global egress group, none on ingress.
    EXPECT_EQ(entries_in(global_egress_group_id), 1U);
    EXPECT_EQ(entries_in(global_ingress_group_id), 0U);

    ASSERT_EQ(hw_driver_disable_pon_onu_mirror(0), 0);
    EXPECT_TRUE(g_switch_ptag_mirror_list.empty());
    // The full comparison also catches an id that was not given back to its pool, which would not
    // show in the list or the groups.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PtagMirror, BothDirectionsOfEveryPortAreTwoGlobalRules)
{
    ASSERT_EQ(mirror_all(kBoth, 0, kSmac.data()), 0);
    EXPECT_EQ(entries_in(global_ingress_group_id), 1U);
    EXPECT_EQ(entries_in(global_egress_group_id), 1U);
    // The record holds a plain C array, which does not compare by value; to_array copies it into a
    // type that does.
    EXPECT_EQ(MacBytes(std::to_array(only_record().ingress_smac)), kSmac);
}

TEST_F(PtagMirror, TheDriversOwnVoltIsTheLastThatAMirrorTakes)
{
    // vOLT 8 is accepted and 9 is refused in the table of refusals. The collector's MAC may be
    // null because type 0 does not use it.
    ASSERT_EQ(hw_driver_set_pon_onu_mirror(0, 8, -1, 0, 0, -1, nullptr, kUplink, kIngress, 0, 0, nullptr, 0, 0, 0, 0),
              0);
    EXPECT_EQ(only_record().volt_id, 8U);
    EXPECT_EQ(entries_in(global_ingress_group_id), 1U);
}

TEST_F(PtagMirror, ACollectorMirrorBuildsATunnelFromTheDeviceMacAndDeleteRemovesIt)
{
    for (const uint32_t type : {1U, 2U}) { // every type but 0 wraps the frames
        const chip::Snapshot before = chip::snapshot();
        ASSERT_EQ(mirror_all(kIngress, type), 0);
        // The id is copied out, as the record that holds it goes away with the disable further
        // down.
        const uint32_t nexthop = only_record().dst_nexthop;
        ASSERT_TRUE(chip::is_nexthop(nexthop, chip::NexthopKind::ip_tunnel));
        const auto tunnel = chip::nexthops.at(nexthop).as<ctc_ip_tunnel_nh_param_t>();
        EXPECT_EQ(tunnel.dscp_or_tos, 63);
        EXPECT_EQ(MacBytes(std::to_array(tunnel.mac_sa)), kDeviceMac);
        EXPECT_EQ(MacBytes(std::to_array(tunnel.mac)), kCollector);
        EXPECT_EQ(tunnel.l4_src_port, 1000);
        EXPECT_EQ(tunnel.l4_dst_port, 2000);
        EXPECT_EQ(tunnel.ip_sa[0], 0x0A000001U);
        EXPECT_EQ(tunnel.ip_da[0], 0x0A000002U);
        EXPECT_EQ(tunnel.gport, gports_of(kUplink).front());

        // The journal starts after the set, so it holds the calls of the removal and none of the
        // building.
        chip::start_journal();
        ASSERT_EQ(hw_driver_disable_pon_onu_mirror(0), 0);
        const std::vector<std::string> calls = chip::journal();
        const auto removed = std::find(calls.begin(), calls.end(), "ctc_nh_remove_ip_tunnel");
        ASSERT_NE(removed, calls.end());
        EXPECT_EQ(*std::prev(removed), "ctc_opf_free_offset") << "the nexthop id goes back before the tunnel";
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << type;
    }
}

TEST_F(PtagMirror, RefusedMirrorsChangeNothing)
{
    struct Case {
        uint32_t volt_id;
        int32_t srcport;
        int32_t pon;
        int32_t vlan;
        int32_t dstport;
        uint32_t dir;
        uint32_t type;
        bool dmac;
        int status;
    };
    const Case cases[] = {
        {9, -1, 0, -1, kUplink, 0, 0, true, SWITCH_E_PARAM},  // no such vOLT
        {0, -1, 0, -1, kUplink, 3, 0, true, SWITCH_E_PARAM},  // no such direction
        {0, -1, 0, -1, kUplink, 0, 1, false, SWITCH_E_PARAM}, // a collector without its MAC
        {0, kUplink, 3, -1, 19, 0, 0, true, SWITCH_E_PARAM},  // a PON of an uplink
        {0, -1, 0, -1, kSlot, 0, 0, true, SWITCH_E_PARAM},    // a slot port is no destination
        {0, 0, 0, -1, kUplink, 0, 0, true, SWITCH_E_PARAM},   // port 0 is no source; -1 means every port
        {0, -2, 0, -1, kUplink, 0, 0, true, SWITCH_E_PARAM},
        {0, kRemote, 0, -1, kUplink, 0, 0, true, 0},              // the other card's source
        {9, kRemote, 0, -1, kUplink, 3, 1, false, 0},             // whatever else it is given
        {0, -1, 0, 100, kUplink, 0, 0, true, SWITCH_E_NOT_FOUND}, // a VLAN that vOLT 0 does not have
    };
    // The dmac column chooses between the collector's MAC and a null pointer. The snapshot is
    // taken anew for each row, so a row that leaves something behind is named by its own message.
    for (const Case& c : cases) {
        const chip::Snapshot before = chip::snapshot();
        EXPECT_EQ(hw_driver_set_pon_onu_mirror(0, c.volt_id, c.srcport, c.pon, 0, c.vlan, nullptr, c.dstport, c.dir,
                                               c.type, 0, c.dmac ? kCollector.data() : nullptr, 1, 2, 3, 4),
                  c.status)
            << c.volt_id << " " << c.srcport << " " << c.dstport;
        EXPECT_THAT(chip::changed_since(before), IsEmpty());
        EXPECT_TRUE(g_switch_ptag_mirror_list.empty());
    }
    // The port checks come before the vOLT, the direction and the MAC, and print nothing.
    const std::string out = console_of([] {
        // The other arguments are wrong as well: vOLT 9, direction 3, and type 1 without a MAC. If
        // one of those were judged before the slot port destination, the set would print its
        // error.
        EXPECT_EQ(hw_driver_set_pon_onu_mirror(0, 9, -1, 0, 0, -1, nullptr, kSlot, 3, 1, 0, nullptr, 0, 0, 0, 0),
                  SWITCH_E_PARAM);
    });
    EXPECT_THAT(out, Not(HasSubstr("Error: switch_ctc_set_ptag_mirror")));
}

TEST_F(PtagMirror, ReportsNameTheOperationThatTheHostOrTheSetCalled)
{
    g_switch_debug_flags |= debug_mask(Report::param);
    EXPECT_THAT(console_of([] {
                    hw_driver_set_pon_onu_mirror(0, 0, -1, 0, 0, 100, nullptr, kUplink, 0, 0, 0, nullptr, 0, 0, 0, 0);
                }),
                HasSubstr("Error: switch_ctc_set_ptag_mirror line,N\r\nvolt 0 vlan 100 not created yet\n\r"));
    // With no tag the same value appears in two forms, as 0xffffffff in the set's trace and as -1
    // in the rule's.
    const std::string set = console_of([] { ASSERT_EQ(mirror_all(kIngress, 0), 0); });
    EXPECT_THAT(set,
                HasSubstr("Params: switch_ctc_set_ptag_mirror line,N\r\nunit=0, volt0 srcport=-1, ptag=0xffffffff"));
    EXPECT_THAT(set, HasSubstr("Params: switch_ctc_set_ptag_mirror line,N\r\nvolt 0 outer vlan=0\n\r"));
    EXPECT_THAT(set, HasSubstr("Params: switch_add_ptag_mirror_acl line,N\r\nsrc_port=-1 volt0 ptag=-1 ptag_mask=0x0"));
    EXPECT_THAT(console_of([] { hw_driver_disable_pon_onu_mirror(0); }),
                HasSubstr("Params: switch_del_ptag_mirror_acl line,N\r\nsrc_port=-1 volt0 ptag=-1 ptag_mask=0x0"));

    // The egress entry's own refusals are its own; the set notes the call that failed and goes on.
    chip::fail("ctc_scl_add_entry");
    const std::string pon_tag = console_of([] {
        EXPECT_EQ(
            hw_driver_set_pon_onu_mirror(0, 0, kSlot, 3, 5, -1, nullptr, kUplink, kIngress, 0, 0, nullptr, 0, 0, 0, 0),
            0);
    });
    EXPECT_THAT(pon_tag, HasSubstr("Error: switch_ctc_add_ptag_port_egress_scl line,N\r\nctc_scl_add_entry fail rv "
                                   "-29000\n\r"));
    EXPECT_THAT(pon_tag, HasSubstr("Error: switch_ctc_set_ptag_mirror line,N\r\nswitch_ctc_add_ptag_port_egress_scl( "
                                   "unit, gport, volt_id, &(src_port_egress_scl_id[i]))=-29000 Hardware failure\r\n"));

    // A missing output is refused before the trace.
    uint32_t* none = nullptr;
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_add_ptag_port_egress_scl(0, 0x31, 5, none), SWITCH_E_PARAM); }),
              "Error: switch_ctc_add_ptag_port_egress_scl line,N\r\nentry_id(0)==NULL(0)\r\n");
    EXPECT_EQ(
        console_of([&] { EXPECT_EQ(switch_ctc_add_ptag_port_ingress_scl(0, 0x31, 0, 0, 5, none), SWITCH_E_PARAM); }),
        "Error: switch_ctc_add_ptag_port_ingress_scl line,N\r\nentry_id(0)==NULL(0)\r\n");
}

TEST_F(PtagMirror, AFailedStepUndoesTheStepsBeforeIt)
{
    // Type 1 is used below because it needs all three steps: the loop port, the rule and the
    // tunnel. Each in turn is made to fail, so the undo is tried from three different points.
    for (const char* step : {"ctc_nh_add_iloop", "ctc_acl_add_entry", "ctc_nh_add_ip_tunnel"}) {
        const chip::Snapshot before = chip::snapshot();
        chip::fail(step, CTC_E_NO_RESOURCE);
        EXPECT_LT(mirror_all(kIngress, 1), 0) << step;
        // Shows that the failure was met. One still waiting would mean that the step was not
        // reached, and it would then strike in a later round.
        EXPECT_FALSE(chip::cancel_failures()) << step;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << step;
        EXPECT_TRUE(g_switch_ptag_mirror_list.empty());
    }
}

// An entry that the chip will neither install nor remove stays the chip's, and so does its id: the next entry made
// under that id would collide with it.
TEST_F(PtagMirror, APortEntryThatCannotBeInstalledOrRemovedKeepsItsId)
{
    // The card already has SCL entries of its own after the set-up, so their ids are kept to tell
    // the new one apart.
    std::set<uint32_t> before;
    for (const auto& [id, entry] : chip::scl_entries) {
        before.insert(id);
    }
    chip::fail("ctc_scl_install_entry");
    // The failed install makes the call try to take the entry back, and this second failure stops
    // that too, which leaves the entry on the chip.
    chip::fail("ctc_scl_remove_entry");
    uint32_t entry_id = 0;
    EXPECT_EQ(switch_ctc_add_ptag_port_egress_scl(0, 0x31, 7, &entry_id), CTC_E_HW_FAIL);
    // The caller gets no id for an entry that was not installed, even though the chip still holds
    // one.
    EXPECT_EQ(entry_id, 0U);
    std::vector<uint32_t> left;
    for (const auto& [id, entry] : chip::scl_entries) {
        if (!before.contains(id)) {
            left.push_back(id);
        }
    }
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(chip::scl_entries.at(left[0]).entry.key.hash_port.gport, 0x31);
    // Not found in the table of free ids means that the id was not returned, so it cannot be
    // handed out again.
    EXPECT_EQ(switch_volt_free_entry_id_tab_get(left[0]), SWITCH_E_NOT_FOUND);
}

TEST_F(PtagMirror, PonAndOnuNumbersBecomeATagAndMask)
{
    struct Case {
        int32_t pon;
        int32_t onu;
        const char* tag;
    };
    // The PON goes into bits 8 to 11: 1 to 8 give 8 - PON, 9 to 16 give 24 - PON, and 17 gives 0.
    // PON 3 with ONU 5 is thus 5 and 05, or 0x505, and PON 12 gives 0xc00. An ONU of 0 leaves its
    // byte out of the mask, 0xf00 instead of 0xfff. ONU 256 counts as given, but its low byte is
    // 0, hence 0x700 under the full mask.
    const Case cases[] = {
        {3, 5, "ptag=0x505, ptag_mask=0xfff"},   {12, 0, "ptag=0xc00, ptag_mask=0xf00"},
        {1, 256, "ptag=0x700, ptag_mask=0xfff"},                                           // the ONU byte only
        {16, 0, "ptag=0x800, ptag_mask=0xf00"},  {0, 0, "ptag=0xffffffff, ptag_mask=0x0"}, // the whole port
        {8, 0, "ptag=0x0, ptag_mask=0xf00"},     {9, 0, "ptag=0xf00, ptag_mask=0xf00"},    // the ranges' edges
        {17, 0, "ptag=0x0, ptag_mask=0xf00"},    {-1, 0, "ptag=0xffffffff, ptag_mask=0x0"},
        {0, 1, "ptag=0x1, ptag_mask=0xfff"}, // an ONU of no PON
    };
    g_switch_debug_flags |= 1U << 4; // parameters
    for (const Case& c : cases) {
        const std::string text = console_of([&] {
            // The status is not looked at, as the trace of the tag and mask is all that this test
            // judges.
            hw_driver_set_pon_onu_mirror(0, 0, kSlot, c.pon, c.onu, -1, nullptr, kUplink, 0, 0, 0, nullptr, 0, 0, 0, 0);
        });
        EXPECT_THAT(text, HasSubstr(c.tag)) << c.pon << " " << c.onu;
    }
}

TEST_F(PtagMirror, TheListingShowsEachRecord)
{
    ASSERT_EQ(mirror_all(kIngress, 0), 0);
    const std::string text = terminal_of([](cl_terminal* vty) { switch_ctc_show_all_ptag_mirror(0, vty); });
    EXPECT_THAT(text, HasSubstr("\n\r exist 1\n\r"));
    // The expected text stops before the gport's digits, which depend on the card's port layout.
    EXPECT_THAT(text, HasSubstr("type 0 ptag -1 mask 0x0 vlan -1 dst_gport 0x"));
    // The mirror was set with a null source MAC, and the record lists that as zeros.
    EXPECT_THAT(text, HasSubstr("ingress smac 000000000000\n\r"));
}

TEST_F(PtagMirror, APonTagSourceIsClassifiedIntoTheExtendedVoltOnEachGportAndOnTheLoopPort)
{
    const chip::Snapshot before = chip::snapshot();
    // PON 3, ONU 5 of the slot port: tag 0x505 under 0xFFF. Egress asked, yet a tag is matched on the way in.
    ASSERT_EQ(
        hw_driver_set_pon_onu_mirror(0, 0, kSlot, 3, 5, -1, kSmac.data(), kUplink, kEgress, 0, 0, nullptr, 0, 0, 0, 0),
        0);
    const switch_ptag_mirror_entry& record = only_record();
    EXPECT_EQ(record.ptag, 0x505);
    int sources = 0;
    // The record has room for 12 gports and ends at the first 0. The ingress and egress ids at the
    // same index belong to the gport there.
    for (int i = 0; i < 12 && record.src_gports[i] != 0; ++i, ++sources) {
        SCOPED_TRACE(i);
        const chip::SclEntry& ingress = chip::scl_entries.at(record.src_port_ingress_scl_id[i]);
        EXPECT_TRUE(ingress.installed);
        EXPECT_EQ(ingress.svlan(), 0x505);
        EXPECT_TRUE(chip::scl_entries.at(record.src_port_egress_scl_id[i]).installed);
        EXPECT_EQ(chip::table_fields.at({"dsdestport", "muxPortType", lport_of(record.src_gports[i])}), 0U);
    }
    // The loop above would pass without checking anything if the record had no gports.
    EXPECT_GT(sources, 0);
    EXPECT_TRUE(chip::scl_entries.at(record.iloop_port_ingress_scl_id).installed);

    // One ingress rule in the extended vOLT, matching the tag and the source MAC.
    const fp_rule* mirror = nullptr;
    // The search goes on after the first match, so that a second mirror rule is noticed.
    for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
        if ((rule.action.flags & FP_ACTION_MIRROR) != 0) {
            EXPECT_EQ(mirror, nullptr) << "a second mirror rule";
            mirror = &rule;
        }
    }
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->stage, FP_STAGE_INGRESS);
    // The request named vOLT 0, yet the rule sits in vOLT 8: the classification entries move the
    // tagged frames there, and a rule left in vOLT 0 would not match them.
    EXPECT_EQ(mirror->volt_id, 8U);
    EXPECT_EQ(mirror->qulify.vid, 0x505);
    EXPECT_NE(mirror->qulify.bitmap & FP_QUALIFY_SRCMAC, 0U);
    EXPECT_NE(mirror->entry, 0U) << "installed in the chip";

    ASSERT_EQ(hw_driver_disable_pon_onu_mirror(0), 0);
    const auto changed = chip::changed_since(before);
    // These tables are compared by name. The test makes no claim that the rest of the chip is as
    // before, unlike the test of the whole-chip mirror.
    for (const char* table : {"SCL entries", "SCL groups", "ACL entries", "id pools", "nexthops"}) {
        EXPECT_THAT(changed, Not(Contains(table)));
    }
}

TEST_F(PtagMirror, AWholePonMirrorsTcamEntriesGiveTheirGroupsBack)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(
        hw_driver_set_pon_onu_mirror(0, 0, kSlot, 12, 0, -1, nullptr, kUplink, kIngress, 0, 0, nullptr, 0, 0, 0, 0), 0);
    // PON 12 without an ONU gives tag 0xC00 under mask 0xF00, so just the PON part is matched.
    EXPECT_EQ(only_record().ptag_mask, 0xF00U);
    EXPECT_THAT(chip::changed_since(before), Contains("SCL groups")); // a masked tag needs the TCAM
    ASSERT_EQ(hw_driver_disable_pon_onu_mirror(0), 0);
    EXPECT_THAT(chip::changed_since(before), Not(Contains("SCL groups")));
    EXPECT_THAT(chip::changed_since(before), Not(Contains("id pools")));
}

TEST_F(PtagMirror, APonTagSourcesFailedLoopPortUndoesItsClassification)
{
    const chip::Snapshot before = chip::snapshot();
    // The loop port is made after the source's classification entries, so its failure finds them
    // already on the chip and they have to be taken back.
    chip::fail("ctc_nh_add_iloop", CTC_E_NO_RESOURCE);
    EXPECT_LT(
        hw_driver_set_pon_onu_mirror(0, 0, kSlot, 3, 5, -1, nullptr, kUplink, kIngress, 0, 0, nullptr, 0, 0, 0, 0), 0);
    EXPECT_FALSE(chip::cancel_failures());
    EXPECT_TRUE(g_switch_ptag_mirror_list.empty());
    const auto changed = chip::changed_since(before);
    for (const char* table : {"SCL entries", "SCL groups", "ACL entries", "id pools"}) {
        EXPECT_THAT(changed, Not(Contains(table)));
    }
}

} // namespace
