#include "core/volt/volt_objects.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/classify/scl_groups.h"
#include "core/classify/volt_acl_groups.h"
#include "core/classify/volt_scl.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_scl.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/membership.h"
#include "core/volt/used_fids.h"

#include <oltswitch/status.h>

#include <array>

namespace {

constexpr uint8_t kUplinkClassLookup = 0;

/// The object checks, reported in the name of the object at `site`: -4, 0 for a port that needs nothing
/// (`*done`), else 0 to go on.
int check_object(int32_t volt_id, int32_t log_port_id, bool* done, Site site)
{
    TRACE(volt, "volt_id=%d, log_port_id=%d\r\n", volt_id, log_port_id);
    *done = log_port_id > kLastLogPort;
    if (*done) {
        return SWITCH_E_NONE;
    }
    TRY(check_range("volt_id", volt_id, 0, kLastHostVolt, site));
    TRY(check_min("log_port_id", log_port_id, kFirstLogPort, site));
    *done = switch_log_port_is_remote(log_port_id) != 0;
    return SWITCH_E_NONE;
}

/// The checks of both objects, then `change(vOLT, whether the port is a member)` under the vOLT lock. 0 or -4.
template <typename Change>
int on_object(int32_t volt_id, int32_t log_port_id, Change change, Site site = Site::here())
{
    bool done = false;
    TRY(check_object(volt_id, log_port_id, &done, site));
    if (done) {
        return SWITCH_E_NONE;
    }
    const auto volt = static_cast<uint32_t>(volt_id);
    const Guard lock(g_switch_mutex_volt);
    change(volt, switch_volt_tab_port_is_member(volt, static_cast<uint32_t>(log_port_id)) != 0);
    return SWITCH_E_NONE;
}

/// Names the uplink gport by the uplink's own class in lookup 0, where its lent VLANs' entries find it.
void set_uplink_class_lookup(Gport gport, int32_t log_port_id)
{
    switch_ctc_gport_scl_key_type_set(gport, kUplinkClassLookup,
                                      static_cast<uint16_t>(log_port_id + kUplinkShareClassOffset), kSclHashPortSvlan,
                                      kSclTcamByClass);
}

/// The gport through which the vOLT reaches a physical gport: the gport itself on an uplink, the vOLT's internal
/// gport on a slot port. False when there is none.
bool volt_gport_of(uint32_t volt_id, bool slot, switch_volt_phy_gport_entry* entry, Gport* gport)
{
    if (!slot) {
        *gport = static_cast<Gport>(entry->phy_gport_id);
        return true;
    }
    TRACE(volt, "phy port 0x%x\n\r", static_cast<uint32_t>(entry->phy_gport_id));
    // Without its internal ports the record names local port 0, which is the timing FPGA's.
    uint32_t lport = 0;
    if (switch_volt_phy_gport_tab_int_port_enabled_get(entry) == 0 ||
        switch_volt_phy_gport_tab_int_port_id_get(entry, volt_id, &lport) != 0) {
        return false;
    }
    *gport = gport_of(g_switch_gchip_id, lport);
    return true;
}

/// Gives every gport of the port the vOLT's class (or none), and marks or unmarks the vOLT in its record.
int set_volt_class(uint32_t volt_id, int32_t log_port_id, bool member)
{
    PortGports gports;
    TRY(switch_port_gports(log_port_id, &gports));
    const bool uplink = switch_log_port_is_uplink(log_port_id) != 0;
    const bool slot = switch_log_port_is_slot(log_port_id) != 0;
    if (!uplink && !slot) {
        return SWITCH_E_NONE;
    }
    const uint32_t class_id = member ? switch_volt_tab_class_id_get(volt_id) : kNoVoltClass;
    for (const Gport physical : gports) {
        switch_volt_phy_gport_entry* entry = nullptr;
        if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(physical), &entry) != 0) {
            continue;
        }
        if (uplink && member) {
            set_uplink_class_lookup(physical, log_port_id);
        }
        Gport gport = 0;
        const bool classed =
            volt_gport_of(volt_id, slot, entry, &gport) && switch_ctc_volt_port_scl_key_set(gport, class_id) == 0;
        if (member && classed) {
            switch_volt_phy_gport_tab_volt_id_set(entry, volt_id);
        } else if (!member && (classed || slot)) {
            // A slot port's chip port leaves the vOLT whatever the chip answered; an uplink's only once unclassed.
            switch_volt_phy_gport_tab_volt_id_del(entry, volt_id);
        }
    }
    return SWITCH_E_NONE;
}

/// The lowest vOLT that the port is a member of; false when there is none.
bool lowest_volt_of(int32_t log_port_id, uint32_t* volt_id)
{
    std::array<uint32_t, SWITCH_VOLT_CNT> volts{};
    uint32_t count = 0;
    switch_volt_log_port_volt_get(static_cast<uint32_t>(log_port_id), volts.data(), &count);
    if (count == 0) {
        return false;
    }
    *volt_id = volts[0];
    return true;
}

/// The lending checks: -4, 0 for a port that needs nothing (`*done`), else 0 to go on.
int check_lending(int32_t log_port_id, bool* done)
{
    *done = log_port_id > kLastLogPort || switch_log_port_is_remote_uplink(log_port_id) != 0;
    if (*done) {
        return SWITCH_E_NONE;
    }
    return switch_log_port_is_uplink(log_port_id) != 0 ? SWITCH_E_NONE : SWITCH_E_PARAM;
}

/// Takes a lent VLAN back from the vOLT it is lent to: the port leaves the VLAN there first.
void take_back(uint32_t volt_id, int32_t log_port_id, uint32_t vid)
{
    switch_volt_port_vlan_del_on_volt(volt_id, log_port_id, vid);
    switch_log_port_tab_vlan_map_volt_del(log_port_id, vid);
}

} // namespace

int switch_volt_port_set(uint32_t volt_id, int32_t log_port_id)
{
    TRY(set_volt_class(volt_id, log_port_id, true));
    switch_volt_tab_member_set(volt_id, static_cast<uint32_t>(log_port_id));
    if (switch_log_port_is_slot(log_port_id) != 0) {
        switch_volt_slot_acl_label_group_set(volt_id, log_port_id);
    } else if (switch_log_port_is_uplink(log_port_id) != 0) {
        switch_volt_uplink_acl_label_group_set(log_port_id);
    }
    return SWITCH_E_NONE;
}

int switch_volt_port_del(uint32_t volt_id, int32_t log_port_id)
{
    switch_volt_del_on_port(volt_id, log_port_id);
    PortGports gports;
    TRY(switch_port_gports(log_port_id, &gports));
    if (switch_log_port_is_slot(log_port_id) != 0) {
        switch_volt_slot_acl_label_group_del(volt_id, log_port_id); // an uplink's groups stay bound
    }
    TRY(set_volt_class(volt_id, log_port_id, false));
    switch_volt_tab_member_del(volt_id, static_cast<uint32_t>(log_port_id));
    return SWITCH_E_NONE;
}

int switch_volt_obj_add(int32_t volt_id, int32_t log_port_id)
{
    return on_object(volt_id, log_port_id, [&](uint32_t volt, bool member) {
        if (member) {
            TRACE(volt, "Exit! volt(%d) already has member port(%d)\r\n", volt_id, log_port_id);
            return;
        }
        uint32_t current = 0;
        if (switch_log_port_is_uplink(log_port_id) != 0 && lowest_volt_of(log_port_id, &current)) {
            TRACE(volt, "currently, port(%d) is in volt(%d)\r\n", log_port_id, current);
            if (current != volt) {
                switch_volt_port_del(current, log_port_id);
            }
        }
        switch_volt_port_set(volt, log_port_id);
    });
}

int switch_volt_obj_del(int32_t volt_id, int32_t log_port_id)
{
    return on_object(volt_id, log_port_id, [&](uint32_t volt, bool member) {
        if (!member) {
            TRACE(volt, "Exit! volt(%d) doesn't has member port(%d)\r\n", volt_id, log_port_id);
            return;
        }
        switch_volt_port_del(volt, log_port_id);
        if (switch_log_port_is_uplink(log_port_id) != 0 && volt != 0) {
            switch_volt_port_set(0, log_port_id);
        }
    });
}

int switch_volt_port_vlan_map_obj_add(int32_t volt_id, int32_t log_port_id, uint32_t vid)
{
    TRY(check_range("vid", vid, kFirstVlan, kLastVlan));
    TRACE(param, "volt %d, port %d, vid %d\n\r", volt_id, log_port_id, vid);
    bool done = false;
    TRY(check_lending(log_port_id, &done));
    if (done) {
        return SWITCH_E_NONE;
    }
    // The mapped vOLT later indexes the vOLT tables when the port joins or leaves the VLAN, so it is refused here
    // rather than stored.
    TRY(check_range("volt_id", volt_id, 0, kLastHostVolt));
    const auto volt = static_cast<uint32_t>(volt_id);

    const Guard lock(g_switch_mutex_volt);
    PortGports gports;
    if (const int status = switch_port_gports(log_port_id, &gports); status != 0) {
        REPORT(error, "switch_port_logical_to_physical err %d\n\r", status);
        return status;
    }
    uint32_t lent_to = 0;
    uint32_t lent = 0;
    switch_log_port_tab_vlan_map_volt_get(log_port_id, vid, &lent_to, &lent);
    // Overwriting a mapping that the port has joined would leave its sharing entry and its FID membership in the
    // first vOLT with nothing to remove them: the port leaves the VLAN there first.
    if (lent != 0 && lent_to != volt) {
        take_back(lent_to, log_port_id, vid);
    }
    for (const Gport gport : gports) {
        set_uplink_class_lookup(gport, log_port_id);
    }
    switch_log_port_tab_vlan_map_volt_set(log_port_id, vid, volt);
    return SWITCH_E_NONE;
}

int switch_volt_port_vlan_map_obj_del(int32_t volt_id, int32_t log_port_id, uint32_t vid)
{
    bool done = false;
    TRY(check_lending(log_port_id, &done));
    if (done) {
        return SWITCH_E_NONE;
    }
    if (vid < kFirstVlan || vid > kLastVlan) {
        return SWITCH_E_PARAM;
    }
    const Guard lock(g_switch_mutex_volt);
    if (volt_id < 0 || switch_log_port_tab_is_vlan_map_volt(log_port_id, vid, static_cast<uint32_t>(volt_id)) == 0) {
        return SWITCH_E_NOT_FOUND;
    }
    take_back(static_cast<uint32_t>(volt_id), log_port_id, vid);
    return SWITCH_E_NONE;
}
