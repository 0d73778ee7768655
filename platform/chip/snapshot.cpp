/*
 * Hashes each registered piece of state under its name, so that two snapshots show which names
 * changed.
 */
#include "chip/snapshot.h"

#include "chip/gate.h"

#include <span>

namespace chip {
namespace {

std::multimap<std::string, const State*>& all_state()
{
    // Created on first use, because State objects in other files may register during static
    // initialisation, in no fixed order.
    static auto& state = *new std::multimap<std::string, const State*>;
    return state;
}

} // namespace

void Digest::add_bytes(const void* bytes, size_t size)
{
    constexpr uint64_t kMultiplier = 0x100000001B3;
    for (const uint8_t byte : std::span(static_cast<const uint8_t*>(bytes), size)) {
        // Adding 1 makes a zero byte change a hash of 0 too.
        value_ = ((value_ ^ byte) + 1) * kMultiplier;
    }
}

State::State(const char* name)
{
    all_state().emplace(name, this);
}

Snapshot snapshot()
{
    const Lock lock;
    Snapshot picture;
    for (const auto& [name, state] : all_state()) {
        Digest digest;
        state->add_to(digest);
        // Pieces that share a name are summed, so their order does not matter.
        picture[name] += digest.value();
    }
    return picture;
}

std::vector<std::string> changed_since(const Snapshot& before)
{
    std::vector<std::string> names;
    for (const auto& [name, digest] : snapshot()) {
        if (before.at(name) != digest) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace chip
