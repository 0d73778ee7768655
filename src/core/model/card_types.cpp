#include "core/model/card_types.h"

#include <cstring>

uint32_t g_switch_card_type[kLastSlot + 1];

namespace {

void set_line_cards(uint32_t first, uint32_t last)
{
    for (uint32_t slot = first; slot <= last; ++slot) {
        g_switch_card_type[slot] = SWITCH_CARD_TYPE_MV2R_V402;
    }
}

} // namespace

int switch_card_type_init()
{
    std::memset(g_switch_card_type, 0, sizeof g_switch_card_type);
    if (g_device_type == SWITCH_DEVICE_TYPE_18) {
        set_line_cards(1, 7);
        set_line_cards(10, 17);
    } else {
        set_line_cards(1, 8);
        set_line_cards(11, 17);
    }
    return 0;
}

int switch_card_type_get(int32_t slot)
{
    return within(slot, 1, kLastSlot) ? static_cast<int>(g_switch_card_type[slot]) : -1;
}

bool switch_card_type_is_line_card(uint32_t type)
{
    return type == SWITCH_CARD_TYPE_MV2R_V402 || type == SWITCH_CARD_TYPE_MV2R_V51 ||
           type == SWITCH_CARD_TYPE_RVTE_UPLINK;
}
