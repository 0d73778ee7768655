// QoS remapping of a VNI's traffic: a domain's two maps, header priority to internal priority and back out, and
// the domain given to the ports of the VNI's interfaces of that direction (3 for the user side, upstream; 4 for
// the network side, downstream). Written to the chip only. No lock of their own: caller holds the driver lock.
#pragma once

#include <cstdint>

/// Remaps `value1` to `value2` by `remap_type` (0 CoS to CoS, 1 CoS to DSCP, 2 DSCP to CoS, 3 DSCP to DSCP; the
/// values are cut to 8 bits) in the domain of `direction` (0 upstream, 1 downstream), then gives the domain to the
/// gports of the VNI's UNIs (upstream) or of its NNIs on logical uplinks (downstream). -4 for another direction or
/// type, unreported; a port translation's code, reported, with the ports before it keeping the domain; else 0,
/// whatever the chip said.
int switch_add_vxlan_qos_remap(uint32_t unit, uint32_t vni, uint32_t direction, uint32_t remap_type, uint32_t value1,
                               uint32_t value2);

/// Changes nothing; always 0.
int switch_delete_vxlan_qos_remap(uint32_t unit, uint32_t vni, uint32_t direction, uint32_t remap_type, uint32_t value1,
                                  uint32_t value2);
