#include "core/classify/volt_acl_groups.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/classify/acl_groups.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <ctc/port.h>
#include <oltswitch/status.h>

#include <array>

namespace {

// The port direction properties that bind a gport to the statistics label groups, as the SDK numbers them.
constexpr ctc_port_property_t kAclStatLabel = 2114;
constexpr ctc_port_property_t kAclLabelLookup = 2123;

constexpr uint32_t kIngressLookups = 5;
constexpr uint32_t kEgressLookups = 1;
constexpr uint32_t kOff = 0;
constexpr uint32_t kOn = 1;

constexpr int32_t kFirstOwnUplinkOnChip0 = 1;
constexpr int32_t kFirstOwnUplinkOnChip2 = 5;

/// Reports a pair that could not be made, in the words of the port's class and the name of the operation at `site`.
void report_failure(int status, int32_t log_port_id, bool uplink, uint32_t volt_id, bool ingress, Site site)
{
    if (uplink && ingress) {
        REPORT_AT(site, Report::error, "switch_ctc_acl_create_label_groupid() failed! rv=%d log_port_id=%d ingress\r\n",
                  status, log_port_id);
    } else if (uplink) {
        REPORT_AT(site, Report::error, "switch_ctc_acl_create_label_groupid() failed! rv=%d log_port_id=%d egress\r\n",
                  status, log_port_id);
    } else if (ingress) {
        REPORT_AT(site, Report::error,
                  "switch_ctc_acl_create_label_groupid() failed! rv=%d volt_id=%d log_port_id=%d ingress\r\n", status,
                  volt_id, log_port_id);
    } else {
        REPORT_AT(site, Report::error,
                  "switch_ctc_acl_create_label_groupid() failed! rv=%d volt_id=%d log_port_id=%d egress\r\n", status,
                  volt_id, log_port_id);
    }
}

/// Both groups or neither: an ingress group whose egress twin cannot be made is given back.
int create_pair(switch_acl_label_groups* pair, int32_t log_port_id, bool uplink, uint32_t volt_id, Site site)
{
    switch_acl_label_groups made{};
    if (const int status = switch_ctc_acl_create_label_groupid(ACL_DIR_INGRESS, &made.ingress_group_id,
                                                               &made.ingress_class_id, kPortGroupPriority);
        status != 0) {
        report_failure(status, log_port_id, uplink, volt_id, true, site);
        return status;
    }
    if (const int status = switch_ctc_acl_create_label_groupid(ACL_DIR_EGRESS, &made.egress_group_id,
                                                               &made.egress_class_id, kPortGroupPriority);
        status != 0) {
        report_failure(status, log_port_id, uplink, volt_id, false, site);
        switch_ctc_acl_destroy_label_groupid(ACL_DIR_INGRESS, made.ingress_group_id, made.ingress_class_id);
        return status;
    }
    *pair = made;
    return SWITCH_E_NONE;
}

bool made(const switch_acl_label_groups& pair)
{
    return pair.ingress_group_id != 0 && pair.egress_group_id != 0;
}

/// The pair of a slot port's vOLT or of an uplink; null for any other port.
switch_acl_label_groups* pair_of(int32_t log_port_id, uint32_t volt_id)
{
    switch_log_port_entry& entry = g_switch_log_port_tab[log_port_id];
    if (switch_log_port_is_uplink(log_port_id) != 0) {
        return &entry.uplink_acl;
    }
    return switch_log_port_is_slot(log_port_id) != 0 ? &entry.slot_acl[volt_id] : nullptr;
}

/// The pair, made when it is missing; a failure is reported in the name of the operation at `site`.
int ensure_pair(int32_t log_port_id, uint32_t volt_id, switch_acl_label_groups** pair, Site site = Site::here())
{
    *pair = pair_of(log_port_id, volt_id);
    if (*pair == nullptr || made(**pair)) {
        return SWITCH_E_NONE;
    }
    return create_pair(*pair, log_port_id, switch_log_port_is_uplink(log_port_id) != 0, volt_id, site);
}

void bind(const PortGports& gports, const switch_acl_label_groups& pair, uint32_t stat_class)
{
    for (const Gport gport : gports) {
        ctc_port_set_direction_property(gport, kAclEnable, CTC_INGRESS, kIngressLookups);
        ctc_port_set_direction_property(gport, kAclUseClassId, CTC_INGRESS, kOn);
        ctc_port_set_direction_property(gport, kAclLabel, CTC_INGRESS, pair.ingress_class_id);
        ctc_port_set_direction_property(gport, kAclStatLabel, CTC_INGRESS, stat_class);
        ctc_port_set_direction_property(gport, kAclEnable, CTC_EGRESS, kEgressLookups);
        ctc_port_set_direction_property(gport, kAclUseClassId, CTC_EGRESS, kOn);
        ctc_port_set_direction_property(gport, kAclLabel, CTC_EGRESS, pair.egress_class_id);
        ctc_port_set_direction_property(gport, kAclLabelLookup, CTC_INGRESS, kOn);
    }
}

void unbind(const PortGports& gports)
{
    for (const Gport gport : gports) {
        ctc_port_set_direction_property(gport, kAclEnable, CTC_INGRESS, kOff);
        ctc_port_set_direction_property(gport, kAclUseClassId, CTC_INGRESS, kOff);
        ctc_port_set_direction_property(gport, kAclEnable, CTC_EGRESS, kOff);
        ctc_port_set_direction_property(gport, kAclUseClassId, CTC_EGRESS, kOff);
    }
}

/// The vOLT's internal gports of a slot port.
PortGports internal_gports(uint32_t volt_id, int32_t log_port_id)
{
    PortGports gports;
    std::array<uint32_t, kChannelCount> lports{};
    uint32_t count = 0;
    switch_volt_port_logical_to_internal(volt_id, log_port_id, lports.data(), &count);
    for (uint32_t i = 0; i < count; ++i) {
        gports.push_back(gport_of(g_switch_gchip_id, lports[i]));
    }
    return gports;
}

} // namespace

int switch_volt_acl_group_id_set_for_all_ports(uint32_t unit)
{
    const LogPort first_slot = first_slot_log_port();
    const LogPort last_slot = switch_ctc_slot2logport(g_slot_base + kLastSlot);
    for (LogPort port = first_slot; port <= last_slot; ++port) {
        for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
            switch_volt_acl_group_id_set(unit, port, volt);
        }
    }
    const int32_t first_uplink = g_switch_gchip_id == kChip2 ? kFirstOwnUplinkOnChip2 : kFirstOwnUplinkOnChip0;
    for (LogPort port = g_uplink_base + first_uplink; port <= switch_last_own_log_port(); ++port) {
        if (switch_log_port_is_uplink(port) != 0) {
            switch_volt_acl_group_id_set(unit, port, 0);
        }
    }
    for (LogPort port = first_slot; port <= last_slot; ++port) {
        switch_volt_acl_group_id_set(unit, port, SWITCH_VOLT_EXTEND_VOLT_ID);
    }
    return SWITCH_E_NONE;
}

int switch_volt_acl_group_id_set(uint32_t /*unit*/, int32_t log_port_id, uint32_t volt_id)
{
    switch_acl_label_groups* pair = nullptr;
    return ensure_pair(log_port_id, volt_id, &pair);
}

int switch_volt_acl_group_id_get(uint32_t volt_id, int32_t log_port_id, uint32_t* ingress_group, uint32_t* egress_group)
{
    if (switch_log_port_is_uplink(log_port_id) == 0 && switch_log_port_is_slot(log_port_id) == 0) {
        return SWITCH_E_INTERNAL;
    }
    if (switch_log_port_is_slot(log_port_id) != 0 && volt_id > SWITCH_VOLT_EXTEND_VOLT_ID) {
        return SWITCH_E_PARAM;
    }
    const switch_acl_label_groups& pair = *pair_of(log_port_id, volt_id);
    if (!made(pair)) {
        return SWITCH_E_NOT_FOUND;
    }
    *ingress_group = pair.ingress_group_id;
    *egress_group = pair.egress_group_id;
    return SWITCH_E_NONE;
}

int switch_volt_slot_acl_label_group_set(uint32_t volt_id, int32_t log_port_id)
{
    TRACE(acl, "switch_volt_slot_acl_label_group_set() volt_id=%d log_port_id=%d\r\n", volt_id, log_port_id);
    if (switch_log_port_is_slot(log_port_id) == 0) {
        return SWITCH_E_INTERNAL;
    }
    switch_acl_label_groups* pair = nullptr;
    TRY(ensure_pair(log_port_id, volt_id, &pair));
    bind(internal_gports(volt_id, log_port_id), *pair, stat_slot_ingress_class_id);
    return SWITCH_E_NONE;
}

int switch_volt_slot_acl_label_group_del(uint32_t volt_id, int32_t log_port_id)
{
    TRACE(acl, "switch_volt_slot_acl_label_group_del() volt_id=%d log_port_id=%d\r\n", volt_id, log_port_id);
    if (switch_log_port_is_slot(log_port_id) == 0) {
        return SWITCH_E_INTERNAL;
    }
    if (!made(*pair_of(log_port_id, volt_id))) {
        return SWITCH_E_NOT_FOUND;
    }
    unbind(internal_gports(volt_id, log_port_id));
    return SWITCH_E_NONE;
}

int switch_volt_uplink_acl_label_group_set(int32_t log_port_id)
{
    TRACE(acl, "switch_volt_uplink_acl_label_group_set() log_port_id=%d\r\n", log_port_id);
    if (switch_log_port_is_uplink(log_port_id) == 0) {
        return SWITCH_E_INTERNAL;
    }
    switch_acl_label_groups* pair = nullptr;
    TRY(ensure_pair(log_port_id, 0, &pair));
    PortGports gports;
    TRY(switch_port_gports(log_port_id, &gports));
    bind(gports, *pair, stat_uplink_ingress_class_id);
    return SWITCH_E_NONE;
}

int switch_volt_uplink_acl_label_group_del(int32_t log_port_id)
{
    TRACE(acl, "switch_volt_uplink_acl_label_group_del() log_port_id=%d\r\n", log_port_id);
    if (switch_log_port_is_uplink(log_port_id) == 0) {
        return SWITCH_E_INTERNAL;
    }
    if (!made(*pair_of(log_port_id, 0))) {
        return SWITCH_E_NOT_FOUND;
    }
    PortGports gports;
    TRY(switch_port_gports(log_port_id, &gports));
    unbind(gports);
    return SWITCH_E_NONE;
}
