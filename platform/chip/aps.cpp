/*
 * Keeps APS bridge groups by id, each with a flag for sending on the protecting port. The flag
 * starts clear and a switch only rewrites it.
 */
#include "chip/aps.h"

#include "chip/gate.h"
#include "chip/mpls.h"
#include "chip/nexthop.h"

#include <ctc/mpls_nexthop.h>

#include <algorithm>

namespace {

/// A protected push nexthop chooses its half by its bridge, which cannot go first.
bool bridge_in_use(uint16_t aps_bridge_group_id)
{
    return std::ranges::any_of(chip::nexthops, [&](const auto& entry) {
        // The kind is checked before the record is read as ctc_mpls_nexthop_t. An unprotected
        // nexthop does not count even when its `aps_group` equals the id, as a zeroed field would
        // for bridge 0.
        if (entry.second.kind != chip::NexthopKind::mpls) {
            return false;
        }
        const auto nexthop = entry.second.template as<ctc_mpls_nexthop_t>();
        return nexthop.is_protected != 0 && nexthop.aps_group == aps_bridge_group_id;
    });
}

} // namespace

int ctc_aps_create_aps_bridge_group(uint16_t aps_bridge_group_id, const ctc_aps_bridge_group_t* aps_group)
{
    return chip::call([&]() -> int {
        if (aps_group == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::aps_bridges.add(aps_bridge_group_id, {*aps_group, false});
    });
}

int ctc_aps_destroy_aps_bridge_group(uint16_t aps_bridge_group_id)
{
    return chip::call([&]() -> int {
        // Use is tested before existence, so an id named by a protected nexthop gives
        // CTC_E_IN_USE.
        if (bridge_in_use(aps_bridge_group_id)) {
            return CTC_E_IN_USE;
        }
        return chip::aps_bridges.remove(aps_bridge_group_id);
    });
}

int ctc_aps_set_aps_bridge(uint16_t aps_bridge_group_id, bool protect_en)
{
    return chip::call([&]() -> int {
        return chip::aps_bridges.with(aps_bridge_group_id, [&](chip::ApsBridge& bridge) {
            bridge.protecting = protect_en;
            return CTC_E_NONE;
        });
    });
}
