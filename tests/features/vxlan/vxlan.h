// The fixture of the VXLAN tests: a card of device type 17 on chip 0, whose slot port 1 carries vOLT v on the
// internal gports 0x30 + v and 0x39 + v and whose port 8 is an uplink of this card.
#pragma once

#include "chip/security.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "features/vxlan/records.h"
#include "host/bridge_log.h"
#include "support/card.h"
#include "support/volt.h"

#include <cstdint>
#include <optional>
#include <utility>

constexpr int32_t kSlot = 1;
constexpr int32_t kUplink = 8;
constexpr uint32_t kVni = 70000; ///< above 65535, to show that VNIs are not cut
constexpr uint32_t kLocalIp = 0x0A000001;
constexpr uint32_t kRemoteIp = 0x0A000002;
constexpr uint32_t kOuterVlan = 300;
constexpr uint8_t kNextHopMac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

class Vxlan : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot, 2);
        give_work_mode(kUplink, 1);
        host::bridge_log.clear();
    }
};

/// The first chip gport of the uplink.
inline uint32_t uplink_gport()
{
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    EXPECT_EQ(switch_port_logical_to_physical(kUplink, gports, &count), 0);
    return gports[0];
}

/// A tunnel toward the remote endpoint on the uplink.
inline vxlan_nni_interface nni_of(uint32_t type, uint32_t port = kUplink, uint32_t port_type = kVxlanPortTypeLogical)
{
    vxlan_nni_interface nni{};
    nni.type = type;
    nni.port = port;
    nni.port_type = port_type;
    nni.outer_vlan = kOuterVlan;
    std::copy(std::begin(kNextHopMac), std::end(kNextHopMac), nni.outer_dmac);
    nni.outer_local_ip = kLocalIp;
    nni.outer_remote_ip = kRemoteIp;
    nni.pkt_vni = kVni + 1;
    return nni;
}

inline vxlan_uni_interface uni_of(uint32_t type, uint32_t volt, int32_t port, uint32_t svlan = 0, uint32_t cvlan = 0)
{
    vxlan_uni_interface uni{};
    uni.type = type;
    uni.volt_id = volt;
    uni.port = static_cast<uint32_t>(port);
    uni.svlan = svlan;
    uni.cvlan = cvlan;
    return uni;
}

/// The limits that the overlay sets on a VLAN, and on a port.
constexpr uint32_t kVlanStormTypes[] = {CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, CTC_SECURITY_STORM_CTL_BCAST,
                                        CTC_SECURITY_STORM_CTL_ALL_MCAST};
constexpr uint32_t kPortStormTypes[] = {CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, CTC_SECURITY_STORM_CTL_BCAST,
                                        CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST};

/// (enabled, threshold) of a storm limit of a port (by gport) or a VLAN, or nothing when none was written.
inline std::optional<std::pair<uint8_t, uint32_t>> storm_limit(uint8_t scope, uint32_t where, uint32_t type)
{
    const chip::StormKey key{scope, where, type};
    if (!chip::storm_limits.contains(key)) {
        return std::nullopt;
    }
    const ctc_security_stmctl_cfg_t& cfg = chip::storm_limits.at(key);
    return std::pair{cfg.storm_en, cfg.threshold};
}

/// The building blocks run under the vOLT lock, as their callers hold it.
template <typename Operation>
int under_volt_lock(Operation operation)
{
    const Guard lock(g_switch_mutex_volt);
    return operation();
}
