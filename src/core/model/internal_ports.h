// The internal ports of line-card chip ports: one per vOLT 0 to 8 on each chip port of a slot logical port, made
// by the chip's port extender in mux/demux mode. vOLT v on channel c is internal local port int_lport_base[c] + v.
// No lock of their own: callers hold the driver lock or the vOLT lock.
#pragma once

#include <cstdint>

constexpr uint32_t kInternalPortsPerGport = 9;

/// Start-up: the used-internal-gport records and the chip defaults of every internal port of the chassis; -1 for
/// an unknown device type.
int switch_volt_int_port_init();

/// The VLAN base that carries the vOLT on a chip port: vOLT + 10 on a port of a slot holding a card of type 1,
/// else the vOLT; -1 for a vOLT outside 0 to 7.
int switch_volt_vid_get(uint32_t volt_id, uint32_t phy_gport_id);

/// Gives a physical gport its run of internal local ports and switches its extender on; -7 for an unknown gport,
/// -4 for more than nine ports. A gport that has them already keeps them.
int switch_volt_phy_gport_int_port_set(uint32_t phy_gport_id, uint32_t int_lport_begin, uint32_t int_port_cnt);
/// Switches the extender off and forgets the internal ports; -7 for an unknown gport, -4 for more than nine
/// ports, the SDK's code when it refuses (then nothing changes).
int switch_volt_int_port_id_free(uint32_t phy_gport_id, uint32_t int_port_cnt);
/// The same for every physical gport of a slot logical port; -4 for another port.
int switch_volt_int_port_id_free_by_logport(int32_t log_port_id);

/// Port extender on, and STP off on its internal local ports. The SDK's result.
int switch_ctc_bpe_mux_demux_set(uint32_t phy_gport_id, uint32_t vlan_base, uint32_t int_port_id_base, uint32_t num);
/// Port extender off. The SDK's result.
int switch_ctc_bpe_mux_demux_del(uint32_t phy_gport_id, uint32_t vlan_base, uint32_t int_port_id_base, uint32_t num);
