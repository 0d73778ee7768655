// The local tunnel endpoint: its address, the flood-learning flag, and the tunnel lookup of the uplink ports.
#pragma once

#include <cstdint>

/// Stores the address, given in network order, in host order. -4 for a null pointer.
int switch_set_vxlan_vtep_ip(uint32_t unit, const uint32_t* vtep_ip);

/// The endpoint configuration: stores the address and the flag and sets the tunnel lookup of every uplink port of
/// this card, under the vOLT lock. -4 for a unit or flag outside 0 to 1 or a null address; else 0, whatever the
/// ports gave. Caller holds the driver lock.
int switch_ctc_config_vxlan(int32_t unit, const uint32_t* vtep_ip, int32_t flood_learning_en);

/// Gives the first chip gport of the logical port the NNI tunnel lookup. The translation's code, warned, or the
/// SDK's.
int switch_ctc_set_vxlan_nni_port_scl_id_type(uint32_t unit, int32_t port);
/// The same for each uplink port of this card's chip; always 0.
int switch_ctc_set_vxlan_nni_all_uplink_ports_scl_id_type(uint32_t unit);
