#include "features/acl/host_acl.h"

#include "base/check.h"
#include "base/host_list.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/model/numbering.h"
#include "core/model/port_gports.h"
#include "core/model/volt_table.h"

#include <oltswitch/acl.h>
#include <oltswitch/status.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

/// A registered module: its name and its slots, each 0 (free) or the chip entry id of its rule.
struct switch_acl_node_t {
    uint32_t acl_id;
    std::unique_ptr<char[]> module_name;
    int32_t acl_num;
    std::unique_ptr<uint32_t[]> acl_entry;
};

/// `g_switch_acl_list`, in registration order, and the same nodes by id.
constinit HostList<switch_acl_node_t> g_switch_acl_list;
std::vector<switch_acl_node_t*>& nodes_by_id()
{
    static auto& nodes = *new std::vector<switch_acl_node_t*>;
    return nodes;
}

constexpr uint32_t kNoEntry = 0;

switch_acl_node_t* node_of(uint32_t aid, Site site)
{
    const std::vector<switch_acl_node_t*>& nodes = nodes_by_id();
    if (aid >= nodes.size()) {
        REPORT_AT(site, Report::error, "aid=%d is not found\r\n", aid);
        return nullptr;
    }
    return nodes[aid];
}

int check_slot(const switch_acl_node_t& node, int32_t eid, Site site)
{
    if (eid < 0 || eid >= node.acl_num) {
        REPORT_AT(site, Report::error, "eid=%d invalid, acl_num=%d\r\n", eid, node.acl_num);
        return SWITCH_E_PARAM;
    }
    return SWITCH_E_NONE;
}

/// A match field of the host entry and where it goes in the rule.
struct AclField {
    uint32_t field_bit;
    uint32_t qualify_bit;
    size_t host_offset;
    size_t rule_offset;
    size_t size;
    const char* name;
};

#define ACL_FIELD(bit, qualify, field)                                                                                 \
    {bit,                                                                                                              \
     qualify,                                                                                                          \
     offsetof(switch_host_acl_field_t, field),                                                                         \
     offsetof(fp_qualify_block, field),                                                                                \
     sizeof(switch_host_acl_field_t::field),                                                                           \
     #field}

constexpr AclField kAclFields[] = {
    ACL_FIELD(SWITCH_ACL_FIELD_SRCMAC, FP_QUALIFY_SRCMAC, srcmac),
    ACL_FIELD(SWITCH_ACL_FIELD_DSTMAC, FP_QUALIFY_DSTMAC, dstmac),
    ACL_FIELD(SWITCH_ACL_FIELD_SRCIP, FP_QUALIFY_SRCIP, srcip),
    ACL_FIELD(SWITCH_ACL_FIELD_DSTIP, FP_QUALIFY_DSTIP, dstip),
    ACL_FIELD(SWITCH_ACL_FIELD_VID, FP_QUALIFY_VID, vid),
    ACL_FIELD(SWITCH_ACL_FIELD_VLAN_PRI, FP_QUALIFY_VLAN_PRI, vlan_pri),
    ACL_FIELD(SWITCH_ACL_FIELD_IVID, FP_QUALIFY_IVID, ivid),
    ACL_FIELD(SWITCH_ACL_FIELD_ETHERTYPE, FP_QUALIFY_ETHERTYPE, ethertype),
    ACL_FIELD(SWITCH_ACL_FIELD_PROTOCOL, FP_QUALIFY_PROTOCOL, protocol),
    ACL_FIELD(SWITCH_ACL_FIELD_DSCP, FP_QUALIFY_DSCP, dscp),
    ACL_FIELD(SWITCH_ACL_FIELD_L4SRCPORT, FP_QUALIFY_L4SRCPORT, l4srcport),
    ACL_FIELD(SWITCH_ACL_FIELD_L4DSTPORT, FP_QUALIFY_L4DSTPORT, l4dstport),
    ACL_FIELD(SWITCH_ACL_FIELD_TTL, FP_QUALIFY_TTL, ttl),
    ACL_FIELD(SWITCH_ACL_FIELD_PKTRES, FP_QUALIFY_PACKETRES, pktres),
    ACL_FIELD(SWITCH_ACL_FIELD_LABEL0, FP_QUALIFY_LABEL0, label0),
    ACL_FIELD(SWITCH_ACL_FIELD_LABEL1, FP_QUALIFY_LABEL1, label1),
};

#undef ACL_FIELD

/// The entry's rules are IPv4 rules, whose key has no room for an IPv6 address: such an entry would match
/// everything on its ports.
constexpr uint32_t kIpv6AddressFields = SWITCH_ACL_FIELD_SRCIP6 | SWITCH_ACL_FIELD_DSTIP6;

int translate_fields(const switch_host_acl_entry_t& entry, fp_rule& rule, Site site = Site::here())
{
    if ((entry.field_bitmap & kIpv6AddressFields) != 0) {
        REPORT_AT(site, Report::error, "acl to fp_rule: ipv6 address fields not support, field_bitmap=0x%x\r\n",
                  entry.field_bitmap);
        return SWITCH_E_PARAM;
    }
    const auto* values = reinterpret_cast<const uint8_t*>(&entry.value);
    const auto* masks = reinterpret_cast<const uint8_t*>(&entry.mask);
    for (const AclField& field : kAclFields) {
        if ((entry.field_bitmap & field.field_bit) == 0) {
            continue;
        }
        TRACE(acl, "acl field %s\r\n", field.name);
        rule.qulify.bitmap |= field.qualify_bit;
        std::memcpy(reinterpret_cast<uint8_t*>(&rule.qulify) + field.rule_offset, values + field.host_offset,
                    field.size);
        std::memcpy(reinterpret_cast<uint8_t*>(&rule.mask) + field.rule_offset, masks + field.host_offset, field.size);
    }
    return SWITCH_E_NONE;
}

/// The one flagged redirect port, which must be an uplink of this card: its first gport, traced as soon as the
/// port is found.
int translate_redirect(uint32_t unit, const switch_host_acl_entry_t& entry, fp_rule& rule, Site site = Site::here())
{
    rule.action.flags |= FP_ACTION_REDIRECT;
    LogPort flagged = 0;
    uint32_t gport = 0;
    for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port(); ++port) {
        if (entry.redirect_port[port] == 0) {
            continue;
        }
        if (flagged != 0) {
            REPORT_AT(site, Report::error,
                      "\nacl to fp_rule: only support redirect to port.(not support redirect to port pbmp)");
            return SWITCH_E_INTERNAL;
        }
        flagged = port;
        gport = switch_ctc_logic_to_gport_map(static_cast<uint32_t>(port));
        TRACE(port, "unit=%d,port=%d => phy_port=0x%x\r\n", unit, port, gport);
    }
    if (gport == 0) {
        // Gport 0 is a real port: an entry without an own uplink to go to would send its frames there.
        REPORT_AT(site, Report::error, "acl to fp_rule: redirect port(%d) must be uplink port\r\n", flagged);
        return SWITCH_E_PARAM;
    }
    rule.action.redirect_port = gport;
    return SWITCH_E_NONE;
}

void translate_simple_actions(const switch_host_acl_entry_t& entry, fp_rule& rule)
{
    const uint32_t actions = entry.action_bitmap;
    const struct {
        uint32_t bit;
        uint32_t action;
    } kPlain[] = {{SWITCH_ACL_ACTION_DROP, FP_ACTION_DROP},
                  {SWITCH_ACL_ACTION_DROP_YELLOW_RED, FP_ACTION_DROPYR},
                  {SWITCH_ACL_ACTION_FORWARD, FP_ACTION_FORWARD},
                  {SWITCH_ACL_ACTION_COPY_TO_CPU, FP_ACTION_COPYTOCPU}};
    for (const auto& plain : kPlain) {
        if ((actions & plain.bit) != 0) {
            rule.action.flags |= plain.action;
        }
    }
    if ((actions & SWITCH_ACL_ACTION_METER) != 0) {
        rule.action.flags |= FP_ACTION_METER;
        rule.action.flow_meter_commit = entry.flow_meter_commit;
        rule.action.flow_meter_burst = entry.flow_meter_burst;
    }
    if ((actions & SWITCH_ACL_ACTION_NEW_PRIORITY) != 0) {
        rule.action.flags |= FP_ACTION_PRINEW;
        rule.action.vlan_pri = entry.vlan_pri;
    }
    if ((actions & SWITCH_ACL_ACTION_MIRROR) != 0) {
        TRACE(acl, "acl action mirror port %d\r\n", entry.mirror_port);
    }
}

void translate_edit_actions(const switch_host_acl_entry_t& entry, fp_rule& rule)
{
    const uint32_t actions = entry.action_bitmap;
    if ((actions & SWITCH_ACL_ACTION_CPU_QUEUE) != 0) {
        fp_rule_set_cpu_queue(rule, entry.cpu_cosq);
    }
    if ((actions & SWITCH_ACL_ACTION_NEW_DSCP) != 0) {
        rule.action.flags |= FP_ACTION_DSCPNEW;
        rule.action.new_dscp = entry.new_dscp;
    }
    if ((actions & SWITCH_ACL_ACTION_NEW_OUTER_VLAN) != 0) {
        rule.action.flags |= FP_ACTION_OVLANNEW;
        rule.action.new_ovid = entry.new_vlan;
    }
    if ((actions & SWITCH_ACL_ACTION_ADD_OUTER_VLAN) != 0) {
        rule.action.flags |= FP_ACTION_OVLANADD;
        rule.action.new_ovid = entry.new_vlan;
    }
}

/// A VLAN action stands alone.
int check_vlan_actions(const fp_rule& rule, Site site = Site::here())
{
    const uint32_t flags = rule.action.flags;
    if ((flags & (FP_ACTION_OVLANNEW | FP_ACTION_OVLANADD)) != 0 && flags != FP_ACTION_OVLANNEW &&
        flags != FP_ACTION_OVLANADD) {
        REPORT_AT(site, Report::error, "invalid vlan actions, flags=%u\r\n", flags);
        return SWITCH_E_PARAM;
    }
    return SWITCH_E_NONE;
}

void bind_ports(const switch_host_acl_entry_t& entry, fp_rule& rule)
{
    for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port(); ++port) {
        if (entry.acl_port[port] != 0) {
            rule.qulify.port_bitmap[port] = 1;
            rule.qulify.in_port = static_cast<uint32_t>(port);
            TRACE(acl, "acl_port=%d\r\n", port);
        }
    }
    rule.entry_list.flag = PORT_RANDOM;
}

/// Frees every slot of every id that holds `entry`: an equal entry added twice shares one rule. A slot left
/// holding the removed id could never be freed, and would remove whichever later rule the chip gives that id.
void free_slots_of(uint32_t entry)
{
    for (switch_acl_node_t& node : g_switch_acl_list) {
        for (int32_t eid = 0; eid < node.acl_num; ++eid) {
            if (node.acl_entry[eid] == entry) {
                node.acl_entry[eid] = kNoEntry;
            }
        }
    }
}

/// Gives the node its name and cleared slots, or -2, with what it gave freed with the node.
int make_node(const char* module_name, int32_t acl_num, switch_acl_node_t& node, Site site = Site::here())
{
    const size_t length = std::strlen(module_name) + 1;
    node.module_name.reset(new (std::nothrow) char[length]);
    if (!node.module_name) {
        REPORT_AT(site, Report::error, "alloc acl module name failed\r");
        return SWITCH_E_MEMORY;
    }
    std::memcpy(node.module_name.get(), module_name, length);
    const auto slots = static_cast<size_t>(acl_num);
    if (slots > SIZE_MAX / sizeof(uint32_t)) { // the array's size would wrap
        REPORT_AT(site, Report::error, "alloc acl entry failed\r");
        return SWITCH_E_MEMORY;
    }
    node.acl_entry.reset(new (std::nothrow) uint32_t[slots]());
    if (!node.acl_entry) {
        REPORT_AT(site, Report::error, "alloc acl entry failed\r");
        return SWITCH_E_MEMORY;
    }
    node.acl_num = acl_num;
    return SWITCH_E_NONE;
}

} // namespace

int switch_register_acl_id(const char* module_name, int32_t acl_num)
{
    CHECK_NOT_NULL(module_name);
    if (acl_num < 0) {
        REPORT(error, "param error, acl_num=%d\r\n", acl_num);
        return SWITCH_E_PARAM;
    }
    std::vector<switch_acl_node_t*>& nodes = nodes_by_id();
    nodes.reserve(nodes.size() + 1);
    // The node first, then its name and slots; a node that cannot be completed leaves the list again.
    switch_acl_node_t* acl_node =
        g_switch_acl_list.append(switch_acl_node_t{.acl_id = static_cast<uint32_t>(g_switch_acl_list.size())});
    if (acl_node == nullptr) {
        REPORT(error, "alloc acl node failed\r");
        return SWITCH_E_MEMORY;
    }
    if (const int status = make_node(module_name, acl_num, *acl_node); status < 0) {
        g_switch_acl_list.erase(acl_node);
        return status;
    }
    nodes.push_back(acl_node);
    return static_cast<int>(acl_node->acl_id);
}

int switch_acl_entry_to_fp_rule(uint32_t unit, const switch_host_acl_entry_t* acl_entry, fp_rule* rule)
{
    TRACE(acl, "unit=%d\r\n", unit);
    rule->priority = static_cast<uint32_t>(acl_entry->acl_pri);
    TRY(translate_fields(*acl_entry, *rule));
    translate_simple_actions(*acl_entry, *rule);
    if ((acl_entry->action_bitmap & SWITCH_ACL_ACTION_REDIRECT) != 0) {
        TRY(translate_redirect(unit, *acl_entry, *rule));
    }
    if ((acl_entry->action_bitmap & SWITCH_ACL_ACTION_REDIRECT_PBMP) != 0) {
        REPORT(error, "acl to fp_rule action: redirect to port pbmp not support");
        return SWITCH_E_INTERNAL;
    }
    translate_edit_actions(*acl_entry, *rule);
    TRY(check_vlan_actions(*rule));
    bind_ports(*acl_entry, *rule);
    return SWITCH_E_NONE;
}

int switch_add_acl_entry(uint32_t unit, uint32_t aid, int32_t eid, const switch_host_acl_entry_t* acl_entry)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(acl_entry);
    switch_acl_node_t* acl_node = node_of(aid, Site::here());
    if (acl_node == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    TRY(check_slot(*acl_node, eid, Site::here()));
    if (acl_node->acl_entry[eid] != kNoEntry) {
        REPORT(error, "eid=%d exists\r\n", eid);
        return SWITCH_E_EXISTS;
    }
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.rule_flags = FP_RULE_FLAG_ACL;
    TRY(switch_acl_entry_to_fp_rule(unit, acl_entry, &rule));
    SDK_TRY_AS("switch_ctc_create_fp_rule(unit, &fp_rule)", switch_ctc_create_fp_rule(unit, &rule));
    acl_node->acl_entry[eid] = rule.entry;
    return SWITCH_E_NONE;
}

int switch_delete_acl_entry(uint32_t unit, uint32_t aid, int32_t eid)
{
    CHECK_UNIT(unit);
    switch_acl_node_t* acl_node = node_of(aid, Site::here());
    if (acl_node == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    TRY(check_slot(*acl_node, eid, Site::here()));
    const uint32_t entry = acl_node->acl_entry[eid];
    if (entry == kNoEntry) {
        REPORT(error, "eid=%d is not found\r\n", eid);
        return SWITCH_E_NOT_FOUND;
    }
    SDK_TRY_AS("switch_delete_acl_entry_by_eid(unit, acl_node->acl_entry[eid])",
               switch_delete_acl_entry_by_eid(unit, entry));
    free_slots_of(entry);
    return SWITCH_E_NONE;
}

int switch_delete_acl_entry_by_eid(uint32_t unit, uint32_t entry)
{
    fp_rule key = fp_rule_entry_key(entry);
    fp_rule* found = nullptr;
    if (switch_find_fp_rule(unit, &key, &found) != kFpRuleFound) {
        REPORT(error, "entry not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    if ((found->rule_flags & FP_RULE_FLAG_ACL) == 0) {
        REPORT(error, "entry is not acl\r");
        return SWITCH_E_NOT_FOUND;
    }
    SDK_TRY_AS("switch_ctc_delete_fp_rule(unit, &fp_rule)", switch_ctc_delete_fp_rule(unit, &key));
    return SWITCH_E_NONE;
}

int switch_list_acl_id(Terminal* vty)
{
    for (const switch_acl_node_t& node : g_switch_acl_list) {
        print_to(vty, "acl_id=%d, module_name=%s, acl_num=%d, acl_entry=%p\r\n", node.acl_id, node.module_name.get(),
                 node.acl_num, static_cast<const void*>(node.acl_entry.get()));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_acl_test(int32_t eid)
{
    constexpr int32_t kTestSlots = 5;
    constexpr LogPort kLastTestPort = 5;
    constexpr uint8_t kTestMac[kMacSize] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    constexpr uint16_t kTestVlan = 66;
    constexpr uint16_t kTestVlanMask = 0xFF;
    constexpr int32_t kTestMirrorPort = 22;
    constexpr uint32_t kTestMeter = 64;

    const int acl_id = switch_register_acl_id("hello acl!", kTestSlots);
    std::printf("switch_ctc_acl_test: acl_id = %d\n", acl_id);
    auto entry = std::make_unique<switch_host_acl_entry_t>();
    for (LogPort port = 1; port <= kLastTestPort; ++port) {
        entry->acl_port[port] = 1;
    }
    entry->field_bitmap = SWITCH_ACL_FIELD_DSTMAC | SWITCH_ACL_FIELD_VID;
    std::memcpy(entry->value.dstmac, kTestMac, kMacSize);
    std::memset(entry->mask.dstmac, 0xFF, kMacSize);
    entry->value.vid = kTestVlan;
    entry->mask.vid = kTestVlanMask;
    entry->action_bitmap = SWITCH_ACL_ACTION_MIRROR;
    entry->mirror_port = kTestMirrorPort;
    entry->flow_meter_commit = kTestMeter;
    entry->flow_meter_burst = kTestMeter;
    const int ret = switch_add_acl_entry(0, static_cast<uint32_t>(acl_id), eid, entry.get());
    std::printf("switch_ctc_acl_test: ret = %d\n", ret);
    return SWITCH_E_NONE;
}
