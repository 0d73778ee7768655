/*
 * Installs filter rules through switch_ctc_create_fp_rule and reads the result back from the chip
 * model: the group, the key, the action and the helpers that an action needs, such as policers,
 * mirror sessions and multicast nexthops. Rules are built by helpers of the fixture, changed,
 * created, inspected and deleted. A snapshot taken beforehand is compared afterwards, so an id or
 * chip object left behind by a deletion or a failed creation shows up. Failures are planned in the
 * chip model or made by emptying an id pool, and some are followed by a retry.
 */
#include "base/id_pools.h"
#include "chip/acl.h"
#include "chip/mirror.h"
#include "chip/nexthop.h"
#include "chip/qos.h"
#include "chip/stats.h"
#include "core/classify/acl_groups.h"
#include "core/classify/remote_mirror.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_key.h"
#include "core/classify/rule_list.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/log_port_table.h"
#include "support/allocation.h"
#include "support/card.h"

#include <ctc/port.h>
#include <oltswitch/classify.h>
#include <oltswitch/status.h>

#include <cstring>
#include <functional>

namespace {

constexpr uint8_t kMac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

// Adds builders for rules and readers for pools and chip entries to the started card. Expectations
// inside the helpers record a failure without ending the test.
class RuleEngine : public Card {
protected:
    /// An ingress rule on every port: destination MAC and VLAN 100, dropped.
    static fp_rule global_rule()
    {
        // The defaults have to come first: later tests count on the priority of 1 and the full
        // VLAN mask that this builder does not set itself.
        fp_rule rule;
        switch_ctc_init_fp_rule(&rule);
        rule.entry_list.flag = PORT_GLOBAL;
        rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_VID;
        std::memcpy(rule.qulify.dstmac, kMac, sizeof kMac);
        rule.qulify.vid = 100;
        rule.action.flags = FP_ACTION_DROP;
        return rule;
    }

    /// The id that `pool` would hand out next, leaving the pool as it was.
    static uint32_t next_free(switch_ctc_db_idx pool)
    {
        // Takes the id and puts it straight back, so two calls give the same number if all that
        // was taken between them has been returned.
        uint32_t id = 0;
        EXPECT_EQ(switch_ctc_db_index_get(pool, &id), 0);
        switch_ctc_db_index_free(pool, id);
        return id;
    }

    static uint32_t take_stat_id()
    {
        // The id stays taken: a counting rule receives it and its creation becomes the owner, even
        // when it fails.
        uint32_t id = 0;
        EXPECT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &id), 0);
        return id;
    }

    /// Whether `id` is taken, leaving the pool as it was.
    static bool pool_holds(switch_ctc_db_idx pool, uint32_t id)
    {
        // A refused occupy counts as taken, so an id outside the pool's range would also give
        // true. Callers pass ids within the range.
        if (switch_ctc_db_index_occupy(pool, id) == 0) {
            switch_ctc_db_index_free(pool, id);
            return false;
        }
        return true;
    }

    // The reference points into the chip model and has to be read before the rule is deleted.
    static const ctc_acl_entry_t& chip_entry(uint32_t entry_id) { return chip::acl_entries.at(entry_id).entry; }

    /// The ingress (or egress) label group of `port` in `volt`.
    static uint32_t group_of(uint32_t volt, int32_t port, bool ingress = true)
    {
        uint32_t ingress_group = 0;
        uint32_t egress_group = 0;
        EXPECT_EQ(switch_volt_acl_group_id_get(volt, port, &ingress_group, &egress_group), 0);
        return ingress ? ingress_group : egress_group;
    }

    /// global_rule() bound to each port of `ports` at `stage`, in vOLT 2.
    static fp_rule port_rule(std::initializer_list<int> ports, int32_t stage = FP_STAGE_INGRESS)
    {
        fp_rule rule = global_rule();
        rule.stage = stage;
        rule.volt_id = 2;
        rule.entry_list.flag = PORT_RANDOM;
        for (const int port : ports) {
            // Ports are marked one element each here, unlike in redirect_pbmp, which packs 32
            // ports into a word.
            rule.qulify.port_bitmap[port] = 1;
        }
        return rule;
    }

    /// The ports of `rule` that hold an entry, and that entry's group, as the chip has it.
    static std::vector<std::pair<int, uint32_t>> port_entries(const fp_rule& rule)
    {
        std::vector<std::pair<int, uint32_t>> entries;
        for (int port = 0; port < kLogPortCount; ++port) {
            const fp_port_entry& info = rule.entry_list.entry_info[port];
            // Entry ids start at 1, so 0 marks a port without an entry.
            if (info.entry_id != 0) {
                // at() throws if the rule names an entry that the chip does not have, so a stale
                // id cannot pass unnoticed.
                EXPECT_EQ(chip::acl_entries.at(info.entry_id).group_id, info.group_id) << port;
                entries.emplace_back(port, info.group_id);
            }
        }
        return entries;
    }
};

// Type 15, chip 0: slot ports 1 to 17, this card's uplinks 18 to 37; the other main card's uplinks 38 to 41 have no
// ACL groups.
constexpr int32_t kSlot = 3;
constexpr int32_t kUplink = 18;
constexpr int32_t kLastOwnPort = 37; // the last port of uplink card B
constexpr int32_t kPeerUplink = 38;

TEST_F(RuleEngine, InstallsARuleOnceAndRemovesItToWhereItBegan)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    // Start-up installs no entries, so the first rule gets the first id of the pool.
    EXPECT_EQ(rule.entry, 1U);
    EXPECT_EQ(rule.group, global_ingress_group_id);

    const chip::AclEntry& installed = chip::acl_entries.at(1);
    EXPECT_EQ(installed.group_id, global_ingress_group_id);
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.priority, 1U);
    const ctc_acl_key_t& key = installed.entry.key;
    EXPECT_EQ(key.type, CTC_ACL_KEY_IPV4);
    EXPECT_EQ(key.u.key_size, 1);
    EXPECT_EQ(key.u.flag, 0x21U);
    EXPECT_EQ(key.u.svlan, 100);
    EXPECT_EQ(key.u.svlan_mask, 0xFFFF);
    EXPECT_EQ(std::memcmp(key.u.mac_da, kMac, sizeof kMac), 0);
    EXPECT_EQ(installed.entry.action.flag, 0x1U);

    // A second rule with the same match and action is recognised: it receives entry 1 and the chip
    // still holds a single entry.
    fp_rule again = global_rule();
    again.priority = 5; // not part of the identity
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &again), 0);
    EXPECT_EQ(again.entry, 1U);
    EXPECT_EQ(chip::acl_entries.size(), 1U);
    uint32_t entry = 0;
    EXPECT_EQ(switch_ctc_get_entry_id_by_fp_rule(0, &again, &entry), 0);
    EXPECT_EQ(entry, 1U);

    // The deletion looks the rule up by its content, so the second object removes what the first
    // one installed. The first object then finds nothing and gets -7.
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &again), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), -7);
    EXPECT_EQ(switch_ctc_get_entry_id_by_fp_rule(0, &rule, &entry), -7);
}

TEST_F(RuleEngine, TakesEachOfTheThreeStagesAndRefusesANullRuleAndAStageOutside)
{
    // This group belongs to the caller and is made before the snapshot, so it does not count as a
    // change.
    uint32_t builders_group = 0; // where a rule of both directions goes
    ASSERT_EQ(switch_ctc_acl_create_global_groupid(FP_STAGE_INGRESS, &builders_group), 0);
    const struct {
        int32_t stage;
        int status;
        uint32_t group; // of an installed rule
        const char* text;
    } stages[] = {
        {-1, SWITCH_E_PARAM, 0, "Error: switch_ctc_create_fp_rule line,N\r\nfp_rule->stage(-1)<0(0)\r\n"},
        {FP_STAGE_INGRESS, 0, global_ingress_group_id, ""},
        {FP_STAGE_EGRESS, 0, global_egress_group_id, ""},
        {FP_STAGE_BOTH, 0, builders_group, ""},
        {3, SWITCH_E_PARAM, 0, "Error: switch_ctc_create_fp_rule line,N\r\nfp_rule->stage(3)>2(2)\r\n"},
    };
    const chip::Snapshot before = chip::snapshot();
    for (const auto& c : stages) {
        fp_rule rule = global_rule();
        rule.stage = c.stage;
        // The builder's group is set for all stages, but the ingress and egress rules must end in
        // the global groups; a rule of both directions keeps it.
        rule.group = builders_group;
        EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), c.status) << c.stage; }), c.text)
            << c.stage;
        if (c.status == 0) {
            EXPECT_EQ(chip::acl_entries.at(rule.entry).group_id, c.group) << c.stage;
            EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0) << c.stage;
        }
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.stage;
    }
    EXPECT_EQ(switch_ctc_create_fp_rule(0, nullptr), -4);
    EXPECT_TRUE(chip::acl_entries.empty());
}

TEST_F(RuleEngine, TranslatesEachActionIntoTheChipsAction)
{
    using Setup = std::function<void(fp_rule&)>;
    using Check = std::function<void(const ctc_acl_action_t&)>;
    const struct {
        const char* what;
        Setup setup;
        Check check;
    } cases[] = {
        {"drop and copy become a redirect to the CPU",
         [](fp_rule& r) { r.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU; },
         [](const ctc_acl_action_t& a) {
             // The drop bit 0x1 is not set: dropping and copying together become one redirect,
             // 0x2000, to nexthop 2.
             EXPECT_EQ(a.flag, 0x2000U);
             EXPECT_EQ(a.nh_id, 2U);
         }},
        {"to the CPU under a reason row",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU | FP_ACTION_COSQCPUNEW;
             // The row number selects the nexthop: 32000 + 8 = 32008. Row 0 and row 11 below are
             // the two ends of the table.
             r.action.cpu_cosq = 8;
         },
         [](const ctc_acl_action_t& a) { EXPECT_EQ(a.nh_id, 32008U); }},
        {"to the CPU under the first reason row",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU | FP_ACTION_COSQCPUNEW;
             r.action.cpu_cosq = 0;
         },
         [](const ctc_acl_action_t& a) { EXPECT_EQ(a.nh_id, 32000U); }},
        {"to the CPU under the last reason row",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU | FP_ACTION_COSQCPUNEW;
             r.action.cpu_cosq = 11;
         },
         [](const ctc_acl_action_t& a) { EXPECT_EQ(a.nh_id, 32011U); }},
        {"copy alone", [](fp_rule& r) { r.action.flags = FP_ACTION_COPYTOCPU; },
         [](const ctc_acl_action_t& a) { EXPECT_EQ(a.flag, 0x1000U); }},
        {"redirect to a port",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_REDIRECT;
             r.action.redirect_port = 0x0105;
         },
         [](const ctc_acl_action_t& a) {
             EXPECT_EQ(a.flag, 0x2000U);
             EXPECT_EQ(a.nh_id, chip::l2uc_nexthop(0x0105));
         }},
        {"the last redirect wins",
         [](fp_rule& r) {
             // Both flags claim the one nexthop field. The explicit nexthop wins over the one that
             // belongs to the port.
             r.action.flags = FP_ACTION_REDIRECT | FP_ACTION_REDIRECT_NH;
             r.action.redirect_port = 0x0105;
             r.action.redirect_nexthop = 777;
         },
         [](const ctc_acl_action_t& a) { EXPECT_EQ(a.nh_id, 777U); }},
        {"new priority",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_PRINEW;
             r.action.vlan_pri = 5;
         },
         [](const ctc_acl_action_t& a) {
             // 0x4000000 goes with the new priority, as for the queue below, and 0x80000 with the
             // VLAN edit, as for the added VLAN. The chip priority is twice the given number: 5
             // becomes 10 here, and queue 3 becomes 6.
             EXPECT_EQ(a.flag, 0x4080000U);
             EXPECT_EQ(a.priority, 10);
             EXPECT_EQ(a.vlan_edit.stag_op, 1);
             EXPECT_EQ(a.vlan_edit.scos_sl, 2);
             EXPECT_EQ(a.vlan_edit.scos, 5);
         }},
        {"new queue",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_COSQNEW;
             r.action.cosq = 3;
         },
         [](const ctc_acl_action_t& a) {
             EXPECT_EQ(a.flag, 0x4000000U);
             EXPECT_EQ(a.priority, 6);
         }},
        {"added outer and new inner VLAN",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_OVLANADD | FP_ACTION_IVLANNEW;
             r.action.new_ovid = 300;
             r.action.new_ivid = 30;
         },
         [](const ctc_acl_action_t& a) {
             // Outer and inner tag share the one edit flag; the operation tells them apart, 2 for
             // the added outer tag and 1 for the replaced inner one.
             EXPECT_EQ(a.flag, 0x80000U);
             EXPECT_EQ(a.vlan_edit.stag_op, 2);
             EXPECT_EQ(a.vlan_edit.svid_sl, 2);
             EXPECT_EQ(a.vlan_edit.svid, 300);
             EXPECT_EQ(a.vlan_edit.ctag_op, 1);
             EXPECT_EQ(a.vlan_edit.cvid, 30);
         }},
        {"forwarding instance and the S+C flag",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_FID | FP_ACTION_SDKFLAG4;
             r.action.fid = 0x12345;
         },
         [](const ctc_acl_action_t& a) {
             // Bit 35 needs a 64-bit constant, since shifting a 32-bit int that far is undefined.
             // The instance keeps its low 16 bits, so 0x12345 arrives as 0x2345.
             EXPECT_EQ(a.flag, uint64_t{1} << 35 | 0x4);
             EXPECT_EQ(a.fid, 0x2345);
         }},
        {"new DSCP",
         [](fp_rule& r) {
             r.action.flags = FP_ACTION_DSCPNEW;
             r.action.new_dscp = 46;
         },
         [](const ctc_acl_action_t& a) {
             EXPECT_EQ(a.flag, 0x4000U);
             EXPECT_EQ(a.dscp, 46);
         }},
    };
    // One snapshot serves all cases, because each case deletes its rule and must return to the
    // same state.
    const chip::Snapshot before = chip::snapshot();
    for (const auto& c : cases) {
        fp_rule rule = global_rule();
        c.setup(rule);
        ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0) << c.what;
        c.check(chip_entry(rule.entry).action);
        EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0) << c.what;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.what;
    }
}

TEST_F(RuleEngine, ACpuReasonRowPastTheTableIsRefusedBeforeAnythingIsTaken)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    // The meter is requested as well, so that a policer or an id taken before the row check would
    // appear in the snapshot.
    rule.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU | FP_ACTION_COSQCPUNEW | FP_ACTION_METER;
    rule.action.cpu_cosq = 12;
    // Rows run from 0 to 11, so 12 is the first refused. The inner function names the value and
    // the outer one adds its own line.
    EXPECT_THAT(
        console_of([&] { EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), -4); }),
        testing::EndsWith("Error: switch_ctc_create_fp_rule_internal line,N\r\nfp_rule->action.cpu_cosq(12)>11(11)\r\n"
                          "Error: switch_ctc_create_fp_rule line,N\r\ncreate fp rule failed\r"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, AMeterGetsAPolicerOfItsOwnUnlessItsIdIsGiven)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    rule.action.flags = FP_ACTION_METER | FP_ACTION_DROPYR;
    rule.action.flow_meter_commit = 1000;
    rule.action.flow_meter_burst = 64;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    // The rule brought no meter id, so one comes from the pool, whose ids begin at 4, and is
    // written back into the caller's rule.
    EXPECT_EQ(rule.action.meter_id, 4U);
    const ctc_qos_policer_t& policer = chip::policers.at({CTC_QOS_POLICER_TYPE_FLOW, CTC_INGRESS, 4});
    EXPECT_EQ(policer.enable, 1);
    EXPECT_EQ(policer.policer.policer_mode, CTC_QOS_POLICER_MODE_RFC2698);
    EXPECT_EQ(policer.policer.drop_color, CTC_QOS_COLOR_YELLOW);
    EXPECT_EQ(policer.policer.cir, 1000U);
    // A single rate and a single burst are given, and they fill both the committed and the peak
    // values.
    EXPECT_EQ(policer.policer.pir, 1000U);
    EXPECT_EQ(policer.policer.cbs, 64U);
    EXPECT_EQ(policer.policer.pbs, 64U);
    EXPECT_EQ(chip_entry(rule.entry).action.flag, 0x400U);
    EXPECT_EQ(chip_entry(rule.entry).action.micro_policer_id, 4U);
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The builder owns a meter id that it gives: no policer is set, and the id is not given back.
    ASSERT_EQ(switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_METERID, 99), 0);
    fp_rule given = global_rule();
    given.action.flags = FP_ACTION_METER;
    given.action.meter_id = 99;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &given), 0);
    EXPECT_TRUE(chip::policers.empty());
    EXPECT_EQ(chip_entry(given.entry).action.micro_policer_id, 99U);
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &given), 0);
    EXPECT_TRUE(pool_holds(SWITCH_CTC_DB_IDX_METERID, 99));
}

TEST_F(RuleEngine, AMirrorTakesASessionAndARemoteMirrorSendsToTheLoopPort)
{
    fp_rule local = global_rule();
    local.action.flags = FP_ACTION_MIRROR;
    local.action.mirror_port = 0x8000;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &local), 0);
    // The session pool starts at 0, so 0 is a real session here and not a sign that none was
    // taken.
    EXPECT_EQ(local.action.mirror_sessionid, 0);
    const ctc_mirror_dest_t& session = chip::mirror_sessions.at({CTC_MIRROR_ACLLOG_SESSION, 0});
    EXPECT_EQ(session.dest_gport, 0x8000U);
    EXPECT_EQ(session.dir, 2);
    EXPECT_EQ(session.is_rspan, 0);
    const ctc_acl_action_t& action = chip_entry(local.entry).action;
    EXPECT_EQ(action.flag, 0x800U);
    EXPECT_EQ(action.log_session_id, 0);
    EXPECT_EQ(action.log_percent, 15);

    g_switch_remote_mirror_destination_info.loop_mirror_dst_gport = 0x1234;
    g_switch_remote_mirror_destination_info.loop_mirror_nexthop = 31005;
    fp_rule remote = global_rule();
    // Another VLAN makes this a second rule beside the local one, which still holds session 0, so
    // the remote mirror gets session 1.
    remote.qulify.vid = 200;
    // A remote mirror takes its destination from the two settings above; the rule itself names no
    // port.
    remote.action.flags = FP_ACTION_REMOTE_MIRROR;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &remote), 0);
    const ctc_mirror_dest_t& loop = chip::mirror_sessions.at({CTC_MIRROR_ACLLOG_SESSION, 1});
    EXPECT_EQ(loop.dest_gport, 0x1234U);
    EXPECT_EQ(loop.is_rspan, 1);
    EXPECT_EQ(loop.rspan.nh_id, 31005U);

    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &local), 0);
    EXPECT_FALSE(chip::mirror_sessions.contains({CTC_MIRROR_ACLLOG_SESSION, 0}));
    EXPECT_FALSE(pool_holds(SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION, 0));
}

TEST_F(RuleEngine, ACountingRuleOwnsItsStatisticsIdFromTheCallOn)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    // This binding sends the rule to the statistics group made at start-up, whose priority 2
    // returns as acl_priority below.
    rule.entry_list.flag = PORT_UPLINK;
    rule.action.flags = FP_ACTION_STAT;
    rule.stat.stat_id = take_stat_id();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    EXPECT_EQ(chip::acl_entries.at(rule.entry).group_id, stat_uplink_ingress_group_id);
    const ctc_stats_statsid_t& statsid = chip::stats_ids.at(rule.stat.stat_id).created;
    EXPECT_EQ(statsid.type, CTC_STATS_STATSID_TYPE_ACL);
    EXPECT_EQ(statsid.dir, 0);
    EXPECT_EQ(statsid.acl_priority, 2);
    EXPECT_EQ(chip_entry(rule.entry).action.flag, 0x40U);
    EXPECT_EQ(chip_entry(rule.entry).action.stats_id, rule.stat.stat_id);

    // An equal rule installs nothing; the id it brought goes back to the pool.
    fp_rule equal = rule;
    equal.stat.stat_id = take_stat_id();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &equal), 0);
    // A different statistics id does not make a different rule.
    EXPECT_EQ(equal.entry, rule.entry);
    EXPECT_FALSE(pool_holds(SWITCH_CTC_DB_IDX_STATSID, equal.stat.stat_id));

    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, AStatisticsIdOfAnotherOwnerIsLeftAlone)
{
    // The id is taken and already created on the chip as a FID statistic, so the rule's own
    // attempt to create it must fail.
    const uint32_t theirs = take_stat_id();
    ctc_stats_statsid_t statsid{.type = CTC_STATS_STATSID_TYPE_FID,
                                .dir = 0,
                                .acl_priority = 0,
                                .reserved = 0,
                                .stats_id = theirs,
                                .statsid = {}};
    ASSERT_EQ(ctc_stats_create_statsid(&statsid), 0);
    const chip::Snapshot before = chip::snapshot();

    fp_rule rule = global_rule();
    // The meter adds something of the rule's own to undo, which must go back while the foreign id
    // stays.
    rule.action.flags = FP_ACTION_STAT | FP_ACTION_METER;
    rule.stat.stat_id = theirs;
    EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), CTC_E_ENTRY_EXIST);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_TRUE(pool_holds(SWITCH_CTC_DB_IDX_STATSID, theirs));
}

TEST_F(RuleEngine, RedirectingToAPortBitmapMakesAMulticastNexthopThatRemovalGivesBack)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    rule.action.flags = FP_ACTION_REDIRECT_PBMP;
    // Ports are packed 32 to a word: bit 3 of word 0 is port 3, and bit 8 of word 1 is port 32 + 8
    // = 40.
    rule.action.redirect_pbmp[0] = 1U << 3;
    rule.action.redirect_pbmp[1] = 1U << 8;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    // The first free id of the pool; start-up has taken the ones below it.
    const uint32_t nexthop_id = rule.action.redirect_pbmp_nexthop;
    const chip::McastNexthop& nexthop = chip::mcast_nexthops.at(nexthop_id);
    EXPECT_EQ(nexthop.group_id, 9501U);
    EXPECT_THAT(nexthop.members, ElementsAre(3U, 40U));
    // The entry itself refers to a single nexthop, and the multicast group behind it fans out to
    // both ports.
    EXPECT_EQ(chip_entry(rule.entry).action.nh_id, nexthop_id);

    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, EveryFailureOfAnInstallationIsUndone)
{
    g_switch_remote_mirror_destination_info.loop_mirror_dst_gport = 0x1234;
    const chip::Snapshot before = chip::snapshot();
    const auto full_rule = [] {
        fp_rule rule = global_rule();
        // These actions need a policer, a mirror session, a multicast nexthop, a port's nexthop
        // and a statistics id, so there are many steps at which a call can fail.
        rule.action.flags =
            FP_ACTION_METER | FP_ACTION_MIRROR | FP_ACTION_REDIRECT_PBMP | FP_ACTION_REDIRECT | FP_ACTION_STAT;
        rule.action.flow_meter_commit = 512;
        rule.action.mirror_port = 0x8000;
        rule.action.redirect_pbmp[0] = 0x6;
        rule.action.redirect_port = 0x0105;
        // Taken after the snapshot: the creation has to give the id back even when it fails.
        rule.stat.stat_id = take_stat_id();
        return rule;
    };
    bool failed_somewhere = true;
    // Lets the first chip call fail, then the second, and so on. Once a planned failure is not
    // reached, the creation made fewer calls than nth and the whole range has been covered. The
    // limit of 100 keeps the loop finite.
    for (int nth = 1; failed_somewhere && nth < 100; ++nth) {
        fp_rule rule = full_rule();
        chip::fail_any(nth);
        int status = 0;
        console_of([&] { status = switch_ctc_create_fp_rule(0, &rule); });
        // cancel_failures() returns false when no failure is waiting any more, which here means
        // that the planned one was used up.
        failed_somewhere = chip::cancel_failures() == false;
        // The last round meets no failure and succeeds, so its rule has to be deleted before the
        // comparison.
        if (status == 0) {
            EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0) << nth;
        } else {
            EXPECT_EQ(status < 0, true) << nth;
        }
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << "failing call " << nth;
        EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 0) << nth;
    }
    // Makes sure that the loop ended because the calls ran out and not at the limit.
    EXPECT_FALSE(failed_somewhere);

    fp_rule rule = full_rule();
    // An entry carries the ids of its policer, session and nexthop, so these exist by the time it
    // is installed and have to be undone.
    chip::fail("ctc_acl_install_entry");
    console_of([&] { EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), CTC_E_HW_FAIL); });
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, AnEmptyPoolFailsTheRuleWithNothingTakenAndNoOtherIdFreed)
{
    const auto on_ports = [] {
        fp_rule rule = port_rule({1, 2, kSlot});
        rule.action.flags = FP_ACTION_METER;
        rule.action.flow_meter_commit = 512;
        return rule;
    };
    const auto mirrored = [] {
        fp_rule rule = global_rule();
        // The IPv6 flag leads through the other internal function, whose name appears in the
        // expected report.
        rule.qulify.bitmap |= FP_QUALIFY_IPV6;
        rule.action.flags = FP_ACTION_MIRROR;
        rule.action.mirror_port = 0x8000;
        return rule;
    };
    const auto to_ports = [] {
        fp_rule rule = global_rule();
        rule.action.flags = FP_ACTION_REDIRECT_PBMP;
        rule.action.redirect_pbmp[0] = 0x6;
        return rule;
    };
    const struct {
        switch_ctc_db_idx pool;
        int left; ///< ids still free: one lets the first port of a bitmap rule take it
        std::function<fp_rule()> rule;
        const char* report;
    } cases[] = {
        {SWITCH_CTC_DB_IDX_ACL_ENTRYID, 1, on_ports, ""},
        {SWITCH_CTC_DB_IDX_ACL_ENTRYID, 0, global_rule, ""},
        {SWITCH_CTC_DB_IDX_METERID, 0, on_ports,
         "Error: switch_ctc_create_fp_rule_internal line,N\r\nget meter_id error\r\n"},
        {SWITCH_CTC_DB_IDX_ACL_MIRROR_SESSION, 0, mirrored,
         "Error: switch_ctc_create_ipv6_fp_rule_internal line,N\r\nget mirror_sessionid error\r\n"},
        {SWITCH_CTC_DB_IDX_NHID, 0, to_ports, ""},
        {SWITCH_CTC_DB_IDX_MC_GROUPID, 0, to_ports, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> taken;
        // Drains the pool; the loop ends with the first refusal.
        for (uint32_t id = 0; switch_ctc_db_index_get(c.pool, &id) == 0;) {
            taken.push_back(id);
        }
        // With one entry id left, port 1 gets an entry and port 2 does not, so the first entry
        // must be undone.
        for (int i = 0; i < c.left; ++i) {
            switch_ctc_db_index_free(c.pool, taken.back());
            taken.pop_back();
        }
        // Taken with the pool drained, so an id that the failure frees wrongly shows as well as
        // one that it keeps.
        const chip::Snapshot before = chip::snapshot();
        fp_rule rule = c.rule();
        const std::string console = console_of([&] { EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), -1) << c.pool; });
        EXPECT_THAT(console, testing::EndsWith(std::string(c.report) +
                                               "Error: switch_ctc_create_fp_rule line,N\r\ncreate fp rule failed\r"));
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.pool << " with " << c.left << " left";
        EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 0);
        // Refills the pool for the next case; an id given back above has left this vector, so it
        // is not freed twice.
        for (const uint32_t id : taken) {
            switch_ctc_db_index_free(c.pool, id);
        }
    }
}

TEST_F(RuleEngine, TheSelfTestsCreateAndDeleteTheirRules)
{
    const chip::Snapshot before = chip::snapshot();
    // The second argument chooses the step: 1 creates the rule and 0 deletes it.
    EXPECT_EQ(switch_ctc_acl_action_test(kMac, 1), 0);
    ASSERT_EQ(g_switch_ctc_fp_rule_list.size(), 1);
    // The function hands out no rule, so its work is read from the rule list.
    const fp_rule& rule = *g_switch_ctc_fp_rule_list.begin();
    EXPECT_THAT(port_entries(rule), ElementsAre(std::pair{1, group_of(0, 1)}, std::pair{2, group_of(0, 2)}));
    const ctc_acl_action_t& action = chip_entry(rule.entry).action;
    // The three bits are those seen for copy, meter and mirror in the tests above.
    EXPECT_EQ(action.flag, 0x1000U | 0x400 | 0x800);
    EXPECT_EQ(chip::policers.at({CTC_QOS_POLICER_TYPE_FLOW, CTC_INGRESS, action.micro_policer_id}).policer.cir, 512U);
    EXPECT_EQ(chip::mirror_sessions.at({CTC_MIRROR_ACLLOG_SESSION, action.log_session_id}).dest_gport, 0x8000U);
    EXPECT_EQ(switch_ctc_acl_action_test(kMac, 0), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // Nothing makes the uplink label group, so this rule cannot be added, and what it took goes back.
    console_of([] { EXPECT_EQ(switch_ctc_acl_redirect_pbmp_test(kMac, 100, 1), 0); });
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, AnIpv6TrafficClassNexthopRewritesDscpAndEcn)
{
    // The traffic class 0xB9 is 10111001 in binary: the upper six bits are DSCP 46 and the lower
    // two are ECN 1. The port is cut to 16 bits, so 0x10105 becomes 0x0105.
    ASSERT_EQ(switch_ctc_create_edit_ipv6_tos_misc_nexthop(0x10105, 31500, 0xB9), 0);
    const chip::Nexthop& nexthop = chip::nexthops.at(31500);
    EXPECT_EQ(nexthop.kind, chip::NexthopKind::misc);
    const auto record = nexthop.as<ctc_misc_nh_param_t>();
    EXPECT_EQ(record.type, 3);
    const ctc_misc_nh_over_l2edit_t& edit = record.misc_param.over_l2edit;
    EXPECT_EQ(edit.gport, 0x0105); // 16 bits
    EXPECT_EQ(edit.flag, 0x2100U);
    EXPECT_EQ(edit.dscp, 46);
    EXPECT_EQ(edit.ecn, 1);

    // The nexthop id is enough for the refusal: 31500 is in use, whatever the traffic class.
    console_of([] { EXPECT_EQ(switch_ctc_create_edit_ipv6_tos_misc_nexthop(0x0105, 31500, 0), CTC_E_ENTRY_EXIST); });
}

TEST_F(RuleEngine, AFailedRemovalKeepsTheRuleWithWhatItStillHoldsUntilARetry)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    rule.action.flags = FP_ACTION_METER;
    rule.action.flow_meter_commit = 512;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);

    // First attempt: the chip refuses to remove the entry, so the rule stays listed and its
    // policer stays too, since the entry still refers to it.
    chip::fail("ctc_acl_remove_entry");
    console_of([&] { EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), CTC_E_HW_FAIL); });
    uint32_t entry = 0;
    EXPECT_EQ(switch_ctc_get_entry_id_by_fp_rule(0, &rule, &entry), 0);
    EXPECT_TRUE(chip::policers.contains({CTC_QOS_POLICER_TYPE_FLOW, CTC_INGRESS, rule.action.meter_id}));

    // Second attempt: the entry goes, but clearing the policer fails. The rule has to stay listed
    // with its meter id, otherwise nothing could release the id later.
    chip::fail("ctc_qos_set_policer");
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), CTC_E_HW_FAIL); }),
                HasSubstr("Error: switch_ctc_acl_free_source line,N\r\n"
                          "ctc_qos_set_policer(&fp_rule->action.switch_pol_cfg)=-29000 "));
    EXPECT_FALSE(chip::acl_entries.contains(rule.entry));
    EXPECT_TRUE(pool_holds(SWITCH_CTC_DB_IDX_METERID, rule.action.meter_id));

    // Third attempt: the entry is already gone, and the deletion must finish with the rest instead
    // of failing on it.
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, RemovalByEntryIdNeedsAListedId)
{
    fp_rule rule = global_rule();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_ctc_delete_fp_rule_by_entry_id(0, rule.entry + 1), -7); }),
              "Error: switch_ctc_delete_fp_rule_by_entry_id line,N\r\nentry not found\r");
    // Unit 2 is outside the range although the entry exists, and the rule stays for the next call.
    EXPECT_EQ(switch_ctc_delete_fp_rule_by_entry_id(2, rule.entry), -4);
    EXPECT_EQ(switch_ctc_delete_fp_rule_by_entry_id(1, rule.entry), 0); // the last unit
    EXPECT_TRUE(chip::acl_entries.empty());
}

TEST_F(RuleEngine, TheIpv4KeyRefusesWhatItCannotHold)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule result = global_rule();
    result.qulify.bitmap |= FP_QUALIFY_PACKETRES;
    result.action.flags = FP_ACTION_METER;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_create_fp_rule(0, &result), -1); }),
                HasSubstr("FP_QUALIFY_PACKETRES not support\r\n"));

    fp_rule address = global_rule();
    // An IPv6 address without the IPv6 flag leaves the rule on the IPv4 path, which refuses it as
    // a parameter.
    address.qulify.bitmap |= FP_QUALIFY_DSTIP6;
    EXPECT_EQ(switch_ctc_create_fp_rule(0, &address), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, TranslatesEachIpv4QualifierIntoTheKey)
{
    using Setup = std::function<void(fp_rule&)>;
    using Check = std::function<void(const ctc_acl_key_fields_t&)>;
    const struct {
        const char* what;
        Setup setup;
        Check check;
    } cases[] = {
        {"source address",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_SRCIP;
             r.qulify.srcip = 0x0A000001;
             r.mask.srcip = 0xFFFFFF00;
         },
         [](const ctc_acl_key_fields_t& k) {
             // An address qualifier also sets a layer 3 type with its mask, though the rule asked
             // for none.
             EXPECT_EQ(k.flag, 0x300U);
             EXPECT_EQ(k.l3_type, 2);
             EXPECT_EQ(k.l3_type_mask, 15);
             EXPECT_EQ(k.ip_sa, 0x0A000001U);
             EXPECT_EQ(k.ip_sa_mask, 0xFFFFFF00U);
         }},
        {"inner VLAN, priority and ethertype",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_IVID | FP_QUALIFY_VLAN_PRI | FP_QUALIFY_ETHERTYPE;
             r.qulify.ivid = 30;
             r.qulify.vlan_pri = 5;
             r.qulify.ethertype = 0x8100;
         },
         [](const ctc_acl_key_fields_t& k) {
             EXPECT_EQ(k.flag, 0x400048U);
             EXPECT_EQ(k.cvlan, 30);
             EXPECT_EQ(k.stag_cos, 5);
             EXPECT_EQ(k.eth_type, 0x8100);
         }},
        {"a source port range without protocol is UDP",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_L4SRCPORT | FP_QUALIFY_L4_RANGE;
             r.qulify.l4srcport = 1000;
             // With the range flag the mask field is the upper end: ports 1000 to 2000, and
             // use_mask is 0.
             r.mask.l4srcport = 2000;
         },
         [](const ctc_acl_key_fields_t& k) {
             EXPECT_EQ(k.flag, 0x900U);
             EXPECT_EQ(k.sub_flag, 0x1U);
             EXPECT_EQ(k.l4_protocol, 17);
             EXPECT_EQ(k.l4_src_port_0, 1000);
             EXPECT_EQ(k.l4_src_port_1, 2000);
             EXPECT_EQ(k.l4_src_port_use_mask, 0);
         }},
        {"MPLS labels",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_LABEL0 | FP_QUALIFY_LABEL1;
             r.qulify.label0 = 0x12345000;
             r.mask.label0 = 0xFFFFF000;
             r.qulify.label1 = 0x6000;
         },
         [](const ctc_acl_key_fields_t& k) {
             EXPECT_EQ(k.flag, 0x100U);
             EXPECT_EQ(k.sub1_flag, 0x6U);
             // Labels have flag bits of their own in sub1_flag; 0x100 in flag is shared by the
             // cases that set a layer 3 type.
             EXPECT_EQ(k.l3_type, 4);
             EXPECT_EQ(k.mpls_label0, 0x12345000U);
             EXPECT_EQ(k.mpls_label0_mask, 0xFFFFF000U);
             EXPECT_EQ(k.mpls_label1, 0x6000U);
         }},
        {"ARP to an address of double-tagged frames",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_MANAGE | FP_QUALIFY_SINGLE_TAG | FP_QUALIFY_DOUBLE_TAG;
             // Together with the MANAGE qualifier the destination address becomes the ARP target
             // address.
             r.qulify.dstip = 0xC0A80101;
         },
         [](const ctc_acl_key_fields_t& k) {
             EXPECT_EQ(k.flag, 0x10000100U);
             EXPECT_EQ(k.sub_flag, 0x100U);
             EXPECT_EQ(k.l3_type, 6);
             EXPECT_EQ(k.arp_target_ip, 0xC0A80101U);
             // Both tag qualifiers are given and the double one wins, so the key asks for two VLAN
             // tags.
             EXPECT_EQ(k.vlan_num, 2);
             EXPECT_EQ(k.vlan_num_mask, 3);
         }},
        {"fragments and DSCP",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_FRAGMENT | FP_QUALIFY_DSCP;
             r.qulify.fragment = 3;
             r.qulify.dscp = 46;
         },
         [](const ctc_acl_key_fields_t& k) {
             EXPECT_EQ(k.flag, 0x5100U);
             EXPECT_EQ(k.ip_frag, 3);
             EXPECT_EQ(k.dscp, 46);
             EXPECT_EQ(k.dscp_mask, 0xFF);
         }},
        {"no key for TTL",
         [](fp_rule& r) {
             r.qulify.bitmap = FP_QUALIFY_TTL;
             r.qulify.ttl = 1;
         },
         [](const ctc_acl_key_fields_t& k) { EXPECT_EQ(k.flag, 0U); }},
    };
    for (const auto& c : cases) {
        // A case replaces the whole bitmap. The MAC and VLAN values of global_rule() remain in the
        // rule, but without their bits they do not reach the key.
        fp_rule rule = global_rule();
        c.setup(rule);
        ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0) << c.what;
        SCOPED_TRACE(c.what);
        c.check(chip_entry(rule.entry).key.u);
        EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    }
}

TEST_F(RuleEngine, TcpToPort80AlsoMatchesTheAntiAttackLengthsWhileTheyAreOn)
{
    const auto web_rule = [] {
        fp_rule rule = global_rule();
        rule.qulify.bitmap = FP_QUALIFY_PROTOCOL | FP_QUALIFY_L4DSTPORT;
        rule.qulify.protocol = 6;
        rule.qulify.l4dstport = 80;
        return rule;
    };
    fp_rule off = web_rule();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &off), 0);
    EXPECT_EQ(chip_entry(off.entry).key.u.flag, 0x900U);
    EXPECT_EQ(chip_entry(off.entry).key.u.sub_flag, 0x2U);
    EXPECT_EQ(chip_entry(off.entry).key.u.l4_protocol, 6);
    EXPECT_EQ(chip_entry(off.entry).key.u.l3_type, 2);
    // The rule is deleted first, because an equal rule would be found in the list and its key not
    // built again.
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &off), 0);

    g_anti_attack_pkt_len_range_en = 1;
    fp_rule on = web_rule();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &on), 0);
    const ctc_acl_key_fields_t& key = chip_entry(on.entry).key.u;
    // The two keys differ by 0x20000000, the bit that comes with the length range from 70 to 74.
    EXPECT_EQ(key.flag, 0x20000900U);
    EXPECT_EQ(key.pkt_len_min, 70U);
    EXPECT_EQ(key.pkt_len_max, 74U);
}

TEST_F(RuleEngine, AnIpv6RuleMatchesItsAddressesAndBothVlansAndCountsNothing)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = global_rule();
    rule.qulify.bitmap = FP_QUALIFY_IPV6 | FP_QUALIFY_SRCIP6 | FP_QUALIFY_VID | FP_QUALIFY_IVID | FP_QUALIFY_IPV6_TC;
    // The address is given as bytes in network order, so bytes 0 and 1 form the upper half of word
    // 0 and byte 15 is the lowest of word 3.
    rule.qulify.srcip6[0] = 0x20;
    rule.qulify.srcip6[1] = 0x01;
    rule.qulify.srcip6[15] = 0x09;
    rule.qulify.ivid = 30;
    rule.qulify.ipv6_tc = 0xB9; // DSCP 46, ECN 1
    rule.mask.ipv6_tc = 0xFF;
    rule.action.flags = FP_ACTION_STAT | FP_ACTION_MIRROR;
    rule.action.mirror_port = 0x8000;
    rule.stat.stat_id = take_stat_id();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);

    const ctc_acl_key_t& key = chip_entry(rule.entry).key;
    EXPECT_EQ(key.type, CTC_ACL_KEY_IPV6);
    EXPECT_EQ(key.u.key_size, 0);
    EXPECT_EQ(key.u.flag, 0x400U | 0x20 | 0x8 | 0x2000 | 0x1000000);
    EXPECT_EQ(key.u.ipv6_sa[0], 0x20010000U);
    EXPECT_EQ(key.u.ipv6_sa[3], 0x9U);
    EXPECT_EQ(key.u.cvlan, 30);
    // 0xB9 >> 2 is 46 and 0xB9 & 3 is 1; the two parts go into separate fields.
    EXPECT_EQ(key.u.dscp, 46);
    EXPECT_EQ(key.u.ecn, 1);
    // This is the mirror's bit alone: an IPv6 rule gets no statistics, although its id was taken
    // and must be back in the pool by the end.
    EXPECT_EQ(chip_entry(rule.entry).action.flag, 0x800U);
    // The same mirror action gives dir 0 here and 2 for an IPv4 rule.
    EXPECT_EQ(chip::mirror_sessions.at({CTC_MIRROR_ACLLOG_SESSION, 0}).dir, 0);
    EXPECT_TRUE(chip::stats_ids.empty());

    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, TheIpv6KeyHasItsOwnFlagsForTypeProtocolAndFlowLabel)
{
    fp_rule rule = global_rule();
    // PACKETRES, which stops an IPv4 rule, does not stop this one, and neither does the IPv4 DSCP.
    rule.qulify.bitmap = FP_QUALIFY_IPV6 | FP_QUALIFY_ETHERTYPE | FP_QUALIFY_L4DSTPORT | FP_QUALIFY_PROTOCOL |
                         FP_QUALIFY_IPV6_FLOWLABEL | FP_QUALIFY_DSCP | FP_QUALIFY_PACKETRES;
    rule.qulify.ethertype = 0x86DD;
    rule.qulify.l4dstport = 547;
    rule.qulify.protocol = 6;
    rule.qulify.ipv6_flowlabel = 0x12345;
    rule.mask.ipv6_flowlabel = 0xFFFFF;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    const ctc_acl_key_fields_t& key = chip_entry(rule.entry).key.u;
    EXPECT_EQ(key.flag, 0x80U | 0x1000 | 0x80000);
    EXPECT_EQ(key.sub_flag, 0x2U);
    EXPECT_EQ(key.l4_protocol, 6);
    EXPECT_EQ(key.l4_dst_port_0, 547);
    EXPECT_EQ(key.l4_dst_port_use_mask, 1);
    EXPECT_EQ(key.flow_label, 0x12345U);
    EXPECT_EQ(key.flow_label_mask, 0xFFFFFU);
    EXPECT_EQ(key.dscp, 0); // no IPv4 DSCP in this key
}

TEST_F(RuleEngine, AnIpv6RuleOnEveryPortOfTheCardIsBoundToAllPortsAndFoundAgain)
{
    const chip::Snapshot before = chip::snapshot();
    const auto every_port = [] {
        fp_rule rule = global_rule();
        rule.qulify.bitmap = FP_QUALIFY_IPV6 | FP_QUALIFY_VID;
        rule.entry_list.flag = PORT_RANDOM;
        for (int port = 1; port <= 37; ++port) { // the slot, own uplink and uplink-card ports of chip 0
            rule.qulify.port_bitmap[port] = 1;
        }
        return rule;
    };
    fp_rule rule = every_port();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    // The creation rewrites the caller's binding: a bitmap of all 37 ports needs one entry in the
    // global group instead of one per port.
    EXPECT_EQ(rule.entry_list.flag, PORT_GLOBAL);
    EXPECT_EQ(chip::acl_entries.at(rule.entry).group_id, global_ingress_group_id);

    // The new object still says PORT_RANDOM, so the same rewriting has to happen before the
    // comparison, or a second entry would appear.
    fp_rule again = every_port();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &again), 0);
    EXPECT_EQ(again.entry, rule.entry);
    EXPECT_EQ(chip::acl_entries.size(), 1U);
    // This rule is const, so the deletion cannot rewrite it in place, yet it has to find the
    // listed one.
    const fp_rule rebuilt = every_port();
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rebuilt), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, ARuleForTheTimingFpgaPortGoesIntoItsGroup)
{
    uint32_t class_id = 0;
    // The group is made by hand here, and its id goes into the global that rules for this port
    // take their group from.
    ASSERT_EQ(switch_ctc_acl_create_label_groupid(0, &g_switch_fpga_port_group_id, &class_id, 0), 0);
    fp_rule rule = global_rule();
    rule.entry_list.flag = PORT_ONE;
    rule.qulify.in_port = 0; // local port 0 of chip 0
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    EXPECT_EQ(chip::acl_entries.at(rule.entry).group_id, g_switch_fpga_port_group_id);
}

TEST_F(RuleEngine, TheHostSetsTheChipPriorityOfAnInstalledRule)
{
    fp_rule rule = global_rule();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    EXPECT_EQ(hw_dirver_set_entry_prio(0, rule.entry, 7), 0);
    EXPECT_EQ(chip::acl_entries.at(rule.entry).priority, 7U);

    // Two lines appear because the inner function reports the missing entry and the outer one the
    // status it got.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_dirver_set_entry_prio(0, rule.entry + 1, 7), -7); }),
              "Error: switch_ctc_set_entry_prio line,N\r\nentry not found\r"
              "Error: hw_dirver_set_entry_prio line,N\r\nrv=-7 Entry not found\r\n");
    // The unit is refused although the entry exists, and the priority of 7 stays.
    EXPECT_EQ(hw_dirver_set_entry_prio(2, rule.entry, 8), -4);
    EXPECT_EQ(chip::acl_entries.at(rule.entry).priority, 7U);
    EXPECT_EQ(hw_dirver_set_entry_prio(1, rule.entry, 9), 0); // the last unit
    EXPECT_EQ(chip::acl_entries.at(rule.entry).priority, 9U);
}

TEST_F(RuleEngine, ARuleInItsBuildersOwnGroupKeepsTheChipsDefaultPriority)
{
    fp_rule rule = global_rule();
    rule.entry_list.flag = 0; // no binding: the entry goes into the builder's group
    rule.group = global_ingress_group_id;
    // Neither this 5 nor the 7 set later may reach the chip.
    rule.priority = 5;
    // The journal lists the chip calls from here on. It is needed because the priority call
    // returns 0, so its status does not show that nothing was sent.
    chip::start_journal();
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    EXPECT_EQ(chip::acl_entries.at(rule.entry).group_id, global_ingress_group_id);
    EXPECT_EQ(hw_dirver_set_entry_prio(0, rule.entry, 7), 0);
    EXPECT_THAT(chip::journal(), testing::Not(Contains("ctc_acl_set_entry_priority")));
    EXPECT_EQ(chip::acl_entries.at(rule.entry).priority, chip::kAclDefaultPriority);
}

TEST_F(RuleEngine, ARuleOnOnePortGoesIntoThatPortsGroupOfItsVolt)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule ingress = global_rule();
    // For a single port, in_port names it on ingress and out_port on egress. The vOLT chooses
    // among the groups that the port has; the egress rule below leaves it at its default of 0.
    ingress.entry_list.flag = PORT_ONE;
    ingress.volt_id = 2;
    ingress.qulify.in_port = kSlot;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &ingress), 0);
    EXPECT_EQ(ingress.group, group_of(2, kSlot));
    EXPECT_EQ(chip::acl_entries.at(ingress.entry).group_id, group_of(2, kSlot));

    fp_rule egress = global_rule();
    egress.stage = FP_STAGE_EGRESS;
    egress.entry_list.flag = PORT_ONE;
    egress.qulify.out_port = kUplink;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &egress), 0);
    EXPECT_EQ(chip::acl_entries.at(egress.entry).group_id, group_of(0, kUplink, false));

    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &ingress), 0);
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &egress), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The peer card's uplink has no group and kNoPort is no port, both an internal error; vOLT 9
    // is a bad parameter.
    const struct {
        uint32_t volt;
        uint32_t port;
        int status;
    } refused[] = {{0, kPeerUplink, SWITCH_E_INTERNAL}, {9, kSlot, SWITCH_E_PARAM}, {0, kNoPort, SWITCH_E_INTERNAL}};
    for (const auto& c : refused) {
        fp_rule rule = global_rule();
        rule.entry_list.flag = PORT_ONE;
        // The meter shows whether a refused rule still gives back the id that it may have taken.
        rule.action.flags = FP_ACTION_METER;
        rule.volt_id = c.volt;
        rule.qulify.in_port = c.port;
        EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), c.status) << c.port;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.port;
    }
}

TEST_F(RuleEngine, APortBitmapRuleHasAnEntryOnEachPortThatHasAGroup)
{
    // Port 2 loses its group in vOLT 2 before the snapshot, so of the five ports below just 1, 3
    // and 37 can hold an entry.
    g_switch_log_port_tab[2].slot_acl[2] = {}; // as if start-up had not made it
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = port_rule({1, 2, kSlot, kLastOwnPort, kPeerUplink});
    rule.priority = 4;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    EXPECT_THAT(port_entries(rule), ElementsAre(std::pair{1, group_of(2, 1)}, std::pair{kSlot, group_of(2, kSlot)},
                                                std::pair{kLastOwnPort, group_of(2, kLastOwnPort)}));
    // A rule has a single entry and group field; after a bitmap they hold those of the last port,
    // here 37.
    EXPECT_EQ(rule.entry, rule.entry_list.entry_info[kLastOwnPort].entry_id);
    EXPECT_EQ(rule.group, group_of(2, kLastOwnPort));
    EXPECT_EQ(chip::acl_entries.size(), 3U);
    for (const auto& [id, entry] : chip::acl_entries) {
        EXPECT_TRUE(entry.installed);
        EXPECT_EQ(entry.priority, 4U) << id;
    }
    fp_rule again = port_rule({1, 2, kSlot, kLastOwnPort, kPeerUplink});
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &again), 0);
    EXPECT_EQ(again.entry, rule.entry);
    EXPECT_EQ(chip::acl_entries.size(), 3U);
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &again), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // Ports 2 and 38 are left out as before, even though the group comes from the caller and not
    // from the port.
    fp_rule both = port_rule({1, 2, kPeerUplink}, FP_STAGE_BOTH);
    both.group = global_ingress_group_id;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &both), 0);
    EXPECT_THAT(port_entries(both), ElementsAre(std::pair{1, global_ingress_group_id}))
        << "both directions: the builder's group, on the ports that have groups of their own";
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &both), 0);

    // No port of this rule has a group. The creation still succeeds and lists the rule, so the
    // deletion has something to find, but the chip is untouched.
    fp_rule none = port_rule({2, kPeerUplink});
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &none), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 1);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &none), 0);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 0);
}

TEST_F(RuleEngine, EgressPortBitmapRulesAreToldApartByTheirPorts)
{
    const chip::Snapshot before = chip::snapshot();
    // The two rules share port 3 and differ in the other port alone. If ports were left out of the
    // comparison, the second rule would be taken for the first and get no entries.
    fp_rule first = port_rule({1, kSlot}, FP_STAGE_EGRESS);
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &first), 0);
    fp_rule second = port_rule({2, kSlot}, FP_STAGE_EGRESS);
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &second), 0);
    EXPECT_NE(second.entry, first.entry);
    EXPECT_THAT(port_entries(second),
                ElementsAre(std::pair{2, group_of(2, 2, false)}, std::pair{kSlot, group_of(2, kSlot, false)}));
    EXPECT_EQ(chip::acl_entries.size(), 4U);

    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &second), 0);
    // The shared port has one entry for each rule, so deleting the second must not take the
    // first's.
    for (const int port : {1, kSlot}) {
        EXPECT_TRUE(chip::acl_entries.contains(first.entry_list.entry_info[port].entry_id)) << port;
    }
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &first), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(RuleEngine, APortBitmapRuleThatFailsAfterItsFirstEntryLeavesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // The ids that the pools would give now; finding the same ones afterwards shows that the taken
    // ids went back.
    const uint32_t first_entry_id = next_free(SWITCH_CTC_DB_IDX_ACL_ENTRYID);
    const uint32_t first_meter_id = next_free(SWITCH_CTC_DB_IDX_METERID);
    const struct {
        const char* what;
        std::function<void()> plan;
        int status;
        const char* report;
    } cases[] = {
        {"the second port's add", [] { chip::fail("ctc_acl_add_entry", CTC_E_HW_FAIL, 2); }, SWITCH_E_INTERNAL, ""},
        {"the second port's install", [] { chip::fail("ctc_acl_install_entry", CTC_E_HW_FAIL, 2); }, CTC_E_HW_FAIL, ""},
        {"the rule list", fail_next_allocation, kNoMemoryForRule,
         "Error: switch_ctc_create_fp_rule line,N\r\nallocate fp rule memory failed\r"},
    };
    for (const auto& c : cases) {
        fp_rule rule = port_rule({1, 2, kSlot});
        rule.action.flags = FP_ACTION_METER;
        rule.action.flow_meter_commit = 512;
        rule.action.flow_meter_burst = 64;
        // The journal shows that an entry was really made first; a rule that failed earlier would
        // also leave the chip unchanged and pass for an undone one.
        chip::start_journal();
        c.plan();
        EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_create_fp_rule(0, &rule), c.status) << c.what; }),
                    testing::EndsWith(c.report))
            << c.what;
        // A planned chip failure must have been used up, or the case would not have reached its
        // step.
        EXPECT_FALSE(chip::cancel_failures()) << c.what;
        EXPECT_EQ(allocation_failed(), c.status == kNoMemoryForRule) << c.what;
        EXPECT_THAT(chip::journal(), Contains("ctc_acl_remove_entry")) << c.what << ": an entry was made and undone";
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.what;
        EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 0) << c.what;
        EXPECT_EQ(next_free(SWITCH_CTC_DB_IDX_ACL_ENTRYID), first_entry_id) << c.what;
        EXPECT_EQ(next_free(SWITCH_CTC_DB_IDX_METERID), first_meter_id) << c.what;
    }
}

TEST_F(RuleEngine, RemovingAPortBitmapRuleTriesEveryEntryAndKeepsWhatIsLeft)
{
    const chip::Snapshot before = chip::snapshot();
    fp_rule rule = port_rule({1, 2, kSlot});
    rule.action.flags = FP_ACTION_METER;
    rule.action.flow_meter_commit = 512;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &rule), 0);
    const uint32_t second = rule.entry_list.entry_info[2].entry_id;

    // The second of three removals fails. The third is still tried, so ports 1 and 3 are clear and
    // port 2 alone keeps its entry.
    chip::fail("ctc_acl_uninstall_entry", CTC_E_HW_FAIL, 2);
    console_of([&] { EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), CTC_E_HW_FAIL); });
    EXPECT_THAT(chip::acl_entries, testing::SizeIs(1));
    EXPECT_TRUE(chip::acl_entries.contains(second));
    // The remaining entry still refers to the policer, so it may not be released yet.
    EXPECT_TRUE(chip::policers.contains({CTC_QOS_POLICER_TYPE_FLOW, CTC_INGRESS, rule.action.meter_id}));
    uint32_t entry = 0;
    EXPECT_EQ(switch_ctc_get_entry_id_by_fp_rule(0, &rule, &entry), 0);

    // The retry must pass over the two entries that are already gone and then release the meter.
    EXPECT_EQ(switch_ctc_delete_fp_rule(0, &rule), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
