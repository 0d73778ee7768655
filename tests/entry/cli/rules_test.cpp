#include "base/gport.h"
#include "base/id_pools.h"
#include "chip/gate.h"
#include "chip/id_pool.h"
#include "chip/opf.h"
#include "core/classify/rule_list.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "host/command_set.h"
#include "support/card.h"

namespace {

using RuleCommands = Card;

/// The installed rule that the rule engine found for the last command, which must have installed one.
const fp_rule& newest_rule()
{
    const fp_rule* newest = nullptr;
    for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
        newest = &rule;
    }
    EXPECT_NE(newest, nullptr);
    return *newest;
}

bool stat_id_taken(uint32_t id)
{
    return chip::id_pools.at(SWITCH_CTC_DB_IDX_STATSID).is_taken(id);
}

/// Calls a command's handler as the shell would, and gives its result and output.
std::pair<int, std::string> run(const std::string& line)
{
    static const host::CommandSet commands(host::installed_commands);
    const host::Resolution resolution = commands.resolve(host::split_words(line));
    EXPECT_EQ(resolution.kind, host::Resolution::Kind::found) << line;
    host::Terminal terminal;
    const int result = host::call_handler(*resolution.commands.at(0)->record, terminal, resolution.argv);
    return {result, terminal.text};
}

TEST_F(RuleCommands, AddInstallsOnceAndTheSameWordsRemoveTheRule)
{
    const int before = g_switch_ctc_fp_rule_list.size();
    const std::string words = " qos volt-id 0 port-group all dstmac 02c4d1ff8321 action drop";

    const std::string added = command("set" + words);
    const fp_rule& rule = newest_rule();
    EXPECT_EQ(added, "\r\nOK! entry=" + std::to_string(rule.entry) + "\r\n\r\n");
    EXPECT_EQ(rule.entry_list.flag, PORT_GLOBAL);
    EXPECT_EQ(rule.qulify.bitmap & FP_QUALIFY_DSTMAC, uint32_t{FP_QUALIFY_DSTMAC});
    EXPECT_EQ(rule.action.flags, uint32_t{FP_ACTION_DROP});
    EXPECT_EQ(rule.qulify.dstmac[0], 0x02);
    EXPECT_EQ(rule.qulify.dstmac[5], 0x21);

    EXPECT_EQ(command("set" + words), added) << "an equal rule is found, not installed again";
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before + 1);

    EXPECT_EQ(command("no" + words), "\r\nOK!\r\n\r\n");
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(RuleCommands, TheIpv6EtherTypeMakesAnIpv6RuleThatTheRemovalFindsAgain)
{
    const int before = g_switch_ctc_fp_rule_list.size();
    const std::string words = " qos volt-id 0 port-group all ethtype 0x86dd action copytocpu";
    command("set" + words);
    const fp_rule& rule = newest_rule();
    EXPECT_EQ(rule.qulify.bitmap & (FP_QUALIFY_IPV6 | FP_QUALIFY_ETHERTYPE), uint32_t{FP_QUALIFY_IPV6});
    EXPECT_EQ(command("no" + words), "\r\nOK!\r\n\r\n");
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before);
}

// A rule on one logical port is bound to that port alone.
TEST_F(RuleCommands, ALogicalPortBindsTheRuleToThatPort)
{
    const std::string words = " qos volt-id 0 log-port 5 dstmac 02c4d1ff8321 action drop";
    ASSERT_THAT(command("set" + words), testing::StartsWith("\r\nOK! entry="));
    const fp_rule& rule = newest_rule();
    EXPECT_EQ(rule.qulify.in_port, 5U);
    EXPECT_EQ(rule.entry_list.flag, PORT_ONE);
    EXPECT_EQ(rule.qulify.bitmap, uint32_t{FP_QUALIFY_INPORT | FP_QUALIFY_DSTMAC});
    EXPECT_EQ(command("no" + words), "\r\nOK!\r\n\r\n");
}

// Each port group names where the rule is bound; the removal's trace shows the rule that it built.
TEST_F(RuleCommands, EachPortGroupNamesItsBinding)
{
    const std::pair<const char*, int> groups[] = {{"uplink", 4}, {"slot", 5}, {"all", 3}, {"random", 2}};
    command("set debug fp on");
    for (const auto& [word, flag] : groups) {
        const std::string console =
            console_of([&] { run(std::string("no qos volt-id 0 port-group ") + word + " action drop"); });
        EXPECT_THAT(console, testing::StartsWith("fp_rule.entry_list.flag = " + std::to_string(flag) + "\r\n")) << word;
    }
}

// Each keyword fills its own field and sets its own qualifier bit, and only that one.
TEST_F(RuleCommands, EachKeywordFillsItsFieldAndItsQualifier)
{
    struct Row {
        const char* words;
        uint32_t qualifier;
        bool (*filled)(const fp_rule& rule);
    };
    const Row rows[] = {
        {"srcmac 02c4d1ff8321", FP_QUALIFY_SRCMAC, [](const fp_rule& r) { return r.qulify.srcmac[5] == 0x21; }},
        {"dstmac 02c4d1ff8322", FP_QUALIFY_DSTMAC, [](const fp_rule& r) { return r.qulify.dstmac[5] == 0x22; }},
        {"svlan 101", FP_QUALIFY_VID, [](const fp_rule& r) { return r.qulify.vid == 101; }},
        {"pri 5", FP_QUALIFY_VLAN_PRI, [](const fp_rule& r) { return r.qulify.vlan_pri == 5; }},
        {"cvlan 102", FP_QUALIFY_IVID, [](const fp_rule& r) { return r.qulify.ivid == 102; }},
        {"tos 6", FP_QUALIFY_DSCP, [](const fp_rule& r) { return r.qulify.dscp == 6; }},
        {"ethtype 0x806", FP_QUALIFY_ETHERTYPE, [](const fp_rule& r) { return r.qulify.ethertype == 0x806; }},
        {"ipprotype 17", FP_QUALIFY_PROTOCOL, [](const fp_rule& r) { return r.qulify.protocol == 17; }},
        {"sip 10.20.30.8", FP_QUALIFY_SRCIP, [](const fp_rule& r) { return r.qulify.srcip == 0x0a141e08; }},
        {"dip 10.20.30.1", FP_QUALIFY_DSTIP, [](const fp_rule& r) { return r.qulify.dstip == 0x0a141e01; }},
        {"l4srcport 68", FP_QUALIFY_L4SRCPORT, [](const fp_rule& r) { return r.qulify.l4srcport == 68; }},
        {"l4dstport 67", FP_QUALIFY_L4DSTPORT, [](const fp_rule& r) { return r.qulify.l4dstport == 67; }},
        {"mpls-label0 16 0xfffff", FP_QUALIFY_LABEL0,
         [](const fp_rule& r) { return r.qulify.label0 == 16 && r.mask.label0 == 0xfffff; }},
        {"mpls-label1 17 0xffff0", FP_QUALIFY_LABEL1,
         [](const fp_rule& r) { return r.qulify.label1 == 17 && r.mask.label1 == 0xffff0; }},
    };
    for (const Row& row : rows) {
        const std::string words = std::string(" qos volt-id 0 port-group all ") + row.words + " action drop";
        ASSERT_THAT(command("set" + words), testing::StartsWith("\r\nOK! entry=")) << row.words;
        const fp_rule& rule = newest_rule();
        EXPECT_EQ(rule.qulify.bitmap, row.qualifier) << row.words;
        EXPECT_TRUE(row.filled(rule)) << row.words;
        EXPECT_EQ(command("no" + words), "\r\nOK!\r\n\r\n") << row.words;
    }
}

// Each action word sets its own action bit, and the parameter after it fills that action's field.
TEST_F(RuleCommands, EachActionSetsItsBitAndItsParameterItsField)
{
    struct Row {
        const char* words;
        uint32_t action;
        bool (*filled)(const fp_rule& rule);
    };
    // The parameter of an action that takes none changes nothing.
    const auto unchanged = [](const fp_rule& r) {
        return r.action.vlan_pri == 0 && r.action.new_dscp == 0 && r.action.new_ovid == 0 && r.stat.stat_id == 0 &&
               r.action.flow_meter_commit == 0 && r.action.redirect_port == 0;
    };
    const Row rows[] = {
        {"drop param 7", FP_ACTION_DROP, unchanged},
        {"copytocpu param 7", FP_ACTION_COPYTOCPU, unchanged},
        {"prinew param 5", FP_ACTION_PRINEW, [](const fp_rule& r) { return r.action.vlan_pri == 5; }},
        {"dscpnew param 46", FP_ACTION_DSCPNEW, [](const fp_rule& r) { return r.action.new_dscp == 46; }},
        {"outvlannew param 300", FP_ACTION_OVLANNEW, [](const fp_rule& r) { return r.action.new_ovid == 300; }},
        {"outvlanadd param 301", FP_ACTION_OVLANADD, [](const fp_rule& r) { return r.action.new_ovid == 301; }},
        {"redirectcpu param 9", FP_ACTION_REDIRECT_TO_CPU, unchanged},
    };
    for (const Row& row : rows) {
        const std::string words = std::string(" qos volt-id 0 port-group all svlan 14 action ") + row.words;
        ASSERT_THAT(command("set" + words), testing::StartsWith("\r\nOK! entry=")) << row.words;
        const fp_rule& rule = newest_rule();
        EXPECT_EQ(rule.action.flags, row.action) << row.words;
        EXPECT_TRUE(row.filled(rule)) << row.words;
        EXPECT_EQ(command("no" + words), "\r\nOK!\r\n\r\n") << row.words;
    }
}

TEST_F(RuleCommands, AStatisticsIdIsTakenForTheRuleAndGivenBackWithIt)
{
    const std::string words = " qos volt-id 0 port-group all svlan 9 action stat param 40";
    ASSERT_FALSE(stat_id_taken(40));
    command("set" + words);
    EXPECT_EQ(newest_rule().stat.stat_id, 40U);
    EXPECT_TRUE(stat_id_taken(40));
    command("set" + words);
    EXPECT_TRUE(stat_id_taken(40)) << "the equal rule keeps it";
    command("no" + words);
    EXPECT_FALSE(stat_id_taken(40));
}

TEST_F(RuleCommands, AStatisticsIdThatAnotherOwnsIsRefusedAndKept)
{
    ASSERT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_STATSID, 41), 0);
    const int before = g_switch_ctc_fp_rule_list.size();
    const auto [result, text] = run("set qos volt-id 0 port-group all svlan 9 action stat param 41");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(text, "\r\nError! switch_ctc_create_fp_rule() rv=" + std::to_string(CTC_E_IN_USE) + "\r\n");
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before);
    EXPECT_TRUE(stat_id_taken(41));
}

TEST_F(RuleCommands, AStatisticsIdTakenForARuleThatFailsToInstallIsGivenBack)
{
    const int before = g_switch_ctc_fp_rule_list.size();
    chip::fail("ctc_acl_add_entry");
    const auto [result, text] = run("set qos volt-id 0 port-group all svlan 9 action stat param 42");
    EXPECT_FALSE(chip::cancel_failures()) << "the install reached the chip";
    EXPECT_EQ(result, -1);
    EXPECT_EQ(text, "\r\nError! switch_ctc_create_fp_rule() rv=-1\r\n") << "a refused chip entry is the engine's -1";
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), before);
    EXPECT_FALSE(stat_id_taken(42));
}

TEST_F(RuleCommands, AMeterParameterIsRateAndBurst)
{
    command("set qos volt-id 0 port-group all svlan 12 action meter param 2000");
    EXPECT_EQ(newest_rule().action.flow_meter_commit, 2000U);
    EXPECT_EQ(newest_rule().action.flow_meter_burst, 2000U);
}

TEST_F(RuleCommands, AMirrorToASlotPortLeavesByTheInternalPortOfTheRulesVolt)
{
    command("set port-work-mode port 1 mode sgmii count 1");
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    uint32_t lport = 0;
    ASSERT_EQ(switch_port_logical_to_physical(1, gports, &count), 0);
    ASSERT_EQ(switch_volt_port_physical_to_internal(3, gports[0], &lport), 0);

    command("set qos volt-id 3 port-group all svlan 13 action mirror param 1");
    const fp_rule& rule = newest_rule();
    EXPECT_EQ(rule.action.mirror_port, gport_of(g_switch_gchip_id, lport));
    EXPECT_NE(rule.action.mirror_port, gports[0]);
    EXPECT_EQ(rule.volt_id, 0U) << "the vOLT word only picks the internal port";
}

} // namespace
