// What the port features share: which ports they leave alone, and the walk over a port's gports.
#pragma once

#include "base/fixed_list.h"
#include "base/status.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"

#include <oltswitch/status.h>

/// A port above 41 or of the other main card: the setters are done without action and the getters answer 0.
inline bool out_of_reach(LogPort port)
{
    return port > kLastLogPort || switch_log_port_is_remote(port) != 0;
}

/// The gports of the port; an empty list when it has none that its work mode uses.
inline PortGports gports_of(LogPort port)
{
    PortGports gports;
    if (switch_port_gports(port, &gports) < 0) {
        gports.clear();
    }
    return gports;
}

using SerdesList = FixedList<uint8_t, kMaxPortGports>;

/// The SERDES lanes of every gport bound to the port, in binding order; the translation's code. The port must
/// be 0 to 41.
inline int switch_port_serdes(LogPort port, SerdesList* lanes)
{
    std::array<uint8_t, kMaxPortGports> ids{};
    uint32_t count = 0;
    lanes->clear();
    TRY(switch_port_logical_to_serdes(port, ids.data(), &count));
    for (uint32_t i = 0; i < count; ++i) {
        lanes->push_back(ids[i]);
    }
    return SWITCH_E_NONE;
}

/// As switch_port_serdes; an empty list when the lanes cannot be told.
inline SerdesList serdes_of(LogPort port)
{
    SerdesList lanes;
    if (switch_port_serdes(port, &lanes) < 0) {
        lanes.clear();
    }
    return lanes;
}
