#include "entry/cli/tunnel_words.h"

#include "entry/cli/command.h"

namespace cli {

std::optional<TunnelWords> tunnel_words(Terminal* vty, const Words& words, TunnelWordPlaces places)
{
    const std::optional<Mac> outer_dmac = mac_or_refuse(vty, words, places.outer_dmac, "outer_dmac");
    if (!outer_dmac) {
        return std::nullopt;
    }
    const std::optional<uint32_t> source = words.ipv4(places.source);
    const std::optional<uint32_t> destination = words.ipv4(places.destination);
    if (!source || !destination) {
        refuse_address(vty);
        return std::nullopt;
    }
    return TunnelWords{.outer_dmac = *outer_dmac, .source = *source, .destination = *destination};
}

} // namespace cli
