#include "core/classify/rule_key.h"

#include "base/bytes.h"
#include "base/check.h"

#include <cstdio>
#include <cstring>

int32_t g_anti_attack_pkt_len_range_en = 0;
int32_t g_anti_attack_pkt_len_min = 70;
int32_t g_anti_attack_pkt_len_max = 74;

namespace {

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
constexpr uint32_t kIpv4L4Protocol = 0x800;
constexpr uint32_t kIpv4Dscp = 0x1000;
constexpr uint32_t kIpv4IpFrag = 0x4000;
constexpr uint32_t kIpv4EthType = 0x400000;
constexpr uint32_t kIpv4VlanNum = 0x10000000;
constexpr uint32_t kIpv4PktLenRange = 0x20000000;
constexpr uint32_t kIpv4SubL4SrcPort = 0x1;
constexpr uint32_t kIpv4SubL4DstPort = 0x2;
constexpr uint32_t kIpv4SubArpTargetIp = 0x100;
constexpr uint32_t kIpv4Sub1MplsLabel0 = 0x2;
constexpr uint32_t kIpv4Sub1MplsLabel1 = 0x4;
constexpr uint8_t kIpv4KeySize = 1;
// IPv6 key.
constexpr uint32_t kIpv6EthType = 0x80;
constexpr uint32_t kIpv6IpSa = 0x400;
constexpr uint32_t kIpv6IpDa = 0x800;
constexpr uint32_t kIpv6L4Protocol = 0x1000;
constexpr uint32_t kIpv6Dscp = 0x2000;
constexpr uint32_t kIpv6FlowLabel = 0x80000;
constexpr uint32_t kIpv6Ecn = 0x1000000;
constexpr uint32_t kIpv6SubL4SrcPort = 0x1;
constexpr uint32_t kIpv6SubL4DstPort = 0x2;

enum L3Type : uint8_t { kL3Ipv4 = 2, kL3Mpls = 4, kL3Arp = 6 };
constexpr uint8_t kL3TypeMask = 15;
constexpr uint8_t kUdp = 17;
constexpr uint8_t kTcp = 6;
constexpr uint8_t kFullByteMask = 0xFF;
constexpr uint16_t kHttpPort = 80;
constexpr uint8_t kTagKindMask = 3;
constexpr uint8_t kEcnBits = 3;
constexpr uint8_t kDscpShift = 2;

void set_l3_type(ctc_acl_key_fields_t& key, L3Type type)
{
    key.flag |= kIpv4L3Type;
    key.l3_type = type;
    key.l3_type_mask = kL3TypeMask;
}

/// Both keys: the MAC addresses, the outer VLAN and its priority.
void add_l2_fields(const fp_rule& rule, ctc_acl_key_fields_t& key)
{
    if (has_qualify(rule, FP_QUALIFY_SRCMAC)) {
        key.flag |= kKeyMacSa;
        std::memcpy(key.mac_sa, rule.qulify.srcmac, kMacBytes);
        std::memcpy(key.mac_sa_mask, rule.mask.srcmac, kMacBytes);
    }
    if (has_qualify(rule, FP_QUALIFY_DSTMAC)) {
        key.flag |= kKeyMacDa;
        std::memcpy(key.mac_da, rule.qulify.dstmac, kMacBytes);
        std::memcpy(key.mac_da_mask, rule.mask.dstmac, kMacBytes);
    }
}

void add_vlans(const fp_rule& rule, ctc_acl_key_fields_t& key)
{
    if (has_qualify(rule, FP_QUALIFY_VID)) {
        key.flag |= kKeySvlan;
        key.svlan = rule.qulify.vid;
        key.svlan_mask = rule.mask.vid;
    }
    if (has_qualify(rule, FP_QUALIFY_IVID)) {
        key.flag |= kKeyCvlan;
        key.cvlan = rule.qulify.ivid;
        key.cvlan_mask = rule.mask.ivid;
    }
    if (has_qualify(rule, FP_QUALIFY_VLAN_PRI)) {
        key.flag |= kKeyStagCos;
        key.stag_cos = rule.qulify.vlan_pri;
        key.stag_cos_mask = rule.mask.vlan_pri;
    }
}

/// Both keys: the L4 ports, which imply UDP until a protocol is given, and the protocol.
void add_l4_fields(const fp_rule& rule, ctc_acl_key_fields_t& key, uint32_t protocol_flag, uint32_t src_flag,
                   uint32_t dst_flag)
{
    const bool ranges = has_qualify(rule, FP_QUALIFY_L4_RANGE);
    const uint8_t use_mask = ranges ? 0 : 1;
    if (has_qualify(rule, FP_QUALIFY_L4SRCPORT)) {
        key.flag |= protocol_flag;
        key.sub_flag |= src_flag;
        key.l4_protocol = kUdp;
        key.l4_protocol_mask = kFullByteMask;
        key.l4_src_port_0 = rule.qulify.l4srcport;
        key.l4_src_port_1 = rule.mask.l4srcport;
        key.l4_src_port_use_mask = use_mask;
    }
    if (has_qualify(rule, FP_QUALIFY_L4DSTPORT)) {
        key.flag |= protocol_flag;
        key.sub_flag |= dst_flag;
        key.l4_protocol = kUdp;
        key.l4_protocol_mask = kFullByteMask;
        key.l4_dst_port_0 = rule.qulify.l4dstport;
        key.l4_dst_port_1 = rule.mask.l4dstport;
        key.l4_dst_port_use_mask = use_mask;
    }
    if (has_qualify(rule, FP_QUALIFY_PROTOCOL)) {
        key.flag |= protocol_flag;
        key.l4_protocol = rule.qulify.protocol;
        key.l4_protocol_mask = rule.mask.protocol;
    }
}

void add_ipv4_addresses(const fp_rule& rule, ctc_acl_key_fields_t& key)
{
    if (has_qualify(rule, FP_QUALIFY_SRCIP)) {
        set_l3_type(key, kL3Ipv4);
        key.flag |= kIpv4IpSa;
        key.ip_sa = rule.qulify.srcip;
        key.ip_sa_mask = rule.mask.srcip;
    }
    if (has_qualify(rule, FP_QUALIFY_DSTIP)) {
        set_l3_type(key, kL3Ipv4);
        key.flag |= kIpv4IpDa;
        key.ip_da = rule.qulify.dstip;
        key.ip_da_mask = rule.mask.dstip;
    }
}

void add_ipv4_l3_fields(const fp_rule& rule, ctc_acl_key_fields_t& key)
{
    if (has_qualify(rule, FP_QUALIFY_ETHERTYPE)) {
        key.flag |= kIpv4EthType;
        key.eth_type = rule.qulify.ethertype;
        key.eth_type_mask = rule.mask.ethertype;
    }
    if (has_qualify(rule, FP_QUALIFY_DSCP)) {
        set_l3_type(key, kL3Ipv4);
        key.flag |= kIpv4Dscp;
        key.dscp = rule.qulify.dscp;
        key.dscp_mask = rule.mask.dscp;
    }
    if (has_qualify(rule, FP_QUALIFY_L4SRCPORT | FP_QUALIFY_L4DSTPORT | FP_QUALIFY_PROTOCOL)) {
        set_l3_type(key, kL3Ipv4);
    }
    add_l4_fields(rule, key, kIpv4L4Protocol, kIpv4SubL4SrcPort, kIpv4SubL4DstPort);
    if (has_qualify(rule, FP_QUALIFY_PROTOCOL) && g_anti_attack_pkt_len_range_en == 1 && rule.qulify.protocol == kTcp &&
        rule.qulify.l4dstport == kHttpPort) {
        key.flag |= kIpv4PktLenRange;
        key.pkt_len_min = static_cast<uint32_t>(g_anti_attack_pkt_len_min);
        key.pkt_len_max = static_cast<uint32_t>(g_anti_attack_pkt_len_max);
    }
}

void add_mpls_labels(const fp_rule& rule, ctc_acl_key_fields_t& key)
{
    if (has_qualify(rule, FP_QUALIFY_LABEL0)) {
        set_l3_type(key, kL3Mpls);
        key.sub1_flag |= kIpv4Sub1MplsLabel0;
        key.mpls_label0 = rule.qulify.label0;
        key.mpls_label0_mask = rule.mask.label0;
    }
    if (has_qualify(rule, FP_QUALIFY_LABEL1)) {
        set_l3_type(key, kL3Mpls);
        key.sub1_flag |= kIpv4Sub1MplsLabel1;
        key.mpls_label1 = rule.qulify.label1;
        key.mpls_label1_mask = rule.mask.label1;
    }
}

/// ARP to a target address, optionally of one tag kind: the highest kind bit wins.
void add_manage(const fp_rule& rule, ctc_acl_key_fields_t& key)
{
    set_l3_type(key, kL3Arp);
    key.sub_flag |= kIpv4SubArpTargetIp;
    key.arp_target_ip = rule.qulify.dstip;
    key.arp_target_ip_mask = rule.mask.dstip;
    constexpr uint32_t kTagKinds[] = {FP_QUALIFY_UNTAG, FP_QUALIFY_SINGLE_TAG, FP_QUALIFY_DOUBLE_TAG};
    for (size_t kind = 0; kind < std::size(kTagKinds); ++kind) {
        if (has_qualify(rule, kTagKinds[kind])) {
            key.flag |= kIpv4VlanNum;
            key.vlan_num = low8(kind);
            key.vlan_num_mask = kTagKindMask;
        }
    }
}

void copy_ipv6_address(const uint8_t* bytes, uint32_t* words)
{
    for (uint32_t word = 0; word < kIpv6AddressWords; ++word) {
        words[word] = load_be32(bytes + word * sizeof(uint32_t));
    }
}

} // namespace

int build_ipv4_key(const fp_rule& rule, ctc_acl_entry_t& entry)
{
    if (has_qualify(rule, FP_QUALIFY_SRCIP6 | FP_QUALIFY_DSTIP6)) {
        return check_that(false, "fp_rule->qulify.bitmap", rule.qulify.bitmap, "&", {0, "IPV6_ADDRESS"});
    }
    if (has_qualify(rule, FP_QUALIFY_PACKETRES)) {
        std::printf("FP_QUALIFY_PACKETRES not support\r\n");
        return SWITCH_E_INTERNAL;
    }
    entry.key.type = CTC_ACL_KEY_IPV4;
    ctc_acl_key_fields_t& key = entry.key.u;
    key.key_size = kIpv4KeySize;
    add_l2_fields(rule, key);
    add_ipv4_addresses(rule, key);
    add_vlans(rule, key);
    add_ipv4_l3_fields(rule, key);
    add_mpls_labels(rule, key);
    if (has_qualify(rule, FP_QUALIFY_MANAGE)) {
        add_manage(rule, key);
    }
    if (has_qualify(rule, FP_QUALIFY_FRAGMENT)) {
        set_l3_type(key, kL3Ipv4);
        key.flag |= kIpv4IpFrag;
        key.ip_frag = rule.qulify.fragment;
    }
    return SWITCH_E_NONE;
}

void build_ipv6_key(const fp_rule& rule, ctc_acl_entry_t& entry)
{
    entry.key.type = CTC_ACL_KEY_IPV6;
    ctc_acl_key_fields_t& key = entry.key.u;
    add_l2_fields(rule, key);
    if (has_qualify(rule, FP_QUALIFY_SRCIP6)) {
        key.flag |= kIpv6IpSa;
        copy_ipv6_address(rule.qulify.srcip6, key.ipv6_sa);
        copy_ipv6_address(rule.mask.srcip6, key.ipv6_sa_mask);
    }
    if (has_qualify(rule, FP_QUALIFY_DSTIP6)) {
        key.flag |= kIpv6IpDa;
        copy_ipv6_address(rule.qulify.dstip6, key.ipv6_da);
        copy_ipv6_address(rule.mask.dstip6, key.ipv6_da_mask);
    }
    add_vlans(rule, key); // the inner VLAN too, so that two services of one outer VLAN stay apart
    if (has_qualify(rule, FP_QUALIFY_ETHERTYPE)) {
        key.flag |= kIpv6EthType;
        key.eth_type = rule.qulify.ethertype;
        key.eth_type_mask = rule.mask.ethertype;
    }
    if (has_qualify(rule, FP_QUALIFY_IPV6_TC)) {
        key.flag |= kIpv6Dscp | kIpv6Ecn;
        key.dscp = low8(rule.qulify.ipv6_tc >> kDscpShift);
        key.dscp_mask = low8(rule.mask.ipv6_tc >> kDscpShift);
        key.ecn = rule.qulify.ipv6_tc & kEcnBits;
        key.ecn_mask = rule.mask.ipv6_tc & kEcnBits;
    }
    if (has_qualify(rule, FP_QUALIFY_IPV6_FLOWLABEL)) {
        key.flag |= kIpv6FlowLabel;
        key.flow_label = rule.qulify.ipv6_flowlabel;
        key.flow_label_mask = rule.mask.ipv6_flowlabel;
    }
    add_l4_fields(rule, key, kIpv6L4Protocol, kIpv6SubL4SrcPort, kIpv6SubL4DstPort);
}
