/*
 * Carries out the host's VLAN requests on logical ports, in up to three places: the chip's VLAN
 * table, the vOLT FIDs, and the recorded untagged VLAN of the port. An add or delete is screened
 * first, then changes the chip VLAN for ports that are neither slot nor remote, then the vOLT
 * membership, and last the untagged record, which moves the port out of or back into VLAN 4088.
 * Remote ports have no gports handled here, so only their vOLT state and record change. The rest
 * sets per-port or per-VLAN chip properties.
 */
#include "core/volt/vlans.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "core/volt/vlan0_mode.h"

#include <ctc/error.h>
#include <ctc/l2.h>
#include <ctc/mac.h>
#include <ctc/port.h>
#include <ctc/vlan.h>

namespace {

constexpr VlanId kVlan0 = 0;
constexpr uint32_t kLastVlanWithFlood = 4084;
constexpr uint32_t kFloodDrop = 2;
constexpr uint32_t kTagged = 1;
constexpr uint32_t kUntagged = 0;
constexpr uint32_t kArpExceptionToCpu = 0;

// Anything but exactly 1 from the classifier counts as not a slot port; is_remote follows the same
// rule.
bool is_slot(LogPort port)
{
    return switch_log_port_is_slot(port) == 1;
}

bool is_remote(LogPort port)
{
    return switch_log_port_is_remote(port) == 1;
}

/// VLAN 0 mode of the port: in every vOLT on a slot port, in vOLT 0 elsewhere; the last result.
int set_vlan0_mode(uint32_t unit, LogPort port, uint32_t mode)
{
    const uint32_t volts = is_slot(port) ? SWITCH_VOLT_CNT : 1;
    int status = SWITCH_E_NONE;
    for (uint32_t volt = 0; volt < volts; ++volt) {
        status = switch_ctc_set_port_pvlan_opration(unit, volt, port, mode);
    }
    return status;
}

/// The checks that the add and the delete share, with the VLAN 0 mode. True when the caller is done.
bool screened(uint32_t unit, LogPort port, uint16_t vid, uint32_t vlan0_mode, int* status, Site site)
{
    *status = SWITCH_E_NONE;
    // Ports above 41 are ignored with success, whereas a port below 1 is an error: port 42 gives 0
    // and port 0 gives the check's code. This test has to come first for that.
    if (port > kLastLogPort) {
        return true;
    }
    *status = check_min("port", port, 1, site);
    if (*status != SWITCH_E_NONE) {
        return true;
    }
    // VLAN 0 is a mode of the port and not a membership, so it ends here: no chip VLAN is created,
    // no FID is joined and the untagged record stays as it was.
    if (vid == kVlan0) {
        *status = set_vlan0_mode(unit, port, vlan0_mode);
        return true;
    }
    *status = check_max("vid", vid, kLastVlan, site);
    return *status != SWITCH_E_NONE;
}

/// Back to untagged in VLAN 4088, once the port's untagged VLAN is left; slot ports' gports too.
void return_to_default_vlan(LogPort port, const PortGports* gports)
{
    switch_volt_port_vlan_set(port, VLAN_4088);
    if (gports != nullptr) {
        for (const Gport gport : *gports) {
            ctc_vlan_add_port(VLAN_4088, gport);
            ctc_vlan_set_tagged_port(VLAN_4088, gport, kUntagged);
        }
    }
    // A record of 0 stands for the default state in VLAN 4088. It cannot match a later add or
    // delete, because VLAN 0 is screened out before the record is compared.
    switch_log_port_tab_untagged_vid_set(port, 0);
}

/// The port is untagged in `vid` now, and no longer in VLAN 4088.
void leave_default_vlan(LogPort port, uint16_t vid, const PortGports* gports)
{
    switch_volt_port_vlan_del(port, VLAN_4088);
    // Null gports mark a remote port, which has only its vOLT membership and its record to update.
    if (gports != nullptr) {
        for (const Gport gport : *gports) {
            ctc_vlan_remove_port(VLAN_4088, gport);
        }
    }
    switch_log_port_tab_untagged_vid_set(port, vid);
}

/// How a join changes the port's untagged VLAN: untagged joins of any VLAN but 4088 take it out of 4088; a tagged
/// join of the recorded untagged VLAN returns it there, or it would be untagged nowhere.
void record_untagged(LogPort port, uint16_t vid, uint32_t tag, const PortGports* gports)
{
    // For a port with record 0, an untagged join of 100 takes it out of 4088 and records 100. A
    // tagged join of 100 after that matches the record, so the port goes back to 4088 and the
    // record to 0. A tagged join of 200 instead would change nothing, and neither does an untagged
    // join of 4088.
    if (tag == kUntagged && vid != VLAN_4088) {
        leave_default_vlan(port, vid, gports);
    } else if (tag != kUntagged && switch_log_port_tab_untagged_vid_get(port) == vid) {
        return_to_default_vlan(port, gports);
    }
}

// Each gport is added before its tag mode is set. The first failure ends the loop, and gports
// handled before it stay joined. The site parameter makes the report name the calling operation.
int join_chip_ports(uint16_t vid, const PortGports& gports, uint32_t tag, Site site = Site::here())
{
    for (const Gport gport : gports) {
        TRY(fatal_if_failed(ctc_vlan_add_port(vid, gport), "ctc_vlan_add_port(vid, physical_port)", site));
        TRY(fatal_if_failed(ctc_vlan_set_tagged_port(vid, gport, tag),
                            "ctc_vlan_set_tagged_port(vid, physical_port, tag)", site));
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_create_vlan(uint32_t unit, uint16_t vid)
{
    TRACE(param, "unit=%d, vid=%d\r\n", static_cast<int32_t>(unit), vid);
    const int status = ctc_vlan_create_vlan(vid);
    // A VLAN that exists already counts as created, so each port add can call this without asking
    // first.
    if (status == CTC_E_ENTRY_EXIST || status >= 0) {
        return SWITCH_E_NONE;
    }
    return SDK_NOTE_AS(error, "ctc_vlan_create_vlan(vid)", status);
}

int switch_ctc_destroy_vlan(uint32_t unit, uint16_t vid)
{
    TRACE(param, "unit=%d, vid=%d\r\n", static_cast<int32_t>(unit), vid);
    const int status = ctc_vlan_destroy_vlan(vid);
    // Destroying a VLAN that is not there counts as success, so the call can be repeated.
    if (status == CTC_E_ENTRY_NOT_EXIST || status >= 0) {
        return SWITCH_E_NONE;
    }
    return SDK_NOTE_AS(error, "ctc_vlan_destroy_vlan(vid)", status);
}

int switch_ctc_add_port_vlan(uint32_t unit, int32_t port, uint16_t vid, uint32_t tag)
{
    TRACE(param, "unit=%d, port=%d, vid=%d, tag=%d\r\n", static_cast<int32_t>(unit), port, vid,
          static_cast<int32_t>(tag));
    int status = 0;
    if (screened(unit, port, vid, SWITCH_VLAN0_ON, &status, Site::here())) {
        return status;
    }
    // Taken before the gport lookup, because a remote port's membership is kept only in the vOLT
    // tables and the port record.
    if (is_remote(port)) {
        TRY(switch_volt_port_vlan_set(port, vid));
        record_untagged(port, vid, tag, nullptr);
        return SWITCH_E_NONE;
    }
    PortGports gports;
    // A port whose gports cannot be resolved yet is left unchanged and the call still succeeds, so
    // a 0 from here does not prove that the port joined.
    if (switch_port_gports(port, &gports) != SWITCH_E_NONE) {
        REPORT(warning, "Error: port(%d) work mode isn't set.\r\n", port);
        return SWITCH_E_NONE;
    }
    // The chip VLAN has to exist before gports can be added to it. It is made for slot ports too,
    // although they skip the join below.
    SDK_TRY_AS("switch_ctc_create_vlan(unit, vid)", switch_ctc_create_vlan(unit, vid));
    // Slot ports take part in the VLAN through their vOLTs' FIDs, so their gports are not added to
    // the chip VLAN here; 4088 is the exception, where return_to_default_vlan adds them.
    if (!is_slot(port)) {
        TRY(join_chip_ports(vid, gports, tag));
    }
    // A vOLT that could not take the VLAN fails the call; the port keeps its untagged VLAN.
    TRY(switch_volt_port_vlan_set(port, vid));
    record_untagged(port, vid, tag, &gports);
    return SWITCH_E_NONE;
}

int switch_ctc_delete_port_vlan(uint32_t unit, int32_t port, uint16_t vid)
{
    TRACE(param, "unit=%d, port=%d, vid=%d\r\n", static_cast<int32_t>(unit), port, vid);
    int status = 0;
    if (screened(unit, port, vid, SWITCH_VLAN0_OFF, &status, Site::here())) {
        return status;
    }
    // Decides whether the port needs a new untagged home. With 100 recorded, deleting 100 sends
    // the port back to 4088, while deleting 200 leaves its untagged VLAN alone.
    const bool untagged_here = switch_log_port_tab_untagged_vid_get(port) == vid;
    if (is_remote(port)) {
        switch_volt_port_vlan_del(port, vid);
        if (untagged_here) {
            return_to_default_vlan(port, nullptr);
        }
        return SWITCH_E_NONE;
    }
    PortGports gports;
    if (switch_port_gports(port, &gports) != SWITCH_E_NONE) {
        return SWITCH_E_NONE;
    }
    if (!is_slot(port)) {
        for (const Gport gport : gports) {
            SDK_TRY_AS("ctc_vlan_remove_port(vid, physical_port)", ctc_vlan_remove_port(vid, gport));
            // Puts the tag mode back to tagged after the removal, so that no untagged setting is
            // left behind for this gport in the VLAN.
            ctc_vlan_set_tagged_port(vid, gport, kTagged);
        }
    }
    // Its result is dropped because the leave always returns 0.
    switch_volt_port_vlan_del(port, vid);
    if (untagged_here) {
        return_to_default_vlan(port, &gports);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_is_vlan_exist(uint32_t /*unit*/, uint16_t vid)
{
    // The FID lookup serves only as a probe for existence, and the FID itself is not used. A
    // failure other than a missing entry is an error, not a no, so callers must tell 1 from a
    // negative result.
    uint16_t fid = 0;
    const int status = ctc_vlan_get_fid(vid, &fid);
    if (status == CTC_E_NONE) {
        return 1;
    }
    return status == CTC_E_ENTRY_NOT_EXIST ? 0 : SWITCH_E_INTERNAL;
}

int switch_ctc_get_vlan_port_flag(uint32_t /*unit*/, uint16_t vid, int32_t port, uint32_t* tag)
{
    CHECK_NOT_NULL(tag);
    // These ports return success without writing the tag, so a caller has to set its variable
    // beforehand.
    if (port > kLastLogPort || is_remote(port)) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    uint32_t members[CTC_PORT_BITMAP_WORDS] = {};
    uint32_t tagged[CTC_PORT_BITMAP_WORDS] = {};
    SDK_TRY_AS("ctc_vlan_get_ports(vid, 0, port_bitmap)", ctc_vlan_get_ports(vid, 0, members));
    SDK_TRY_AS("ctc_vlan_get_tagged_ports(vid, 0, port_bitmap_tagged)", ctc_vlan_get_tagged_ports(vid, 0, tagged));
    // One gport answers for the whole port, since join_chip_ports gives all gports of a port the
    // same tag mode.
    const Lport lport = lport_of(gports.front());
    if (!bitmap_has(members, lport)) {
        return SWITCH_E_INTERNAL;
    }
    *tag = bitmap_has(tagged, lport) ? kTagged : kUntagged;
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_pvid(uint32_t unit, int32_t port, uint16_t pvid)
{
    TRACE(param, "unit=%d, port=%d, pvid=%d\r\n", static_cast<int32_t>(unit), port, pvid);
    if (port > kLastLogPort) {
        return SWITCH_E_NONE;
    }
    CHECK_MIN(port, 1);
    CHECK_RANGE(pvid, kFirstVlan, kLastVlan);
    PortGports gports;
    if (switch_log_port_is_remote_uplink(port) == 1 || switch_port_gports(port, &gports) != SWITCH_E_NONE) {
        return SWITCH_E_NONE;
    }
    // Every gport is tried even after a failure, and the first failure is the one returned. Within
    // one gport the property's code wins over the default VLAN's.
    int status = SWITCH_E_NONE;
    for (const Gport gport : gports) {
        const int property = ctc_port_set_property(gport, CTC_PORT_PROP_DEFAULT_VLAN_MODE, 0);
        const int vlan = ctc_port_set_default_vlan(gport, pvid);
        if (status == SWITCH_E_NONE) {
            status = property < 0 ? property : vlan < 0 ? vlan : SWITCH_E_NONE;
        }
    }
    return status;
}

int switch_ctc_set_port_priority(uint32_t unit, int32_t port, uint32_t priority)
{
    TRACE(param, "unit=%d, port=%d, priority=%d\r\n", static_cast<int32_t>(unit), port, static_cast<int32_t>(priority));
    if (port > kLastLogPort || is_remote(port)) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    // Unlike the PVID setter, this stops at the first refusal, leaving later gports with their old
    // priority and trust policy.
    for (const Gport gport : gports) {
        SDK_TRY_AS("ctc_port_set_property(physical_port, CTC_PORT_PROP_QOS_POLICY, CTC_QOS_TRUST_STAG_COS)",
                   ctc_port_set_property(gport, CTC_PORT_PROP_QOS_POLICY, CTC_QOS_TRUST_STAG_COS));
        SDK_TRY_AS("ctc_port_set_property(physical_port, CTC_PORT_PROP_DEFAULT_PCP, priority)",
                   ctc_port_set_property(gport, CTC_PORT_PROP_DEFAULT_PCP, priority));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_vlan_filter_en(uint32_t unit, int32_t port, uint32_t dir, uint32_t enable)
{
    TRACE(param, "unit=%d, port=%d, dir=%d, enable=%d\r\n", static_cast<int32_t>(unit), port, static_cast<int32_t>(dir),
          static_cast<int32_t>(enable));
    if (port > kLastLogPort || is_remote(port)) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    // A direction the SDK does not define is treated as ingress instead of being refused.
    const auto direction = static_cast<uint8_t>(dir <= uint32_t{CTC_BOTH_DIRECTION} ? dir : uint32_t{CTC_INGRESS});
    for (const Gport gport : gports) {
        SDK_TRY_AS("ctc_port_set_vlan_filter_en(physical_port, dir, enable)",
                   ctc_port_set_vlan_filter_en(gport, direction, enable != 0));
    }
    return SWITCH_E_NONE;
}

// Resolves the vOLT and VLAN to a FID and sets its unknown-multicast drop property. The FID must
// exist already, which means that some port has joined the VLAN in that vOLT.
int switch_ctc_set_vlan_mcast_floodmode(uint32_t unit, uint32_t volt_id, uint32_t vid, uint32_t mode)
{
    TRACE(param, "unit=%d, volt_id=%d, vid=%d, mode=%d\r\n", static_cast<int32_t>(unit), static_cast<int32_t>(volt_id),
          static_cast<int32_t>(vid), static_cast<int32_t>(mode));
    CHECK_UNIT(unit);
    CHECK_RANGE(vid, kFirstVlan, kLastVlan);
    CHECK_RANGE(mode, 0, kFloodDrop);
    if (volt_id >= SWITCH_VOLT_CNT) {
        REPORT(error, "Error: switch_ctc_set_vlan_mcast_floodmode() volt_id=%d\r\n", static_cast<int32_t>(volt_id));
        return SWITCH_E_PARAM;
    }
    // The range check above admits VLANs up to 4095, but flooding can be set only up to 4084: VLAN
    // 4084 goes on, VLAN 4085 is refused here.
    if (vid > kLastVlanWithFlood) {
        REPORT(error, "Error: switch_ctc_set_vlan_mcast_floodmode() vid=%d\r\n", static_cast<int32_t>(vid));
        return SWITCH_E_PARAM;
    }
    Fid fid = 0;
    if (const int status = switch_volt_tab_fid_get(volt_id, vid, &fid); status != SWITCH_E_NONE) {
        REPORT(error, "Error: switch_volt_tab_fid_get rv=%d volt_id=%d,vid=%d\r\n", status,
               static_cast<int32_t>(volt_id), static_cast<int32_t>(vid));
        // The lookup's own code goes to the report only; callers see one internal error whatever
        // the cause.
        return SWITCH_E_INTERNAL;
    }
    // Only mode 2 drops unknown multicast. Modes 0 and 1 have the same effect, clearing the drop,
    // so going from 2 to either restores flooding.
    if (mode == kFloodDrop) {
        SDK_TRY_AS("ctc_l2_set_fid_property(fid, CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST, 1)",
                   ctc_l2_set_fid_property(fid, CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST, 1));
    } else {
        SDK_TRY_AS("ctc_l2_set_fid_property(fid, CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST, 0)",
                   ctc_l2_set_fid_property(fid, CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST, 0));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_vlan_enable_arp_to_cpu(uint32_t unit, uint16_t vid)
{
    CHECK_UNIT(unit);
    SDK_TRY_AS("ctc_vlan_set_arp_excp_type(vid, type)", ctc_vlan_set_arp_excp_type(vid, kArpExceptionToCpu));
    return SWITCH_E_NONE;
}

// Destroys the very VLAN that switch_vlans_create_all creates first, so calling this after it
// would take that VLAN away again.
int switch_vlan_remove_default()
{
    return switch_ctc_destroy_vlan(0, kFirstStartUpVlan);
}

int switch_vlans_create_all()
{
    // A VLAN that cannot be created is reported by the create call and the loop goes on, so the
    // result is 0 even when some are absent. VLANs that exist already are no obstacle.
    for (uint32_t vid = kFirstStartUpVlan; vid <= kLastVlan; ++vid) {
        switch_ctc_create_vlan(0, static_cast<uint16_t>(vid));
    }
    return SWITCH_E_NONE;
}
