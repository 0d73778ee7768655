// Cards coming and going. The host says what each slot holds; an uplink slot then binds its chip ports either to
// its one line-card logical port or to the ports of an uplink card. Removing a card clears what its logical ports
// carried: vOLT membership and lent VLANs, internal ports, ACL label groups, isolation, trunk and work mode.
#pragma once

#include <cstdint>

/// Records `card_type` for `slot`, first removing a card of another type; an uplink slot binds its chip ports for
/// the new card, and each port of an uplink card of type 2 gets the XFI mode over one gport. The same type again
/// changes nothing, except that an uplink slot whose line-card port has no chip ports yet binds them. -4 for a
/// slot outside 1 to 19. Takes the vOLT lock; caller holds the driver lock.
int switch_card_type_set(int32_t slot, uint32_t card_type);

/// Removes the slot's card under the vOLT lock, then reports the slot's line-card port down to the link
/// handlers. The removal's status. Caller holds the driver lock.
int switch_card_type_del(int32_t slot);

/// Clears every logical port of the card that the slot records and records no card. -4 for a slot that is
/// neither a line-card nor an uplink slot. Caller holds the vOLT lock.
int switch_ctc_card_type_del(int32_t slot);
