// The numbers that the whole driver speaks of.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

using LogPort = int32_t; ///< a logical port of the chassis, 1 to 41
using Gport = uint32_t;  ///< a port of either chip, an internal port, a trunk or the CPU
using Lport = uint16_t;  ///< a port within one chip, 0 to 511
using VoltId = int32_t;  ///< a virtual OLT: 0 to 7 for the host, 8 for the driver's own use
using VlanId = uint16_t;
using Fid = uint16_t; ///< a forwarding instance
using Vni = uint32_t;
using NexthopId = uint32_t;

constexpr VlanId kFirstVlan = 1;
constexpr VlanId kLastVlan = 4095;
constexpr int kVlanCount = 4096;

// VLANs that the driver reserves.
constexpr VlanId VLAN_4088 = 4088; ///< the default VLAN of every port, internal port and the FPGA port
constexpr VlanId VLAN_4089 = 4089; ///< carries the VXLAN PON/ONU-map rules
constexpr VlanId VLAN_4090 = 4090;

constexpr size_t kIpv4Bytes = 4;
constexpr size_t kIpv6Bytes = 16;
constexpr size_t kIpv6Words = kIpv6Bytes / sizeof(uint32_t);

// The host's numbers for an address family.
constexpr uint32_t SWITCH_IP_TYPE_V4 = 1;
constexpr uint32_t SWITCH_IP_TYPE_V6 = 2;

constexpr size_t kMacSize = 6;
using Mac = std::array<uint8_t, kMacSize>;

inline Mac mac_at(const uint8_t* bytes)
{
    Mac mac;
    std::memcpy(mac.data(), bytes, mac.size());
    return mac;
}

/// An address of six zero bytes, which the driver's filters and records read as "none".
inline bool is_zero_mac(const uint8_t* mac)
{
    constexpr uint8_t kZeroMac[kMacSize] = {};
    return std::memcmp(mac, kZeroMac, kMacSize) == 0;
}

/// The six bytes of an address, as arguments of a format.
#define MAC_BYTES(mac) (mac)[0], (mac)[1], (mac)[2], (mac)[3], (mac)[4], (mac)[5]
