// What the host says each slot holds. Line cards of types 1, 4 and 5 bind an uplink slot as one line-card logical
// port; types 2 and 3 are uplink cards. Changed under the vOLT lock.
#pragma once

#include "core/model/numbering.h"

#include <cstdint>

enum switch_card_type : uint32_t {
    SWITCH_CARD_TYPE_NONE = 0,
    SWITCH_CARD_TYPE_MV2R_V402 = 1,   ///< a line card
    SWITCH_CARD_TYPE_GT3K = 2,        ///< an uplink card of eight ports with one chip port each
    SWITCH_CARD_TYPE_DW5N = 3,        ///< an uplink card: one port of four chip ports, four of one each
    SWITCH_CARD_TYPE_MV2R_V51 = 4,    ///< a line card
    SWITCH_CARD_TYPE_RVTE_UPLINK = 5, ///< a line card used as an uplink card
};
constexpr uint32_t kCardTypeCount = 6;

/// The names that listings show, by card type.
inline constexpr const char* g_switch_card_type_str[kCardTypeCount] = {"NONE", "4.0.2-MV2R", "GT3K",
                                                                       "DW5N", "5.1-MV2R",   "RVTE-UPLINK"};

/// By slot 1 to 19; entry 0 is not used.
extern uint32_t g_switch_card_type[kLastSlot + 1];

/// Start-up: the line-card slots of the chassis hold type 1, every other slot nothing.
int switch_card_type_init();
/// The type in a slot, or -1 outside 1 to 19.
int switch_card_type_get(int32_t slot);
/// 1 for the types that bind an uplink slot as a line-card port.
bool switch_card_type_is_line_card(uint32_t type);
