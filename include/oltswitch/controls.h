/* Small controls of the chip and the chassis: the chip's temperature, the work mode of a slot that can hold an
 * uplink card, and what the chip does with protocol frames such as LACP and ESMC. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Writes the chip's temperature. -4 for a null pointer; the chip's code, nothing written. */
int hw_driver_get_chip_temperature(uint32_t unit, uint32_t* temperature);

/* Mode 0 makes the card in `slot` a line card ("5.1-MV2R"), mode 1 an uplink card ("RVTE-UPLINK"). 0 when it
 * already is; -4 for a bad mode or a slot without a logical port; -15 when the slot holds neither kind. */
int hw_driver_set_rvte_work_mode(uint32_t unit, int32_t slot, int32_t mode);

/* Action 0 or 1 for the protocol frames of `pkt_type` 0 to 3 (1 LACP, 3 ESMC). -4 for a bad argument. */
int hw_driver_set_protocol_pkt_action(uint32_t unit, int32_t pkt_type, int32_t action);

OLTSWITCH_END_DECLS
