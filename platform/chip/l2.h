// The stand-in's layer-2 settings per FID: the flood entry with its gports, the FID properties, the learning
// switch and limit, and the flushes asked for. A flush removes its addresses from the FDB (chip/fdb.h) too.
#pragma once

#include "chip/table.h"

#include <ctc/l2.h>
#include <ctc/security.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace chip {

struct FloodEntry {
    uint16_t group_id;
    std::set<uint32_t> gports;
    std::set<uint32_t> nexthops;
    uint32_t flag = 0; ///< as created

    auto fields() const { return std::tie(group_id, gports, nexthops, flag); }
};

/// FIDs run from 0 to one below this.
constexpr uint16_t kFidLimit = 16384;

/// By FID.
inline auto& flood_entries = table<uint16_t, FloodEntry>("flood entries", kFidLimit);

struct FidSettings {
    std::map<ctc_l2_fid_property_t, uint32_t> properties;
    bool learning = true;
    std::optional<ctc_security_learn_limit_t> learn_limit; ///< as last set

    auto fields() const { return std::tie(properties, learning, learn_limit); }
};

/// By FID, or by VLAN where the SDK addresses both by one number. A FID never written has no entry.
inline auto& fid_settings = table<uint16_t, FidSettings>("FID settings");

/// What a flush selects: its type, FID, gport and entry flag.
using FlushKey = std::tuple<uint8_t, uint16_t, uint32_t, uint8_t>;

/// How many flushes each selection was asked for.
inline auto& flushes = table<FlushKey, int>("flushes");

/// Learning limits of ports, by gport.
inline auto& port_learn_limits = table<uint32_t, ctc_security_learn_limit_t>("port learning limits");

} // namespace chip
