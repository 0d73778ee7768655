/*
 * Checks that three VXLAN operations cost about the same with 8000 VNIs as with 500. The first
 * works on the interface functions directly and takes the vOLT lock itself; the second goes
 * through the driver's entries without taking it here; the third turns a learned FDB entry back
 * into VLAN and port. The first two share vni_adder(), which fills through whichever map function
 * it is given, while the third fills through add_learning_vni(), which also records the address to
 * convert.
 */
#include "core/model/log_port_table.h"
#include "core/model/volt_lock.h"
#include "features/vxlan/fdb_conversion.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/uni_interface.h"
#include "goal.h"

#include <oltswitch/vxlan.h>

#include <vector>

namespace {

constexpr int32_t kMappedPort = 1;
constexpr int32_t kFillingPort = 2;
constexpr uint32_t kFirstFillingVni = 100000;
// Just below the filling VNIs, so it is never one of them.
constexpr uint32_t kMappedVni = 99999;
constexpr uint32_t kCvlansPerSvlan = 4000;
constexpr uint32_t kVolt = 0;
constexpr int kVnis = 8000;

using Map = int (*)(uint32_t vni, int32_t port, uint32_t svlan, uint32_t cvlan);

int map(uint32_t vni, int32_t port, uint32_t svlan, uint32_t cvlan)
{
    vxlan_uni_interface uni{};
    uni.type = VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING;
    uni.port = static_cast<uint32_t>(port);
    uni.svlan = svlan;
    uni.cvlan = cvlan;
    const Guard lock(g_switch_mutex_volt);
    // On success the result is the interface's id, which kMapAndUnmap passes to the delete.
    return switch_add_vxlan_uni_interface(0, vni, &uni, 0);
}

/// The host's way: a double-VLAN mapping through the entry.
int map_through_entry(uint32_t vni, int32_t port, uint32_t svlan, uint32_t cvlan)
{
    return hw_driver_add_vxlan_tunnel_mapping(0, vni, kVolt, static_cast<uint32_t>(port), svlan, 0, cvlan,
                                              VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING);
}

int unmap_through_entry(uint32_t vni, int32_t port, uint32_t svlan, uint32_t cvlan)
{
    return hw_driver_delete_vxlan_tunnel_mapping(0, vni, kVolt, static_cast<uint32_t>(port), svlan, 0, cvlan,
                                                 VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING);
}

/// A chassis whose two ports each use two gports.
void boot_two_ports()
{
    boot({.device_type = 17, .chip = 0});
    for (const int32_t port : {kMappedPort, kFillingPort}) {
        switch_log_port_tab_used_phy_ports_cnt_set(port, 2);
    }
}

/// Adds VNI n, counted from 0, with its FID and one double-VLAN mapping of the filling port.
auto vni_adder(Map add)
{
    // The returned function outlives this call, so the map function is captured by value.
    return [add](int n) {
        const auto index = static_cast<uint32_t>(n);
        // n = 3999 gives S-VLAN 1, C-VLAN 4000 and n = 4000 gives S-VLAN 2, C-VLAN 1.
        must(add(kFirstFillingVni + index, kFillingPort, 1 + index / kCvlansPerSvlan, 1 + index % kCvlansPerSvlan));
    };
}

const Goal kMapAndUnmap("VXLAN UNIs / map a port into a VNI and remove it, 8000 VNIs mapped over 1/16", 2.0, [] {
    boot_two_ports();
    return growth(kVnis, vni_adder(map), [] {
        const int id = must(map(kMappedVni, kMappedPort, 1, 1));
        // map() has given the lock back by now, so the delete takes it anew.
        const Guard lock(g_switch_mutex_volt);
        must(switch_delete_vxlan_interface(0, static_cast<uint32_t>(id)));
    });
});

const Goal kMappingThroughEntries("VXLAN entries / map a port and unmap it, 8000 VNIs mapped over 1/16", 2.0, [] {
    boot_two_ports();
    return growth(kVnis, vni_adder(map_through_entry), [] {
        must(map_through_entry(kMappedVni, kMappedPort, 1, 1));
        must(unmap_through_entry(kMappedVni, kMappedPort, 1, 1));
    });
});

// The conversion's mappings: an S-VLAN of one gport each, in logic-port mode, on two slot ports.
constexpr int32_t kConvertedPorts[] = {2, 3};
constexpr uint32_t kSvlansPerPort = 4000;
constexpr uint16_t kFirstGportOnly = 1;

/// The address that the newest VNI's mapping learned, as the FDB holds it.
std::vector<ctc_l2_addr_t> s_learned;

/// VNI n with one S-VLAN mapping, and an address learned on its logic port.
void add_learning_vni(int n)
{
    const auto index = static_cast<uint32_t>(n);
    vxlan_uni_interface uni{};
    uni.type = VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING;
    // The first 4000 VNIs go to port 2 and the next 4000 to port 3; n = 8000 would run past the
    // array.
    uni.port = static_cast<uint32_t>(kConvertedPorts[index / kSvlansPerPort]);
    uni.svlan = 1 + index % kSvlansPerPort;
    const uint32_t vni = kFirstFillingVni + index;
    const Guard lock(g_switch_mutex_volt);
    const int id = must(switch_add_vxlan_uni_interface(0, vni, &uni, kFirstGportOnly));
    ctc_l2_addr_t learned{};
    // Only the FID and the gport are filled in; the MAC stays zero.
    learned.fid = switch_vxlan_interface_by_id(static_cast<uint32_t>(id))->fid;
    learned.gport = switch_vxlan_interface_by_id(static_cast<uint32_t>(id))->logic_port[0];
    s_learned.push_back(learned);
}

const Goal kConvert("VXLAN FDB / convert an entry of the newest VNI, 8000 VNIs with a mapping each over 1/16", 2.0, [] {
    boot({.device_type = 17, .chip = 0});
    for (const int32_t port : kConvertedPorts) {
        switch_log_port_tab_used_phy_ports_cnt_set(port, 2);
    }
    // Comes before the fill, whose addresses carry the logic port of their mapping.
    must(switch_ctc_vxlan_use_logic_port(1));
    return growth(kVnis, add_learning_vni, [] {
        uint32_t vlan = 0;
        uint32_t port = 0;
        uint32_t port_type = 0;
        // Entry 499 at the first level and 7999 at the second, so a search that starts from the
        // oldest VNI would show in the ratio.
        must(switch_ctc_convert_vxlan_fdb_entry(&s_learned.back(), &vlan, &port, &port_type));
        benchmark::DoNotOptimize(vlan);
    });
});

} // namespace
