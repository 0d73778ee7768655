/*
 * Compares setting and deleting one VLAN on a port with the FID pool one short of full and at a
 * sixteenth of that, the pool being used up by VLANs of other vOLTs.
 */
#include "core/model/log_port_table.h"
#include "core/model/volt_lock.h"
#include "core/volt/membership.h"
#include "goal.h"
#include "host/chassis.h"
#include "support/volt.h"

#include <oltswitch/volt.h>

namespace {

constexpr int32_t kJoiningPort = 1;
constexpr int32_t kFillingPort = 2;
constexpr uint32_t kVlans = 4095;
constexpr int kFidPoolSize = kLastFid - kFirstFid + 1;
constexpr uint32_t kJoinedVlan = 4000;

/// FID n, counted from 0, for a VLAN of vOLTs 1 to 3 on the filling port.
void make_fid(int n)
{
    const auto index = static_cast<uint32_t>(n);
    const Guard lock(g_switch_mutex_volt);
    // n = 4094 gives vOLT 1, VLAN 4095 and n = 4095 gives vOLT 2, VLAN 1.
    must(switch_volt_port_vlan_set_on_volt(1 + index / kVlans, kFillingPort, index % kVlans + 1));
}

const Goal kJoinAndLeave("vOLT VLANs / join and leave, FID pool one short of full over 1/16", 2.0, [] {
    boot({.device_type = 17, .chip = 0});
    for (const int32_t port : {kJoiningPort, kFillingPort}) {
        switch_log_port_tab_used_phy_ports_cnt_set(port, 2);
    }
    must(hw_driver_volt_obj_add(0, kJoiningPort));
    for (const uint32_t volt : {1U, 2U, 3U}) {
        must(hw_driver_volt_obj_add(volt, kFillingPort));
    }
    // One FID stays free for the joined VLAN, which the fill does not create on vOLT 0.
    return growth(kFidPoolSize - 1, make_fid, [] {
        must(switch_volt_port_vlan_set(kJoiningPort, kJoinedVlan));
        must(switch_volt_port_vlan_del(kJoiningPort, kJoinedVlan));
    });
});

} // namespace
