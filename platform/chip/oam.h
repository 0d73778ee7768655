// The stand-in's OAM engine: what the driver configured, as tests read it back.
#pragma once

#include "chip/table.h"

#include <ctc/oam.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace chip {

/// An Ethernet MEP: type, key flags, gport, VLAN, level.
using EthMepKey = std::tuple<uint32_t, uint32_t, uint32_t, uint16_t, uint8_t>;
/// A BFD MEP: type, local discriminator.
using BfdMepKey = std::tuple<uint32_t, uint32_t>;

inline auto& eth_lmeps = table<EthMepKey, ctc_oam_lmep_t>("Ethernet local MEPs", 2048);
inline auto& eth_rmeps = table<std::tuple<EthMepKey, uint16_t>, ctc_oam_rmep_t>("Ethernet remote MEPs", 2048);
inline auto& bfd_lmeps = table<BfdMepKey, ctc_oam_lmep_t>("BFD local MEPs", 2048);
inline auto& bfd_rmeps = table<BfdMepKey, ctc_oam_rmep_t>("BFD remote MEPs", 2048);
/// By MEP type and MAID bytes.
inline auto& maids = table<std::tuple<uint32_t, std::string>, uint32_t>("MAIDs", 1024);
/// By gport, VLAN and level: the chip id.
inline auto& mips = table<std::tuple<uint32_t, uint16_t, uint8_t>, uint8_t>("MIPs", 1024);
/// By class, type, direction and gport: the last value set.
inline auto& oam_properties = table<std::tuple<uint8_t, uint32_t, uint8_t, uint32_t>, uint32_t>("OAM properties");
inline auto& oam_bridge_mac = setting<std::array<uint8_t, 6>>("OAM bridge MAC");

/// The last update of each (local, MEP type, gport, VLAN, level, discriminator, update type): the plain value, or the
/// fields of the value record in order.
using MepUpdateKey = std::tuple<uint32_t, uint32_t, uint32_t, uint16_t, uint8_t, uint32_t, uint32_t>;
inline auto& mep_updates = table<MepUpdateKey, std::vector<uint32_t>>("MEP updates");

/// The chip that the last chip-addressed OAM call named.
inline auto& oam_lchip = setting<uint8_t>("OAM chip");

/// What ctc_sal_gettime reads.
inline auto& sal_clock = setting<sal_systime_t>("SDK clock");

} // namespace chip
