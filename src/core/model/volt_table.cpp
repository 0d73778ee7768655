/*
 * Holds the vOLT model in one array and gives plain read and write access to it. Nothing here
 * touches the chip: the code that changes SCL entries or FIDs records the result here. A stored
 * zero means absent for members, FIDs and entry ids alike, so each delete is a write of zero.
 * Start-up has to run first, since it assigns the classes that the SCL entries are built with.
 */
#include "core/model/volt_table.h"

#include "base/status.h"
#include "core/model/port_conversion.h"

#include <oltswitch/status.h>

#include <algorithm>
#include <cstring>

switch_volt_entry g_switch_volt_tab[kVoltIdCount];

namespace {

constexpr int32_t kLastPortAboveBase = 24;
constexpr int32_t kLastPortAboveBaseWithoutPeerMain = 20;

} // namespace

LogPort switch_last_own_log_port()
{
    // On device type 15 every chip but chip 2 stops four ports earlier. With an uplink base of 17,
    // for instance, the last port is 37 there and 41 otherwise.
    const bool peer_main_on_top = g_device_type == SWITCH_DEVICE_TYPE_15 && g_switch_gchip_id != kChip2;
    return g_uplink_base + (peer_main_on_top ? kLastPortAboveBaseWithoutPeerMain : kLastPortAboveBase);
}

int switch_volt_tab_init()
{
    std::memset(g_switch_volt_tab, 0, sizeof g_switch_volt_tab);
    // Host vOLTs 0 to 7 get classes 10 to 17; vOLT 8 keeps class 0 from the clearing above.
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        g_switch_volt_tab[volt].class_id = volt + kVoltClassOffset;
    }
    return 0;
}

int switch_volt_tab_member_set(uint32_t volt, uint32_t port)
{
    g_switch_volt_tab[volt].member[port] = 1;
    return 0;
}

int switch_volt_tab_member_del(uint32_t volt, uint32_t port)
{
    g_switch_volt_tab[volt].member[port] = 0;
    return 0;
}

int switch_volt_tab_port_is_member(uint32_t volt, uint32_t port)
{
    return g_switch_volt_tab[volt].member[port];
}

int switch_volt_tab_member_get(uint32_t volt, uint32_t* ports, uint32_t* count)
{
    *count = 0;
    // The clamp keeps the index inside the 42 member slots when the uplink base is above 17.
    const LogPort last = std::min(switch_last_own_log_port(), kLastLogPort);
    for (LogPort port = SWITCH_LOG_PORT_SLOT_1; port <= last; ++port) {
        if (port >= 0 && g_switch_volt_tab[volt].member[port] != 0) {
            ports[(*count)++] = static_cast<uint32_t>(port);
        }
    }
    return 0;
}

int switch_volt_tab_fid_get(uint32_t volt, uint32_t vid, uint16_t* fid)
{
    // The bounds are tested first, so the table is read only with valid indexes. On failure the
    // output keeps its old value.
    if (volt >= kVoltIdCount || vid >= kVlanCount || g_switch_volt_tab[volt].fid[vid] == 0) {
        return SWITCH_E_NOT_FOUND;
    }
    *fid = g_switch_volt_tab[volt].fid[vid];
    return 0;
}

int switch_volt_tab_fid_set(uint32_t volt, uint32_t vid, uint16_t fid)
{
    g_switch_volt_tab[volt].fid[vid] = fid;
    return 0;
}

int switch_volt_tab_fid_del(uint32_t volt, uint32_t vid)
{
    g_switch_volt_tab[volt].fid[vid] = 0;
    return 0;
}

uint32_t switch_volt_tab_class_id_get(uint32_t volt)
{
    return g_switch_volt_tab[volt].class_id;
}

int switch_volt_tab_class_id_set(uint32_t volt, uint32_t class_id)
{
    g_switch_volt_tab[volt].class_id = class_id;
    return 0;
}

int switch_volt_tab_class_id_del(uint32_t volt)
{
    g_switch_volt_tab[volt].class_id = 0;
    return 0;
}

uint32_t switch_volt_tab_scl_entry_id_get(uint32_t volt, uint32_t vid)
{
    return g_switch_volt_tab[volt].scl_entry_id[vid];
}

int switch_volt_tab_scl_entry_id_set(uint32_t volt, uint32_t vid, uint32_t id)
{
    g_switch_volt_tab[volt].scl_entry_id[vid] = id;
    return 0;
}

int switch_volt_tab_scl_entry_id_del(uint32_t volt, uint32_t vid)
{
    g_switch_volt_tab[volt].scl_entry_id[vid] = 0;
    return 0;
}

int switch_volt_log_port_volt_get(uint32_t port, uint32_t* volts, uint32_t* count)
{
    *count = 0;
    // Stops before vOLT 8, so the driver's own vOLT is not listed and eight output slots are
    // enough.
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        if (g_switch_volt_tab[volt].member[port] != 0) {
            volts[(*count)++] = volt;
        }
    }
    return 0;
}
