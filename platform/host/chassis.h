// The facts that the stand-in host tells the driver about the chassis and the card.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace host {

struct Chassis {
    int device_type = 15;
    int chip = 0; ///< 0 in the first main slot, 2 in the second
    bool mef3 = false;
    std::string hardware_version = "PLM7.414.526R2A";
    std::optional<std::array<uint8_t, 6>> device_mac{{0x02, 0x00, 0x00, 0x00, 0x00, 0x01}};
    std::map<int, int> card_codes; ///< by slot
    std::set<int> uplink_card_codes;
    std::map<int, int> wiring; ///< chip port by logical port
};

inline Chassis& chassis = *new Chassis;

/// Whether this card is the master; may change while the driver runs.
inline std::atomic<bool> is_master{true};

} // namespace host
