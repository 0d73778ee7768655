#include "core/classify/rule_show.h"

#include "base/status.h"
#include "base/types.h"
#include "core/classify/rule_list.h"

#include <oltswitch/status.h>

#include <cstdio>
#include <string>

namespace {

struct Named {
    uint32_t bit;
    const char* text;
};

constexpr Named kOwnerFlags[] = {
    {FP_RULE_FLAG_QOS, "qos"}, {FP_RULE_FLAG_ACL, "acl"}, {FP_RULE_FLAG_DEBUG, "debug"}, {FP_RULE_FLAG_NAT, "nat"}};

std::string flags_text(const fp_rule& rule)
{
    std::string text;
    for (const Named& flag : kOwnerFlags) {
        if ((rule.rule_flags & flag.bit) != 0) {
            text += formatted("%-7s", flag.text);
        }
    }
    if (rule.rule_flags == 0) {
        text += formatted("%-7s", "default");
    }
    return text;
}

void append_l4_port(std::string& text, const fp_rule& rule, const char* name, uint16_t value, uint16_t upper)
{
    if (has_qualify(rule, FP_QUALIFY_L4_RANGE)) {
        text += formatted(" %s-range:0x%04x-0x%04x", name, value, upper);
    } else {
        text += formatted(" %s:0x%04x", name, value);
    }
}

void append_addresses(std::string& text, const fp_rule& rule)
{
    const fp_qualify_block& value = rule.qulify;
    if (has_qualify(rule, FP_QUALIFY_DSTMAC)) {
        text += formatted(" dmac:%02x:%02x:%02x:%02x:%02x:%02x", MAC_BYTES(value.dstmac));
    }
    if (has_qualify(rule, FP_QUALIFY_SRCMAC)) {
        text += formatted(" smac:%02x:%02x:%02x:%02x:%02x:%02x", MAC_BYTES(value.srcmac));
    }
    if (has_qualify(rule, FP_QUALIFY_VID)) {
        text += formatted(" vid:%-4d", value.vid);
    }
    if (has_qualify(rule, FP_QUALIFY_VLAN_PRI)) {
        text += formatted(" cos:%d", value.vlan_pri);
    }
    if (has_qualify(rule, FP_QUALIFY_IVID)) {
        text += formatted(" ivid:%-4d", value.ivid);
    }
    if (has_qualify(rule, FP_QUALIFY_ETHERTYPE)) {
        text += formatted(" ethertype:0x%04x", value.ethertype);
    }
    if (has_qualify(rule, FP_QUALIFY_IPV6)) {
        text += " ipv6:----";
    }
}

void append_l3_fields(std::string& text, const fp_rule& rule)
{
    const fp_qualify_block& value = rule.qulify;
    if (has_qualify(rule, FP_QUALIFY_PROTOCOL)) {
        text += formatted(" protocol:%-3d", value.protocol);
    }
    if (has_qualify(rule, FP_QUALIFY_DSCP)) {
        text += formatted(" dscp:%-3d", value.dscp);
    }
    if (has_qualify(rule, FP_QUALIFY_TTL)) {
        text += formatted(" ttl:%-3d", value.ttl);
    }
    if (has_qualify(rule, FP_QUALIFY_DSTIP)) {
        text += formatted(" dstip:0x%08x", value.dstip);
    }
    if (has_qualify(rule, FP_QUALIFY_SRCIP)) {
        text += formatted(" srcip:0x%08x", value.srcip);
    }
    if (has_qualify(rule, FP_QUALIFY_DSTIP6)) {
        text += " dstip6:------";
    }
    if (has_qualify(rule, FP_QUALIFY_SRCIP6)) {
        text += " srcip6:------";
    }
    if (has_qualify(rule, FP_QUALIFY_L4DSTPORT)) {
        append_l4_port(text, rule, "l4dstport", value.l4dstport, rule.mask.l4dstport);
    }
    if (has_qualify(rule, FP_QUALIFY_L4SRCPORT)) {
        append_l4_port(text, rule, "l4srcport", value.l4srcport, rule.mask.l4srcport);
    }
}

void append_other_qualifiers(std::string& text, const fp_rule& rule)
{
    const fp_qualify_block& value = rule.qulify;
    if (has_qualify(rule, FP_QUALIFY_LABEL0)) {
        text += formatted(" mpls lable0:0x%08x mask:0x%08x", value.label0, rule.mask.label0);
    }
    if (has_qualify(rule, FP_QUALIFY_LABEL1)) {
        text += formatted(" mpls lable1:0x%08x mask:0x%08x", value.label1, rule.mask.label1);
    }
    if (has_qualify(rule, FP_QUALIFY_PACKETRES)) {
        text += formatted(" pktres:%-2d", static_cast<int32_t>(value.pktres));
    }
    constexpr Named kPlaceholders[] = {{FP_QUALIFY_UDF, " udf:------"}, {FP_QUALIFY_RANGE, " range:------"}};
    for (const Named& item : kPlaceholders) {
        if (has_qualify(rule, item.bit)) {
            text += item.text;
        }
    }
    if (has_qualify(rule, FP_QUALIFY_L2DESTHIT)) {
        text += formatted(" l2desthit:%d", value.l2desthit);
    }
    if (has_qualify(rule, FP_QUALIFY_MANAGE)) {
        text += " manage:------";
    }
    if (has_qualify(rule, FP_QUALIFY_UNTAG)) {
        text += " untag:------";
    }
    if (has_qualify(rule, FP_QUALIFY_FRAGMENT)) {
        text += formatted(" fragment:mode-%d", value.fragment);
    }
}

std::string qualify_text(const fp_rule& rule)
{
    std::string text;
    append_addresses(text, rule);
    append_l3_fields(text, rule);
    append_other_qualifiers(text, rule);
    return text;
}

void append_forwarding(std::string& text, const fp_rule& rule)
{
    constexpr Named kPlain[] = {{FP_ACTION_DROP, " drop"},
                                {FP_ACTION_DROPYR, " dropyr"},
                                {FP_ACTION_FORWARD, " forward(dropcancel)"},
                                {FP_ACTION_COPYTOCPU_CANCEL, " copytocpucancel"},
                                {FP_ACTION_REDIRECT_TO_CPU, " RedirectToCpu"},
                                {FP_ACTION_COPYTOCPU, " copytocpu"}};
    for (const Named& item : kPlain) {
        if (has_action(rule, item.bit)) {
            text += item.text;
        }
    }
    const fp_action_block& action = rule.action;
    if (has_action(rule, FP_ACTION_METER)) {
        text += formatted(" meter:%-10d %-10d", static_cast<int32_t>(action.flow_meter_commit),
                          static_cast<int32_t>(action.flow_meter_burst));
        text += formatted(" peak meter:%-10d %-10d", static_cast<int32_t>(action.peak_commit),
                          static_cast<int32_t>(action.peak_burst));
        text += formatted(" meter id:%d", static_cast<int32_t>(action.meter_id));
    }
    if (has_action(rule, FP_ACTION_PRINEW)) {
        text += formatted(" cosnew:%d", static_cast<int32_t>(action.vlan_pri));
    }
    if (has_action(rule, FP_ACTION_MIRROR)) {
        text += formatted(" mirror:%-2d", static_cast<int32_t>(action.mirror_port));
    }
    if (has_action(rule, FP_ACTION_REMOTE_MIRROR)) {
        text += " remote-mirror";
    }
    if (has_action(rule, FP_ACTION_REDIRECT)) {
        text += formatted(" redirect:0x%-4x", action.redirect_port);
    }
    if (has_action(rule, FP_ACTION_REDIRECT_NH)) {
        text += formatted(" redirect nh:%-5d", static_cast<int32_t>(action.redirect_nexthop));
    }
}

void append_marks(std::string& text, const fp_rule& rule)
{
    const fp_action_block& action = rule.action;
    if (has_action(rule, FP_ACTION_COSQCPUNEW)) {
        text += formatted(" cosqcpunew:%d", static_cast<int32_t>(action.cpu_cosq));
    }
    if (has_action(rule, FP_ACTION_STAT)) {
        text += formatted(" stat:%-2d", static_cast<int32_t>(rule.stat.stat_id));
    }
    if (has_action(rule, FP_ACTION_DSCPNEW)) {
        text += formatted(" dscpnew:%-3d", static_cast<int32_t>(action.new_dscp));
    }
    if (has_action(rule, FP_ACTION_OVLANNEW)) {
        text += formatted(" ovlannew:%-4d", action.new_ovid);
    }
    if (has_action(rule, FP_ACTION_OVLANADD)) {
        text += formatted(" ovlanadd:%-4d", action.new_ovid);
    }
    if (has_action(rule, FP_ACTION_IVLANNEW)) {
        text += formatted(" ivlannew:%-4d", action.new_ivid);
    }
    if (has_action(rule, FP_ACTION_FID)) {
        text += formatted(" fid:%-4d", static_cast<int32_t>(action.fid));
    }
    if (has_action(rule, FP_ACTION_L3SWITCH)) {
        text += " l3switch";
    }
    if (has_action(rule, FP_ACTION_REDIRECT_PBMP)) {
        text += " redirect-pbmp";
    }
}

std::string action_text(const fp_rule& rule)
{
    std::string text;
    append_forwarding(text, rule);
    append_marks(text, rule);
    return text;
}

void print_empty_line(Terminal* vty)
{
    if (vty != nullptr) {
        print_to(vty, "\r\n");
    } else {
        std::puts("\r");
    }
}

void show_rule(Terminal* vty, const fp_rule& rule)
{
    const std::string flags = flags_text(rule);
    const std::string qualify = qualify_text(rule);
    const std::string actions = action_text(rule);
    const auto line = [&](uint32_t entry, uint32_t group, const std::string& port) {
        print_to(vty, "ENTRY=%d GROUP=%d PRI=%d FlAGS=%s QUALIFY:%s ACTION:%s PORT=%s\r\n", static_cast<int32_t>(entry),
                 static_cast<int32_t>(group), static_cast<int32_t>(rule.priority), flags.c_str(), qualify.c_str(),
                 actions.c_str(), port.c_str());
    };
    switch (rule.entry_list.flag) {
    case PORT_GLOBAL:
        line(rule.entry, rule.group, "ALL");
        break;
    case PORT_RANDOM:
        for (int port = 0; port < kLogPortCount; ++port) {
            const fp_port_entry& bound = rule.entry_list.entry_info[port];
            if (rule.qulify.port_bitmap[port] != 0 && bound.entry_id > 0) {
                line(bound.entry_id, bound.group_id, std::to_string(port));
            }
        }
        break;
    case PORT_ONE:
        line(rule.entry, rule.group,
             std::to_string(
                 static_cast<int32_t>(rule.stage == FP_STAGE_INGRESS ? rule.qulify.in_port : rule.qulify.out_port)));
        break;
    case PORT_UPLINK:
        line(rule.entry, rule.group, "UPLINK");
        break;
    case PORT_SLOT:
        line(rule.entry, rule.group, "SLOT");
        break;
    default:
        break;
    }
}

} // namespace

int switch_ctc_show_fp_rule_detail(uint32_t /*unit*/, Terminal* vty)
{
    print_empty_line(vty);
    for (const fp_rule& rule : g_switch_ctc_fp_rule_list) {
        show_rule(vty, rule);
    }
    print_empty_line(vty);
    return SWITCH_E_NONE;
}
