// The stand-in host's MDIO bus: a map of registers, and every access in order.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace host {

/// Bus, PHY, device and register.
using MdioRegister = std::tuple<int, int, int, int>;

struct MdioAccess {
    bool write;
    MdioRegister where;
    uint32_t value; ///< written, or read back

    bool operator==(const MdioAccess&) const = default;
};

/// A register that was never written cannot be read.
inline auto& mdio_registers = *new std::map<MdioRegister, uint32_t>;
inline auto& mdio_accesses = *new std::vector<MdioAccess>;

} // namespace host
