/* Translations between logical ports, vOLT internal ports and the chip gports of the two main cards. A gport is
 * ((lport >> 8) & 7) << 15 | chip << 8 | (lport & 0xFF); the main cards' chips are 0 and 2. Lists of gports hold
 * at most 12 entries. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* The gports through which vOLT `volt_id` reaches logical port `port` on this card's chip: the chip gports of an
 * uplink, the vOLT's internal gports of a line-card port (SWITCH_E_PARAM for a vOLT outside 0 to 8), none for any
 * other port. */
int hw_driver_volt_port_logical_to_internal(uint32_t unit, uint32_t volt_id, uint32_t port, uint32_t* gports,
                                            uint32_t* count);

/* The logical port and vOLT of an internal gport, or the logical port and lowest member vOLT of a chip gport (the
 * vOLT cell is left as it is when it has none). A gport of the other main card's chip is first moved to this one.
 * SWITCH_E_PARAM for a null cell (which prints the argument line) or a gport of any other chip,
 * SWITCH_E_NOT_FOUND for a gport the driver does not know; the entry adds no failure line of its own. */
int hw_driver_volt_port_internal_to_logical(uint32_t unit, uint32_t gport, uint32_t* volt_id, uint32_t* log_port_id);

/* As hw_driver_volt_port_logical_to_internal, and the same gports on the other main card's chip, except for the
 * two main cards' own uplinks, whose peer_count is 0. A port that does not translate gives two empty lists. */
int hw_driver_port_logical_to_gport(uint32_t unit, uint32_t volt_id, uint32_t port, uint32_t* gports, uint32_t* count,
                                    uint32_t* peer_gports, uint32_t* peer_count);

/* The chip gports that logical port `port` uses in its work mode, in channel order. SWITCH_E_PARAM for a null cell
 * or a port that is neither a line-card port nor an uplink of either main card, SWITCH_E_NOT_FOUND before its card
 * type or its work mode is set. */
int hw_driver_get_port_physical_list(uint32_t unit, uint32_t port, uint32_t* gports, uint32_t* count);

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

/* The gport through which vOLT `volt_id` reaches PON `pon` of the line card in slot `slot`, as the status.
 * SWITCH_E_PARAM for a slot without a line-card port or a vOLT outside 0 to 8. */
int hw_driver_pon_to_int_gport_id(uint32_t unit, uint32_t volt_id, uint32_t slot, uint32_t pon);

/* The PONs (at most four) carried by the `seq_id`-th chip port of the line card in slot `slot`. -1 for a slot
 * without chip ports (every slot outside 1 to 19) or configured card; 0 with nothing written for a card whose
 * lanes have no listed PONs; a lane that the card lacks gives count 0. SWITCH_E_PARAM for a null cell, once the
 * PONs would be written. */
int hw_driver_get_slot_subport_pon_list(uint32_t unit, int32_t slot, int32_t seq_id, uint32_t* pons, uint32_t* count);

/* Makes no lookup and writes nothing: -1, or SWITCH_E_PARAM when either cell is null. */
int hw_driver_get_phyport_subport_idx(uint32_t unit, int32_t slot_phy_gport, uint8_t* log_port_id,
                                      uint8_t* subport_idx);

OLTSWITCH_END_DECLS
