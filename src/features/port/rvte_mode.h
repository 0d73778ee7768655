// The work mode of a slot that can hold a line card or a line card working as an uplink card.
#pragma once

#include <cstdint>

/// Mode 0 makes the slot's card type 4 ("5.1-MV2R"), mode 1 type 5 ("RVTE-UPLINK"); on a change the slot port's
/// isolation ids and MAC-move settings follow. 0 when the type is already that; -4 for a mode outside 0 to 1 or a
/// slot without a logical port; -15 when the slot's card is neither type. Caller holds the driver lock; the card
/// type changes under the vOLT lock.
int switch_set_rvte_work_mode(uint32_t unit, int32_t slot, int32_t mode);
