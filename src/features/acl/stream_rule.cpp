#include "features/acl/stream_rule.h"

#include "base/bytes.h"
#include "base/ethertype.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/rule_ports.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <oltswitch/status.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr const char* kTranslation = "switch_ctc_stream_to_fp_rule";

enum stream_field : uint16_t {
    STREAM_SRCMAC = 0,
    STREAM_DSTMAC = 1,
    STREAM_SRCIP = 2,
    STREAM_DSTIP = 3,
    STREAM_VID = 4,
    STREAM_ETHERTYPE = 5,
    STREAM_PROTOCOL = 6,
    STREAM_VLAN_PRI = 7,
    STREAM_DSCP = 8,
    STREAM_L4SRCPORT = 9,
    STREAM_L4DSTPORT = 10,
    STREAM_TTL = 11,
    STREAM_IVID = 12,
    STREAM_ACCEPTED_13 = 13,
    STREAM_ACCEPTED_14 = 14,
    STREAM_IP_VERSION = 15,
    STREAM_IPV6_TC = 16,
    STREAM_IPV6_FLOWLABEL = 17,
    STREAM_IPV6_NEXT_HEADER = 18,
    STREAM_PKTRES = 19,
    STREAM_LABEL0 = 22,
    STREAM_LABEL1 = 23,
    STREAM_DSCP_ALTERNATIVE = 25,
};

enum stream_action : uint16_t {
    STREAM_ACT_DROP = 100,
    STREAM_ACT_FORWARD = 101,
    STREAM_ACT_METER = 102,
    STREAM_ACT_PRIORITY = 103,
    STREAM_ACT_MIRROR = 104,
    STREAM_ACT_REDIRECT = 105,
    STREAM_ACT_COPY_TO_CPU = 106,
    STREAM_ACT_DSCP = 107,
    STREAM_ACT_DSCP_TOO = 108,
    STREAM_ACT_NEW_OUTER_VLAN = 109,
    STREAM_ACT_ADD_OUTER_VLAN = 110,
    STREAM_ACT_DROP_YELLOW_RED = 111,
    STREAM_ACT_QUEUE = 112,
    STREAM_ACT_RULE_PRIORITY = 113,
    STREAM_ACT_REDIRECT_PBMP = 114,
    STREAM_ACT_REMOTE_MIRROR = 115,
    STREAM_ACT_COUNT = 121,
    STREAM_ACT_REDIRECT_NEXTHOP = 127,
    STREAM_ACT_STAGE = 199,
    STREAM_ACT_CPU_QUEUE = 200,
};

constexpr uint16_t kRangeOption = 1;
constexpr uint16_t kIpv4AddressLength = 4;
constexpr uint16_t kIpVersion4 = 0;
constexpr uint16_t kIpVersion6 = 1;

/// A field that is copied as it stands, value and mask.
struct PlainField {
    uint16_t code;
    uint32_t bits;
    size_t offset;
    size_t width;
};

#define PLAIN_FIELD(code, bits, field) {code, bits, offsetof(fp_qualify_block, field), sizeof fp_qualify_block::field}

constexpr PlainField kPlainFields[] = {
    PLAIN_FIELD(STREAM_SRCMAC, FP_QUALIFY_SRCMAC, srcmac),
    PLAIN_FIELD(STREAM_DSTMAC, FP_QUALIFY_DSTMAC, dstmac),
    PLAIN_FIELD(STREAM_VID, FP_QUALIFY_VID, vid),
    PLAIN_FIELD(STREAM_PROTOCOL, FP_QUALIFY_PROTOCOL, protocol),
    PLAIN_FIELD(STREAM_VLAN_PRI, FP_QUALIFY_VLAN_PRI, vlan_pri),
    PLAIN_FIELD(STREAM_DSCP, FP_QUALIFY_DSCP, dscp),
    PLAIN_FIELD(STREAM_L4SRCPORT, FP_QUALIFY_L4SRCPORT, l4srcport),
    PLAIN_FIELD(STREAM_L4DSTPORT, FP_QUALIFY_L4DSTPORT, l4dstport),
    PLAIN_FIELD(STREAM_TTL, FP_QUALIFY_TTL, ttl),
    PLAIN_FIELD(STREAM_IVID, FP_QUALIFY_IVID, ivid),
    PLAIN_FIELD(STREAM_IPV6_TC, FP_QUALIFY_IPV6_TC | FP_QUALIFY_IPV6, ipv6_tc),
    PLAIN_FIELD(STREAM_IPV6_FLOWLABEL, FP_QUALIFY_IPV6_FLOWLABEL | FP_QUALIFY_IPV6, ipv6_flowlabel),
    PLAIN_FIELD(STREAM_IPV6_NEXT_HEADER, FP_QUALIFY_PROTOCOL | FP_QUALIFY_IPV6, protocol),
    PLAIN_FIELD(STREAM_PKTRES, FP_QUALIFY_PACKETRES, pktres),
    PLAIN_FIELD(STREAM_LABEL0, FP_QUALIFY_LABEL0, label0),
    PLAIN_FIELD(STREAM_LABEL1, FP_QUALIFY_LABEL1, label1),
    PLAIN_FIELD(STREAM_DSCP_ALTERNATIVE, FP_QUALIFY_DSCP, dscp),
};

#undef PLAIN_FIELD

const PlainField* plain_field(uint16_t code)
{
    for (const PlainField& field : kPlainFields) {
        if (field.code == code) {
            return &field;
        }
    }
    return nullptr;
}

void copy_field(fp_rule& rule, size_t offset, size_t width, const uint8_t* value, const uint8_t* mask)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&rule.qulify) + offset, value, width);
    std::memcpy(reinterpret_cast<uint8_t*>(&rule.mask) + offset, mask, width);
}

/// An address in network order: IPv4 as one word in host order, IPv6 as four, most significant first.
void copy_address(fp_rule& rule, bool source, const switch_stream_rule_item_t& item)
{
    if (item.rule_val1len == kIpv4AddressLength) {
        rule.qulify.bitmap |= source ? FP_QUALIFY_SRCIP : FP_QUALIFY_DSTIP;
        (source ? rule.qulify.srcip : rule.qulify.dstip) = load_be32(item.rule_val1);
        (source ? rule.mask.srcip : rule.mask.dstip) = load_be32(item.rule_val2);
        return;
    }
    rule.qulify.bitmap |= (source ? FP_QUALIFY_SRCIP6 : FP_QUALIFY_DSTIP6) | FP_QUALIFY_IPV6;
    uint32_t value[kIpv6Words];
    uint32_t mask[kIpv6Words];
    for (size_t word = 0; word < kIpv6Words; ++word) {
        value[word] = load_be32(item.rule_val1 + word * sizeof(uint32_t));
        mask[word] = load_be32(item.rule_val2 + word * sizeof(uint32_t));
    }
    std::memcpy(source ? rule.qulify.srcip6 : rule.qulify.dstip6, value, sizeof value);
    std::memcpy(source ? rule.mask.srcip6 : rule.mask.dstip6, mask, sizeof mask);
}

int refuse_field(Site site)
{
    REPORT_AT(site, Report::error, "%s: rule not supported!\r\n", kTranslation);
    return SWITCH_E_INTERNAL;
}

int apply_ip_version(fp_rule& rule, const switch_stream_rule_item_t& item, Site site)
{
    const auto version = load<uint16_t>(item.rule_val1);
    if (version == kIpVersion4) {
        rule.qulify.bitmap |= FP_QUALIFY_ETHERTYPE;
        rule.qulify.ethertype = kEthertypeIpv4;
        rule.mask.ethertype = kExactEthertypeMask;
    } else if (version == kIpVersion6) {
        rule.qulify.bitmap |= FP_QUALIFY_IPV6;
    } else {
        REPORT_AT(site, Report::error, "%s: ip type is not v4 nor v6!\r\n", kTranslation);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int apply_item(fp_rule& rule, const switch_stream_rule_item_t& item, Site site)
{
    switch (item.rule_field) {
    case STREAM_SRCIP:
    case STREAM_DSTIP:
        copy_address(rule, item.rule_field == STREAM_SRCIP, item);
        return SWITCH_E_NONE;
    case STREAM_ETHERTYPE:
        rule.qulify.bitmap |= load<uint16_t>(item.rule_val1) == kEthertypeIpv6 ? FP_QUALIFY_IPV6 : FP_QUALIFY_ETHERTYPE;
        copy_field(rule, offsetof(fp_qualify_block, ethertype), sizeof(uint16_t), item.rule_val1, item.rule_val2);
        return SWITCH_E_NONE;
    case STREAM_IP_VERSION:
        return apply_ip_version(rule, item, site);
    case STREAM_ACCEPTED_13:
    case STREAM_ACCEPTED_14:
        return SWITCH_E_NONE;
    default:
        break;
    }
    const PlainField* field = plain_field(item.rule_field);
    if (field == nullptr) {
        return refuse_field(site);
    }
    rule.qulify.bitmap |= field->bits;
    copy_field(rule, field->offset, field->width, item.rule_val1, item.rule_val2);
    return SWITCH_E_NONE;
}

/// -1, reported, when `size` bytes do not lie within the buffer, which would be read past its end; a length of
/// 0 is not checked.
int check_holds(const StreamBuffer& buffer, size_t size, const char* what, Site site)
{
    if (buffer.length == 0 || size <= buffer.length) {
        return SWITCH_E_NONE;
    }
    REPORT_AT(site, Report::error, "%s: %s needs %zu bytes, more than its %u\r\n", kTranslation, what, size,
              buffer.length);
    return SWITCH_E_INTERNAL;
}

/// The items, counted against the buffer's length; of the DSCP alternatives only number `query_index`.
int apply_items(const StreamBuffer& buffer, fp_rule& rule, uint32_t& query_index, Site site)
{
    TRY(check_holds(buffer, kStreamCountBytes, "the stream", site));
    const auto rule_item = load<uint16_t>(buffer.bytes);
    TRY(check_holds(buffer, kStreamCountBytes + size_t{rule_item} * sizeof(switch_stream_rule_item_t), "the stream",
                    site));
    uint32_t alternatives = 0;
    uint32_t applied = 0;
    for (uint16_t i = 0; i < rule_item; ++i) {
        switch_stream_rule_item_t item;
        std::memcpy(&item, buffer.bytes + kStreamCountBytes + size_t{i} * sizeof item, sizeof item);
        if (item.rule_opt == kRangeOption) {
            rule.qulify.bitmap |= FP_QUALIFY_L4_RANGE;
        }
        if (item.rule_field == STREAM_DSCP_ALTERNATIVE && alternatives++ != query_index) {
            continue;
        }
        if (item.rule_field == STREAM_DSCP_ALTERNATIVE) {
            applied = alternatives;
        }
        TRY(apply_item(rule, item, site));
    }
    query_index = alternatives <= 1 || applied == alternatives ? 0 : query_index + 1;
    return SWITCH_E_NONE;
}

/// The destination of a mirror or redirect: an uplink of either main card, by its first gport in use.
int destination_of(uint16_t port, const char* refusal, uint32_t& gport, Site site)
{
    const auto log_port = static_cast<int32_t>(port);
    if (switch_log_port_is_uplink(log_port) == 0 && switch_log_port_is_remote_uplink(log_port) == 0) {
        REPORT_AT(site, Report::error, refusal, port);
        return SWITCH_E_PARAM;
    }
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    if (switch_port_logical_to_physical_in_use(log_port, gports, &count) < 0 || count == 0) {
        // Without a gport the rule would mirror or redirect to no port, or to gport 0.
        REPORT_AT(site, Report::error, "Error! flow dest port(%u) has no port in use\r\n", port);
        return SWITCH_E_PARAM;
    }
    gport = gports[0];
    return SWITCH_E_NONE;
}

/// One action of the buffer, with its value slots.
struct StreamAction {
    uint16_t code;
    uint16_t slots;
    const uint8_t* values; ///< the first slot

    const uint8_t* value(size_t slot) const
    {
        return values + slot * sizeof(switch_stream_action_value_t) + offsetof(switch_stream_action_value_t, act_val);
    }
};

/// How many value slots an action reads.
uint16_t slots_needed(uint16_t code)
{
    switch (code) {
    case STREAM_ACT_METER:
    case STREAM_ACT_REDIRECT_PBMP:
        return 2;
    case STREAM_ACT_PRIORITY:
    case STREAM_ACT_MIRROR:
    case STREAM_ACT_REDIRECT:
    case STREAM_ACT_DSCP:
    case STREAM_ACT_DSCP_TOO:
    case STREAM_ACT_NEW_OUTER_VLAN:
    case STREAM_ACT_ADD_OUTER_VLAN:
    case STREAM_ACT_QUEUE:
    case STREAM_ACT_RULE_PRIORITY:
    case STREAM_ACT_REDIRECT_NEXTHOP:
    case STREAM_ACT_STAGE:
    case STREAM_ACT_CPU_QUEUE:
        return 1;
    default:
        return 0;
    }
}

int take_stat_id(fp_rule& rule, StreamUse use, Site site)
{
    if (!has_action(rule, FP_ACTION_STAT) && use == StreamUse::install) {
        uint32_t stats_id = 0;
        TRY(fatal_if_failed(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id),
                            "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id)", site));
        rule.stat.stat_id = stats_id;
    }
    rule.action.flags |= FP_ACTION_STAT;
    return SWITCH_E_NONE;
}

void copy_pbmp(fp_rule& rule, const StreamAction& action)
{
    constexpr size_t kWordsPerValue = 4;
    rule.action.flags |= FP_ACTION_REDIRECT_PBMP;
    std::memcpy(&rule.action.redirect_pbmp[0], action.value(0), kWordsPerValue * sizeof(uint32_t));
    std::memcpy(&rule.action.redirect_pbmp[kWordsPerValue], action.value(1), kWordsPerValue * sizeof(uint32_t));
}

void set_meter(fp_rule& rule, const StreamAction& action)
{
    rule.action.flags |= FP_ACTION_METER;
    rule.action.flow_meter_commit = load<uint32_t>(action.value(0));
    rule.action.flow_meter_burst = std::max(load<uint32_t>(action.value(1)), rule.action.flow_meter_commit);
}

/// The actions that set their flag and read no value.
constexpr struct {
    uint16_t code;
    uint32_t flag;
} kFlagActions[] = {
    {STREAM_ACT_DROP, FP_ACTION_DROP},
    {STREAM_ACT_FORWARD, FP_ACTION_FORWARD},
    {STREAM_ACT_COPY_TO_CPU, FP_ACTION_COPYTOCPU},
    {STREAM_ACT_DROP_YELLOW_RED, FP_ACTION_DROPYR},
    {STREAM_ACT_REMOTE_MIRROR, FP_ACTION_REMOTE_MIRROR},
};

/// An action that rewrites the frame from its first value. False for any other code.
bool apply_edit(fp_action_block& a, const StreamAction& action)
{
    const uint8_t* value = action.value(0);
    switch (action.code) {
    case STREAM_ACT_PRIORITY:
        a.flags |= FP_ACTION_PRINEW;
        a.vlan_pri = load<uint16_t>(value);
        return true;
    case STREAM_ACT_DSCP:
    case STREAM_ACT_DSCP_TOO:
        a.flags |= FP_ACTION_DSCPNEW;
        a.new_dscp = *value;
        return true;
    case STREAM_ACT_NEW_OUTER_VLAN:
    case STREAM_ACT_ADD_OUTER_VLAN:
        a.flags |= action.code == STREAM_ACT_NEW_OUTER_VLAN ? FP_ACTION_OVLANNEW : FP_ACTION_OVLANADD;
        a.new_ovid = load<uint16_t>(value);
        return true;
    case STREAM_ACT_QUEUE:
        a.flags |= FP_ACTION_COSQNEW;
        a.cosq = load<uint16_t>(value);
        return true;
    case STREAM_ACT_REDIRECT_NEXTHOP:
        a.flags |= FP_ACTION_REDIRECT_NH;
        a.redirect_nexthop = load<uint32_t>(value);
        return true;
    default:
        return false;
    }
}

/// The actions that take a resource, name a port or set the rule itself.
int apply_rule_action(fp_rule& rule, const StreamAction& action, StreamUse use, Site site)
{
    fp_action_block& a = rule.action;
    switch (action.code) {
    case STREAM_ACT_METER:
        set_meter(rule, action);
        return SWITCH_E_NONE;
    case STREAM_ACT_MIRROR:
        a.flags |= FP_ACTION_MIRROR;
        a.mirror_port_ext = 0;
        return destination_of(load<uint16_t>(action.value(0)),
                              "Error! flow mirror dest port(%d) must be uplink port\r\n", a.mirror_port, site);
    case STREAM_ACT_REDIRECT:
        a.flags |= FP_ACTION_REDIRECT;
        a.redirect_port_ext = 0;
        return destination_of(load<uint16_t>(action.value(0)), "Error! flow redirect port(%d) must be uplink port\r\n",
                              a.redirect_port, site);
    case STREAM_ACT_RULE_PRIORITY:
        rule.priority = load<uint32_t>(action.value(0));
        return SWITCH_E_NONE;
    case STREAM_ACT_REDIRECT_PBMP:
        copy_pbmp(rule, action);
        return SWITCH_E_NONE;
    case STREAM_ACT_COUNT:
        return take_stat_id(rule, use, site);
    case STREAM_ACT_STAGE:
        rule.stage = *action.value(0);
        return SWITCH_E_NONE;
    case STREAM_ACT_CPU_QUEUE:
        fp_rule_set_cpu_queue(rule, load<uint32_t>(action.value(0)));
        return SWITCH_E_NONE;
    default:
        TRACE(fp, "%s: action not supported!\r\n", kTranslation);
        return SWITCH_E_NONE;
    }
}

int apply_action(fp_rule& rule, const StreamAction& action, StreamUse use, Site site)
{
    for (const auto& plain : kFlagActions) {
        if (plain.code == action.code) {
            rule.action.flags |= plain.flag;
            return SWITCH_E_NONE;
        }
    }
    if (apply_edit(rule.action, action)) {
        return SWITCH_E_NONE;
    }
    return apply_rule_action(rule, action, use, site);
}

/// The actions, each within the buffer's length and with the slots that it reads.
int apply_actions(const StreamBuffer& buffer, fp_rule& rule, StreamUse use, Site site)
{
    TRY(check_holds(buffer, kStreamCountBytes, "the actions", site));
    const auto act_item = load<uint16_t>(buffer.bytes);
    size_t at = kStreamCountBytes;
    for (uint16_t i = 0; i < act_item; ++i) {
        TRY(check_holds(buffer, at + sizeof(switch_stream_action_t), "an action", site));
        const auto head = load<switch_stream_action_t>(buffer.bytes + at);
        const StreamAction action{head.act_field, head.act_valitem, buffer.bytes + at + sizeof head};
        at += sizeof head + size_t{action.slots} * sizeof(switch_stream_action_value_t);
        TRY(check_holds(buffer, at, "an action", site));
        if (action.slots < slots_needed(action.code)) {
            REPORT_AT(site, Report::error, "%s: action %u has %u values, too few\r\n", kTranslation, action.code,
                      action.slots);
            return SWITCH_E_INTERNAL;
        }
        TRY(apply_action(rule, action, use, site));
    }
    return SWITCH_E_NONE;
}

/// The ports of the scan range, by their bitmap; the last one bound names the rule's port.
int bind_ports(const StreamBuffer& buffer, fp_rule& rule, Site site)
{
    TRY(check_holds(buffer, sizeof(switch_stream_bind_t), "the bind", site));
    const auto head = load<switch_stream_bind_t>(buffer.bytes);
    TRY(check_holds(buffer, sizeof head + size_t{head.bind_item} * sizeof(uint16_t), "the bind", site));
    rule.entry_list.flag = PORT_RANDOM;
    for (uint16_t i = 0; i < head.bind_item; ++i) {
        const auto port =
            static_cast<LogPort>(load<uint16_t>(buffer.bytes + sizeof head + size_t{i} * sizeof(uint16_t)));
        if (port < first_slot_log_port() || port > switch_last_own_log_port()) {
            continue;
        }
        rule.qulify.port_bitmap[port] = 1;
        (rule.stage == FP_STAGE_EGRESS ? rule.qulify.out_port : rule.qulify.in_port) = static_cast<uint32_t>(port);
    }
    if (fp_rule_covers_every_port(rule)) {
        TRACE(fp, "bind to all ports\r");
        rule.entry_list.flag = PORT_GLOBAL;
    }
    return SWITCH_E_NONE;
}

int translate(const Stream& stream, StreamUse use, fp_rule& rule, uint32_t& query_index, Site site)
{
    TRY(apply_items(stream.match, rule, query_index, site));
    TRY(apply_actions(stream.actions, rule, use, site));
    TRY(bind_ports(stream.bind, rule, site));
    rule.rule_flags = has_action(rule, FP_ACTION_METER) ? uint32_t{FP_RULE_FLAG_QOS}
                                                        : uint32_t{FP_RULE_FLAG_QOS | FP_RULE_FLAG_COMBINE};
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_stream_to_fp_rule(const Stream& stream, StreamUse use, fp_rule& rule, uint32_t& query_index)
{
    const int status = translate(stream, use, rule, query_index, Site::here());
    if (status < 0 && use == StreamUse::install && has_action(rule, FP_ACTION_STAT)) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, rule.stat.stat_id);
    }
    return status;
}

Stream stream_of(const void* buf_stream, uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                 const void* buf_bind, uint32_t buf_bind_len)
{
    return {{static_cast<const uint8_t*>(buf_stream), buf_stream_len},
            {static_cast<const uint8_t*>(buf_act), buf_act_len},
            {static_cast<const uint8_t*>(buf_bind), buf_bind_len}};
}

int switch_ctc_stream_to_fp_rule(uint32_t /*unit*/, const void* buf_stream, uint32_t buf_stream_len,
                                 const void* buf_act, uint32_t buf_act_len, const void* buf_bind, uint32_t buf_bind_len,
                                 fp_rule* rule, uint32_t* query_index)
{
    return switch_ctc_stream_to_fp_rule(
        stream_of(buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind, buf_bind_len), StreamUse::install, *rule,
        *query_index);
}
