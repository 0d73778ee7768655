// Port isolation: every chip port carries an isolation id, and for a source id and a kind of packet the chip holds
// the destination ids that it may not forward to. Physical ports share the id of their chip, each vOLT's internal
// ports on the line-card ports of a chip share one, and the CPU injection ports of each chip share one.
//
// No lock of its own: the API holds the driver lock, and the port model calls the logical-port operations under
// the vOLT lock, so nothing here takes one.
#pragma once

#include "base/terminal.h"
#include "base/types.h"
#include "core/model/volt_port_maps.h"

#include <ctc/port_isolation.h>

#include <cstdint>

constexpr uint16_t kChip0PhyIsolationId = 3;
constexpr uint16_t kChip2PhyIsolationId = 4;
constexpr uint16_t MASTER_ETHER_TX_ISOLATION_ID = 5;
constexpr uint16_t SLAVE_ETHER_TX_ISOLATION_ID = 6;
constexpr uint16_t kMasterSlotIsolationBase = 7;
constexpr uint16_t kSlaveSlotIsolationBase = 16;

constexpr uint16_t MASTER_SLOT_ISOLATION_ID(uint32_t volt)
{
    return static_cast<uint16_t>(kMasterSlotIsolationBase + volt);
}

constexpr uint16_t SLAVE_SLOT_ISOLATION_ID(uint32_t volt)
{
    return static_cast<uint16_t>(kSlaveSlotIsolationBase + volt);
}

/// The kinds of packet that separate a vOLT's slot ports: unknown unicast, unknown multicast, known unicast.
constexpr uint8_t kSlotSeparationKinds = 0x13;

/// Per vOLT 0 to 8: 1 while its slot ports are separated from one another.
extern uint32_t g_switch_volt_slot_isolate_en[kVoltIdCount];

/// The isolation id of a physical chip port: 3 on chip 0 and 4 on chip 2 for this card, 4 for the other main
/// card's chip; 0 for a gport that is no physical port, -1 for one on any other chip.
int switch_ctc_gport_to_isolated_id(uint32_t gport);

/// Gives the gport `isolation_id` (0 removes it). 0 or the SDK's code.
int switch_ctc_gport_add_isolation_id(uint32_t gport, uint16_t isolation_id);
int switch_ctc_gport_remove_isolation_id(uint32_t gport);

/// Gives every gport of a logical port its id: a slot port's internal gports of vOLTs 0 to 8, an own uplink's
/// physical gports; any other port nothing. A gport that fails is reported and the walk goes on; a translation
/// that fails ends it with its code.
int switch_ctc_log_port_add_isolation_id(uint32_t unit, int32_t log_port);
/// As above, taking the ids away.
int switch_ctc_log_port_remove_isolation_id(uint32_t unit, int32_t log_port);

/// Reads the bitmap of the record's source and kinds; with kinds 0 the first word is what all five kinds share.
/// Always 0.
int switch_ctc_get_isolation_pbm(uint8_t lchip, ctc_port_isolation_t* record);

/// Sets (`enable` 1) or clears bit `dst` in the bitmap of source `src` for the kinds `type`. 0 or the SDK's code.
int switch_ctc_set_isolation(uint16_t src, uint16_t dst, uint8_t type, uint8_t use_isolation_id, uint32_t enable);

/// Stops (`enable` 1) or lets packets of host kind `pkt_type` (1 to 5; others mean every kind) from `srcport`
/// reach `dstport`, in that direction only. Ports above 41 or that do not translate: 0 without action. -4 for an
/// `enable` other than 0 or 1 or a destination without an id; else the SDK's code.
int switch_ctc_set_p2p_separate_by_pkt_type(uint32_t unit, int32_t srcport, int32_t dstport, uint32_t pkt_type,
                                            uint32_t enable);
/// The same for host kinds 1 to 5 in turn, whatever each gives. Always 0.
int switch_ctc_set_p2p_separate(uint32_t unit, int32_t srcport, int32_t dstport, uint32_t enable);

/// Separates (`enable` 1) a vOLT's slot ports on both chips from one another, or lets them talk, and sets
/// reflective bridging on its slot ports to match. -4 for a vOLT outside 0 to 7 or `enable` outside 0 to 1.
int switch_set_volt_slot_separate(uint32_t unit, uint32_t volt, uint32_t enable);

/// Reflective bridging on a slot port's internal gports of the vOLT: on exactly while its slot separation is off.
/// 0 for any other port; the translation's code.
int switch_set_slot_port_reflect(uint32_t volt, int32_t log_port);

/// Start-up: the ids of every chip port of this card, then of the CPU injection ports. The first failure of the
/// chip ports ends it.
int switch_ctc_separate_port_isolation_init();
/// Start-up: every vOLT's slot ports separated, also from the other chip's CPU injection ports. Always 0.
int switch_ctc_set_default_p2p_separate();
/// The start-up step: the two above, then reflective bridging chip-wide. Always 0.
int switch_ctc_p2p_separate_init();

/// Lists the ids of 28 fixed chip ports on the console. Always 0.
int switch_ctc_gport_to_isolated_id_show();
