// The classification rule: the one record from which every chip ACL entry of the driver is made, and its identity.
//
// A builder fills a record on its stack (switch_ctc_init_fp_rule first), then hands it to the rule engine. The
// engine keeps a copy of each installed rule; the copy is the rule's identity, so a rule equal to an installed one
// is never installed twice, and a rule is removed by presenting an equal one.
#pragma once

#include "base/types.h"
#include "core/model/numbering.h"

#include <ctc/mirror.h>
#include <ctc/qos.h>

#include <cstdint>

/// Owner and kind of a rule; part of its identity.
enum fp_rule_flag : uint32_t {
    FP_RULE_FLAG_ENTRY = 0x1, ///< a search key that matches the installed rule with the same `entry`, and nothing else
    FP_RULE_FLAG_COMBINE = 0x2,
    FP_RULE_FLAG_QOS = 0x4,
    FP_RULE_FLAG_DEBUG = 0x8,
    FP_RULE_FLAG_ACL = 0x10,
    FP_RULE_FLAG_NAT = 0x20,
};

enum fp_stage : int32_t {
    FP_STAGE_INGRESS = 0,
    FP_STAGE_EGRESS = 1,
    FP_STAGE_BOTH = 2,
};

/// Where a rule's chip entries live (`entry_list.flag`).
enum fp_binding : uint32_t {
    PORT_ONE = 1,    ///< the ACL group of one port in the rule's vOLT
    PORT_RANDOM = 2, ///< one entry per port of `qulify.port_bitmap`
    PORT_GLOBAL = 3, ///< the global group of the direction
    PORT_UPLINK = 4, ///< the uplink label group
    PORT_SLOT = 5,   ///< the slot label group
};

enum fp_qualify : uint32_t {
    FP_QUALIFY_SRCMAC = 1U << 0,
    FP_QUALIFY_DSTMAC = 1U << 1,
    FP_QUALIFY_SRCIP = 1U << 2,
    FP_QUALIFY_DSTIP = 1U << 3,
    FP_QUALIFY_SRCIP6 = 1U << 4,
    FP_QUALIFY_DSTIP6 = 1U << 5,
    FP_QUALIFY_VID = 1U << 6,
    FP_QUALIFY_VLAN_PRI = 1U << 7,
    FP_QUALIFY_ETHERTYPE = 1U << 8,
    FP_QUALIFY_PROTOCOL = 1U << 9,
    FP_QUALIFY_DSCP = 1U << 10,
    FP_QUALIFY_L4SRCPORT = 1U << 11,
    FP_QUALIFY_L4DSTPORT = 1U << 12,
    FP_QUALIFY_TTL = 1U << 13,
    FP_QUALIFY_UDF = 1U << 14,
    FP_QUALIFY_IVID = 1U << 15,
    FP_QUALIFY_PACKETRES = 1U << 16,
    FP_QUALIFY_RANGE = 1U << 17,
    FP_QUALIFY_L2DESTHIT = 1U << 18,
    FP_QUALIFY_FRAGMENT = 1U << 19,
    FP_QUALIFY_LABEL0 = 1U << 20,
    FP_QUALIFY_IPV6_TC = 1U << 21,
    FP_QUALIFY_IPV6_FLOWLABEL = 1U << 22,
    FP_QUALIFY_INPORT = 1U << 23, ///< counts only in the identity
    FP_QUALIFY_MANAGE = 1U << 25, ///< ARP to the target address `dstip`, with the tag kinds below
    FP_QUALIFY_LABEL1 = 1U << 26,
    FP_QUALIFY_UNTAG = 1U << 27,
    FP_QUALIFY_SINGLE_TAG = 1U << 28,
    FP_QUALIFY_DOUBLE_TAG = 1U << 29,
    FP_QUALIFY_IPV6 = 1U << 30,
    FP_QUALIFY_L4_RANGE = 1U << 31, ///< the L4 ports are ranges: value = lower bound, mask = upper bound
};

enum fp_action : uint32_t {
    FP_ACTION_DROP = 1U << 0,
    FP_ACTION_FORWARD = 1U << 1,
    FP_ACTION_COPYTOCPU = 1U << 2,
    FP_ACTION_METER = 1U << 3,
    FP_ACTION_PRINEW = 1U << 4,
    FP_ACTION_MIRROR = 1U << 5,
    FP_ACTION_REDIRECT = 1U << 6,
    FP_ACTION_COSQCPUNEW = 1U << 7,
    FP_ACTION_STAT = 1U << 8,
    FP_ACTION_DSCPNEW = 1U << 9,
    FP_ACTION_OVLANNEW = 1U << 10,
    FP_ACTION_OVLANADD = 1U << 11,
    FP_ACTION_DROPYR = 1U << 12,
    FP_ACTION_L3SWITCH = 1U << 13,
    FP_ACTION_REDIRECT_PBMP = 1U << 14,
    FP_ACTION_COPYTOCPU_CANCEL = 1U << 15,
    FP_ACTION_REDIRECT_TO_CPU = 1U << 16,
    FP_ACTION_REDIRECT_NH = 1U << 17,
    FP_ACTION_COSQNEW = 1U << 18,
    FP_ACTION_IVLANNEW = 1U << 19,
    FP_ACTION_FID = 1U << 20,
    FP_ACTION_SDKFLAG4 = 1U << 21, ///< a chip flag beside the redirect, for S+C forwarding
    FP_ACTION_REMOTE_MIRROR = 1U << 22,
};

constexpr int kUdfBytes = 64;

// An IPv6 traffic class, as `ipv6_tc` and a TOS edit carry it: the DSCP above the two ECN bits.
constexpr uint8_t kEcnBits = 3;
constexpr uint8_t kDscpShift = 2;
constexpr int kRedirectPbmpWords = 16; ///< 512 local ports
constexpr uint32_t kNoPort = 0xFFFFFFFF;
constexpr int32_t kNoSession = -1;

struct fp_port_entry {
    uint32_t entry_id;
    uint32_t group_id;
};

struct fp_entry_list {
    uint32_t flag; ///< fp_binding
    fp_port_entry entry_info[kLogPortCount];
};

/// The qualifier values; the mask block repeats it field for field.
struct fp_qualify_block {
    uint32_t bitmap; ///< fp_qualify
    uint32_t in_port;
    uint32_t out_port;
    uint8_t port_bitmap[kLogPortCount];
    uint8_t srcmac[kMacSize];
    uint8_t dstmac[kMacSize];
    uint32_t srcip;
    uint32_t dstip;
    uint8_t srcip6[kIpv6Bytes];
    uint8_t dstip6[kIpv6Bytes];
    uint16_t vid;
    uint8_t vlan_pri;
    uint16_t ivid;
    uint16_t ethertype;
    uint8_t protocol;
    uint8_t dscp;
    uint16_t l4srcport;
    uint16_t l4dstport;
    uint8_t ttl;
    uint32_t pktres;
    uint8_t l2desthit;
    uint8_t ipv6_tc;
    uint32_t ipv6_flowlabel;
    uint32_t label0;
    uint32_t label1;
    uint32_t udf_id;
    uint8_t udf[kUdfBytes];
    uint16_t udf_len;
    uint32_t range;
    uint32_t range_reserved[3];
    uint8_t fragment;
};

struct fp_action_block {
    uint32_t flags; ///< fp_action
    uint32_t flow_meter_commit;
    uint32_t flow_meter_burst;
    uint32_t peak_commit;
    uint32_t peak_burst;
    uint32_t meter_id; ///< 0: installation takes one and writes it here
    uint32_t vlan_pri;
    uint32_t mirror_port;
    uint32_t mirror_port_ext;
    int32_t mirror_sessionid;
    uint32_t mirror_session_given; ///< 1: the builder owns `mirror_sessionid`
    uint32_t mirror_nexthop;
    uint32_t redirect_port;
    uint32_t redirect_port_ext;
    uint32_t cosq;
    uint32_t redirect_pbmp[kRedirectPbmpWords];
    uint32_t redirect_pbmp_nexthop; ///< written by installation
    uint32_t redirect_pbmp_group;   ///< written by installation
    uint32_t cpu_cosq;              ///< a row of switch_cpu_queue_reason
    uint32_t new_dscp;
    uint16_t new_ovid;
    uint16_t new_ivid;
    uint32_t fid;
    uint32_t l3switch_nexthop;
    ctc_qos_policer_t switch_pol_cfg;     ///< the policer as installed
    ctc_mirror_dest_t switch_flow_mirror; ///< the flow-mirror session as installed
    uint32_t redirect_nexthop;
};

struct fp_stat_block {
    uint32_t stat_id; ///< taken by the builder; from the creation call on, the engine gives it back
};

/// What an installed rule holds, so that each is given back exactly once. Installation writes it.
enum fp_holding : uint32_t {
    FP_HOLDS_METER_ID = 1U << 0,
    FP_HOLDS_POLICER = 1U << 1,
    FP_HOLDS_SESSION_ID = 1U << 2,
    FP_HOLDS_SESSION = 1U << 3,
    FP_HOLDS_STAT_ID = 1U << 4,
    FP_HOLDS_STATSID = 1U << 5,
    FP_HOLDS_PBMP_NEXTHOP_ID = 1U << 6,
    FP_HOLDS_PBMP_GROUP_ID = 1U << 7,
    FP_HOLDS_PBMP_NEXTHOP = 1U << 8,
    FP_HOLDS_ENTRY = 1U << 9, ///< the single chip entry `entry`; per-port entries are in `entry_list`
};

struct switch_fp_rule_t {
    uint32_t rule_flags; ///< fp_rule_flag
    int32_t stage;       ///< fp_stage
    uint32_t group;
    uint32_t entry;
    fp_entry_list entry_list;
    uint32_t reserved;
    uint32_t priority;
    fp_qualify_block qulify;
    fp_qualify_block mask;
    fp_action_block action;
    fp_stat_block stat;
    uint32_t volt_id;
    uint32_t reserved2;
    uint32_t holdings; ///< fp_holding
};

using fp_rule = switch_fp_rule_t;

/// Clears `rule` and sets the defaults that every builder starts from.
void switch_ctc_init_fp_rule(fp_rule* rule);
/// A search key that finds the installed rule whose chip entry id is `entry`.
fp_rule fp_rule_entry_key(uint32_t entry);

constexpr int kFpRuleEqual = 2;
constexpr int kFpRuleDiffers = 0;
constexpr int kCompareIdentity = 0; ///< any other mode compares the qualifier values alone

/// kFpRuleEqual when the searched record `a` equals the installed copy `b`, else kFpRuleDiffers.
int switch_compare_fp_rule(const fp_rule* a, const fp_rule* b, int mode);

/// A hash of what the identity compares. Rules that compare equal in mode 0 have equal hashes.
uint64_t fp_rule_identity_hash(const fp_rule& rule);

/// Nothing is ever combined: both return 0 and change nothing.
int switch_combine_fp_rule(uint32_t unit, fp_rule* rule, fp_rule* found);
int switch_uncombine_fp_rule(uint32_t unit, fp_rule* a, fp_rule* b);

inline bool has_qualify(const fp_rule& rule, uint32_t bits)
{
    return (rule.qulify.bitmap & bits) != 0;
}

inline bool has_action(const fp_rule& rule, uint32_t bits)
{
    return (rule.action.flags & bits) != 0;
}
