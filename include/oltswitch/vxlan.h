/* The VXLAN overlay: the local tunnel endpoint, and static MACs behind remote endpoints.
 *
 * Each entry holds the driver lock while it works and reports a failure at the error level. Addresses cross as
 * pointers to 32-bit IPv4 addresses in network order; MACs are six bytes in wire order. */
#pragma once

#include <oltswitch/linkage.h>

OLTSWITCH_BEGIN_DECLS

/* Sets the local endpoint's address and the flood-learning flag (0 or 1), and gives every uplink port of this
 * card the tunnel lookup. -4 for a unit outside 0 to 1, a null address or another flag. */
int hw_driver_config_vxlan(uint32_t unit, const uint32_t* vtep_ip, uint32_t flood_learning_en);

/* Adds `mac` to the VNI's forwarding instance behind the remote endpoint `outer_dip`, reached from `outer_sip` on
 * `port` (a logical port for `port_type` 0, a trunk id for 1) in `outer_vlan` (0 to 4095) toward `outer_dmac`;
 * the packets carry the VNI itself. The tunnel is made on the first such MAC and kept. Does nothing while tunnels
 * are keyed by both addresses. -4 for a bad argument. */
int hw_driver_add_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t port_type, uint32_t port,
                                       uint32_t vni, uint32_t outer_vlan, const uint32_t* outer_sip,
                                       const uint32_t* outer_dip, const uint8_t* outer_dmac);

/* Removes such a MAC of the VNI; the tunnel stays. Always 0. */
int hw_driver_delete_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni);

OLTSWITCH_END_DECLS
