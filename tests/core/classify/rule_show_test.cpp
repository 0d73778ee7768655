/*
 * Creates rules with switch_ctc_create_fp_rule and compares the complete text that the detail
 * display writes to a terminal, so column padding, order and line ends all count. The rules differ
 * in stage, binding, qualifiers and actions. A rule bound to ports becomes one entry per port, and
 * the expected group numbers for those lines are looked up through group_of.
 */
#include "core/classify/rule_install.h"
#include "core/classify/rule_show.h"
#include "core/classify/volt_acl_groups.h"
#include "support/card.h"

namespace {

using RuleDisplay = Card;

TEST_F(RuleDisplay, ShowsEachRuleWithItsStoredBitsAndPriority)
{
    // With no rules the display still writes two empty lines. They are the same two that stand
    // before and after the entries further down.
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_ctc_show_fp_rule_detail(0, vty); }), "\r\n\r\n");

    fp_rule trap;
    switch_ctc_init_fp_rule(&trap);
    trap.rule_flags = FP_RULE_FLAG_QOS | FP_RULE_FLAG_COMBINE;
    trap.entry_list.flag = PORT_GLOBAL;
    // The range bit makes the display read the port value and its mask as two bounds, so 0x10 and
    // 0x20 print as 0x0010-0x0020.
    trap.qulify.bitmap = FP_QUALIFY_VID | FP_QUALIFY_L4DSTPORT | FP_QUALIFY_L4_RANGE;
    trap.qulify.vid = 100;
    trap.qulify.l4dstport = 0x10;
    trap.mask.l4dstport = 0x20;
    trap.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU | FP_ACTION_COSQCPUNEW;
    trap.action.cpu_cosq = 8;
    trap.priority = 3;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &trap), 0);

    fp_rule counted;
    switch_ctc_init_fp_rule(&counted);
    counted.stage = FP_STAGE_EGRESS;
    counted.entry_list.flag = PORT_SLOT;
    counted.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_ETHERTYPE;
    counted.qulify.dstmac[0] = 0x01;
    counted.qulify.dstmac[5] = 0xAB;
    counted.qulify.ethertype = 0x8863;
    counted.action.flags = FP_ACTION_OVLANNEW;
    counted.action.new_ovid = 200;
    counted.group = 0;
    // The refused attempt uses up no entry number: the same rule, created again below, is listed
    // as ENTRY=2.
    EXPECT_EQ(switch_ctc_create_fp_rule(0, &counted), -1); // nothing makes the slot groups

    counted.entry_list.flag = PORT_GLOBAL;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &counted), 0);

    // The flag name is padded to the width of "default", which keeps the QUALIFY columns in line.
    // FP_RULE_FLAG_COMBINE adds nothing to the text, and the MAC byte 0xAB prints in lower case.
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_ctc_show_fp_rule_detail(0, vty); }),
              "\r\n"
              "ENTRY=1 GROUP=1 PRI=3 FlAGS=qos     QUALIFY: vid:100  l4dstport-range:0x0010-0x0020"
              " ACTION: drop copytocpu cosqcpunew:8 PORT=ALL\r\n"
              "ENTRY=2 GROUP=2 PRI=1 FlAGS=default QUALIFY: dmac:01:00:00:00:00:ab ethertype:0x8863"
              " ACTION: ovlannew:200  PORT=ALL\r\n"
              "\r\n");
}

// Looks the group up under vOLT 0, so that the expected lines don't depend on which ids start-up
// handed out.
uint32_t group_of(int32_t port, bool ingress)
{
    uint32_t ingress_group = 0;
    uint32_t egress_group = 0;
    EXPECT_EQ(switch_volt_acl_group_id_get(0, port, &ingress_group, &egress_group), 0);
    return ingress ? ingress_group : egress_group;
}

TEST_F(RuleDisplay, ARuleOnPortsShowsALineForEachEntryAndItsPort)
{
    fp_rule ports;
    switch_ctc_init_fp_rule(&ports);
    ports.entry_list.flag = PORT_RANDOM;
    ports.qulify.port_bitmap[1] = 1;
    ports.qulify.port_bitmap[3] = 1;
    ports.qulify.port_bitmap[38] = 1; // the other main card's uplink: no entry, no line
    ports.qulify.bitmap = FP_QUALIFY_VID;
    ports.qulify.vid = 100;
    ports.action.flags = FP_ACTION_DROP;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &ports), 0);

    // The copy still carries the port bitmap, but with PORT_ONE it is out_port that counts: the
    // rule adds a single line for port 18.
    fp_rule one = ports;
    one.stage = FP_STAGE_EGRESS;
    one.entry_list.flag = PORT_ONE;
    one.qulify.out_port = 18;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &one), 0);

    // Entry numbers run on across rules: the bitmap rule takes 1 and 2 for ports 1 and 3, and the
    // single-port rule takes 3.
    const auto line = [](uint32_t entry, uint32_t group, int port) {
        return "ENTRY=" + std::to_string(entry) + " GROUP=" + std::to_string(group) +
               " PRI=1 FlAGS=default QUALIFY: vid:100  ACTION: drop PORT=" + std::to_string(port) + "\r\n";
    };
    EXPECT_EQ(terminal_of([](cl_terminal* vty) { switch_ctc_show_fp_rule_detail(0, vty); }),
              "\r\n" + line(1, group_of(1, true), 1) + line(2, group_of(3, true), 3) +
                  line(3, group_of(18, false), 18) + "\r\n");
}

} // namespace
