// Which of a line card's chip ports (SERDES lanes) carries which PON. The lane layout follows the slot's recorded
// card type and the card code that the host reports for it. A lane's sequence id is its position in the slot
// logical port's gport list, 0 to 7; PONs are 1 to 16.
#pragma once

#include <cstdint>

/// The sequence id of the lane carrying the PON; -4 for a PON outside 0 to 24 (above 16 for most cards), -1 when
/// the slot has no lanes, no card or a card without a known layout.
int switch_pon_to_phy_gport_seq_id(uint32_t slot, int32_t pon);
/// The chip gport carrying the PON, or -1.
int switch_slot_pon_to_phy_gport_id(uint32_t slot, uint32_t pon);
/// The vOLT's internal gport on the channel that carries the PON; -4 for a slot that is no line-card slot or a
/// vOLT outside 0 to 8, else the translation's code.
int switch_pon_to_int_gport_id(uint32_t unit, uint32_t volt, uint32_t slot, uint32_t pon);
/// The PONs that lane `seq` carries (at most four); -4 for a null output, -1 for a slot without lanes (every slot
/// outside 1 to 19) or without a card. A card without a known layout gives 0 and writes nothing.
int switch_phy_gport_seq_id_to_pon(int32_t slot, int32_t seq, uint32_t* pons, uint32_t* count);
/// Makes no lookup: -4 for a null output, else -1 with nothing written.
int switch_get_phyport_subport_idx(uint32_t unit, int32_t slot_phy_gport, uint8_t* log_port_id, uint8_t* subport_idx);
