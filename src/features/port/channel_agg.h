// The channel aggregation groups of line-card ports: the gports of one channel of a slot port are bundled in the
// chip under an id that the chassis's port map fixes. Called under the driver lock, the member operations also
// under the vOLT lock by the work modes.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Start-up: creates every group of the chassis's port map; a refusal is reported and the next group is still
/// made. 0, or -1 for an unknown device type.
int switch_ctc_channel_agg_init();

/// Creates a group; one that exists already counts as made. Else the SDK's code, reported.
int switch_ctc_channel_agg_create(uint32_t channel_agg_id);

/// Adds a gport to a group; a gport that is a member already counts as added. Else the SDK's code, reported.
int switch_ctc_channel_agg_add_member(uint32_t channel_agg_id, Gport gport);

/// Takes a gport out of a group; one that is not a member counts as taken out. Else the SDK's code, reported.
int switch_ctc_channel_agg_remove_member(uint32_t channel_agg_id, Gport gport);
