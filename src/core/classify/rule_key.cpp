/*
 * Turns the qualifiers of a rule into the match fields of one chip ACL entry, with either an IPv4
 * or an IPv6 key. Both public builders hand a layout and a family step to build_key, which fills
 * the L2 fields, then the L4 fields, then what only that family's key holds. Plain value-and-mask
 * qualifiers run through tables of member pointers, the rest through code of their own. The steps
 * OR their flags in and leave the fields of absent qualifiers untouched, so the entry has to
 * arrive with its key cleared.
 */
#include "core/classify/rule_key.h"

#include "base/bytes.h"
#include "base/check.h"

#include <oltswitch/status.h>

#include <cstdio>
#include <cstring>

// Only the value 1 switches the range on. The three are read while a key is being built, so
// changing them does not alter a key that was built earlier.
int32_t g_anti_attack_pkt_len_range_en = 0;
int32_t g_anti_attack_pkt_len_min = 70;
int32_t g_anti_attack_pkt_len_max = 74;

namespace {

using Key = ctc_acl_key_fields_t;

// Flags of the first key word, both keys.
constexpr uint32_t kKeyMacDa = 0x1;
constexpr uint32_t kKeyMacSa = 0x2;
constexpr uint32_t kKeyCvlan = 0x8;
constexpr uint32_t kKeySvlan = 0x20;
constexpr uint32_t kKeyStagCos = 0x40;
// IPv4 key.
constexpr uint32_t kIpv4L3Type = 0x100;
constexpr uint32_t kIpv4IpSa = 0x200;
constexpr uint32_t kIpv4IpDa = 0x400;
constexpr uint32_t kIpv4Dscp = 0x1000;
constexpr uint32_t kIpv4IpFrag = 0x4000;
constexpr uint32_t kIpv4VlanNum = 0x10000000;
constexpr uint32_t kIpv4PktLenRange = 0x20000000;
// Goes into sub_flag, not flag, so it does not collide with kIpv4L3Type, which has the same value.
// The two label flags that follow go into sub1_flag.
constexpr uint32_t kIpv4SubArpTargetIp = 0x100;
constexpr uint32_t kIpv4Sub1MplsLabel0 = 0x2;
constexpr uint32_t kIpv4Sub1MplsLabel1 = 0x4;
// IPv6 key.
constexpr uint32_t kIpv6IpSa = 0x400;
// Bit values are not interchangeable between the keys: 0x800 is the destination address here but
// the L4 protocol in kIpv4Key, and 0x400 is the source address here but the destination address in
// the IPv4 key.
constexpr uint32_t kIpv6IpDa = 0x800;
constexpr uint32_t kIpv6Dscp = 0x2000;
constexpr uint32_t kIpv6FlowLabel = 0x80000;
constexpr uint32_t kIpv6Ecn = 0x1000000;

/// How each key names the fields that both hold.
struct KeyLayout {
    uint8_t type;
    uint8_t size;      ///< the key size selector; the IPv6 key has none
    uint32_t eth_type; ///< flags of the first word
    uint32_t l4_protocol;
    uint32_t l4_src_port; ///< flags of the second word
    uint32_t l4_dst_port;
};

constexpr KeyLayout kIpv4Key{CTC_ACL_KEY_IPV4, 1, 0x400000, 0x800, 0x1, 0x2};
constexpr KeyLayout kIpv6Key{CTC_ACL_KEY_IPV6, 0, 0x80, 0x1000, 0x1, 0x2};

enum L3Type : uint8_t { kL3Ipv4 = 2, kL3Mpls = 4, kL3Arp = 6 };
// Sets all four low bits, so an L3 type is compared exactly and not by a part of its bits.
constexpr uint8_t kL3TypeMask = 15;
constexpr uint8_t kUdp = 17;
constexpr uint8_t kTcp = 6;
constexpr uint8_t kFullByteMask = 0xFF;
constexpr uint16_t kHttpPort = 80;
constexpr uint8_t kTagKindMask = 3;

/// A qualifier that the key takes as it stands: the rule's value and mask into the key's, with a flag.
template <typename Rule, typename Chip>
struct Copied {
    uint32_t bit;
    // The flag word that `flag` is set in: sub1_flag for the MPLS labels, flag for the other
    // tables.
    uint32_t Key::* flags;
    uint32_t flag;
    Rule fp_qualify_block::* value;
    Chip Key::* key_value;
    Chip Key::* key_mask;
};

// One table holds rows of a single pair of integer types, because Rule and Chip are deduced once
// per call; that is why 8-bit fields such as the VLAN priority and DSCP sit in tables apart from
// the wider ones.
template <typename Rule, typename Chip, size_t N>
void copy_fields(const fp_rule& rule, Key& key, const Copied<Rule, Chip> (&fields)[N])
{
    for (const Copied<Rule, Chip>& field : fields) {
        if (has_qualify(rule, field.bit)) {
            key.*field.flags |= field.flag;
            key.*field.key_value = rule.qulify.*field.value;
            key.*field.key_mask = rule.mask.*field.value;
        }
    }
}

// The rule's `vid` becomes the S-VLAN and its `ivid` the C-VLAN; swapping the rows would match the
// tags in the wrong order.
constexpr Copied<uint16_t, uint16_t> kVlanFields[] = {
    {FP_QUALIFY_VID, &Key::flag, kKeySvlan, &fp_qualify_block::vid, &Key::svlan, &Key::svlan_mask},
    {FP_QUALIFY_IVID, &Key::flag, kKeyCvlan, &fp_qualify_block::ivid, &Key::cvlan, &Key::cvlan_mask},
};
constexpr Copied<uint8_t, uint8_t> kVlanPriority[] = {
    {FP_QUALIFY_VLAN_PRI, &Key::flag, kKeyStagCos, &fp_qualify_block::vlan_pri, &Key::stag_cos, &Key::stag_cos_mask},
};
constexpr Copied<uint32_t, uint32_t> kIpv4Addresses[] = {
    {FP_QUALIFY_SRCIP, &Key::flag, kIpv4IpSa, &fp_qualify_block::srcip, &Key::ip_sa, &Key::ip_sa_mask},
    {FP_QUALIFY_DSTIP, &Key::flag, kIpv4IpDa, &fp_qualify_block::dstip, &Key::ip_da, &Key::ip_da_mask},
};
constexpr Copied<uint8_t, uint8_t> kDscpField[] = {
    {FP_QUALIFY_DSCP, &Key::flag, kIpv4Dscp, &fp_qualify_block::dscp, &Key::dscp, &Key::dscp_mask},
};
constexpr Copied<uint32_t, uint32_t> kMplsLabels[] = {
    {FP_QUALIFY_LABEL0, &Key::sub1_flag, kIpv4Sub1MplsLabel0, &fp_qualify_block::label0, &Key::mpls_label0,
     &Key::mpls_label0_mask},
    {FP_QUALIFY_LABEL1, &Key::sub1_flag, kIpv4Sub1MplsLabel1, &fp_qualify_block::label1, &Key::mpls_label1,
     &Key::mpls_label1_mask},
};
constexpr Copied<uint32_t, uint32_t> kFlowLabel[] = {
    {FP_QUALIFY_IPV6_FLOWLABEL, &Key::flag, kIpv6FlowLabel, &fp_qualify_block::ipv6_flowlabel, &Key::flow_label,
     &Key::flow_label_mask},
};

/// One L4 port: a value and mask, or with FP_QUALIFY_L4_RANGE a lower and an upper bound.
struct L4Port {
    uint32_t bit;
    uint32_t KeyLayout::* flag;
    uint16_t fp_qualify_block::* port;
    uint16_t Key::* first;
    uint16_t Key::* second;
    uint8_t Key::* use_mask;
};

constexpr L4Port kL4Ports[] = {
    {FP_QUALIFY_L4SRCPORT, &KeyLayout::l4_src_port, &fp_qualify_block::l4srcport, &Key::l4_src_port_0,
     &Key::l4_src_port_1, &Key::l4_src_port_use_mask},
    {FP_QUALIFY_L4DSTPORT, &KeyLayout::l4_dst_port, &fp_qualify_block::l4dstport, &Key::l4_dst_port_0,
     &Key::l4_dst_port_1, &Key::l4_dst_port_use_mask},
};

/// An IPv6 address, which the key holds as four words, the most significant first.
struct Ipv6Address {
    uint32_t bit;
    uint32_t flag;
    uint8_t (fp_qualify_block::*address)[kIpv6Bytes];
    uint32_t (Key::*value)[kIpv6AddressWords];
    uint32_t (Key::*mask)[kIpv6AddressWords];
};

constexpr Ipv6Address kIpv6Addresses[] = {
    {FP_QUALIFY_SRCIP6, kIpv6IpSa, &fp_qualify_block::srcip6, &Key::ipv6_sa, &Key::ipv6_sa_mask},
    {FP_QUALIFY_DSTIP6, kIpv6IpDa, &fp_qualify_block::dstip6, &Key::ipv6_da, &Key::ipv6_da_mask},
};

// Overwrites the type of an earlier call while the flag stays set, which is what lets
// add_ipv4_l3_type settle the type by the order of its tests.
void set_l3_type(Key& key, L3Type type)
{
    key.flag |= kIpv4L3Type;
    key.l3_type = type;
    key.l3_type_mask = kL3TypeMask;
}

void add_macs(const fp_rule& rule, Key& key)
{
    if (has_qualify(rule, FP_QUALIFY_SRCMAC)) {
        key.flag |= kKeyMacSa;
        std::memcpy(key.mac_sa, rule.qulify.srcmac, kMacSize);
        std::memcpy(key.mac_sa_mask, rule.mask.srcmac, kMacSize);
    }
    if (has_qualify(rule, FP_QUALIFY_DSTMAC)) {
        key.flag |= kKeyMacDa;
        std::memcpy(key.mac_da, rule.qulify.dstmac, kMacSize);
        std::memcpy(key.mac_da_mask, rule.mask.dstmac, kMacSize);
    }
}

/// The L2 fields of both keys. The IPv6 key takes the inner VLAN too, so that two services of one outer VLAN stay
/// apart.
void add_l2_fields(const fp_rule& rule, const KeyLayout& layout, Key& key)
{
    add_macs(rule, key);
    copy_fields(rule, key, kVlanFields);
    copy_fields(rule, key, kVlanPriority);
    if (has_qualify(rule, FP_QUALIFY_ETHERTYPE)) {
        key.flag |= layout.eth_type;
        key.eth_type = rule.qulify.ethertype;
        key.eth_type_mask = rule.mask.ethertype;
    }
}

/// The L4 ports, which imply UDP until a protocol is given, and the protocol.
void add_l4_fields(const fp_rule& rule, const KeyLayout& layout, Key& key)
{
    // One range flag governs both ports. With it, value 1000 and mask 2000 mean ports 1000 to
    // 2000; without it, 2000 would be taken as a bit mask. A rule with a range on one port and a
    // single number on the other therefore has to give that number as both bounds.
    const uint8_t use_mask = has_qualify(rule, FP_QUALIFY_L4_RANGE) ? 0 : 1;
    for (const L4Port& port : kL4Ports) {
        if (has_qualify(rule, port.bit)) {
            key.flag |= layout.l4_protocol;
            key.sub_flag |= layout.*port.flag;
            key.l4_protocol = kUdp;
            key.l4_protocol_mask = kFullByteMask;
            key.*port.first = rule.qulify.*port.port;
            key.*port.second = rule.mask.*port.port;
            key.*port.use_mask = use_mask;
        }
    }
    // Has to follow the port loop, which has just written UDP. A rule for destination port 80 with
    // protocol 6 gets 17 in the loop and 6 here; in the reverse order it would end up matching
    // UDP.
    if (has_qualify(rule, FP_QUALIFY_PROTOCOL)) {
        key.flag |= layout.l4_protocol;
        key.l4_protocol = rule.qulify.protocol;
        key.l4_protocol_mask = rule.mask.protocol;
    }
}

/// Every field of the IPv4 key comes with the L3 type that it belongs to; the last one set names it.
void add_ipv4_l3_type(const fp_rule& rule, Key& key)
{
    if (has_qualify(rule, FP_QUALIFY_SRCIP | FP_QUALIFY_DSTIP | FP_QUALIFY_DSCP | FP_QUALIFY_L4SRCPORT |
                              FP_QUALIFY_L4DSTPORT | FP_QUALIFY_PROTOCOL)) {
        set_l3_type(key, kL3Ipv4);
    }
    if (has_qualify(rule, FP_QUALIFY_LABEL0 | FP_QUALIFY_LABEL1)) {
        set_l3_type(key, kL3Mpls);
    }
    // Tested after the IPv4 qualifiers because a manage rule may also carry FP_QUALIFY_DSTIP: the
    // type is then first 2 and here becomes 6, without which the ARP target address would sit in a
    // key typed as IPv4.
    if (has_qualify(rule, FP_QUALIFY_MANAGE)) {
        set_l3_type(key, kL3Arp);
    }
    // Comes last, so a fragment rule is typed IPv4 even if a label or manage qualifier chose
    // another type above.
    if (has_qualify(rule, FP_QUALIFY_FRAGMENT)) {
        set_l3_type(key, kL3Ipv4);
    }
}

/// ARP to a target address, optionally of one tag kind: the highest kind bit wins.
void add_manage(const fp_rule& rule, Key& key)
{
    // The target address is taken from the rule's `dstip` value and mask without asking for
    // FP_QUALIFY_DSTIP, so a manage rule has to have both filled in.
    key.sub_flag |= kIpv4SubArpTargetIp;
    key.arp_target_ip = rule.qulify.dstip;
    key.arp_target_ip_mask = rule.mask.dstip;
    constexpr uint32_t kTagKinds[] = {FP_QUALIFY_UNTAG, FP_QUALIFY_SINGLE_TAG, FP_QUALIFY_DOUBLE_TAG};
    for (size_t kind = 0; kind < std::size(kTagKinds); ++kind) {
        if (has_qualify(rule, kTagKinds[kind])) {
            key.flag |= kIpv4VlanNum;
            // The index in kTagKinds is the number of tags: untagged 0, single 1, double 2.
            // Reordering the array would change what is matched. Untagged needs the flag as well,
            // since its value 0 alone looks like an unset field.
            key.vlan_num = low8(kind);
            key.vlan_num_mask = kTagKindMask;
        }
    }
}

void add_ipv4_fields(const fp_rule& rule, Key& key)
{
    copy_fields(rule, key, kIpv4Addresses);
    copy_fields(rule, key, kDscpField);
    // Decided by the rule's values, not its masks. With the switch on and the default bounds, a
    // rule for TCP to port 80 also carries the lengths 70 and 74; other rules keep their key
    // without a length range.
    if (has_qualify(rule, FP_QUALIFY_PROTOCOL) && g_anti_attack_pkt_len_range_en == 1 && rule.qulify.protocol == kTcp &&
        rule.qulify.l4dstport == kHttpPort) {
        key.flag |= kIpv4PktLenRange;
        key.pkt_len_min = static_cast<uint32_t>(g_anti_attack_pkt_len_min);
        key.pkt_len_max = static_cast<uint32_t>(g_anti_attack_pkt_len_max);
    }
    copy_fields(rule, key, kMplsLabels);
    if (has_qualify(rule, FP_QUALIFY_MANAGE)) {
        add_manage(rule, key);
    }
    if (has_qualify(rule, FP_QUALIFY_FRAGMENT)) {
        key.flag |= kIpv4IpFrag;
        key.ip_frag = rule.qulify.fragment;
    }
    add_ipv4_l3_type(rule, key);
}

// Each group of four network-order bytes becomes one host integer: an address that starts 20 01 0d
// b8 gives 0x20010db8 as word 0. Masks take the same path, so a /32 mask becomes 0xffffffff
// followed by three zero words.
void copy_ipv6_address(const uint8_t* bytes, uint32_t* words)
{
    for (uint32_t word = 0; word < kIpv6AddressWords; ++word) {
        words[word] = load_be32(bytes + word * sizeof(uint32_t));
    }
}

void add_ipv6_fields(const fp_rule& rule, Key& key)
{
    for (const Ipv6Address& address : kIpv6Addresses) {
        if (has_qualify(rule, address.bit)) {
            key.flag |= address.flag;
            copy_ipv6_address(rule.qulify.*address.address, key.*address.value);
            copy_ipv6_address(rule.mask.*address.address, key.*address.mask);
        }
    }
    if (has_qualify(rule, FP_QUALIFY_IPV6_TC)) {
        // The traffic class is one byte in the rule but two fields in the key: DSCP in the upper
        // six bits, ECN in the lower two. 0xb9 splits into DSCP 46 and ECN 1. Both flags are set
        // together and the masks are split alike, so a mask of 0xfc leaves the ECN mask 0.
        key.flag |= kIpv6Dscp | kIpv6Ecn;
        key.dscp = low8(rule.qulify.ipv6_tc >> kDscpShift);
        key.dscp_mask = low8(rule.mask.ipv6_tc >> kDscpShift);
        key.ecn = rule.qulify.ipv6_tc & kEcnBits;
        key.ecn_mask = rule.mask.ipv6_tc & kEcnBits;
    }
    copy_fields(rule, key, kFlowLabel);
}

/// What both keys hold, then what only the family's own key holds.
void build_key(const fp_rule& rule, const KeyLayout& layout, void (*add_own_fields)(const fp_rule&, Key&),
               ctc_acl_entry_t& entry)
{
    // Type and flags have to come from the same layout, because the type decides which meaning a
    // flag bit has.
    entry.key.type = layout.type;
    Key& key = entry.key.u;
    key.key_size = layout.size;
    add_l2_fields(rule, layout, key);
    add_l4_fields(rule, layout, key);
    add_own_fields(rule, key);
}

} // namespace

// Both refusals come before build_key, so a refused rule leaves `entry` as it was.
int build_ipv4_key(const fp_rule& rule, ctc_acl_entry_t& entry, Site site)
{
    if (has_qualify(rule, FP_QUALIFY_SRCIP6 | FP_QUALIFY_DSTIP6)) {
        return check_that(false, "fp_rule->qulify.bitmap", rule.qulify.bitmap, "&", {0, "IPV6_ADDRESS"}, site);
    }
    if (has_qualify(rule, FP_QUALIFY_PACKETRES)) {
        std::printf("FP_QUALIFY_PACKETRES not support\r\n");
        return SWITCH_E_INTERNAL;
    }
    build_key(rule, kIpv4Key, add_ipv4_fields, entry);
    return SWITCH_E_NONE;
}

void build_ipv6_key(const fp_rule& rule, ctc_acl_entry_t& entry)
{
    build_key(rule, kIpv6Key, add_ipv6_fields, entry);
}
