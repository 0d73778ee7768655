/* The VXLAN overlay: the local tunnel endpoint, VNIs, the mapping of user ports into them, their remote endpoints
 * and QoS remapping, and static MACs behind remote endpoints.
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

/* Removes such a MAC of the VNI; the tunnel stays. A VNI without a forwarding instance is given one, as by the add.
 * Always 0. */
int hw_driver_delete_vxlan_nni_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vni);

/* VNIs, their mappings, their remote endpoints and their QoS remapping. Direction 0 is upstream, the traffic that
 * enters at the user side; 1 downstream, the traffic that enters from the network. */

/* Creates the VNI as an ELAN (`type` 0) or an ELINE (1), with its forwarding instance and, while tunnels are keyed
 * by the local address alone, the end of its tunnels at the local endpoint in `outer_vlan`. The inner VLAN tag is
 * always kept, whatever `inner_vlan_tag` says. -4 for a unit or type outside 0 to 1; -1 for any later failure. */
int hw_driver_create_vxlan_vni(uint32_t unit, uint32_t vni, uint32_t type, uint32_t outer_vlan,
                               uint32_t inner_vlan_tag);

/* Deletes every mapping, remote endpoint and ARP rule of the VNI, then its forwarding instance. -7 for a VNI
 * without one. */
int hw_driver_delete_vxlan_vni(uint32_t unit, uint32_t vni);

/* Maps logical port `port` (1 to 41) of vOLT `volt_id` (0 to 7) into the VNI: the whole port (`type` 1), the port
 * and `svlan` (3), or the port, `svlan` under `svlan_mask` (0 and 0xFFF match exactly) and `cvlan` (2). Gives the
 * mapping's id, a positive number. -4 for a port or vOLT out of range. */
int hw_driver_add_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, uint32_t volt_id, uint32_t port, uint32_t svlan,
                                       uint32_t svlan_mask, uint32_t cvlan, uint32_t type);

/* Removes the mapping with those fields (the VLANs its type does not key on are not compared). 0 also when there
 * is none. */
int hw_driver_delete_vxlan_tunnel_mapping(uint32_t unit, uint32_t vni, uint32_t volt_id, uint32_t port, uint32_t svlan,
                                          uint32_t svlan_mask, uint32_t cvlan, uint32_t type);

/* Floods the VNI to the remote endpoint `outer_dip` behind `port` (a logical uplink for `port_type` 0, a trunk id
 * for 1) in `outer_vlan` (0 to 4095) toward `outer_dmac`. -4 for a bad argument. */
int hw_driver_add_vxlan_tunnel_bum_entry(uint32_t unit, uint32_t port_type, uint32_t port, uint32_t vni,
                                         uint32_t outer_vlan, const uint32_t* outer_dip, const uint8_t* outer_dmac);

/* Stops flooding the VNI to that endpoint; its tunnel stays while static MACs lie behind it. 0 also when there is
 * no such endpoint. */
int hw_driver_delete_vxlan_tunnel_bum_entry(uint32_t unit, uint32_t vni, uint32_t outer_vlan,
                                            const uint32_t* outer_dip);

/* Remaps the VNI's priority `value1` to `value2` in `direction`: `remap_type` 0 CoS to CoS, 1 CoS to DSCP, 2 DSCP
 * to CoS, 3 DSCP to DSCP. -4 for another direction or type. */
int hw_driver_add_vxlan_qos_remap(uint32_t unit, uint32_t vni, uint32_t direction, uint32_t remap_type, uint32_t value1,
                                  uint32_t value2);

/* Changes nothing; always 0. */
int hw_driver_delete_vxlan_qos_remap(uint32_t unit, uint32_t vni, uint32_t direction, uint32_t remap_type,
                                     uint32_t value1, uint32_t value2);

OLTSWITCH_END_DECLS
