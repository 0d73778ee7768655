#include "features/security/storm_control.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/scl_groups.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <ctc/error.h>
#include <ctc/scl.h>
#include <ctc/security.h>
#include <oltswitch/status.h>

#include <array>

namespace {

constexpr uint16_t kPortClassBase = 200;  ///< a port's class id in its (port, VLAN) classification: port + 200
constexpr uint8_t kPortVlanLookup = 0;    ///< the ingress SCL lookup of the (port, VLAN) classification
constexpr uint8_t kClassSvlanHashKey = 2; ///< hash key of class id and S-VLAN
constexpr uint8_t kNoTcamKey = 0;

enum StormPlane : size_t { kSclEntryPlane = 0, kVlanPtrPlane = 1, kEnabledPlane = 2, kPlaneCount = 3 };

/// `g_port_vlan_storm_ctrl_tab_index_by_port`: by logical port, plane and VLAN.
using PortVlanTable = std::array<std::array<std::array<uint32_t, kVlanCount>, kPlaneCount>, kLogPortCount>;
constinit PortVlanTable g_port_vlan_storm_ctrl_tab_index_by_port{};

/// What a rate means to the engine: its mode and the threshold that it gives.
struct Rate {
    uint32_t mode;
    uint32_t threshold;
};

Rate by_number(uint32_t pps)
{
    return {CTC_SECURITY_STORM_CTL_MODE_PPS, pps};
}

/// The engine counts kilobytes; a kilobit rate is truncated to whole kilobytes.
Rate by_speed(uint32_t kbits_sec)
{
    return {CTC_SECURITY_STORM_CTL_MODE_KBPS, kbits_sec / kBitsPerByte};
}

/// Where a limit applies: one chip port, or one VLAN (or VLAN pointer).
struct Scope {
    uint8_t op;
    Gport gport;
    uint16_t vlan;
};

Scope on_port(Gport gport)
{
    return {CTC_SECURITY_STORM_CTL_OP_PORT, gport, 0};
}

Scope on_vlan(uint32_t vlan)
{
    return {CTC_SECURITY_STORM_CTL_OP_VLAN, 0, static_cast<uint16_t>(vlan)};
}

/// The one record of every limit, port and VLAN alike.
ctc_security_stmctl_cfg_t storm_record(uint32_t sdk_type, Rate rate, bool enable, Scope scope)
{
    ctc_security_stmctl_cfg_t stmctl_cfg{};
    stmctl_cfg.type = sdk_type;
    stmctl_cfg.mode = rate.mode;
    stmctl_cfg.gport = scope.gport;
    stmctl_cfg.storm_en = enable ? 1 : 0;
    stmctl_cfg.threshold = rate.threshold;
    stmctl_cfg.op = scope.op;
    stmctl_cfg.vlan_id = scope.vlan;
    return stmctl_cfg;
}

/// Reports a failure in the name of `site`, the port operation.
int set_gport_limit(uint32_t storm_type, Rate rate, bool enable, Gport gport, Site site)
{
    ctc_security_stmctl_cfg_t stmctl_cfg = storm_record(storm_type, rate, enable, on_port(gport));
    TRY(fatal_if_failed(ctc_storm_ctl_set_cfg(&stmctl_cfg), "ctc_storm_ctl_set_cfg(&stmctl_cfg)", site));
    return SWITCH_E_NONE;
}

/// The internal ports of vOLTs 0 to 7 on a slot port; a vOLT that does not translate is passed over.
int set_slot_port_limit(uint32_t storm_type, Rate rate, bool enable, int32_t port, Site site)
{
    for (uint32_t volt = 0; volt <= kLastHostVolt; ++volt) {
        uint32_t lports[kChannelCount] = {};
        uint32_t count = 0;
        if (switch_volt_port_logical_to_internal(volt, port, lports, &count) < 0) {
            continue;
        }
        for (uint32_t i = 0; i < count; ++i) {
            TRY(set_gport_limit(storm_type, rate, enable, gport_of(g_switch_gchip_id, lports[i]), site));
        }
    }
    return SWITCH_E_NONE;
}

int set_uplink_limit(uint32_t storm_type, Rate rate, bool enable, int32_t port, Site site)
{
    PortGports gports;
    if (switch_port_gports(port, &gports) < 0) {
        return SWITCH_E_NONE;
    }
    for (const Gport gport : gports) {
        TRY(set_gport_limit(storm_type, rate, enable, gport, site));
    }
    return SWITCH_E_NONE;
}

/// The body of the six port operations. A host rate of 0 switches the type off.
int set_port_limit(uint32_t storm_type, Rate rate, uint32_t host_rate, int32_t port, Site site)
{
    if (port > kLastLogPort || switch_log_port_is_remote(port) != 0) {
        return SWITCH_E_NONE;
    }
    const bool enable = host_rate != 0;
    if (switch_log_port_is_slot(port) != 0) {
        return set_slot_port_limit(storm_type, rate, enable, port, site);
    }
    if (switch_log_port_is_uplink(port) != 0) {
        return set_uplink_limit(storm_type, rate, enable, port, site);
    }
    return SWITCH_E_PARAM;
}

int port_limit_by_number(uint32_t storm_type, uint32_t unit, int32_t port, uint32_t pps, Site site = Site::here())
{
    REPORT_AT(site, Report::param, "unit=%d, port=%d, pps=%d\r\n", unit, port, pps);
    return set_port_limit(storm_type, by_number(pps), pps, port, site);
}

int port_limit_by_speed(uint32_t storm_type, uint32_t unit, int32_t port, uint32_t kbits_sec, Site site = Site::here())
{
    REPORT_AT(site, Report::param, "unit=%d, port=%d, kbits_sec=%d\r\n", unit, port, kbits_sec);
    return set_port_limit(storm_type, by_speed(kbits_sec), kbits_sec, port, site);
}

/// The SDK's storm type of a host type 0 to 3.
constexpr uint32_t kSdkStormTypes[] = {CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, CTC_SECURITY_STORM_CTL_BCAST,
                                       CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST, CTC_SECURITY_STORM_CTL_ALL_MCAST};

int set_vlan_limit(uint32_t type, uint32_t vlan, uint32_t enable, Rate rate, Site site = Site::here())
{
    if (type > SWITCH_STORM_ALL_MCAST) {
        return SWITCH_E_PARAM;
    }
    ctc_security_stmctl_cfg_t stmctl_cfg = storm_record(kSdkStormTypes[type], rate, enable != 0, on_vlan(vlan));
    return noted_if_failed(Report::warning, ctc_storm_ctl_set_cfg(&stmctl_cfg), "ctc_storm_ctl_set_cfg(&stmctl_cfg)",
                           site);
}

uint32_t stored_vlan(uint32_t vlan)
{
    return vlan == 0 ? VLAN_4088 : vlan;
}

uint32_t& plane(int32_t port, uint32_t vlan, StormPlane which)
{
    return g_port_vlan_storm_ctrl_tab_index_by_port[static_cast<size_t>(port)][which][vlan];
}

uint16_t port_class(int32_t port)
{
    return static_cast<uint16_t>(kPortClassBase + port);
}

/// The VLAN pointer of an enable: one the host named before, else `specify_vlan_ptr`, else a free one. A
/// pre-specified pointer in use is forgotten and gives -8.
int take_vlan_ptr(int32_t port, uint32_t vlan, uint32_t specify_vlan_ptr, uint32_t* vlan_ptr, Site site)
{
    uint32_t& named = plane(port, vlan, kVlanPtrPlane);
    if (named != 0) {
        if (switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_VLAN_PTR, named) != SWITCH_E_NONE) {
            REPORT_AT(site, Report::error, "vlan_ptr %d pre specified outside has been used\n\r", named);
            named = 0;
            return SWITCH_E_EXISTS;
        }
        *vlan_ptr = named;
        return SWITCH_E_NONE;
    }
    if (specify_vlan_ptr != 0) {
        SDK_TRY_AT(site, switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_VLAN_PTR, specify_vlan_ptr));
        *vlan_ptr = specify_vlan_ptr;
        return SWITCH_E_NONE;
    }
    TRY(fatal_if_failed(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_VLAN_PTR, vlan_ptr),
                        "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_VLAN_PTR, &vlan_ptr)", site));
    return SWITCH_E_NONE;
}

/// Gives a slot port's internal gports of the vOLT the port's class id, so that one entry keyed by the class
/// matches them all. The translation's code.
int classify_slot_port(uint32_t volt, int32_t port, Site site)
{
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    if (const int status = switch_volt_port_logical_to_gport(volt, port, gports, &count); status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "switch_volt_port_logical_to_gport error! port %d volt %d rv %d\n\r", port, volt,
                  status);
        return status;
    }
    for (uint32_t i = 0; i < count && i < kMaxPortGports; ++i) {
        switch_ctc_gport_scl_key_type_set(gports[i], kPortVlanLookup, port_class(port), kClassSvlanHashKey, kNoTcamKey);
    }
    return SWITCH_E_NONE;
}

/// Removes the (port, VLAN) classification entry and gives back its id and, for a TCAM entry, its group. An entry
/// that the chip keeps stays recorded in the entry plane, with its id taken, for the next enable to remove; one
/// that the chip no longer holds counts as removed.
void remove_port_vlan_entry(int32_t port, uint32_t vlan, uint32_t entry_id, Site site)
{
    ctc_scl_uninstall_entry(entry_id);
    const int status = ctc_scl_remove_entry(entry_id);
    if (status != CTC_E_NONE && status != CTC_E_ENTRY_NOT_EXIST) {
        plane(port, vlan, kSclEntryPlane) = entry_id;
        return;
    }
    switch_scl_entry_id_free(entry_id);
    switch_ctc_release_vxlan_uni_scl_group(entry_id, site);
    plane(port, vlan, kSclEntryPlane) = 0;
}

/// Takes away an entry that an earlier enable or disable of the (port, VLAN) could not remove.
void remove_leftover_entry(int32_t port, uint32_t vlan, Site site)
{
    if (const uint32_t leftover = plane(port, vlan, kSclEntryPlane); leftover != 0) {
        remove_port_vlan_entry(port, vlan, leftover, site);
    }
}

/// Steers the port's traffic of the VLAN to a VLAN pointer of its own and limits the pointer. Everything taken is
/// given back on a failure.
int enable_port_vlan_limit(uint32_t unit, uint32_t type, uint32_t volt, int32_t port, uint32_t vlan, uint32_t pps,
                           uint32_t specify_vlan_ptr, Site site = Site::here())
{
    // A type that the VLAN limit refuses would leave the pair enabled with no limit on its pointer.
    TRY(check_range("type", type, SWITCH_STORM_UNKNOWN_UCAST, SWITCH_STORM_ALL_MCAST, site));
    remove_leftover_entry(port, vlan, site);
    uint32_t vlan_ptr = 0;
    TRY(take_vlan_ptr(port, vlan, specify_vlan_ptr, &vlan_ptr, site));
    Rollback rollback;
    rollback.add([vlan_ptr] { switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_VLAN_PTR, vlan_ptr); });
    if (switch_log_port_is_slot(port) != 0) {
        TRY(classify_slot_port(volt, port, site));
    } else if (switch_log_port_is_uplink(port) == 0 && switch_log_port_is_remote_uplink(port) != 0) {
        return SWITCH_E_NONE;
    }
    uint32_t entry_id = 0;
    if (const int status = switch_ctc_set_vxlan_uni_scl(static_cast<int32_t>(unit), 0, static_cast<int32_t>(vlan), 0, 0,
                                                        0, 0, kUniSclPortSvlan, 0, port_class(port),
                                                        static_cast<uint16_t>(vlan_ptr), &entry_id);
        status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "set port+vlan to vlan ptr scl failed! rv %d\n\r ", status);
        return status;
    }
    rollback.add([port, vlan, entry_id, site] { remove_port_vlan_entry(port, vlan, entry_id, site); });
    // A limit that the chip refused is not reported as enabled.
    TRY(switch_ctc_set_vlan_storm_control_by_num(unit, type, vlan_ptr, 1, pps));
    rollback.commit();
    plane(port, vlan, kEnabledPlane) = 1;
    plane(port, vlan, kSclEntryPlane) = entry_id;
    plane(port, vlan, kVlanPtrPlane) = vlan_ptr;
    return SWITCH_E_NONE;
}

/// Switches every type off on the pointer and gives back the entry and the pointer. Always 0.
int disable_port_vlan_limit(uint32_t unit, int32_t port, uint32_t vlan, uint32_t pps, Site site = Site::here())
{
    const uint32_t vlan_ptr = plane(port, vlan, kVlanPtrPlane);
    for (uint32_t type = SWITCH_STORM_UNKNOWN_UCAST; type <= SWITCH_STORM_ALL_MCAST; ++type) {
        switch_ctc_set_vlan_storm_control_by_num(unit, type, vlan_ptr, 0, pps);
    }
    remove_port_vlan_entry(port, vlan, plane(port, vlan, kSclEntryPlane), site);
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_VLAN_PTR, vlan_ptr);
    plane(port, vlan, kEnabledPlane) = 0;
    plane(port, vlan, kVlanPtrPlane) = 0;
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_set_port_dlf_limit_by_num(uint32_t unit, int32_t port, uint32_t pps)
{
    return port_limit_by_number(CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, unit, port, pps);
}

int switch_ctc_set_port_dlf_limit_by_speed(uint32_t unit, int32_t port, uint32_t kbits_sec)
{
    return port_limit_by_speed(CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, unit, port, kbits_sec);
}

int switch_ctc_set_port_bcast_limit_by_num(uint32_t unit, int32_t port, uint32_t pps)
{
    return port_limit_by_number(CTC_SECURITY_STORM_CTL_BCAST, unit, port, pps);
}

int switch_ctc_set_port_bcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t kbits_sec)
{
    return port_limit_by_speed(CTC_SECURITY_STORM_CTL_BCAST, unit, port, kbits_sec);
}

int switch_ctc_set_port_mcast_limit_by_num(uint32_t unit, int32_t port, uint32_t pps)
{
    return port_limit_by_number(CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST, unit, port, pps);
}

int switch_ctc_set_port_mcast_limit_by_speed(uint32_t unit, int32_t port, uint32_t kbits_sec)
{
    return port_limit_by_speed(CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST, unit, port, kbits_sec);
}

int switch_ctc_set_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable, uint32_t pps)
{
    TRACE(param, "unit=%d, type=%d, vlan=%d, enable=%d, pps=%d\r\n", unit, type, vlan, enable, pps);
    return set_vlan_limit(type, vlan, enable, by_number(pps));
}

int switch_ctc_set_vlan_storm_control_by_speed(uint32_t unit, uint32_t type, uint32_t vlan, uint32_t enable,
                                               uint32_t kbits_sec)
{
    TRACE(param, "unit=%d, type=%d, vlan=%d, enable=%d, kbits_sec=%d\r\n", unit, type, vlan, enable, kbits_sec);
    return set_vlan_limit(type, vlan, enable, by_speed(kbits_sec));
}

int switch_ctc_set_port_vlan_storm_control_by_num(uint32_t unit, uint32_t type, uint32_t volt, int32_t port,
                                                  uint32_t vlan, uint32_t enable, uint32_t pps,
                                                  uint32_t specify_vlan_ptr)
{
    TRACE(param, "unit %d type %d volt %d port %d vlan %d en %d pps %d specify_vlan_ptr %d\n\r", unit, type, volt, port,
          vlan, enable, pps, specify_vlan_ptr);
    CHECK_RANGE(enable, 0, 1);
    CHECK_RANGE(volt, 0, kLastHostVolt);
    CHECK_RANGE(specify_vlan_ptr, 0, kLastVlan);
    CHECK_RANGE(vlan, 0, kLastVlan);
    CHECK_RANGE(port, 1, kLastLogPort);
    const uint32_t stored = stored_vlan(vlan);
    if (plane(port, stored, kEnabledPlane) == enable) {
        // Enabled already: a new rate, or a further type on the same pointer, whose refusal is returned rather
        // than reported as done.
        return enable == 0
                   ? SWITCH_E_NONE
                   : switch_ctc_set_vlan_storm_control_by_num(unit, type, plane(port, stored, kVlanPtrPlane), 1, pps);
    }
    if (enable == 0) {
        return disable_port_vlan_limit(unit, port, stored, pps);
    }
    return enable_port_vlan_limit(unit, type, volt, port, stored, pps, specify_vlan_ptr);
}

int switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(uint32_t /*unit*/, uint32_t volt, int32_t port, uint32_t vlan,
                                                        uint32_t vlan_ptr)
{
    CHECK_RANGE(volt, 0, kLastHostVolt);
    CHECK_RANGE(vlan_ptr, 0, kLastVlan);
    CHECK_RANGE(vlan, 0, kLastVlan);
    CHECK_RANGE(port, 1, kLastLogPort);
    if (plane(port, vlan, kEnabledPlane) != 0) {
        return SWITCH_E_INTERNAL;
    }
    plane(port, vlan, kVlanPtrPlane) = vlan_ptr;
    return SWITCH_E_NONE;
}

int switch_ctc_security_storm_ctl_set_global_cfg_init()
{
    const ctc_security_stmctl_glb_cfg_t stmctl_glb_cfg{
        .ipg_en = 0, .ustorm_ctl_mode = 1, .mstorm_ctl_mode = 1, .reserved = 0, .granularity = 0};
    SDK_TRY(ctc_storm_ctl_set_global_cfg(&stmctl_glb_cfg));
    clear_table(g_port_vlan_storm_ctrl_tab_index_by_port);
    return SWITCH_E_NONE;
}

int switch_ctc_security_storm_ctl_set_global_granularity_mode(uint16_t granularity)
{
    ctc_security_stmctl_glb_cfg_t stmctl_glb_cfg{};
    SDK_TRY(ctc_storm_ctl_get_global_cfg(&stmctl_glb_cfg));
    stmctl_glb_cfg.granularity = granularity;
    SDK_TRY(ctc_storm_ctl_set_global_cfg(&stmctl_glb_cfg));
    return SWITCH_E_NONE;
}

PortVlanStorm port_vlan_storm_of(int32_t port, uint32_t vlan)
{
    const uint32_t stored = stored_vlan(vlan);
    return {plane(port, stored, kSclEntryPlane), plane(port, stored, kVlanPtrPlane),
            plane(port, stored, kEnabledPlane)};
}
