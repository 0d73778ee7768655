/* What the host says each slot holds.
 *
 * Card types: 0 none, 1 and 4 line cards, 2 an uplink card of eight ports, 3 an uplink card of five ports, 5 a
 * line card used as an uplink card. An uplink slot binds its chip ports for the card it holds; a type 2 card's
 * ports get the XFI work mode. Removing a card clears every setting of its logical ports and reports the slot's
 * line-card port down to the link handlers, which run on the caller's thread. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Records the card of slot `slot_id` (1 to 19, else -4), removing a card of another type first. The same type
 * again changes nothing, except that an uplink slot's line card that has no chip ports yet gets them. */
int hw_driver_card_type_set(uint32_t slot_id, uint32_t card_type);
/* Removes the slot's card; -4 for a slot that is neither a line-card nor an uplink slot. */
int hw_driver_card_type_del(uint32_t slot_id);

OLTSWITCH_END_DECLS
