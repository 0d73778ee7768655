// The EtherTypes that the driver's rules match and its frames carry.
#pragma once

#include <cstdint>

constexpr uint16_t kEthertypeIpv4 = 0x0800;
constexpr uint16_t kEthertypeArp = 0x0806;
constexpr uint16_t kEthertypeIpv6 = 0x86DD;

/// A rule's EtherType mask that matches the whole field.
constexpr uint16_t kExactEthertypeMask = 0xFFFF;
