// The words of a tunnel's outer header that the overlay commands share: the next hop's MAC and the two addresses.
#pragma once

#include "base/terminal.h"
#include "entry/cli/words.h"

namespace cli {

/// Where a command has the words of the outer header.
struct TunnelWordPlaces {
    int outer_dmac;
    int source;
    int destination;
};

/// The outer header as typed, the addresses in network order.
struct TunnelWords {
    Mac outer_dmac;
    uint32_t source;
    uint32_t destination;
};

/// Nothing, with the refusal printed, when a word is malformed: the MAC is judged before the addresses.
std::optional<TunnelWords> tunnel_words(Terminal* vty, const Words& words, TunnelWordPlaces places);

} // namespace cli
