#include "features/security/mac_move.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/classify/cpu_reasons.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <ctc/port.h>
#include <ctc/security.h>

int32_t g_anti_macmove_enable = 0;
int32_t g_anti_macmove_drop = 0;

namespace {

/// Port properties of the SDK that act on a moved address.
constexpr ctc_port_property_t kPropMacMoveDetect = 83;
constexpr ctc_port_property_t kPropMacMoveAction = 84;

// What property kPropMacMoveAction asks for.
constexpr uint32_t kMoveActionNone = 0;
constexpr uint32_t kMoveActionDrop = 1;
constexpr uint32_t kMoveActionDropBySecurity = 2;

constexpr uint32_t kPortTypeLogical = 0;
constexpr uint32_t kPortTypeTrunk = 1;

uint32_t detect_value()
{
    return g_anti_macmove_enable != 0 ? 1 : 0;
}

uint32_t drop_value()
{
    return g_anti_macmove_drop != 0 ? kMoveActionDrop : kMoveActionNone;
}

/// A gport that detects and drops by its own properties.
void apply_by_properties(Gport gport)
{
    ctc_port_set_property(gport, kPropMacMoveDetect, detect_value());
    ctc_port_set_property(gport, kPropMacMoveAction, drop_value());
    ctc_mac_security_set_port_security(gport, false);
}

/// An internal gport of a line card: detection stays off, and dropping is the port security's.
void apply_by_port_security(Gport gport)
{
    const bool drop = g_anti_macmove_drop != 0;
    ctc_port_set_property(gport, kPropMacMoveDetect, 0);
    ctc_mac_security_set_port_security(gport, drop);
    ctc_port_set_property(gport, kPropMacMoveAction, drop ? kMoveActionDropBySecurity : kMoveActionNone);
}

int apply_to_uplink(int32_t port, Site site = Site::here())
{
    PortGports gports;
    TRY(noted_if_failed(Report::warning, switch_port_gports(port, &gports),
                        "switch_port_logical_to_physical( port, gport_lst, &gport_num)", site));
    for (const Gport gport : gports) {
        apply_by_properties(gport);
    }
    return SWITCH_E_NONE;
}

void apply_to_slot_port(int32_t port, Site site = Site::here())
{
    const bool uplink_card = switch_card_type_get(switch_log_port_id_to_slot_id(port)) == SWITCH_CARD_TYPE_RVTE_UPLINK;
    for (uint32_t volt = 0; volt <= kLastHostVolt; ++volt) {
        uint32_t gports[kMaxPortGports] = {};
        uint32_t count = 0;
        if (switch_volt_port_logical_to_gport(volt, port, gports, &count) < 0) {
            REPORT_AT(site, Report::warning, "volt_id %d logic port %d to internal gport failed\n\r", volt, port);
            continue;
        }
        for (uint32_t i = 0; i < count; ++i) {
            if (uplink_card) {
                apply_by_properties(gports[i]);
            } else {
                apply_by_port_security(gports[i]);
            }
        }
    }
}

int apply_to_trunk(int32_t tid, Site site = Site::here())
{
    TRY(check_range("port", tid, 0, kLastTrunk, site));
    const Gport gport = trunk_gport(static_cast<uint32_t>(tid));
    ctc_port_set_property(gport, kPropMacMoveDetect, detect_value());
    ctc_port_set_property(gport, kPropMacMoveAction, drop_value());
    return SWITCH_E_NONE;
}

} // namespace

int switch_l2_move_detect(uint32_t anti_macmove_enable, uint32_t drop_flag, uint32_t limit)
{
    TRACE(param, "enable %d, drop %d, limit %d\n\r", anti_macmove_enable, drop_flag, limit);
    CHECK_RANGE(anti_macmove_enable, 0, 1);
    CHECK_RANGE(drop_flag, 0, 1);
    g_anti_macmove_enable = static_cast<int32_t>(anti_macmove_enable);
    g_anti_macmove_drop = static_cast<int32_t>(drop_flag);

    for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port(); ++port) {
        if (switch_log_port_is_remote_uplink(port) == 0) {
            switch_ctc_port_l2_move_detect(port, kPortTypeLogical);
        }
    }
    // Trunk creation accepts trunk 0 too, so the walk covers it.
    for (int32_t tid = 0; tid <= static_cast<int32_t>(kLastTrunk); ++tid) {
        switch_ctc_port_l2_move_detect(tid, kPortTypeTrunk);
    }
    if (limit != 0) {
        switch_ctc_set_cpu_queue_ratelimite(kMacMoveCpuReason, limit, limit);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_port_l2_move_detect(int32_t port, uint32_t port_type)
{
    TRACE(param, "port %d, enable %d, drop %d\n\r", port, g_anti_macmove_enable, g_anti_macmove_drop);
    CHECK_RANGE(port_type, kPortTypeLogical, kPortTypeTrunk);
    if (port_type == kPortTypeTrunk) {
        return apply_to_trunk(port);
    }
    if (switch_log_port_is_uplink(port) != 0) {
        return apply_to_uplink(port);
    }
    if (switch_log_port_is_slot(port) != 0) {
        apply_to_slot_port(port);
        return SWITCH_E_NONE;
    }
    return SWITCH_E_PARAM;
}
