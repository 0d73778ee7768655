// The cards in the slots.
#include "entry/api/frame.h"
#include "features/port/card_slots.h"

#include <oltswitch/card.h>

int hw_driver_card_type_set(uint32_t slot_id, uint32_t card_type)
{
    return api::locked(Report::error, [&] { return switch_card_type_set(api::as_signed(slot_id), card_type); });
}

int hw_driver_card_type_del(uint32_t slot_id)
{
    return api::locked(Report::error, [&] { return switch_card_type_del(api::as_signed(slot_id)); });
}
