/*
 * Keeps stacking trunks by id and, separately, a port bitmap for each remote chip. Every call runs
 * inside chip::call, checks its request and then touches one of the two tables. A trunk must be
 * created before ports or remote chips are added, since with_trunk gives CTC_E_ENTRY_NOT_EXIST for
 * an absent id; the bitmaps need no trunk.
 */
#include "chip/stacking.h"

#include "chip/gate.h"
#include "chip/gport.h"

#include <algorithm>

namespace {

constexpr uint8_t kFirstStackingTrunk = 1;
constexpr uint8_t kLastStackingTrunk = 63;

bool is_request(const ctc_stacking_trunk_t* trunk)
{
    return trunk != nullptr && trunk->trunk_id >= kFirstStackingTrunk && trunk->trunk_id <= kLastStackingTrunk;
}

/// Runs `action` on an existing stacking trunk.
template <typename Action>
int with_trunk(const ctc_stacking_trunk_t* trunk, Action action, const char* function = __builtin_FUNCTION())
{
    // As a default argument, __builtin_FUNCTION() is evaluated where with_trunk is called, so
    // `function` names the SDK call and not this helper.
    return chip::call(
        [&]() -> int {
            return is_request(trunk) ? chip::stacking_trunks.with(trunk->trunk_id, action) : CTC_E_INVALID_PARAM;
        },
        function);
}

} // namespace

int ctc_stacking_create_trunk(ctc_stacking_trunk_t* trunk)
{
    return chip::call([&]() -> int {
        if (!is_request(trunk)) {
            return CTC_E_INVALID_PARAM;
        }
        // Whatever makes add fail, a full table included, is reported as CTC_E_CHANNEL_EXISTS.
        return chip::stacking_trunks.add(trunk->trunk_id, {}) == CTC_E_NONE ? CTC_E_NONE : CTC_E_CHANNEL_EXISTS;
    });
}

int ctc_stacking_add_trunk_port(ctc_stacking_trunk_t* trunk)
{
    return with_trunk(trunk, [&](chip::StackingTrunk& stacking) {
        if (std::ranges::find(stacking.members, trunk->gport) != stacking.members.end()) {
            return CTC_E_CHANNEL_MEMBER_EXISTS;
        }
        stacking.members.push_back(trunk->gport);
        return CTC_E_NONE;
    });
}

int ctc_stacking_add_trunk_rchip(ctc_stacking_trunk_t* trunk)
{
    return with_trunk(trunk, [&](chip::StackingTrunk& stacking) {
        if (trunk->remote_gchip > chip::kLastChip) {
            return CTC_E_INVALID_PARAM;
        }
        // A set takes a repeated chip silently, so adding it again succeeds, whereas a repeated
        // port is an error.
        stacking.remote_chips.insert(trunk->remote_gchip);
        return CTC_E_NONE;
    });
}

int ctc_stacking_set_property(ctc_stacking_property_t* property)
{
    return chip::call([&]() -> int {
        if (property == nullptr || property->prop_type != CTC_STACKING_PROP_RCHIP_PORT_EN ||
            property->p_value == nullptr) {
            return CTC_E_INVALID_PARAM;
        }
        // p_value is untyped; the check of prop_type above is what justifies this cast.
        const auto* ports = static_cast<const ctc_stacking_rchip_port_t*>(property->p_value);
        std::array<uint32_t, CTC_STACKING_PORT_BITMAP_WORDS> bitmap{};
        std::ranges::copy(ports->pbm, bitmap.begin());
        // Replaces the chip's whole bitmap: ports absent from the new one are dropped, not merged.
        return chip::stacking_rchip_ports.set(ports->rchip, bitmap);
    });
}
