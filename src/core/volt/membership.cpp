#include "core/volt/membership.h"

#include "base/check.h"
#include "base/report.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/volt_scl.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/fid_state.h"
#include "core/volt/flood.h"
#include "core/volt/used_fids.h"
#include "core/volt/vlan_learning.h"

#include <ctc/error.h>
#include <host/bridge.h>
#include <host/system.h>
#include <oltswitch/status.h>

#include <array>

namespace {

constinit std::array<uint32_t, kVoltIdCount> g_switch_volt_vlan_range_min{};
constinit std::array<uint32_t, kVoltIdCount> g_switch_volt_vlan_range_max{};

/// The one-vOLT operations index the vOLT table with all three numbers: each must lie within it. Whatever lies
/// within goes on to the membership test. Reported in the name of the operation at `site`.
int check_volt_port_vlan(uint32_t volt_id, int32_t log_port_id, uint32_t vid, Site site = Site::here())
{
    TRY(check_max("volt_id", volt_id, SWITCH_VOLT_EXTEND_VOLT_ID, site));
    TRY(check_range("log_port_id", log_port_id, 0, kLastLogPort, site));
    return check_max("vlan", vid, kLastVlan, site);
}

bool lends_vlan_to(int32_t log_port_id, uint32_t vid, uint32_t volt_id)
{
    return switch_log_port_tab_is_vlan_map_volt(log_port_id, vid, volt_id) != 0;
}

bool belongs_or_lends(uint32_t volt_id, int32_t log_port_id, uint32_t vid)
{
    return switch_volt_tab_port_is_member(volt_id, log_port_id) != 0 || lends_vlan_to(log_port_id, vid, volt_id);
}

/// Whether the port takes part in the vOLT's VLAN: as a member, or as an uplink that lends the VLAN to it.
bool admitted(uint32_t volt_id, int32_t log_port_id, uint32_t vid, bool* by_map)
{
    *by_map = false;
    if (switch_volt_tab_port_is_member(volt_id, log_port_id) != 0) {
        return true;
    }
    if (switch_log_port_is_uplink(log_port_id) != 0 && lends_vlan_to(log_port_id, vid, volt_id)) {
        *by_map = true;
        return true;
    }
    TRACE(volt, "Exit! volt(%d) doesn't have member port(%d)\r\n", volt_id, log_port_id);
    return false;
}

bool outside_range(uint32_t volt_id, uint32_t vid)
{
    const uint32_t min = g_switch_volt_vlan_range_min[volt_id];
    const uint32_t max = g_switch_volt_vlan_range_max[volt_id];
    const bool has_range = max != 0 && min <= max;
    return has_range && (vid < min || vid > max) && vid != VLAN_4088 && vid != VLAN_4089;
}

bool created_synchronised(uint32_t volt_id, uint32_t vid)
{
    return volt_id == 0 && (vid == VLAN_4088 || vid == VLAN_4089 || vid == VLAN_4090);
}

/// A new FID for (vOLT, VLAN), with its chip state, announced to the bridge.
int make_fid(uint32_t volt_id, uint32_t vid, uint16_t* fid)
{
    TRACE(volt, "volt(%d) vlan(%d) fid is not found, alloc\r\n", volt_id, vid);
    if (switch_fid_alloc(SWITCH_FID_TYPE_VLAN, volt_id, vid, 0, fid) != 0) {
        return SWITCH_E_INTERNAL;
    }
    TRACE(volt, "alloc new fid(%d)\r\n", *fid);
    if (switch_ctc_fid_create(volt_id, vid, *fid) != 0) {
        switch_fid_free(*fid);
        return SWITCH_E_INTERNAL;
    }
    if (created_synchronised(volt_id, vid)) {
        switch_fid_tab_sync_flag_set(*fid, 1);
    }
    br_add_volt_vlan_fid_relation_in(SWITCH_FID_TYPE_VLAN, static_cast<uint8_t>(volt_id), static_cast<uint16_t>(vid), 0,
                                     *fid);
    if (volt_id == 0 && *fid < kFidsWithVlanLearning && ysn_IsSmuMaster() == 1) {
        switch_volt_fid_learning_apply(*fid, vid);
    }
    return SWITCH_E_NONE;
}

/// Points an entry that an earlier leave could not remove to the FID the uplink joins now.
int reuse_sharing_entry(uint32_t entry_id, uint16_t fid)
{
    TRY(switch_ctc_volt_scl_update(entry_id, fid));
    return switch_ctc_scl_entry_install(entry_id);
}

/// The entry through which an uplink lends the VLAN to the vOLT's FID. Failures are reported in the name of the
/// join at `site`.
int add_sharing_entry(int32_t log_port_id, uint32_t vid, uint16_t fid, Site site = Site::here())
{
    uint32_t left = 0;
    switch_log_port_tab_vlan_map_volt_scl_entry_id_get(log_port_id, vid, &left);
    if (left != 0 && switch_fid_tab_is_member_port_existed(fid, log_port_id) == 0) {
        return reuse_sharing_entry(left, fid);
    }
    uint32_t entry_id = 0;
    if (const int status = switch_scl_entry_id_alloc(&entry_id); status != 0) {
        REPORT_AT(site, Report::error, "alloc scl entry id for uplink port %d volt share fail!\n\r", log_port_id);
        return status;
    }
    PortGports gports;
    if (const int status = switch_port_gports(log_port_id, &gports); status != 0) {
        REPORT_AT(site, Report::error, "log_port_id %d to phy fail!\n\r", log_port_id);
        switch_scl_entry_id_free(entry_id);
        return status;
    }
    const uint32_t class_id = static_cast<uint16_t>(log_port_id + kUplinkShareClassOffset);
    const int status = switch_ctc_port_vlan_map_volt_scl_set(entry_id, class_id, static_cast<uint16_t>(vid), fid);
    if (status == CTC_E_ENTRY_EXIST) {
        REPORT_AT(site, Report::warning, "scl entry for uplink volt share exist\n\r");
    } else if (status != 0) {
        REPORT_AT(site, Report::error, "add scl for uplink port %d gport 0x%x vlan %d volt share fail!\n\r",
                  log_port_id, gports.empty() ? 0 : gports.front(), vid);
    }
    if (status != 0) {
        switch_scl_entry_id_free(entry_id);
        return status;
    }
    switch_ctc_scl_entry_install(entry_id);
    switch_log_port_tab_vlan_map_volt_scl_entry_id_set(log_port_id, vid, entry_id);
    return SWITCH_E_NONE;
}

/// On the master, a FID that has lost its last member goes: its chip state, its number and its announcement. A
/// failure is reported in the name of the leave at `site`.
int release_if_unused(uint32_t volt_id, uint32_t vid, uint16_t fid, Site site = Site::here())
{
    if (ysn_GetSmuState() != YSN_SMU_STATE_MASTER || switch_fid_tab_has_member_port(fid) != 0) {
        return SWITCH_E_NONE;
    }
    if (const int status = switch_ctc_fid_destory(volt_id, vid, fid); status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_fid_destory volt %d vlan %d fid %d fail rv %d\n\r", volt_id, vid,
                  fid, status);
        return status;
    }
    switch_fid_free(fid);
    TRACE(volt, "free fid(%d)\r\n", fid);
    br_delete_volt_vlan_fid_relation_in(SWITCH_FID_TYPE_VLAN, static_cast<uint8_t>(volt_id), static_cast<uint16_t>(vid),
                                        0);
    return SWITCH_E_NONE;
}

} // namespace

int switch_volt_port_vlan_set_on_volt(uint32_t volt_id, int32_t log_port_id, uint32_t vid)
{
    TRACE(volt, "volt_id=%d, log_port_id=%d, vlan=%d\r\n", volt_id, log_port_id, vid);
    TRY(check_volt_port_vlan(volt_id, log_port_id, vid));
    if (outside_range(volt_id, vid)) {
        return SWITCH_E_NONE;
    }
    bool by_map = false;
    if (!admitted(volt_id, log_port_id, vid, &by_map)) {
        return SWITCH_E_INTERNAL;
    }
    uint16_t fid = 0;
    if (switch_volt_tab_fid_get(volt_id, vid, &fid) != 0) {
        TRY(make_fid(volt_id, vid, &fid));
    }
    if (by_map) {
        TRY(add_sharing_entry(log_port_id, vid, fid));
    }
    if (switch_log_port_is_remote(log_port_id) == 0) {
        TRY(switch_ctc_volt_l2_vlan_default_entry_log_port_set(fid, volt_id, log_port_id));
    }
    return switch_fid_tab_add_member_port(fid, log_port_id);
}

int switch_volt_port_vlan_del_on_volt(uint32_t volt_id, int32_t log_port_id, uint32_t vid)
{
    TRACE(volt, "volt_id=%d, log_port_id=%d, vlan=%d\r\n", volt_id, log_port_id, vid);
    TRY(check_volt_port_vlan(volt_id, log_port_id, vid));
    bool by_map = false;
    if (!admitted(volt_id, log_port_id, vid, &by_map)) {
        return SWITCH_E_INTERNAL;
    }
    uint16_t fid = 0;
    TRY(switch_volt_tab_fid_get(volt_id, vid, &fid));
    if (switch_log_port_is_remote(log_port_id) == 0) {
        switch_ctc_volt_l2_vlan_default_entry_log_port_del(fid, volt_id, log_port_id);
    }
    switch_fid_tab_remove_member_port(fid, log_port_id);

    // The lent VLAN's entry goes first, whenever the uplink lends the VLAN here (also when the uplink has become
    // a member of this vOLT since the entry was made): it must not outlive the FID it points to, so a FID whose
    // entry stays is kept too.
    if (lends_vlan_to(log_port_id, vid, volt_id)) {
        TRY(switch_volt_uplink_share_entry_del(log_port_id, vid));
    }
    return release_if_unused(volt_id, vid, fid);
}

int switch_volt_port_vlan_set(int32_t log_port_id, uint32_t vid)
{
    const Guard lock(g_switch_mutex_volt);
    // A vOLT that could not take the VLAN is not hidden from the caller: every vOLT is tried, and the first
    // failure is returned. A lent VLAN's entry that is there already counts as joined.
    FirstFailure failure;
    const auto join = [&](uint32_t volt_id) {
        const int status = switch_volt_port_vlan_set_on_volt(volt_id, log_port_id, vid);
        failure.note(status == CTC_E_ENTRY_EXIST ? SWITCH_E_NONE : status);
    };
    const bool uplink = switch_log_port_is_uplink(log_port_id) != 0;
    for (uint32_t volt_id = 1; volt_id <= kLastHostVolt; ++volt_id) {
        if (belongs_or_lends(volt_id, log_port_id, vid)) {
            join(volt_id);
            if (uplink) {
                return failure.status();
            }
        }
    }
    if (belongs_or_lends(0, log_port_id, vid)) {
        join(0);
    }
    return failure.status();
}

int switch_volt_port_vlan_del(int32_t log_port_id, uint32_t vid)
{
    const Guard lock(g_switch_mutex_volt);
    for (uint32_t volt_id = 0; volt_id <= kLastHostVolt; ++volt_id) {
        if (belongs_or_lends(volt_id, log_port_id, vid)) {
            switch_volt_port_vlan_del_on_volt(volt_id, log_port_id, vid);
        }
    }
    return SWITCH_E_NONE;
}

int switch_volt_port_vlan_set_on_all_volt(int32_t log_port_id, uint32_t vid)
{
    for (uint32_t volt_id = 0; volt_id <= kLastHostVolt; ++volt_id) {
        if (switch_volt_tab_port_is_member(volt_id, log_port_id) != 0) {
            switch_volt_port_vlan_set_on_volt(volt_id, log_port_id, vid);
        }
    }
    return SWITCH_E_NONE;
}

int switch_volt_del_on_port(uint32_t volt_id, int32_t log_port_id)
{
    for (uint32_t vid = kFirstVlan; vid <= kLastVlan; ++vid) {
        switch_volt_port_vlan_del_on_volt(volt_id, log_port_id, vid);
    }
    return SWITCH_E_NONE;
}

int switch_volt_uplink_share_entry_del(int32_t log_port_id, uint32_t vid, Site site)
{
    uint32_t entry_id = 0;
    switch_log_port_tab_vlan_map_volt_scl_entry_id_get(log_port_id, vid, &entry_id);
    if (entry_id == 0) {
        TRACE(volt, "uplink volt share scl entry has been deleted\r");
        return SWITCH_E_NONE;
    }
    TRACE(volt, "del uplink volt share scl(%d)\r\n", entry_id);
    switch_ctc_scl_entry_uninstall(entry_id);
    if (const int status = switch_ctc_scl_entry_remove(entry_id); status != 0) {
        REPORT_AT(site, Report::error, "remove scl %d fail!\n\r", entry_id);
        return status;
    }
    switch_scl_entry_id_free(entry_id);
    switch_log_port_tab_vlan_map_volt_scl_entry_id_set(log_port_id, vid, 0);
    return SWITCH_E_NONE;
}

int switch_volt_is_port_in_vlan(uint32_t volt_id, uint32_t vid, int32_t log_port_id)
{
    if (log_port_id < kFirstLogPort || log_port_id > kLastLogPort) {
        TRACE(volt, "Error: switch_volt_is_port_in_vlan() log_port_id=%d\r\n", log_port_id);
        return SWITCH_E_PORT;
    }
    uint16_t fid = 0;
    TRY(switch_volt_tab_fid_get(volt_id, vid, &fid));
    return switch_fid_tab_is_member_port_existed(fid, log_port_id);
}

int switch_volt_port_vlan_tag_flag_get(int32_t log_port_id, int32_t vid)
{
    CHECK_MIN(vid, 1);
    CHECK_RANGE(log_port_id, 0, kLastLogPort); // the port indexes the logical-port table, whose accessor trusts it
    return switch_log_port_tab_untagged_vid_get(log_port_id) == static_cast<uint32_t>(vid) ? 0 : 1;
}

int switch_volt_set_vlan_range(uint32_t volt_id, uint32_t min, uint32_t max)
{
    CHECK_RANGE(volt_id, 0, kLastHostVolt);
    g_switch_volt_vlan_range_min[volt_id] = min;
    g_switch_volt_vlan_range_max[volt_id] = max;
    return SWITCH_E_NONE;
}

int switch_volt_get_vlan_range(uint32_t volt_id, uint32_t* min, uint32_t* max)
{
    CHECK_RANGE(volt_id, 0, kLastHostVolt);
    *min = g_switch_volt_vlan_range_min[volt_id];
    *max = g_switch_volt_vlan_range_max[volt_id];
    return SWITCH_E_NONE;
}
