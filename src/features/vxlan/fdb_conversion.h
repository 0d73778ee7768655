// The FDB reads' view of an address in a VNI's FID: the VLAN, port and port type that the host knows it by,
// taken from the interface that the address lies behind.
#pragma once

#include <ctc/fdb.h>

#include <cstdint>

/// An address bound to a nexthop (static flag, no gport) answers with the first NNI of its FID that carries
/// static MACs: its outer VLAN, port and port type. One learned or written on a gport answers with the first UNI
/// of its FID that has that gport among its logic ports: its port, type 0, and the C-VLAN of a double-VLAN
/// mapping or else the S-VLAN. 0 with the three written; -7 when no interface answers, -4 for a null argument,
/// both with nothing written. Takes no lock: caller holds the driver lock, under which every change to the
/// interfaces is made.
int switch_ctc_convert_vxlan_fdb_entry(const ctc_l2_addr_t* entry, uint32_t* vlan, uint32_t* port, uint32_t* port_type);
