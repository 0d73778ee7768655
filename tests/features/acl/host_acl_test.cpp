/*
 * Follows a host ACL entry from registration to the chip and back. A module registers a name and a
 * number of slots and gets an id; adding an entry translates it to an fp_rule and installs that
 * for the slot, and deleting it frees the slot again. The translation cases call translate() and
 * read the rule, while the others go through the driver calls and compare snapshots of the chip.
 * Ids count from 0 in each case, so the order of the registrations decides which id a later call
 * has to use.
 */
#include "base/debug.h"
#include "chip/acl.h"
#include "chip/gate.h"
#include "core/classify/rule_list.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/card_types.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_gports.h"
#include "features/acl/host_acl.h"
#include "support/allocation.h"
#include "support/card.h"

#include <oltswitch/acl.h>
#include <oltswitch/card.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

using HostAcl = Card;

// make_unique clears the entry, so a case starts with no field, action or port selected and sets
// just what it tests.
std::unique_ptr<switch_host_acl_entry_t> blank_entry()
{
    return std::make_unique<switch_host_acl_entry_t>();
}

// Callers pass an uninitialised rule, so it has to be initialised before the translation adds its
// fields, ports and actions. After a status other than 0 the rule is not read.
int translate(const switch_host_acl_entry_t& entry, fp_rule& rule)
{
    switch_ctc_init_fp_rule(&rule);
    return switch_acl_entry_to_fp_rule(0, &entry, &rule);
}

// The name is not a key: "dhcp" registered twice gets two ids. A null name or a negative count is
// refused with -4 and takes no id, which is why igmp gets 2.
TEST_F(HostAcl, IdsAreHandedOutInRegistrationOrderAndListed)
{
    EXPECT_EQ(hw_driver_register_acl_id("dhcp", 4), 0);
    EXPECT_EQ(hw_driver_register_acl_id("dhcp", 2), 1);
    EXPECT_EQ(hw_driver_register_acl_id(nullptr, 2), -4);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_register_acl_id("igmp", -1), -4); }),
                HasSubstr("param error, acl_num=-1\r\n"));
    // A count of 0 is accepted. The id exists but has no slot to put an entry in.
    EXPECT_EQ(hw_driver_register_acl_id("igmp", 0), 2);
    const std::string listing = terminal_of([](cl_terminal* vty) { switch_list_acl_id(vty); });
    EXPECT_THAT(listing, HasSubstr("acl_id=0, module_name=dhcp, acl_num=4, acl_entry="));
    EXPECT_THAT(listing, HasSubstr("acl_id=2, module_name=igmp, acl_num=0, acl_entry="));
}

// A registration allocates the node, the name and the slot array, in that order. Failing the
// first, second and third allocation in turn walks through each way out.
TEST_F(HostAcl, ARegistrationWithoutMemoryNamesWhatItCouldNotAllocateAndUsesUpNoId)
{
    const struct {
        int nth;
        const char* message;
    } cases[] = {
        {1, "alloc acl node failed\r"}, {2, "alloc acl module name failed\r"}, {3, "alloc acl entry failed\r"}};
    for (const auto& c : cases) {
        fail_allocation(c.nth);
        EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_register_acl_id("dhcp", 4), -2); }),
                    HasSubstr(std::string("Error: switch_register_acl_id line,N\r\n") + c.message))
            << c.nth;
        // Confirms that the planned failure was really met, so that a row cannot pass for another
        // reason.
        EXPECT_TRUE(allocation_failed()) << c.nth;
    }
    EXPECT_EQ(hw_driver_register_acl_id("dhcp", 4), 0); // no id was used up
}

TEST_F(HostAcl, ACountWhoseSlotsWouldWrapTheSizeIsOutOfMemory)
{
    if (sizeof(size_t) > sizeof(uint32_t)) {
        GTEST_SKIP() << "the slot array's size cannot wrap on a 64-bit build";
    }
    // At four bytes a slot, 0x40000001 slots need 0x100000004 bytes, which a 32-bit size would
    // keep as 4. The count has to be refused before such a small array is allocated for it.
    EXPECT_EQ(hw_driver_register_acl_id("big", 0x40000001), -2);
    EXPECT_EQ(hw_driver_register_acl_id("small", 1), 0); // no id was used up
}

TEST_F(HostAcl, EntriesAreRefusedBeforeTranslationForBadIdsSlotsAndArguments)
{
    // Id 0 has no slots and id 1 has the slots 0 and 1; the calls below probe just outside these
    // limits.
    ASSERT_EQ(hw_driver_register_acl_id("none", 0), 0);
    ASSERT_EQ(hw_driver_register_acl_id("two", 2), 1);
    const auto entry = blank_entry();
    // An unknown id gives -7, while a slot outside the registered count gives -4.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_acl_entry(0, 5, 0, entry.get()), -7); }),
                HasSubstr("aid=5 is not found\r\n"));
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_acl_entry(0, 0, 0, entry.get()), -4); }),
                HasSubstr("eid=0 invalid, acl_num=0\r\n"));
    EXPECT_EQ(hw_driver_add_acl_entry(0, 2, 0, entry.get()), -7) << "the first id not handed out";
    // Slot 2 is the first past the end of a registration of two.
    EXPECT_EQ(hw_driver_add_acl_entry(0, 1, 2, entry.get()), -4);
    EXPECT_EQ(hw_driver_add_acl_entry(0, 1, -1, entry.get()), -4);
    EXPECT_EQ(hw_driver_add_acl_entry(0, 1, 0, nullptr), -4);
    EXPECT_EQ(hw_driver_add_acl_entry(2, 1, 0, entry.get()), -4);
    // Slot 1 is within range but empty, so deleting it answers -7, as for an unknown id, and not
    // the -4 of a bad slot number.
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_delete_acl_entry(0, 1, 1), -7); }),
                HasSubstr("eid=1 is not found\r\n"));
    EXPECT_EQ(hw_driver_delete_acl_entry(0, 2, 1), -7);
}

// One entry with several fields, actions and ports, to show that they combine in a single rule.
// Ports 1 and 37 are the ends of the scan on chip 0; port 40 lies outside it and is dropped
// without an error.
TEST_F(HostAcl, TheEntryBecomesAnIngressRuleOnItsFlaggedPorts)
{
    auto entry = blank_entry();
    entry->acl_pri = 7;
    entry->acl_port[1] = 1; // the first port of the scan
    entry->acl_port[3] = 1;
    entry->acl_port[5] = 1;
    entry->acl_port[37] = 1; // the last
    entry->acl_port[40] = 1; // the other main card's port: not in the scan of chip 0
    entry->field_bitmap = SWITCH_ACL_FIELD_DSTMAC | SWITCH_ACL_FIELD_L4DSTPORT | SWITCH_ACL_FIELD_LABEL1;
    entry->value.dstmac[5] = 0x55;
    // Only the last byte of the address is matched: the other mask bytes stay 0.
    entry->mask.dstmac[5] = 0xFF;
    entry->value.l4dstport = 67;
    entry->mask.l4dstport = 0xFFFF;
    entry->value.label1 = 0x12345;
    // The mirror bit has no counterpart in the rule. The entry is still accepted, and the drop and
    // the meter are kept.
    entry->action_bitmap = SWITCH_ACL_ACTION_DROP | SWITCH_ACL_ACTION_METER | SWITCH_ACL_ACTION_MIRROR;
    entry->flow_meter_commit = 64;
    entry->flow_meter_burst = 32;
    fp_rule rule;
    ASSERT_EQ(translate(*entry, rule), 0);
    EXPECT_EQ(rule.priority, 7U);
    EXPECT_EQ(rule.qulify.bitmap, FP_QUALIFY_DSTMAC | FP_QUALIFY_L4DSTPORT | FP_QUALIFY_LABEL1);
    EXPECT_EQ(rule.qulify.dstmac[5], 0x55);
    EXPECT_EQ(rule.mask.dstmac[0], 0);
    EXPECT_EQ(rule.qulify.l4dstport, 67);
    EXPECT_EQ(rule.qulify.label1, 0x12345U);
    EXPECT_EQ(rule.action.flags, FP_ACTION_DROP | FP_ACTION_METER); // the mirror gives no action
    EXPECT_EQ(rule.action.flow_meter_burst, 32U);
    // Flagged ports are carried as a port bitmap, with one byte per logical port.
    EXPECT_EQ(rule.entry_list.flag, PORT_RANDOM);
    for (const int port : {1, 3, 5, 37}) {
        EXPECT_EQ(rule.qulify.port_bitmap[port], 1) << port;
    }
    EXPECT_EQ(rule.qulify.port_bitmap[40], 0);
    // Each flagged port overwrites in_port during the scan, so 1, 3 and 5 are replaced in turn and
    // 37 remains.
    EXPECT_EQ(rule.qulify.in_port, 37U) << "the last flagged port";
    EXPECT_EQ(rule.stage, FP_STAGE_INGRESS);
}

// Every row sets a single field bit and uses a mask that differs from its value. Swapping the two,
// or copying one into both, would therefore fail the row.
TEST_F(HostAcl, EachFieldBitCopiesItsValueAndMask)
{
    using Set = void (*)(switch_host_acl_field_t&, switch_host_acl_field_t&);
    using Read = uint32_t (*)(const fp_qualify_block&);
    const struct {
        uint32_t field;
        uint32_t qualify;
        Set set;
        Read read;
        uint32_t value;
        uint32_t mask;
    } cases[] = {
        {SWITCH_ACL_FIELD_SRCMAC, FP_QUALIFY_SRCMAC,
         [](auto& v, auto& m) {
             v.srcmac[0] = 0x11;
             m.srcmac[0] = 0xF1;
         },
         [](const auto& q) { return uint32_t{q.srcmac[0]}; }, 0x11, 0xF1},
        {SWITCH_ACL_FIELD_SRCIP, FP_QUALIFY_SRCIP,
         [](auto& v, auto& m) {
             // The value is copied as given and not reduced by the mask: 0x0A000001 keeps its last
             // byte although the mask 0xFFFFFF00 ignores it.
             v.srcip = 0x0A000001;
             m.srcip = 0xFFFFFF00;
         },
         [](const auto& q) { return q.srcip; }, 0x0A000001, 0xFFFFFF00},
        {SWITCH_ACL_FIELD_DSTIP, FP_QUALIFY_DSTIP,
         [](auto& v, auto& m) {
             v.dstip = 0x0A000002;
             m.dstip = 0xFFFF0000;
         },
         [](const auto& q) { return q.dstip; }, 0x0A000002, 0xFFFF0000},
        {SWITCH_ACL_FIELD_VID, FP_QUALIFY_VID,
         [](auto& v, auto& m) {
             v.vid = 100;
             m.vid = 0xFFF;
         },
         [](const auto& q) { return uint32_t{q.vid}; }, 100, 0xFFF},
        {SWITCH_ACL_FIELD_VLAN_PRI, FP_QUALIFY_VLAN_PRI,
         [](auto& v, auto& m) {
             v.vlan_pri = 5;
             m.vlan_pri = 7;
         },
         [](const auto& q) { return uint32_t{q.vlan_pri}; }, 5, 7},
        {SWITCH_ACL_FIELD_IVID, FP_QUALIFY_IVID,
         [](auto& v, auto& m) {
             v.ivid = 200;
             m.ivid = 0xFF0;
         },
         [](const auto& q) { return uint32_t{q.ivid}; }, 200, 0xFF0},
        {SWITCH_ACL_FIELD_ETHERTYPE, FP_QUALIFY_ETHERTYPE,
         [](auto& v, auto& m) {
             v.ethertype = 0x8863;
             m.ethertype = 0xFFFE;
         },
         [](const auto& q) { return uint32_t{q.ethertype}; }, 0x8863, 0xFFFE},
        {SWITCH_ACL_FIELD_PROTOCOL, FP_QUALIFY_PROTOCOL,
         [](auto& v, auto& m) {
             v.protocol = 17;
             m.protocol = 0xFF;
         },
         [](const auto& q) { return uint32_t{q.protocol}; }, 17, 0xFF},
        {SWITCH_ACL_FIELD_DSCP, FP_QUALIFY_DSCP,
         [](auto& v, auto& m) {
             v.dscp = 46;
             m.dscp = 0x3F;
         },
         [](const auto& q) { return uint32_t{q.dscp}; }, 46, 0x3F},
        {SWITCH_ACL_FIELD_L4SRCPORT, FP_QUALIFY_L4SRCPORT,
         [](auto& v, auto& m) {
             v.l4srcport = 68;
             m.l4srcport = 0xFFF0;
         },
         [](const auto& q) { return uint32_t{q.l4srcport}; }, 68, 0xFFF0},
        {SWITCH_ACL_FIELD_TTL, FP_QUALIFY_TTL,
         [](auto& v, auto& m) {
             v.ttl = 64;
             m.ttl = 0xFE;
         },
         [](const auto& q) { return uint32_t{q.ttl}; }, 64, 0xFE},
        {SWITCH_ACL_FIELD_PKTRES, FP_QUALIFY_PACKETRES,
         [](auto& v, auto& m) {
             // The value is wider than its mask, so a copy cut to 16 bits would give 0x3456 and
             // fail.
             v.pktres = 0x123456;
             m.pktres = 0xFFFF;
         },
         [](const auto& q) { return q.pktres; }, 0x123456, 0xFFFF},
        {SWITCH_ACL_FIELD_LABEL0, FP_QUALIFY_LABEL0,
         [](auto& v, auto& m) {
             v.label0 = 0x54321;
             m.label0 = 0xFFFFF;
         },
         [](const auto& q) { return q.label0; }, 0x54321, 0xFFFFF},
    };
    for (const auto& c : cases) {
        auto entry = blank_entry();
        entry->field_bitmap = c.field;
        c.set(entry->value, entry->mask);
        fp_rule rule;
        ASSERT_EQ(translate(*entry, rule), 0) << std::hex << c.field;
        // Compared for equality, so a field bit that also switched on a second qualifier would
        // fail.
        EXPECT_EQ(rule.qulify.bitmap, c.qualify) << std::hex << c.field;
        EXPECT_EQ(c.read(rule.qulify), c.value) << std::hex << c.field;
        EXPECT_EQ(c.read(rule.mask), c.mask) << std::hex << c.field;
    }
}

// Every row fills in the priority, DSCP and VLAN values but sets one action bit. The flags
// compared at the end must then come from that bit alone, not from a value that happens to be
// present.
TEST_F(HostAcl, EachActionBitSetsItsActionAndValue)
{
    using Read = uint32_t (*)(const fp_action_block&);
    // Reader for the actions that carry no value; it makes the value check hold trivially at 0.
    const auto none = [](const fp_action_block&) { return 0U; };
    // New and added outer VLAN are told apart by their flag, as both put the VLAN in new_ovid. The
    // new priority is read from vlan_pri.
    const struct {
        uint32_t action;
        uint32_t flags;
        Read read;
        uint32_t value;
    } cases[] = {
        {SWITCH_ACL_ACTION_DROP, FP_ACTION_DROP, none, 0},
        {SWITCH_ACL_ACTION_DROP_YELLOW_RED, FP_ACTION_DROPYR, none, 0},
        {SWITCH_ACL_ACTION_FORWARD, FP_ACTION_FORWARD, none, 0},
        {SWITCH_ACL_ACTION_COPY_TO_CPU, FP_ACTION_COPYTOCPU, none, 0},
        {SWITCH_ACL_ACTION_NEW_PRIORITY, FP_ACTION_PRINEW, [](const fp_action_block& a) { return a.vlan_pri; }, 5},
        {SWITCH_ACL_ACTION_NEW_DSCP, FP_ACTION_DSCPNEW, [](const fp_action_block& a) { return a.new_dscp; }, 46},
        {SWITCH_ACL_ACTION_NEW_OUTER_VLAN, FP_ACTION_OVLANNEW,
         [](const fp_action_block& a) { return uint32_t{a.new_ovid}; }, 300},
        {SWITCH_ACL_ACTION_ADD_OUTER_VLAN, FP_ACTION_OVLANADD,
         [](const fp_action_block& a) { return uint32_t{a.new_ovid}; }, 300},
    };
    for (const auto& c : cases) {
        auto entry = blank_entry();
        entry->action_bitmap = c.action;
        entry->vlan_pri = 5;
        entry->new_dscp = 46;
        entry->new_vlan = 300;
        fp_rule rule;
        ASSERT_EQ(translate(*entry, rule), 0) << std::hex << c.action;
        EXPECT_EQ(rule.action.flags, c.flags) << std::hex << c.action;
        EXPECT_EQ(c.read(rule.action), c.value) << std::hex << c.action;
    }
}

// The rule has to hold the gport of the uplink, not the logical port number that the entry flags.
// The expected gport is taken from the port's own physical list.
TEST_F(HostAcl, ARedirectGoesToTheOneFlaggedUplink)
{
    // This card's first uplink and the last port of the scan, uplink card B's last.
    ASSERT_EQ(hw_driver_card_type_set(switch_ctc_get_uplink_slotid(2), SWITCH_CARD_TYPE_GT3K), 0);
    // A gport of 0 in the pair means that no fixed number is expected; port 37 is then compared
    // with the listed gport alone.
    for (const auto& [port, gport] : {std::pair{18, 0x8000U}, std::pair{37, 0U}}) {
        // The port must have a physical port in use, or the list below would have nothing to
        // compare with.
        switch_log_port_tab_used_phy_ports_cnt_set(port, 1);
        uint32_t gports[kMaxPortGports] = {};
        uint32_t count = 0;
        ASSERT_EQ(hw_driver_get_port_physical_list(0, static_cast<uint32_t>(port), gports, &count), 0);
        if (gport != 0) {
            EXPECT_EQ(gports[0], gport);
        }
        auto entry = blank_entry();
        entry->action_bitmap = SWITCH_ACL_ACTION_REDIRECT;
        entry->redirect_port[port] = 1;
        fp_rule rule;
        ASSERT_EQ(translate(*entry, rule), 0) << port;
        EXPECT_EQ(rule.action.flags, FP_ACTION_REDIRECT);
        EXPECT_EQ(rule.action.redirect_port, gports[0]) << port;
    }
}

TEST_F(HostAcl, ASecondRedirectPortIsRefusedAfterTheFirstIsTraced)
{
    auto entry = blank_entry();
    entry->action_bitmap = SWITCH_ACL_ACTION_REDIRECT;
    entry->redirect_port[18] = entry->redirect_port[19] = 1;
    // An assignment, so that the error and port reports are the only ones on and the text can be
    // compared whole.
    g_switch_debug_flags = debug_mask(Report::error) | debug_mask(Report::port);
    fp_rule rule;
    const uint32_t gport = switch_ctc_logic_to_gport_map(18);
    char first[64];
    std::snprintf(first, sizeof first, "unit=0,port=18 => phy_port=0x%x\r\n", gport);
    // The scan runs upwards: port 18 is resolved and traced, and port 19 is then met as a second
    // target and refused with -1. The trace line comes out although the entry as a whole fails.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(translate(*entry, rule), -1); }),
              std::string(first) +
                  "Error: switch_acl_entry_to_fp_rule line,N\r\n"
                  "\nacl to fp_rule: only support redirect to port.(not support redirect to port pbmp)");
}

// Two codes are told apart here. More than one redirect target, by two flags or by the bitmap
// action, gives -1; a redirect with no usable target, clashing actions and IPv6 addresses give -4.
TEST_F(HostAcl, EntriesTheChipCannotHoldAreRefused)
{
    using Change = void (*)(switch_host_acl_entry_t&);
    const struct {
        const char* what;
        Change change;
        int status;
    } cases[] = {
        {"redirect to two ports",
         [](switch_host_acl_entry_t& e) {
             e.action_bitmap = SWITCH_ACL_ACTION_REDIRECT;
             e.redirect_port[18] = e.redirect_port[19] = 1;
         },
         -1},
        {"redirect to a port bitmap",
         [](switch_host_acl_entry_t& e) { e.action_bitmap = SWITCH_ACL_ACTION_REDIRECT_PBMP; }, -1},
        {"redirect with no port flagged",
         [](switch_host_acl_entry_t& e) { e.action_bitmap = SWITCH_ACL_ACTION_REDIRECT; }, -4},
        {"redirect to a line-card port",
         [](switch_host_acl_entry_t& e) {
             e.action_bitmap = SWITCH_ACL_ACTION_REDIRECT;
             // Port 2 is a line-card port, and a redirect takes an uplink as its target, so
             // flagging exactly one port is not enough.
             e.redirect_port[2] = 1;
         },
         -4},
        {"a new VLAN beside copy to the CPU",
         [](switch_host_acl_entry_t& e) {
             // Each of the two actions is accepted without the other; it is the pair that is
             // refused.
             e.action_bitmap = SWITCH_ACL_ACTION_NEW_OUTER_VLAN | SWITCH_ACL_ACTION_COPY_TO_CPU;
         },
         -4},
        {"a new and an added VLAN",
         [](switch_host_acl_entry_t& e) {
             e.action_bitmap = SWITCH_ACL_ACTION_NEW_OUTER_VLAN | SWITCH_ACL_ACTION_ADD_OUTER_VLAN;
         },
         -4},
        {"an IPv6 source address", [](switch_host_acl_entry_t& e) { e.field_bitmap = SWITCH_ACL_FIELD_SRCIP6; }, -4},
        {"an IPv6 destination address", [](switch_host_acl_entry_t& e) { e.field_bitmap = SWITCH_ACL_FIELD_DSTIP6; },
         -4},
    };
    // The id and its slot are valid for every row, so the refusal comes from the entry and not
    // from the lookup of the slot.
    ASSERT_EQ(hw_driver_register_acl_id("test", 1), 0);
    const chip::Snapshot before = chip::snapshot();
    for (const auto& c : cases) {
        auto entry = blank_entry();
        // A usable port is flagged, so that a missing ingress port cannot be the reason for a
        // refusal.
        entry->acl_port[1] = 1;
        c.change(*entry);
        EXPECT_EQ(hw_driver_add_acl_entry(0, 0, 0, entry.get()), c.status) << c.what;
    }
    // Compared after the whole loop: none of the refused entries left anything in the chip.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The counter-check to the rows with two actions: a new VLAN by itself translates and carries
    // its 300.
    auto alone = blank_entry();
    alone->action_bitmap = SWITCH_ACL_ACTION_NEW_OUTER_VLAN;
    alone->new_vlan = 300;
    fp_rule rule;
    ASSERT_EQ(translate(*alone, rule), 0);
    EXPECT_EQ(rule.action.new_ovid, 300);
}

/// A drop of destination port 67 on logical ports 3 and 5.
std::unique_ptr<switch_host_acl_entry_t> dhcp_drop()
{
    // Each call builds a separate entry with the same contents, which is how the cases below get
    // two equal rules from different callers.
    auto entry = blank_entry();
    entry->acl_pri = 6;
    entry->acl_port[3] = 1;
    entry->acl_port[5] = 1;
    entry->field_bitmap = SWITCH_ACL_FIELD_L4DSTPORT;
    entry->value.l4dstport = 67;
    entry->mask.l4dstport = 0xFFFF;
    entry->action_bitmap = SWITCH_ACL_ACTION_DROP;
    return entry;
}

// The snapshot is taken after the registration, so that add and delete are the only changes
// between it and the comparison at the end.
TEST_F(HostAcl, AnAddedEntryDropsOnEachOfItsPortsUntilItIsDeleted)
{
    ASSERT_EQ(hw_driver_register_acl_id("dhcp", 2), 0);
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_acl_entry(0, 0, 1, dhcp_drop().get()), 0);
    // The slot is occupied, so the add is refused even though the entry is the same. A caller has
    // to delete before it can replace.
    EXPECT_EQ(hw_driver_add_acl_entry(0, 0, 1, dhcp_drop().get()), SWITCH_E_EXISTS);
    // The chip gets one entry for each flagged port, here two.
    ASSERT_EQ(chip::acl_entries.size(), 2U);
    for (const int32_t port : {3, 5}) {
        uint32_t ingress = 0;
        uint32_t egress = 0;
        ASSERT_EQ(switch_volt_acl_group_id_get(0, port, &ingress, &egress), 0);
        // Each copy sits in the ingress group of its own port, so the entry is looked up by group
        // id and not by its place in the map.
        const auto found =
            std::ranges::find_if(chip::acl_entries, [&](const auto& item) { return item.second.group_id == ingress; });
        ASSERT_NE(found, chip::acl_entries.end()) << port;
        EXPECT_EQ(found->second.priority, 6U);
        EXPECT_EQ(found->second.entry.key.u.l4_dst_port_0, 67);
        EXPECT_EQ(found->second.entry.action.flag, 0x1U);
    }
    EXPECT_EQ(hw_driver_delete_acl_entry(0, 0, 1), 0);
    // The whole state is equal again, which covers both per-port entries and whatever the add
    // created beside them.
    EXPECT_EQ(chip::snapshot(), before);
    // The first delete emptied the slot, so a second one finds nothing.
    EXPECT_EQ(hw_driver_delete_acl_entry(0, 0, 1), SWITCH_E_NOT_FOUND);
}

// Equal entries from two modules end up as one rule that both slots refer to. Deleting through
// either slot removes the rule, and the other slot must not be left pointing at it.
TEST_F(HostAcl, DeletingAnEntryThatTwoSlotsShareFreesBoth)
{
    ASSERT_EQ(hw_driver_register_acl_id("dhcp", 2), 0);
    ASSERT_EQ(hw_driver_register_acl_id("relay", 1), 1);
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(hw_driver_add_acl_entry(0, 0, 0, dhcp_drop().get()), 0);
    ASSERT_EQ(hw_driver_add_acl_entry(0, 1, 0, dhcp_drop().get()), 0) << "the equal rule answers";
    // Still the two entries of the first add, one for port 3 and one for port 5: the second add
    // created none.
    EXPECT_EQ(chip::acl_entries.size(), 2U);

    ASSERT_EQ(hw_driver_delete_acl_entry(0, 0, 0), 0);
    EXPECT_EQ(chip::snapshot(), before);
    // The second slot was emptied together with the first, so its own delete answers not found.
    EXPECT_EQ(hw_driver_delete_acl_entry(0, 1, 0), SWITCH_E_NOT_FOUND);

    // Neither slot is stuck: both take a new rule, and the second's delete leaves the first's rule alone.
    auto other = dhcp_drop();
    // Another destination port makes this a rule of its own, so the slots no longer share.
    other->value.l4dstport = 68;
    ASSERT_EQ(hw_driver_add_acl_entry(0, 1, 0, dhcp_drop().get()), 0);
    ASSERT_EQ(hw_driver_add_acl_entry(0, 0, 0, other.get()), 0);
    // Two rules on two ports each make 4 entries, and deleting one rule leaves 2.
    EXPECT_EQ(chip::acl_entries.size(), 4U);
    ASSERT_EQ(hw_driver_delete_acl_entry(0, 1, 0), 0);
    EXPECT_EQ(chip::acl_entries.size(), 2U);
    ASSERT_EQ(hw_driver_delete_acl_entry(0, 0, 0), 0);
    EXPECT_EQ(chip::snapshot(), before);
}

// This removal takes the chip's entry id instead of a module id and slot, so it has to check what
// kind of rule it has found. Both refusals return -7, and the message tells a rule of another kind
// from an unknown id.
TEST_F(HostAcl, ARemovalByEntryIdTakesOnlyHostAclRules)
{
    constexpr uint8_t kMac[6] = {0, 1, 2, 3, 4, 5};
    ASSERT_EQ(hw_driver_add_arp_rule(0, kMac, 10), 0); // a trap rule: not a host ACL entry
    // The ARP rule was just added and is read from the front of the driver's rule list, which
    // gives the id under which the chip holds it.
    const uint32_t entry = (*g_switch_ctc_fp_rule_list.begin()).entry;

    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_delete_acl_entry_by_eid(0, entry), -7); }),
              "Error: switch_delete_acl_entry_by_eid line,N\r\nentry is not acl\r");
    // The next id belongs to no rule, which leads to the other message.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_delete_acl_entry_by_eid(0, entry + 1), -7); }),
              "Error: switch_delete_acl_entry_by_eid line,N\r\nentry not found\r");
    // The trap rule is still in the chip after both refused removals.
    EXPECT_TRUE(chip::acl_entries.contains(entry));
}

} // namespace
