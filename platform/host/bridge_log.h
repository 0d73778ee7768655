// What the stand-in host's bridge has been told, in order.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

struct BridgeEvent {
    bool added;
    uint32_t fid_type;
    uint8_t volt_id;
    uint16_t vid;
    uint32_t vni;
    uint16_t fid; ///< 0 in a deletion

    bool operator==(const BridgeEvent&) const = default;
};

/// Written under the driver lock.
inline auto& bridge_log = *new std::vector<BridgeEvent>;

} // namespace host
