#include "features/acl/trap_rules.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/ethertype.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/rule.h"
#include "core/classify/rule_install.h"
#include "core/model/numbering.h"

#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr uint32_t kTrapMeterRate = 512;
constexpr uint8_t kIpv6MulticastMac[kMacSize] = {0x33, 0x33, 0, 0, 0, 0};
constexpr uint8_t kIpv6MulticastMacMask[kMacSize] = {0xFF, 0xFF, 0, 0, 0, 0};

enum class Op { create, remove };

fp_rule prepared()
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    return rule;
}

/// Installs or removes the rule; a failure is reported in the name of `site`, the operation.
int apply(Op op, fp_rule& rule, Site site)
{
    const uint32_t unit = 0;
    if (op == Op::create) {
        return fatal_if_failed(switch_ctc_create_fp_rule(unit, &rule), "switch_ctc_create_fp_rule(unit, &fp_rule)",
                               site);
    }
    return fatal_if_failed(switch_ctc_delete_fp_rule(unit, &rule), "switch_ctc_delete_fp_rule(unit, &fp_rule)", site);
}

void add_tag(fp_rule& rule, VlanId vid, uint32_t tag)
{
    constexpr uint32_t kTagBits[] = {FP_QUALIFY_UNTAG, FP_QUALIFY_SINGLE_TAG, FP_QUALIFY_DOUBLE_TAG};
    rule.qulify.bitmap |= kTagBits[tag];
    if (tag != SWITCH_MANAGE_UNTAGGED) {
        rule.qulify.bitmap |= FP_QUALIFY_VID;
        rule.qulify.vid = vid;
    }
}

/// To the CPU under the trap row, metered: what the management rules do.
void trap_to_cpu(fp_rule& rule)
{
    rule.action.flags |= FP_ACTION_REDIRECT_TO_CPU | FP_ACTION_METER;
    fp_rule_set_cpu_queue(rule, CPU_REASON_ROW_TRAP);
    rule.action.flow_meter_commit = kTrapMeterRate;
    rule.action.flow_meter_burst = kTrapMeterRate;
    rule.entry_list.flag = PORT_GLOBAL;
}

int check_unit(uint32_t unit, Site site)
{
    return check_range("unit", unit, 0, kLastUnit, site);
}

int check_tag(uint32_t tag, Site site)
{
    return check_range("tag", tag, SWITCH_MANAGE_UNTAGGED, SWITCH_MANAGE_DOUBLE_TAG, site);
}

int check_manage_arguments(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, uint32_t tag, Site site)
{
    TRY(check_unit(unit, site));
    TRY(check_not_null("ip_addr", ip_addr, site));
    TRY(check_range("ip_type", ip_type, SWITCH_MANAGE_IPV4, SWITCH_MANAGE_IPV6, site));
    return check_tag(tag, site);
}

int manage_vlan_rule(Op op, uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, VlanId vid, uint32_t tag,
                     Site site = Site::here())
{
    TRY(check_manage_arguments(unit, ip_type, ip_addr, tag, site));
    TRACE(param, "unit=%d, ip_type=%d, vid=%d, tag=%d\r\n", unit, ip_type, vid, tag);
    fp_rule rule = prepared();
    if (ip_type == SWITCH_MANAGE_IPV4) {
        TRACE(param, "ip=%u.%u.%u.%u\r\n", ip_addr[0], ip_addr[1], ip_addr[2], ip_addr[3]);
        rule.qulify.bitmap = FP_QUALIFY_MANAGE;
        rule.qulify.dstip = load_be32(ip_addr);
    } else {
        rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_VID | FP_QUALIFY_ETHERTYPE;
        std::memcpy(rule.qulify.dstmac, kIpv6MulticastMac, kMacSize);
        std::memcpy(rule.mask.dstmac, kIpv6MulticastMacMask, kMacSize);
        rule.qulify.vid = vid;
        rule.qulify.ethertype = kEthertypeIpv6;
    }
    add_tag(rule, vid, tag);
    trap_to_cpu(rule);
    return apply(op, rule, site);
}

int arp_rule(Op op, uint32_t unit, const uint8_t* mac, VlanId vid, Site site = Site::here())
{
    TRY(check_unit(unit, site));
    TRY(check_not_null("mac", mac, site)); // the host's MAC is read: a null one is refused, not followed
    TRACE(param, "unit=%d, vid=%d\r\n", unit, vid);
    TRACE(param, "qualify:mac=%02x:%02x:%02x:%02x:%02x:%02x\r\n", MAC_BYTES(mac));
    fp_rule rule = prepared();
    rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_VID | FP_QUALIFY_ETHERTYPE;
    std::memcpy(rule.qulify.dstmac, mac, kMacSize);
    rule.qulify.vid = vid;
    rule.qulify.ethertype = kEthertypeArp;
    rule.action.flags = FP_ACTION_COPYTOCPU;
    rule.entry_list.flag = PORT_GLOBAL;
    return apply(op, rule, site);
}

int slot_vlan_arp_rule(Op op, uint32_t unit, VlanId vid, Site site = Site::here())
{
    TRY(check_unit(unit, site));
    TRACE(param, "unit=%d, vid=%d\r\n", unit, vid);
    fp_rule rule = prepared();
    rule.qulify.bitmap = FP_QUALIFY_VID | FP_QUALIFY_ETHERTYPE;
    rule.qulify.vid = vid;
    rule.qulify.ethertype = kEthertypeArp;
    rule.action.flags = FP_ACTION_REDIRECT_TO_CPU;
    rule.entry_list.flag = PORT_RANDOM;
    const int32_t first = first_slot_log_port();
    const int32_t last = switch_ctc_slot2logport(static_cast<uint32_t>(g_slot_base) + kLastSlot);
    for (int32_t port = first; port <= last && port < kLogPortCount; ++port) {
        rule.qulify.port_bitmap[port] = 1;
    }
    return apply(op, rule, site);
}

int rule_test(Op op, uint32_t unit, VlanId vid, int32_t port, Site site = Site::here())
{
    TRACE(param, "unit=%d, vid=%d\r\n", unit, vid);
    fp_rule rule = prepared();
    rule.qulify.bitmap = FP_QUALIFY_VID;
    rule.qulify.vid = vid;
    rule.qulify.in_port = static_cast<uint32_t>(port);
    rule.action.flags = FP_ACTION_COPYTOCPU;
    TRY(apply(op, rule, site));
    TRACE(param, "unit=%d, entry=%d, prio=%d\r\n", unit, rule.entry, rule.priority);
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_add_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, VlanId vid, uint32_t tag)
{
    return manage_vlan_rule(Op::create, unit, ip_type, ip_addr, vid, tag);
}

int switch_ctc_delete_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, VlanId vid,
                                       uint32_t tag)
{
    return manage_vlan_rule(Op::remove, unit, ip_type, ip_addr, vid, tag);
}

int switch_ctc_add_arp_rule(uint32_t unit, const uint8_t* mac, VlanId vid)
{
    return arp_rule(Op::create, unit, mac, vid);
}

int switch_ctc_delete_arp_rule(uint32_t unit, const uint8_t* mac, VlanId vid)
{
    return arp_rule(Op::remove, unit, mac, vid);
}

int switch_ctc_set_arp_mac_vlan_rule(uint32_t unit, const uint8_t* mac, const uint8_t* ip_addr, VlanId vid,
                                     uint32_t tag, uint32_t op)
{
    constexpr uint32_t kInstall = 1;
    constexpr uint32_t kRemove = 0;
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(ip_addr);
    CHECK_RANGE(tag, SWITCH_MANAGE_UNTAGGED, SWITCH_MANAGE_DOUBLE_TAG);
    CHECK_NOT_NULL(mac); // as in the ARP rule
    TRACE(param, "unit=%d, vid=%d\r\n", unit, vid);
    TRACE(param, "qualify:mac=%02x:%02x:%02x:%02x:%02x:%02x\r\n", MAC_BYTES(mac));
    TRACE(param, "tag=%d\r\n", tag);
    if (op != kInstall && op != kRemove) {
        return SWITCH_E_NONE;
    }
    fp_rule rule = prepared();
    rule.qulify.bitmap = FP_QUALIFY_DSTMAC | FP_QUALIFY_MANAGE;
    std::memcpy(rule.qulify.dstmac, mac, kMacSize);
    rule.qulify.dstip = load_be32(ip_addr);
    add_tag(rule, vid, tag);
    trap_to_cpu(rule);
    return apply(op == kInstall ? Op::create : Op::remove, rule, Site::here());
}

int switch_ctc_add_slot_vlan_arp_rule(uint32_t unit, VlanId vid)
{
    return slot_vlan_arp_rule(Op::create, unit, vid);
}

int switch_ctc_delete_slot_vlan_arp_rule(uint32_t unit, VlanId vid)
{
    return slot_vlan_arp_rule(Op::remove, unit, vid);
}

int switch_ctc_add_rule_test(uint32_t unit, VlanId vid, int32_t port)
{
    return rule_test(Op::create, unit, vid, port);
}

int switch_ctc_del_rule_test(uint32_t unit, VlanId vid, int32_t port)
{
    return rule_test(Op::remove, unit, vid, port);
}
