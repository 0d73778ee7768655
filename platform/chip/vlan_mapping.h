// The stand-in's ingress VLAN mappings.
#pragma once

#include "chip/table.h"

#include <ctc/vlan_mapping.h>

#include <compare>

namespace chip {

/// A logic port and a gport of the same number are different ports.
struct VlanMappingKey {
    uint32_t port;
    bool on_logic_port;
    uint32_t key_flags;
    uint16_t cvid;
    uint16_t svid;

    auto operator<=>(const VlanMappingKey&) const = default;
};

VlanMappingKey vlan_mapping_key(uint32_t port, const ctc_vlan_mapping_t& mapping);

inline auto& vlan_mappings = table<VlanMappingKey, ctc_vlan_mapping_t>("VLAN mappings");

} // namespace chip
