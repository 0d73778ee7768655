/*
 * Compares a join that has to create its group, and the leave after it, at 4322 groups with the
 * same at 270, all on the FID of one VLAN.
 */
#include "core/model/log_port_table.h"
#include "core/model/port_translation.h"
#include "core/volt/membership.h"
#include "goal.h"

#include <oltswitch/multicast.h>
#include <oltswitch/types.h>
#include <oltswitch/volt.h>

#include <cstring>

namespace {

constexpr int32_t kUplink = 8;
constexpr uint32_t kVlan = 100;
constexpr int kGroupsInUse = 4323;

/// Multicast address n, counted from 0, on the FID of (vOLT 0, VLAN 100).
void add_group(int n)
{
    // An odd first byte marks a multicast address.
    uint8_t mac[6] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    const auto index = static_cast<uint32_t>(n);
    std::memcpy(mac + 2, &index, sizeof index);
    uint32_t fid = 0;
    // The FID is looked up by vOLT and VLAN, so the goal sets the VLAN on the uplink before the
    // fill starts.
    must(hw_driver_get_fid(0, 0, 0, kVlan, 0, &fid));
    must(hw_driver_add_mcast_addr(0, mac, fid));
}

// Its second byte is 0xAA, where the fill's addresses have 0, so the join never finds its group
// there.
const uint8_t kJoinedMac[6] = {0x01, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};

const Goal kJoin("Multicast / join that creates its group and leave, groups one short of full over 1/16", 2.0, [] {
    boot({.device_type = 17, .chip = 0});
    switch_log_port_tab_used_phy_ports_cnt_set(kUplink, 1);
    must(hw_driver_volt_obj_add(0, kUplink));
    must(switch_volt_port_vlan_set(kUplink, kVlan));
    PortGports gports;
    must(switch_port_gports(kUplink, &gports));
    const port_info member{
        .log_port_id = kUplink, .phy_gport_id = gports.front(), .port_type = SWITCH_MCAST_PORT_GPORT};
    return growth(kGroupsInUse - 1, add_group, [&] {
        must(hw_driver_add_mcast_port(0, 0, kJoinedMac, kVlan, &member));
        must(hw_driver_remove_mcast_port(0, 0, kJoinedMac, kVlan, &member));
    });
});

} // namespace
