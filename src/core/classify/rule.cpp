#include "core/classify/rule.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr uint32_t kPacketResultMask = 15;

/// A qualifier's field in the value and mask blocks.
struct QualifyField {
    uint32_t bit;
    size_t offset;
    size_t size;
    bool masked; ///< false: only the value is part of the identity
};

#define QUALIFY_FIELD(bit, field, masked)                                                                              \
    {bit, offsetof(fp_qualify_block, field), sizeof fp_qualify_block::field, masked}

constexpr QualifyField kQualifyFields[] = {
    QUALIFY_FIELD(FP_QUALIFY_DSTMAC, dstmac, true),
    QUALIFY_FIELD(FP_QUALIFY_SRCMAC, srcmac, true),
    QUALIFY_FIELD(FP_QUALIFY_DSTIP, dstip, true),
    QUALIFY_FIELD(FP_QUALIFY_SRCIP, srcip, true),
    QUALIFY_FIELD(FP_QUALIFY_DSTIP6, dstip6, true),
    QUALIFY_FIELD(FP_QUALIFY_SRCIP6, srcip6, true),
    QUALIFY_FIELD(FP_QUALIFY_VID, vid, true),
    QUALIFY_FIELD(FP_QUALIFY_IVID, ivid, true),
    QUALIFY_FIELD(FP_QUALIFY_VLAN_PRI, vlan_pri, true),
    QUALIFY_FIELD(FP_QUALIFY_ETHERTYPE, ethertype, true),
    QUALIFY_FIELD(FP_QUALIFY_PROTOCOL, protocol, true),
    QUALIFY_FIELD(FP_QUALIFY_DSCP, dscp, true),
    QUALIFY_FIELD(FP_QUALIFY_TTL, ttl, true),
    QUALIFY_FIELD(FP_QUALIFY_L4DSTPORT, l4dstport, true),
    QUALIFY_FIELD(FP_QUALIFY_L4SRCPORT, l4srcport, true),
    QUALIFY_FIELD(FP_QUALIFY_PACKETRES, pktres, true),
    QUALIFY_FIELD(FP_QUALIFY_IPV6_TC, ipv6_tc, true),
    QUALIFY_FIELD(FP_QUALIFY_IPV6_FLOWLABEL, ipv6_flowlabel, true),
    QUALIFY_FIELD(FP_QUALIFY_LABEL0, label0, true),
    QUALIFY_FIELD(FP_QUALIFY_LABEL1, label1, true),
    QUALIFY_FIELD(FP_QUALIFY_L2DESTHIT, l2desthit, false),
    QUALIFY_FIELD(FP_QUALIFY_FRAGMENT, fragment, false),
    QUALIFY_FIELD(FP_QUALIFY_MANAGE, dstip, false),
};

#undef QUALIFY_FIELD

/// An action value that is part of the identity. Every one is a word.
struct ActionField {
    uint32_t bit;
    size_t offset;
};

constexpr ActionField kActionFields[] = {
    {FP_ACTION_METER, offsetof(fp_action_block, flow_meter_commit)},
    {FP_ACTION_METER, offsetof(fp_action_block, flow_meter_burst)},
    {FP_ACTION_PRINEW, offsetof(fp_action_block, vlan_pri)},
    {FP_ACTION_MIRROR, offsetof(fp_action_block, mirror_port)},
    {FP_ACTION_MIRROR, offsetof(fp_action_block, mirror_nexthop)},
    {FP_ACTION_COSQCPUNEW, offsetof(fp_action_block, cpu_cosq)},
    {FP_ACTION_DSCPNEW, offsetof(fp_action_block, new_dscp)},
    {FP_ACTION_REDIRECT, offsetof(fp_action_block, redirect_port)},
    {FP_ACTION_REDIRECT, offsetof(fp_action_block, redirect_port_ext)},
    {FP_ACTION_L3SWITCH, offsetof(fp_action_block, l3switch_nexthop)},
};

const void* at(const void* block, size_t offset)
{
    return static_cast<const std::byte*>(block) + offset;
}

bool same(const void* block_a, const void* block_b, size_t offset, size_t size)
{
    return std::memcmp(at(block_a, offset), at(block_b, offset), size) == 0;
}

bool same_qualifiers(const fp_rule& a, const fp_rule& b, bool with_masks)
{
    for (const QualifyField& field : kQualifyFields) {
        if (!has_qualify(a, field.bit)) {
            continue;
        }
        if (!same(&a.qulify, &b.qulify, field.offset, field.size)) {
            return false;
        }
        if (with_masks && field.masked && !same(&a.mask, &b.mask, field.offset, field.size)) {
            return false;
        }
    }
    return true;
}

bool same_kind(const fp_rule& a, const fp_rule& b)
{
    if (a.stage != b.stage || a.entry_list.flag != b.entry_list.flag || a.rule_flags != b.rule_flags) {
        return false;
    }
    // A length past the field counts the whole field, so that every rule stays equal to itself.
    const size_t udf_bytes = std::min<size_t>(a.qulify.udf_len, kUdfBytes);
    if (has_qualify(a, FP_QUALIFY_UDF) &&
        (a.qulify.udf_id != b.qulify.udf_id || std::memcmp(a.qulify.udf, b.qulify.udf, udf_bytes) != 0)) {
        return false;
    }
    return !has_qualify(a, FP_QUALIFY_RANGE) || a.qulify.range == b.qulify.range;
}

bool same_actions(const fp_rule& a, const fp_rule& b)
{
    if (a.action.flags != b.action.flags) {
        return false;
    }
    for (const ActionField& field : kActionFields) {
        if (has_action(a, field.bit) && !same(&a.action, &b.action, field.offset, sizeof(uint32_t))) {
            return false;
        }
    }
    return true;
}

/// Every port-bitmap rule is told apart by its ports, in either direction; then the stage's own port. An egress
/// rule on other ports is another rule: taken for the same one, it would be answered with the first rule's entry
/// and installed on none of its own ports, and removing it would remove the first rule.
bool same_ports(const fp_rule& a, const fp_rule& b)
{
    if (a.entry_list.flag == PORT_RANDOM &&
        std::memcmp(a.qulify.port_bitmap, b.qulify.port_bitmap, sizeof a.qulify.port_bitmap) != 0) {
        return false;
    }
    switch (a.stage) {
    case FP_STAGE_INGRESS:
        return a.entry_list.flag != PORT_ONE || a.qulify.in_port == b.qulify.in_port;
    case FP_STAGE_EGRESS:
        return a.qulify.out_port == b.qulify.out_port && a.mask.out_port == b.mask.out_port;
    case FP_STAGE_BOTH:
        return a.qulify.in_port == b.qulify.in_port && a.mask.in_port == b.mask.in_port;
    default:
        return true;
    }
}

/// FNV-1a.
class Hash {
public:
    void add(const void* bytes, size_t size)
    {
        constexpr uint64_t kPrime = 0x100000001B3;
        for (size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ static_cast<const uint8_t*>(bytes)[i]) * kPrime;
        }
    }

    template <typename T>
    void add(const T& word)
    {
        add(&word, sizeof word);
    }

    uint64_t value() const { return value_; }

private:
    static constexpr uint64_t kOffsetBasis = 0xCBF29CE484222325;
    uint64_t value_ = kOffsetBasis;
};

void hash_qualifiers(Hash& hash, const fp_rule& rule)
{
    for (const QualifyField& field : kQualifyFields) {
        if (has_qualify(rule, field.bit)) {
            hash.add(at(&rule.qulify, field.offset), field.size);
            if (field.masked) {
                hash.add(at(&rule.mask, field.offset), field.size);
            }
        }
    }
}

void hash_actions(Hash& hash, const fp_rule& rule)
{
    hash.add(rule.action.flags);
    for (const ActionField& field : kActionFields) {
        if (has_action(rule, field.bit)) {
            hash.add(at(&rule.action, field.offset), sizeof(uint32_t));
        }
    }
}

void hash_ports(Hash& hash, const fp_rule& rule)
{
    if (rule.entry_list.flag == PORT_RANDOM) {
        hash.add(rule.qulify.port_bitmap);
    }
    if (rule.stage == FP_STAGE_INGRESS && rule.entry_list.flag == PORT_ONE) {
        hash.add(rule.qulify.in_port);
    } else if (rule.stage == FP_STAGE_EGRESS) {
        hash.add(rule.qulify.out_port);
        hash.add(rule.mask.out_port);
    } else if (rule.stage == FP_STAGE_BOTH) {
        hash.add(rule.qulify.in_port);
        hash.add(rule.mask.in_port);
    }
}

void set_all_ones(void* field, size_t size)
{
    std::memset(field, 0xFF, size);
}

} // namespace

void switch_ctc_init_fp_rule(fp_rule* rule)
{
    *rule = {};
    rule->stage = FP_STAGE_INGRESS;
    rule->priority = 1;
    rule->qulify.in_port = kNoPort;
    rule->qulify.out_port = kNoPort;
    rule->action.mirror_port = kNoPort;
    rule->action.mirror_sessionid = kNoSession;
    rule->action.meter_id = 0;

    fp_qualify_block& mask = rule->mask;
    set_all_ones(&mask.in_port, sizeof mask.in_port);
    set_all_ones(&mask.out_port, sizeof mask.out_port);
    set_all_ones(mask.srcmac, sizeof mask.srcmac);
    set_all_ones(mask.dstmac, sizeof mask.dstmac);
    set_all_ones(&mask.srcip, sizeof mask.srcip);
    set_all_ones(&mask.dstip, sizeof mask.dstip);
    set_all_ones(mask.srcip6, sizeof mask.srcip6);
    set_all_ones(mask.dstip6, sizeof mask.dstip6);
    set_all_ones(&mask.vid, sizeof mask.vid);
    set_all_ones(&mask.vlan_pri, sizeof mask.vlan_pri);
    set_all_ones(&mask.ivid, sizeof mask.ivid);
    set_all_ones(&mask.ethertype, sizeof mask.ethertype);
    set_all_ones(&mask.protocol, sizeof mask.protocol);
    set_all_ones(&mask.dscp, sizeof mask.dscp);
    set_all_ones(&mask.l4srcport, sizeof mask.l4srcport);
    set_all_ones(&mask.l4dstport, sizeof mask.l4dstport);
    set_all_ones(&mask.ttl, sizeof mask.ttl);
    set_all_ones(&mask.l2desthit, sizeof mask.l2desthit);
    mask.pktres = kPacketResultMask;
}

fp_rule fp_rule_entry_key(uint32_t entry)
{
    fp_rule key;
    switch_ctc_init_fp_rule(&key);
    key.rule_flags = FP_RULE_FLAG_ENTRY;
    key.entry = entry;
    return key;
}

int switch_compare_fp_rule(const fp_rule* a, const fp_rule* b, int mode)
{
    if ((a->rule_flags & FP_RULE_FLAG_ENTRY) != 0) {
        return a->entry == b->entry ? kFpRuleEqual : kFpRuleDiffers;
    }
    const bool identity = mode == kCompareIdentity;
    if (a->qulify.bitmap != b->qulify.bitmap || a->volt_id != b->volt_id || (identity && !same_kind(*a, *b)) ||
        !same_qualifiers(*a, *b, identity)) {
        return kFpRuleDiffers;
    }
    if (!identity) {
        return kFpRuleEqual;
    }
    return same_actions(*a, *b) && same_ports(*a, *b) ? kFpRuleEqual : kFpRuleDiffers;
}

uint64_t fp_rule_identity_hash(const fp_rule& rule)
{
    Hash hash;
    hash.add(rule.rule_flags);
    hash.add(rule.qulify.bitmap);
    hash.add(rule.volt_id);
    hash.add(rule.stage);
    hash.add(rule.entry_list.flag);
    if (has_qualify(rule, FP_QUALIFY_UDF)) {
        hash.add(rule.qulify.udf_id);
    }
    if (has_qualify(rule, FP_QUALIFY_RANGE)) {
        hash.add(rule.qulify.range);
    }
    hash_qualifiers(hash, rule);
    hash_actions(hash, rule);
    hash_ports(hash, rule);
    return hash.value();
}

int switch_combine_fp_rule(uint32_t /*unit*/, fp_rule* /*rule*/, fp_rule* /*found*/)
{
    return 0;
}

int switch_uncombine_fp_rule(uint32_t /*unit*/, fp_rule* /*a*/, fp_rule* /*b*/)
{
    return 0;
}
