/* Translations between logical ports, vOLT internal ports and the chip gports of the two main cards. A gport is
 * ((lport >> 8) & 7) << 15 | chip << 8 | (lport & 0xFF); the main cards' chips are 0 and 2. Lists of gports hold
 * at most 12 entries. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* 1 when the gport is on this card's chip, 0 on the other main card's; -1 (reported) for any other chip. */
int hw_driver_is_gport_local(uint32_t unit, uint32_t gport);

/* The same local port on the other main card's chip; SWITCH_E_PARAM when `gport` is not on this card's chip. */
int hw_driver_gport_local_to_remote(uint32_t unit, uint32_t gport, uint32_t* remote_gport);

/* The same local port on this card's chip; SWITCH_E_PARAM when `gport` is not on the other main card's chip. */
int hw_driver_gport_remote_to_local(uint32_t unit, uint32_t gport, uint32_t* local_gport);

/* For gports on the two main cards' chips: 1 when they have the same local port, 0 when not. SWITCH_E_PARAM when
 * both lie on one chip or either chip is neither 0 nor 2. */
int hw_driver_gport_compare(uint32_t unit, uint32_t gport1, uint32_t gport2);

/* The main slot of the gport's chip: 9 for chip 0, 10 for chip 2; SWITCH_E_PARAM otherwise. */
int hw_driver_gport_to_maincard_slot(uint32_t unit, uint32_t gport);

OLTSWITCH_END_DECLS
