#include "features/redirect/s_c_forward.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/lock.h"
#include "core/classify/rule.h"
#include "core/classify/rule_install.h"
#include "core/model/gport_tables.h"
#include "core/model/numbering.h"
#include "core/model/pon_map.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_port_maps.h"
#include "features/port/trunk.h"

#include <array>

namespace {

constexpr int32_t kLastVolt = kVoltIdCount - 1;

/// An endpoint as the rules need it: where the other endpoint's frames go, and the ports that carry its own.
struct Endpoint {
    Gport target = 0;
    std::array<uint32_t, kSCMemberRoom> members{};
    uint32_t count = 0;
};

/// How the failures of each endpoint name it.
struct NodeTexts {
    const char* bad_uplink;
    const char* not_uplink;
    const char* bad_onu;
    const char* bad_trunk;
};

constexpr NodeTexts kNodeTexts[] = {
    {"Error: parameter node1(uplink port) is invalid\r", "Error: node1 is not a uplink port\r",
     "Error: parameter node1(onu) is invalid\r", "Error: parameter node1(trunk) is invalid\r"},
    {"Error: parameter node2(uplink port) is invalid\r", "Error: node2 is not a uplink port\r",
     "Error: parameter node2(onu) is invalid\r", "Error: parameter node2(trunk) is invalid\r"},
};

/// Prints an endpoint's failure; always -18.
int unresolved(const char* text, Site site)
{
    REPORT_AT(site, Report::error, "%s", text);
    return SWITCH_E_PORT;
}

int resolve_uplink(const NodeTexts& texts, const switch_s_c_node& given, Gport* gport, Site site)
{
    const int32_t port =
        switch_slot_port_to_log_port_id(static_cast<int32_t>(given.slot_id), static_cast<int32_t>(given.pon_id));
    if (port < 0) {
        return unresolved(texts.bad_uplink, site);
    }
    if (switch_log_port_is_uplink(port) == 0 && switch_log_port_is_remote_uplink(port) == 0) {
        return unresolved(texts.not_uplink, site);
    }
    PortGports gports;
    if (switch_port_gports(port, &gports) != 0) {
        REPORT_AT(site, Report::error, "Error: logical_to_physical failed. log_port_id=%d\r\n", port);
        return SWITCH_E_PORT;
    }
    *gport = gports.front();
    return SWITCH_E_NONE;
}

/// The gport of an endpoint; 0 for a type that names none, which the rules then refuse. Failures are reported in
/// the name of the operation at `site`.
int resolve_node(int node, const switch_s_c_node& given, Gport* gport, Site site = Site::here())
{
    const NodeTexts& texts = kNodeTexts[node - 1];
    *gport = 0;
    switch (given.type) {
    case SWITCH_S_C_NODE_UPLINK:
        return resolve_uplink(texts, given, gport, site);
    case SWITCH_S_C_NODE_TRUNK:
        // A larger id would alias a trunk through the low bits of the gport.
        if (given.slot_id > kLastTrunk) {
            return unresolved(texts.bad_trunk, site);
        }
        *gport = trunk_gport(given.slot_id);
        return SWITCH_E_NONE;
    case SWITCH_S_C_NODE_ONU: {
        const int pon_gport = switch_slot_pon_to_phy_gport_id(given.slot_id, given.pon_id);
        if (pon_gport < 0) {
            return unresolved(texts.bad_onu, site);
        }
        *gport = static_cast<Gport>(pon_gport);
        return SWITCH_E_NONE;
    }
    default:
        return SWITCH_E_NONE;
    }
}

/// A trunk that cannot be read would leave its side of the service without rules while the other side sends to
/// it, so its failure ends the set.
int resolve_trunk(Gport gport, Endpoint* endpoint)
{
    endpoint->target = gport;
    return switch_ctc_get_trunk_ports(0, static_cast<int32_t>(gport & kPortInSliceMask), endpoint->members.data(),
                                      &endpoint->count);
}

/// A line-card port's frames go to the vOLT's internal port on the master card's chip; others to the gport.
int resolve_gport(uint32_t volt, Gport gport, Endpoint* endpoint)
{
    if (is_trunk_gport(gport)) {
        return resolve_trunk(gport, endpoint);
    }
    switch_volt_phy_gport_entry* record = nullptr;
    TRY(switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &record));
    endpoint->target = gport;
    if (switch_volt_phy_gport_tab_int_port_enabled_get(record) != 0) {
        uint32_t lport = 0;
        switch_volt_phy_gport_tab_int_port_id_get(record, volt, &lport);
        endpoint->target = gport_of(switch_ctc_get_master_ghip_id(), lport);
    }
    endpoint->members[0] = record->log_port_id;
    endpoint->count = 1;
    return SWITCH_E_NONE;
}

/// The two rules of a member, and how the traces of each direction name them.
struct RuleKind {
    switch_s_c_ip_version version;
    uint32_t switch_s_c_rule_pair::* entry;
    const char* traces[2];
};

constexpr RuleKind kRuleKinds[] = {
    {SWITCH_S_C_IPV4, &switch_s_c_rule_pair::ipv4, {"entry id 1 ipv4 [%d] %d\n\r", "entry id 2 ipv4 [%d] %d\n\r"}},
    {SWITCH_S_C_IPV6, &switch_s_c_rule_pair::ipv6, {"entry id 1 ipv6 [%d] %d\n\r", "entry id 2 ipv6 [%d] %d\n\r"}},
};

void delete_rules(const switch_s_c_rule_table& table)
{
    for (const switch_s_c_rule_pair& pair : table) {
        for (const uint32_t entry : {pair.ipv4, pair.ipv6}) {
            if (entry != 0) {
                switch_ctc_delete_fp_rule_by_entry_id(0, entry);
            }
        }
    }
}

/// The rules of one endpoint's members, into `table`; the first refusal ends it.
int install_rules(const switch_volt_s_c_key& key, int direction, const Endpoint& from, Gport to,
                  switch_s_c_rule_table& table)
{
    for (uint32_t i = 0; i < from.count && i < kSCMemberRoom; ++i) {
        const auto port = static_cast<int32_t>(from.members[i]);
        if (switch_log_port_is_remote(port) != 0) {
            continue;
        }
        for (const RuleKind& kind : kRuleKinds) {
            const int entry = switch_acl_s_c_forward_set(key.volt_id, key.svid, key.cvid, port, to, kind.version);
            if (entry < 0) {
                return entry;
            }
            table[i].*kind.entry = static_cast<uint32_t>(entry);
            TRACE(volt, kind.traces[direction - 1], i, entry);
        }
    }
    return SWITCH_E_NONE;
}

/// Takes the rules of a record that is set again; the record stays, empty.
void empty_record(const switch_volt_s_c_key& key)
{
    switch_volt_s_c_entry* record = nullptr;
    if (switch_volt_s_c_entry_tab_get(key, &record) == SWITCH_E_NONE) {
        delete_rules(record->entry_id_1);
        delete_rules(record->entry_id_2);
        switch_volt_s_c_entry_tab_phy_gport_id_del(record);
        switch_volt_s_c_entry_tab_entry_id_del(record);
    }
}

/// The nodes are read by the first trace; the vOLT is checked where the rules need it. Reported in the name of the
/// operation at `site`.
int check_nodes(const switch_s_c_node* node_1, const switch_s_c_node* node_2, Site site = Site::here())
{
    TRY(check_not_null("node_1", node_1, site));
    return check_not_null("node_2", node_2, site);
}

} // namespace

int switch_s_c_forward_set(int32_t volt_id, int32_t svid, int32_t cvid, const switch_s_c_node* node_1,
                           const switch_s_c_node* node_2)
{
    TRY(check_nodes(node_1, node_2));
    TRACE(volt, "volt_id=%d svid=%d cvid=%d\r\n", volt_id, svid, cvid);
    TRACE(volt, "node_1: type=%d slot_id=%d pon_id=%d\r\n", node_1->type, node_1->slot_id, node_1->pon_id);
    TRACE(volt, "node_2: type=%d slot_id=%d pon_id=%d\r\n", node_2->type, node_2->slot_id, node_2->pon_id);
    const Guard lock(g_switch_mutex_volt);
    Gport gport_1 = 0;
    Gport gport_2 = 0;
    TRY(resolve_node(1, *node_1, &gport_1));
    TRY(resolve_node(2, *node_2, &gport_2));
    return switch_volt_s_c_forward_acl_set(volt_id, svid, cvid, gport_1, gport_2);
}

int switch_s_c_forward_del(int32_t volt_id, int32_t svid, int32_t cvid)
{
    TRACE(volt, "volt_id=%d svid=%d cvid=%d\r\n", volt_id, svid, cvid);
    const Guard lock(g_switch_mutex_volt);
    return switch_volt_s_c_forward_acl_del(volt_id, svid, cvid);
}

int switch_volt_s_c_forward_acl_set(int32_t volt_id, int32_t svid, int32_t cvid, uint32_t phy_gport_id_1,
                                    uint32_t phy_gport_id_2)
{
    TRACE(volt, "volt_id=%d svid=%d cvid=%d phy_gport_id_1=0x%04x phy_gport_id_2=0x%04x\r\n", volt_id, svid, cvid,
          phy_gport_id_1, phy_gport_id_2);
    TRY(check_range("volt_id", volt_id, 0, kLastVolt));
    const auto volt = static_cast<uint32_t>(volt_id);
    Endpoint endpoint_1;
    Endpoint endpoint_2;
    TRY(resolve_gport(volt, phy_gport_id_1, &endpoint_1));
    TRY(resolve_gport(volt, phy_gport_id_2, &endpoint_2));

    const switch_volt_s_c_key key{volt_id, svid, cvid};
    empty_record(key);
    switch_s_c_rule_table table_1{};
    switch_s_c_rule_table table_2{};
    int status = install_rules(key, 1, endpoint_1, endpoint_2.target, table_1);
    if (status == SWITCH_E_NONE) {
        status = install_rules(key, 2, endpoint_2, endpoint_1.target, table_2);
    }
    switch_volt_s_c_entry* record = nullptr;
    if (status == SWITCH_E_NONE) {
        status = switch_volt_s_c_entry_tab_set(key, &record);
    }
    if (status != SWITCH_E_NONE) {
        delete_rules(table_1);
        delete_rules(table_2);
        return status;
    }
    switch_volt_s_c_entry_tab_phy_gport_id_set(record, phy_gport_id_1, phy_gport_id_2);
    switch_volt_s_c_entry_tab_entry_id_set(record, table_1, table_2);
    return SWITCH_E_NONE;
}

int switch_volt_s_c_forward_acl_del(int32_t volt_id, int32_t svid, int32_t cvid)
{
    TRACE(volt, "volt_id=%d svid=%d cvid=%d\r\n", volt_id, svid, cvid);
    const switch_volt_s_c_key key{volt_id, svid, cvid};
    switch_volt_s_c_entry* record = nullptr;
    if (switch_volt_s_c_entry_tab_get(key, &record) != SWITCH_E_NONE) {
        TRACE(volt, "No such s(%d)+c(%d) entry in volt(%d)\r\n", svid, cvid, volt_id);
        return SWITCH_E_NONE;
    }
    delete_rules(record->entry_id_1);
    delete_rules(record->entry_id_2);
    switch_volt_s_c_entry_tab_del(key);
    return SWITCH_E_NONE;
}

int switch_acl_s_c_forward_set(int32_t volt_id, int32_t svid, int32_t cvid, int32_t log_port, uint32_t redirect_gport,
                               uint32_t ip_version)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.volt_id = static_cast<uint32_t>(volt_id);
    rule.qulify.bitmap = FP_QUALIFY_VID;
    rule.qulify.vid = low16(static_cast<uint32_t>(svid));
    if (cvid != kAnyCvlan) {
        rule.qulify.bitmap |= FP_QUALIFY_IVID;
        rule.qulify.ivid = low16(static_cast<uint32_t>(cvid));
    }
    if (ip_version == SWITCH_S_C_IPV6) {
        rule.qulify.bitmap |= FP_QUALIFY_IPV6;
    }
    rule.action.flags = FP_ACTION_REDIRECT | FP_ACTION_SDKFLAG4;
    rule.action.redirect_port = redirect_gport;
    rule.entry_list.flag = PORT_ONE;
    rule.qulify.in_port = static_cast<uint32_t>(log_port);
    rule.priority = kSCForwardPriority;
    if (const int status = switch_ctc_create_fp_rule(0, &rule); status != SWITCH_E_NONE) {
        return status;
    }
    return static_cast<int>(rule.entry);
}
