// Frames from the CPU to a logical port, a trunk or a list of ports: a port fans out to its chip gports (a slot
// port's internal gports of each vOLT it belongs to, an uplink's physical gports), and the VLAN that the host names
// decides whether the frame keeps its tag.
//
// Every operation takes the vOLT lock around its lookups and the transmit lock around each send, never both at
// once. The caller holds the driver lock, or nothing (the diagnostic commands).
#pragma once

#include "base/site.h"
#include "base/types.h"

#include <cstdint>

/// How the send of a slot port treats the vOLTs' internal gports.
enum SlotSendFlag : uint32_t {
    kSlotSendAll = 0,       ///< every internal gport
    kSlotSendFirstOnly = 1, ///< with VLAN 4089, only the first send
    kSlotSendSkipFirst = 2, ///< the first internal gport of each vOLT is left out
};

/// Sends to every gport of the logical port, each with its tag (`tag` non-zero) or without. A failed copy does not
/// stop the others; 0 when a copy went out or none was tried, else the last refusal. With `vlan` 4089 an uplink,
/// and a slot port with `flag` 1, stop after the first copy and give its result. -4 for a null `data` or a port
/// that is neither a slot port nor an uplink of either main card; the translation's code.
int switch_ctc_send_pkt_to_port_tag(uint32_t unit, int32_t port, const uint8_t* data, int32_t length, uint32_t tag,
                                    uint32_t vlan, uint32_t flag);

/// Sends to the port with its tag decision for `vid`: `vid` 0 sends the frame as it is; otherwise the port must be
/// in VLAN `vid` of one of the vOLTs 0 to 7, and its tag mode there decides. 0 without sending for a port not in
/// the VLAN (any VID above 4095 included), a refused tag decision, or a port of 42 and above. `priority` is only
/// traced. -4 for a null `data`; else as switch_ctc_send_pkt_to_port_tag with flag 1.
int switch_ctc_send_pkt_to_port(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority, const uint8_t* data,
                                int32_t length);
/// As switch_ctc_send_pkt_to_port with flag 0: every internal gport.
int switch_ctc_send_pkt_to_port_universal(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority,
                                          const uint8_t* data, int32_t length);
/// As switch_ctc_send_pkt_to_port with flag 2: a slot port's first internal gport of each vOLT is left out.
int switch_ctc_send_pkt_to_port_slot_slave(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority,
                                           const uint8_t* data, int32_t length);

/// One frame to the trunk's gport; the chip picks the member. `vid` 0 sends it without its tag; otherwise the
/// first member's VLAN test and tag decision apply as for a port. 0 without sending for a trunk without members.
/// -4 for a null `data`; the member read's code.
int switch_ctc_send_pkt_to_trunk(uint32_t unit, int32_t tid, uint32_t vid, uint32_t priority, const uint8_t* data,
                                 int32_t length);

/// switch_ctc_send_pkt_to_port for each of the `count` ports in order, whatever each gives: 0. -4 for a null
/// `ports` when `count` is above 0.
int switch_ctc_send_pkt_to_ports(uint32_t unit, const uint32_t* ports, uint32_t count, uint32_t vid, uint32_t priority,
                                 const uint8_t* data, int32_t length);

/// The tag decision of a port for a VLAN, as the port send makes it: 1 tagged, 0 untagged; SWITCH_E_NOT_FOUND for a
/// port that is in VLAN `vid` of no vOLT, or a VID above 4095; the refused decision's code. Its traces name `site`,
/// the send that asks. Takes the vOLT lock.
int port_vlan_tag_decision(LogPort port, uint32_t vid, Site site = Site::here());
