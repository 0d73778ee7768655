/*
 * Feeds streams, each made of a match, an action and a bind buffer, to the QoS rule code and
 * follows them from bytes to chip entries. The StreamTranslation tests stop at the fp_rule that
 * the translation fills in. The StreamQos tests go on through set, lookup and delete, where the
 * same three buffers that installed a stream also find and remove it. Rules are kept in
 * g_switch_ctc_fp_rule_list, while entries, policers and statistics ids are taken from the chip
 * and the id pools. Most of these tests therefore compare the state afterwards with what they saw
 * at the start.
 */
#include "base/debug.h"
#include "base/id_pools.h"
#include "chip/acl.h"
#include "chip/gate.h"
#include "chip/qos.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/log_port_table.h"
#include "features/acl/stream_rule.h"
#include "support/card.h"
#include "support/stream_buffers.h"

#include <oltswitch/acl.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

/// Logical ports 1 to 37: every port of this card on device type 15, chip 0.
Bytes bind_to_all()
{
    // Naming all 37 ports makes the translation choose PORT_GLOBAL; a shorter list such as 1 and 2
    // gives PORT_RANDOM with a port bitmap.
    std::vector<uint16_t> ports;
    for (uint16_t port = 1; port <= 37; ++port) {
        ports.push_back(port);
    }
    return bind_to(ports);
}

/// The buffer without its last byte, which its count still needs.
Bytes shortened(Bytes bytes)
{
    // The parameter is a copy, so the caller's buffer stays whole and can serve in further cases.
    // It must not be empty, as pop_back needs a last byte.
    bytes.pop_back();
    return bytes;
}

int lookup(const StreamBuffers& s, uint32_t* entry)
{
    return hw_driver_lookup_entry_by_stream(0, 0, s.match.data(), static_cast<uint32_t>(s.match.size()),
                                            s.actions.data(), static_cast<uint32_t>(s.actions.size()), s.bind.data(),
                                            static_cast<uint32_t>(s.bind.size()), entry);
}

int lookup_stat(const StreamBuffers& s, uint32_t* stat_id)
{
    return hw_driver_lookup_stat_id_by_stream(0, 0, s.match.data(), static_cast<uint32_t>(s.match.size()),
                                              s.actions.data(), static_cast<uint32_t>(s.actions.size()), s.bind.data(),
                                              static_cast<uint32_t>(s.bind.size()), stat_id);
}

/// The translation alone, as a builder makes it.
int translate(const StreamBuffers& s, fp_rule& rule, uint32_t& query_index)
{
    // Initialising here lets callers hand in a bare fp_rule and keeps one case's fields from
    // leaking into the next when a rule is reused.
    switch_ctc_init_fp_rule(&rule);
    return switch_ctc_stream_to_fp_rule(0, s.match.data(), static_cast<uint32_t>(s.match.size()), s.actions.data(),
                                        static_cast<uint32_t>(s.actions.size()), s.bind.data(),
                                        static_cast<uint32_t>(s.bind.size()), &rule, &query_index);
}

StreamBuffers dropped_vlan_100()
{
    // The two 100s are unrelated: the first is the VLAN id to match under the full 12-bit mask,
    // the second is the action code for drop.
    return {MatchBuilder().item(4, word<uint16_t>(100), word<uint16_t>(0xFFF)).bytes(),
            ActionBuilder().action(100).bytes(), bind_to_all()};
}

// Counts the ids from 0 to 2047 that can't be occupied. Callers compare two counts instead of
// expecting a fixed number, so ids that were taken beforehand don't matter.
uint32_t stat_ids_in_use()
{
    uint32_t in_use = 0;
    for (uint32_t id = 0; id < 2048; ++id) {
        if (switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_STATSID, id) == 0) {
            // A successful occupy means the id was free, so it has to be released at once.
            // Otherwise the first count would use up the pool and the next one would report all
            // 2048 as taken.
            switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, id);
        } else {
            ++in_use;
        }
    }
    return in_use;
}

using StreamTranslation = Card;

TEST_F(StreamTranslation, EachFieldCodeSetsItsQualifierInTheRulesByteOrder)
{
    // The order of the items matters. Code 5 first sets the Ethertype to 0x8100, then code 15 with
    // IP version 0 overwrites it with 0x0800, the Ethertype of IPv4.
    const StreamBuffers s{MatchBuilder()
                              .item(2, {192, 168, 1, 2}, {255, 255, 255, 0})
                              .item(3, Bytes(16, 0x20), Bytes(16, 0xFF))
                              .item(5, word<uint16_t>(0x8100), word<uint16_t>(0xFFFF))
                              .item(15, word<uint16_t>(0))
                              .item(17, word<uint32_t>(0x12345), word<uint32_t>(0xFFFFF))
                              .item(10, word<uint16_t>(80), word<uint16_t>(90), 1)
                              .item(13, {})
                              .bytes(),
                          ActionBuilder().bytes(), bind_to({1, 2})};
    fp_rule rule;
    uint32_t query_index = 0;
    ASSERT_EQ(translate(s, rule, query_index), 0);
    EXPECT_EQ(rule.qulify.bitmap, FP_QUALIFY_SRCIP | FP_QUALIFY_DSTIP6 | FP_QUALIFY_IPV6 | FP_QUALIFY_ETHERTYPE |
                                      FP_QUALIFY_IPV6_FLOWLABEL | FP_QUALIFY_L4DSTPORT | FP_QUALIFY_L4_RANGE);
    // The address bytes 192, 168, 1, 2 become one number with the first byte on top: C0, A8, 01,
    // 02.
    EXPECT_EQ(rule.qulify.srcip, 0xC0A80102U);
    EXPECT_EQ(rule.mask.srcip, 0xFFFFFF00U);
    uint32_t dstip6[4];
    std::memcpy(dstip6, rule.qulify.dstip6, sizeof dstip6);
    // All sixteen bytes are 0x20, so each word reads 0x20202020 whatever the byte order of the
    // machine.
    EXPECT_EQ(dstip6[0], 0x20202020U);
    EXPECT_EQ(rule.qulify.ethertype, 0x0800); // the IP version came later
    EXPECT_EQ(rule.mask.ethertype, 0xFFFF);
    EXPECT_EQ(rule.qulify.ipv6_flowlabel, 0x12345U);
    EXPECT_EQ(rule.qulify.l4dstport, 80);
    // With FP_QUALIFY_L4_RANGE set, the mask field is no bit mask but the upper end of the range,
    // here ports 80 to 90.
    EXPECT_EQ(rule.mask.l4dstport, 90);
    EXPECT_EQ(rule.entry_list.flag, PORT_RANDOM);
    EXPECT_EQ(rule.qulify.port_bitmap[1], 1);
    // in_port has room for a single port and ends up with 2 of the bound ports 1 and 2; the full
    // set is in port_bitmap.
    EXPECT_EQ(rule.qulify.in_port, 2U);
    // Without a meter the rule is marked combinable. A rule with a meter carries FP_RULE_FLAG_QOS
    // alone, as the Ethertype 0x86DD test shows.
    EXPECT_EQ(rule.rule_flags, FP_RULE_FLAG_QOS | FP_RULE_FLAG_COMBINE);
}

TEST_F(StreamTranslation, EachPlainFieldCodeCopiesItsValueAndMask)
{
    using Read = uint32_t (*)(const fp_qualify_block&);
    // Value and mask are blocks of the same type, so one reader per case serves both. Value and
    // mask differ in each row, which makes a swap of the two fail. For the MAC addresses only the
    // last byte is read.
    const struct {
        uint16_t code;
        Bytes value;
        Bytes mask;
        // Compared with the whole bitmap, so a field code may not set any further qualifier. Codes
        // 16 and 18 set FP_QUALIFY_IPV6 as well, because their fields are taken from the IPv6
        // header.
        uint32_t bits;
        Read read;
        uint32_t expected_value;
        uint32_t expected_mask;
    } cases[] = {
        {0,
         {1, 2, 3, 4, 5, 6},
         Bytes(6, 0xF0),
         FP_QUALIFY_SRCMAC,
         [](const auto& q) { return uint32_t{q.srcmac[5]}; },
         6,
         0xF0},
        {1,
         {1, 2, 3, 4, 5, 7},
         Bytes(6, 0xE0),
         FP_QUALIFY_DSTMAC,
         [](const auto& q) { return uint32_t{q.dstmac[5]}; },
         7,
         0xE0},
        {4, word<uint16_t>(100), word<uint16_t>(0xFFF), FP_QUALIFY_VID, [](const auto& q) { return uint32_t{q.vid}; },
         100, 0xFFF},
        {6, word<uint8_t>(17), word<uint8_t>(0xFF), FP_QUALIFY_PROTOCOL,
         [](const auto& q) { return uint32_t{q.protocol}; }, 17, 0xFF},
        {7, word<uint8_t>(5), word<uint8_t>(7), FP_QUALIFY_VLAN_PRI, [](const auto& q) { return uint32_t{q.vlan_pri}; },
         5, 7},
        {8, word<uint8_t>(46), word<uint8_t>(0x3F), FP_QUALIFY_DSCP, [](const auto& q) { return uint32_t{q.dscp}; }, 46,
         0x3F},
        {9, word<uint16_t>(1234), word<uint16_t>(0xFFF0), FP_QUALIFY_L4SRCPORT,
         [](const auto& q) { return uint32_t{q.l4srcport}; }, 1234, 0xFFF0},
        {11, word<uint8_t>(64), word<uint8_t>(0xFE), FP_QUALIFY_TTL, [](const auto& q) { return uint32_t{q.ttl}; }, 64,
         0xFE},
        {12, word<uint16_t>(200), word<uint16_t>(0xFF0), FP_QUALIFY_IVID,
         [](const auto& q) { return uint32_t{q.ivid}; }, 200, 0xFF0},
        {16, word<uint8_t>(0xB8), word<uint8_t>(0xFC), FP_QUALIFY_IPV6_TC | FP_QUALIFY_IPV6,
         [](const auto& q) { return uint32_t{q.ipv6_tc}; }, 0xB8, 0xFC},
        {18, word<uint8_t>(58), word<uint8_t>(0x7F), FP_QUALIFY_PROTOCOL | FP_QUALIFY_IPV6,
         [](const auto& q) { return uint32_t{q.protocol}; }, 58, 0x7F},
        {19, word<uint32_t>(0x1234567), word<uint32_t>(0xFFFFFF), FP_QUALIFY_PACKETRES,
         [](const auto& q) { return q.pktres; }, 0x1234567, 0xFFFFFF},
        {22, word<uint32_t>(0x54321), word<uint32_t>(0xFFFFF), FP_QUALIFY_LABEL0,
         [](const auto& q) { return q.label0; }, 0x54321, 0xFFFFF},
        {23, word<uint32_t>(0x65432), word<uint32_t>(0xFFFF0), FP_QUALIFY_LABEL1,
         [](const auto& q) { return q.label1; }, 0x65432, 0xFFFF0},
    };
    for (const auto& c : cases) {
        const StreamBuffers s{MatchBuilder().item(c.code, c.value, c.mask).bytes(), ActionBuilder().bytes(),
                              bind_to({1})};
        fp_rule rule;
        uint32_t query_index = 0;
        ASSERT_EQ(translate(s, rule, query_index), 0) << c.code;
        EXPECT_EQ(rule.qulify.bitmap, c.bits) << c.code;
        EXPECT_EQ(c.read(rule.qulify), c.expected_value) << c.code;
        EXPECT_EQ(c.read(rule.mask), c.expected_mask) << c.code;
    }
}

TEST_F(StreamTranslation, EachActionCodeSetsItsActionAndValue)
{
    using Read = uint32_t (*)(const fp_rule&);
    // For actions without a value the reader returns 0 and so matches the expected 0; such rows
    // are checked by their flags alone.
    const auto none = [](const fp_rule&) { return 0U; };
    const struct {
        uint16_t code;
        std::vector<Bytes> values;
        // The exact set of action flags. Code 113 expects 0 because it changes only the rule's
        // priority, and codes 107 and 108 share FP_ACTION_DSCPNEW, so they use different values,
        // 46 and 47.
        uint32_t flags;
        Read read;
        uint32_t expected;
    } cases[] = {
        {100, {}, FP_ACTION_DROP, none, 0},
        {101, {}, FP_ACTION_FORWARD, none, 0},
        {103, {word<uint16_t>(5)}, FP_ACTION_PRINEW, [](const fp_rule& r) { return r.action.vlan_pri; }, 5},
        {106, {}, FP_ACTION_COPYTOCPU, none, 0},
        {107, {word<uint8_t>(46)}, FP_ACTION_DSCPNEW, [](const fp_rule& r) { return r.action.new_dscp; }, 46},
        {108, {word<uint8_t>(47)}, FP_ACTION_DSCPNEW, [](const fp_rule& r) { return r.action.new_dscp; }, 47},
        {109,
         {word<uint16_t>(300)},
         FP_ACTION_OVLANNEW,
         [](const fp_rule& r) { return uint32_t{r.action.new_ovid}; },
         300},
        {110,
         {word<uint16_t>(301)},
         FP_ACTION_OVLANADD,
         [](const fp_rule& r) { return uint32_t{r.action.new_ovid}; },
         301},
        {111, {}, FP_ACTION_DROPYR, none, 0},
        {112, {word<uint16_t>(6)}, FP_ACTION_COSQNEW, [](const fp_rule& r) { return r.action.cosq; }, 6},
        {113, {word<uint32_t>(77)}, 0, [](const fp_rule& r) { return r.priority; }, 77},
        {115, {}, FP_ACTION_REMOTE_MIRROR, none, 0},
    };
    for (const auto& c : cases) {
        const StreamBuffers s{MatchBuilder().bytes(), ActionBuilder().action(c.code, c.values).bytes(), bind_to({1})};
        fp_rule rule;
        uint32_t query_index = 0;
        ASSERT_EQ(translate(s, rule, query_index), 0) << c.code;
        EXPECT_EQ(rule.action.flags, c.flags) << c.code;
        EXPECT_EQ(c.read(rule), c.expected) << c.code;
    }
}

TEST_F(StreamTranslation, Ethertype86ddMakesAnIpv6RuleAndAMeterIsNotCombinable)
{
    const StreamBuffers s{MatchBuilder().item(5, word<uint16_t>(0x86DD), word<uint16_t>(0xFFFF)).bytes(),
                          ActionBuilder().action(102, {word<uint32_t>(1000), word<uint32_t>(10)}).bytes(),
                          bind_to({0, 42})};
    fp_rule rule;
    uint32_t query_index = 0;
    ASSERT_EQ(translate(s, rule, query_index), 0);
    // Ethertype 0x86DD is turned into the IPv6 qualifier, and FP_QUALIFY_ETHERTYPE stays unset.
    // Other Ethertypes, such as 0x8100 above, keep their own qualifier.
    EXPECT_EQ(rule.qulify.bitmap, FP_QUALIFY_IPV6);
    EXPECT_EQ(rule.action.flow_meter_commit, 1000U);
    EXPECT_EQ(rule.action.flow_meter_burst, 1000U); // raised to the committed rate
    EXPECT_EQ(rule.rule_flags, FP_RULE_FLAG_QOS);
    EXPECT_EQ(rule.qulify.in_port, kNoPort); // ports 0 and 42 are not bound
}

TEST_F(StreamTranslation, RefusedStreamsGiveTheirStatisticsIdBack)
{
    const chip::Snapshot before = chip::snapshot();
    // Action 121 asks for a statistics id. In the mirror and meter cases it comes before the
    // action that is refused, so an id may already be held when the translation gives up.
    const Bytes count_it = ActionBuilder().action(121).bytes();
    const Bytes one_item = MatchBuilder().item(4, word<uint16_t>(10)).bytes();
    const struct {
        const char* what;
        StreamBuffers stream;
        // Malformed or unsupported input gives -1, while a mirror destination that can't be used
        // gives -4.
        int status;
    } cases[] = {
        {"field 20", {MatchBuilder().item(20, {}).bytes(), count_it, bind_to({1})}, -1},
        {"IP version 2", {MatchBuilder().item(15, word<uint16_t>(2)).bytes(), count_it, bind_to({1})}, -1},
        {"a mirror to a line-card port",
         {one_item, ActionBuilder().action(121).action(104, {word<uint16_t>(3)}).bytes(), bind_to({1})},
         -4},
        {"a mirror to an uplink with no port in use",
         {one_item, ActionBuilder().action(121).action(104, {word<uint16_t>(18)}).bytes(), bind_to({1})},
         -4},
        {"a meter with one value",
         {one_item, ActionBuilder().action(121).action(102, {word<uint32_t>(1)}).bytes(), bind_to({1})},
         -1},
        {"a stream shorter than its count", {shortened(one_item), count_it, bind_to({1})}, -1},
        {"actions shorter than their count", {one_item, shortened(count_it), bind_to({1})}, -1},
        {"a bind shorter than its count", {one_item, count_it, shortened(bind_to({1, 2}))}, -1},
        {"a stream too short for its count", {Bytes{1}, count_it, bind_to({1})}, -1},
        {"a bind shorter than its head", {one_item, count_it, Bytes{1, 0}}, -1},
        {"actions shorter than their count", {one_item, Bytes{1}, bind_to({1})}, -1},
    };
    for (const auto& c : cases) {
        fp_rule rule;
        uint32_t query_index = 0;
        EXPECT_EQ(translate(c.stream, rule, query_index), c.status) << c.what;
    }
    // Checked once after all the cases, so something left by any one of them fails here, though
    // without saying which.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(StreamTranslation, BindingEveryLocalPortIsTracedAsABindingToAll)
{
    // The trace is printed only with the fp report switched on.
    g_switch_debug_flags = debug_mask(Report::fp);
    fp_rule rule;
    uint32_t query_index = 0;
    // The lambda works on the rule outside it, so the translated rule can still be examined after
    // the output was captured. The comparison is for equality, which means that no other line may
    // be printed.
    EXPECT_EQ(console_of([&] { EXPECT_EQ(translate(dropped_vlan_100(), rule, query_index), 0); }),
              "bind to all ports\r");
    EXPECT_EQ(rule.entry_list.flag, PORT_GLOBAL);
}

TEST_F(StreamTranslation, ALengthOfZeroIsNotChecked)
{
    const Bytes match = MatchBuilder().item(4, word<uint16_t>(10)).bytes();
    const Bytes actions = ActionBuilder().action(100).bytes();
    const Bytes bind = bind_to({1});
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    uint32_t query_index = 0;
    // With zero lengths the counts inside the buffers alone decide how far is read, so a caller
    // who passes 0 must be sure that the buffers are complete. The VLAN id below shows that the
    // items are still translated.
    EXPECT_EQ(switch_ctc_stream_to_fp_rule(0, match.data(), 0, actions.data(), 0, bind.data(), 0, &rule, &query_index),
              0);
    EXPECT_EQ(rule.qulify.vid, 10);
}

using StreamQos = Card;

TEST_F(StreamQos, EachDscpAlternativeIsARuleOfItsOwnWithItsOwnPolicer)
{
    const chip::Snapshot before = chip::snapshot();
    // One rule can hold only one DSCP value, so each item of code 25 opens a rule of its own.
    // Three of them with one meter action give three rules and three policers, and one delete has
    // to take them all away again.
    const StreamBuffers s{MatchBuilder()
                              .item(25, {10}, {0x3F})
                              .item(4, word<uint16_t>(100), word<uint16_t>(0xFFF))
                              .item(25, {20}, {0x3F})
                              .item(25, {30}, {0x3F})
                              .bytes(),
                          ActionBuilder().action(102, {word<uint32_t>(2000), word<uint32_t>(4000)}).bytes(),
                          bind_to_all()};
    ASSERT_EQ(set_stream(s), 0);
    ASSERT_EQ(g_switch_ctc_fp_rule_list.size(), 3);
    const uint8_t dscps[] = {10, 20, 30};
    int i = 0;
    uint32_t first_entry = 0;
    for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
        EXPECT_EQ(rule.qulify.dscp, dscps[i]);
        EXPECT_EQ(rule.entry_list.flag, PORT_GLOBAL);
        EXPECT_EQ(rule.priority, 5U);
        // Keeps the entry of the first rule in list order, since a lookup of the whole stream
        // reports a single entry, that of its first alternative.
        first_entry = i == 0 ? rule.entry : first_entry;
        ++i;
    }
    EXPECT_EQ(chip::policers.size(), 3U);

    uint32_t entry = 0;
    ASSERT_EQ(lookup(s, &entry), 0);
    EXPECT_EQ(entry, first_entry);

    ASSERT_EQ(delete_stream(s), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // Nothing is left to find, so a second delete answers -7, the same status a lookup gives for
    // an unknown stream.
    EXPECT_EQ(delete_stream(s), -7);
}

TEST_F(StreamQos, ALaterAlternativeThatFailsLeavesTheEarlierRuleWithItsPolicer)
{
    const chip::Snapshot before = chip::snapshot();
    const StreamBuffers s{MatchBuilder().item(25, {10}, {0x3F}).item(25, {20}, {0x3F}).bytes(),
                          ActionBuilder().action(102, {word<uint32_t>(2000), word<uint32_t>(4000)}).bytes(),
                          bind_to_all()};
    // The 2 picks the second call: the policer for DSCP 10 is created, the one for DSCP 20 fails.
    chip::fail("ctc_qos_set_policer", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(set_stream(s), CTC_E_HW_FAIL);
    ASSERT_EQ(g_switch_ctc_fp_rule_list.size(), 1);
    const fp_rule& first = *g_switch_ctc_fp_rule_list.begin();
    EXPECT_EQ(first.qulify.dscp, 10);
    ASSERT_EQ(chip::policers.size(), 1U);
    // The surviving policer must be the one the first rule refers to. If the failing pass had
    // released the wrong meter, that rule would stay installed and point to a policer that no
    // longer exists.
    EXPECT_EQ(std::get<2>(chip::policers.begin()->first), first.action.meter_id)
        << "the failing pass took only its own";

    // The status alone is misleading here: -7 stands for the missing alternative, but the rule for
    // DSCP 10 is removed all the same, as the snapshot confirms.
    EXPECT_EQ(delete_stream(s), -7) << "the second alternative was never installed";
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(StreamQos, AStreamThatCountsIsFoundAndRemovedWithoutTakingAStatisticsId)
{
    StreamBuffers s = dropped_vlan_100();
    s.actions = ActionBuilder().action(100).action(121).action(121).bytes();
    const uint32_t before = stat_ids_in_use();
    ASSERT_EQ(set_stream(s), 0);
    EXPECT_EQ(stat_ids_in_use(), before + 1); // the second stat action takes no second id
    ASSERT_EQ(set_stream(s), 0);              // an equal rule: its id goes back
    EXPECT_EQ(stat_ids_in_use(), before + 1);

    uint32_t taken = 0;
    std::vector<uint32_t> rest;
    // Drains the pool, so that a lookup or delete which needed a fresh id for its translation
    // would fail. The ids are collected because they have to go back afterwards.
    while (switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &taken) == 0) {
        rest.push_back(taken);
    }
    uint32_t stat_id = 0;
    EXPECT_EQ(lookup_stat(s, &stat_id), 0);
    EXPECT_GT(stat_id, 0U);
    // The id is the return value itself, not an output parameter, so negative results are left for
    // errors such as the -4 for a rule that is no stream rule.
    EXPECT_EQ(hw_driver_get_stat_id_by_entry(0, g_switch_ctc_fp_rule_list.begin().operator*().entry),
              static_cast<int>(stat_id));
    EXPECT_EQ(delete_stream(s), 0);
    for (const uint32_t id : rest) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, id);
    }
    // The collected ids are back, so the count can equal the first one only if the delete also
    // released the stream's own id.
    EXPECT_EQ(stat_ids_in_use(), before);
}

TEST_F(StreamQos, BadArgumentsAndRefusedStreamsInstallNothing)
{
    const StreamBuffers s = dropped_vlan_100();
    const chip::Snapshot before = chip::snapshot();
    // vOLT numbers end at 7, so 8 is the first one refused.
    EXPECT_EQ(set_stream(s, 8), -1);
    EXPECT_EQ(hw_driver_set_stream_qos_item(0, 2, s.match.data(), 0, s.actions.data(), 0, s.bind.data(), 0, 0), -4);
    // Unit 2 is rejected as an argument with -4, whereas unit 1 passes that check and the search
    // then ends with -7.
    EXPECT_EQ(hw_driver_delete_qos_item_by_entry(2, 1), -4);
    EXPECT_EQ(hw_driver_delete_qos_item_by_entry(1, 1), -7) << "unit 1 is the last";
    EXPECT_EQ(hw_driver_set_stream_qos_item(0, 0, s.match.data(), 0, nullptr, 0, s.bind.data(), 0, 0), -4);
    uint32_t entry = 0;
    EXPECT_EQ(hw_driver_lookup_entry_by_stream(0, 0, s.match.data(), 0, s.actions.data(), 0, s.bind.data(), 0, nullptr),
              -4);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(lookup(s, &entry), -7); }), ""); // warning level is off
    StreamBuffers mirrored = s;
    mirrored.actions = ActionBuilder().action(104, {word<uint16_t>(2)}).bytes();
    // The translation itself answers -4 for a mirror to a line-card port; set_stream reports -1,
    // and the console text names the reason.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(set_stream(mirrored), -1); }),
                HasSubstr("Error! flow mirror dest port(2) must be uplink port\r\n"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(StreamQos, RemovalByEntryRemovesOnlyStreamRules)
{
    ASSERT_EQ(set_stream(dropped_vlan_100()), 0);
    // Read before anything is deleted, and while the stream's rule is the only one in the list, so
    // the first element is certain to be it.
    const uint32_t stream_entry = (*g_switch_ctc_fp_rule_list.begin()).entry;

    // Installed directly and not through a stream, so FP_RULE_FLAG_QOS, which the translation
    // sets, is not set here. Creating the rule fills in other.entry, which the calls below use.
    fp_rule other;
    switch_ctc_init_fp_rule(&other);
    other.entry_list.flag = PORT_GLOBAL;
    other.qulify.bitmap = FP_QUALIFY_VID;
    other.qulify.vid = 200;
    other.action.flags = FP_ACTION_DROP;
    ASSERT_EQ(switch_ctc_create_fp_rule(0, &other), 0);

    // A foreign rule and a missing entry both give -7; only the console text tells the two apart.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_delete_qos_item_by_entry(0, other.entry), -7); }),
                HasSubstr("entry is not qos item\rError: hw_driver_delete_qos_item_by_entry"));
    EXPECT_EQ(hw_driver_get_stat_id_by_entry(0, other.entry), -4);
    EXPECT_EQ(hw_driver_delete_qos_item_by_entry_port(0, stream_entry, 3), 0);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_delete_qos_item_by_entry(0, stream_entry), -7); }),
                HasSubstr("entry not found\rError: hw_driver_delete_qos_item_by_entry"));
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), 1);
    EXPECT_TRUE(chip::acl_entries.contains(other.entry));
}

TEST_F(StreamQos, AMirrorToAnUplinkGoesToItsFirstGport)
{
    // An uplink can be a mirror destination only when it has a physical port in use. With a count
    // of 0 the translation refuses port 18 with -4.
    switch_log_port_tab_used_phy_ports_cnt_set(18, 1);
    StreamBuffers s = dropped_vlan_100();
    s.actions = ActionBuilder().action(104, {word<uint16_t>(18)}).bytes();
    ASSERT_EQ(set_stream(s), 0);
    EXPECT_EQ((*g_switch_ctc_fp_rule_list.begin()).action.mirror_port, 0x8000U);
}

TEST_F(StreamQos, AStreamOnSomePortsHasAnEntryInEachPortsGroupOfItsVolt)
{
    const chip::Snapshot before = chip::snapshot();
    StreamBuffers s = dropped_vlan_100();
    s.bind = bind_to({1, 3, 37}); // the first and last ports of this card
    ASSERT_EQ(set_stream(s, 7), 0) << "the last vOLT";
    // Sets are compared, not counts, so the check holds even if ports were to share a group.
    // Equality works both ways: each bound port's ingress group has an entry, and no entry lies in
    // another group.
    std::set<uint32_t> groups;
    for (const auto& [id, entry] : chip::acl_entries) {
        groups.insert(entry.group_id);
    }
    std::set<uint32_t> expected;
    for (const int32_t port : {1, 3, 37}) {
        uint32_t ingress = 0;
        uint32_t egress = 0;
        // Group ids are looked up for vOLT 7, the one the stream was set on. Only the ingress id
        // is used; the call fills in both.
        ASSERT_EQ(switch_volt_acl_group_id_get(7, port, &ingress, &egress), 0);
        expected.insert(ingress);
    }
    EXPECT_EQ(groups, expected);

    const uint32_t entry = (*g_switch_ctc_fp_rule_list.begin()).entry;
    EXPECT_EQ(hw_driver_delete_qos_item_by_entry_port(0, entry, 3), 0) << "the whole rule goes";
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(StreamQos, AStreamToTheCpuArrivesUnderItsReasonRowAndARowPastTheTableIsRefused)
{
    const chip::Snapshot before = chip::snapshot();
    StreamBuffers s = dropped_vlan_100();
    // Action 200 carries the row of the CPU reason, and row 5 leads to next hop 32005 in the
    // installed entry.
    s.actions = ActionBuilder().action(100).action(106).action(200, {word<uint32_t>(5)}).bytes();
    ASSERT_EQ(set_stream(s), 0);
    ASSERT_EQ(chip::acl_entries.size(), 1U);
    EXPECT_EQ(chip::acl_entries.begin()->second.entry.action.nh_id, 32005U);
    // The first stream has to go before the refused one is tried, because the final comparison is
    // with the state before either of them.
    ASSERT_EQ(delete_stream(s), 0);

    s.actions = ActionBuilder().action(100).action(106).action(200, {word<uint32_t>(12)}).bytes();
    // Any negative status will do. The error output is captured and dropped so that it doesn't
    // clutter the test log.
    console_of([&] { EXPECT_LT(set_stream(s), 0); });
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
