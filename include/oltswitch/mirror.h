/* Mirroring: ports, trunks and the CPU mirrored to a port or trunk in the chip; the traffic of one ONU, one PON or
 * a whole port mirrored to an uplink, unchanged or wrapped in UDP over IPv4; and the destination of remote
 * mirroring, which the classification rules with a remote-mirror action send their frames to. */
#pragma once

#include <oltswitch/types.h>

/* The `flags` of a port mirror: the directions mirrored. */
enum switch_mirror_direction {
    SWITCH_MIRROR_INGRESS = 1,
    SWITCH_MIRROR_EGRESS = 2,
    SWITCH_MIRROR_BOTH = 3,
};

OLTSWITCH_BEGIN_DECLS

/* Mirrors `src` to `dst`: a logical port (type 0) or a trunk id 0 to 31 (type 1) each; a logical source 0 is the
 * CPU, which mirrors only to a logical port. `flags` a switch_mirror_direction. Every mirror shares one session,
 * so the last destination set is the one used. -16 for another pair of types; -4 for a bad port, trunk or flags,
 * with nothing changed; 0 without action for a port above 41 or a source of the other main card. From trunk to
 * trunk, a source trunk outside 0 to 31 has no members (0, nothing mirrored), and a bad destination trunk gives -4
 * at the first member. A trunk member without a logical port gives -1 and mirrors nothing. */
int hw_driver_set_port_mirror(uint32_t unit, int32_t src, uint32_t src_port_type, int32_t dst, uint32_t dst_port_type,
                              uint32_t flags);

/* Stops mirroring every port of this chip and the CPU. Always 0. */
int hw_driver_disable_mirror(uint32_t unit);

/* Mirrors to uplink `dstport` the traffic of logical port `srcport` (-1: every port) of vOLT `volt_id` (0 to 8) in
 * `vlan` (-1: any), from source MAC `ingress_smac` (null or all zero: any; the destination MAC on egress). `pon`
 * 1 to 16 selects a PON and `onu` 1 or above an ONU behind a line-card port. `dir` 0 ingress, 1 egress, 2 both.
 * `type` 0 sends the frames unchanged; 1 wraps them in UDP over IPv4 from `outer_sip` to `outer_dip` (host order),
 * toward MAC `outer_dmac`, in `outer_vlan`, with UDP ports `l4srcport` and `l4dstport`. -4, nothing changed, for
 * a bad argument or a null `outer_dmac` with `type` 1; a failed step's code with everything undone. A PON or ONU
 * of a line-card source is selected by the PON tag that its frames carry as their outer VLAN, on ingress whatever
 * `dir` says. */
int hw_driver_set_pon_onu_mirror(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t pon, int32_t onu,
                                 int32_t vlan, const uint8_t* ingress_smac, int32_t dstport, uint32_t dir,
                                 uint32_t type, uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip,
                                 uint32_t outer_dip, uint32_t l4srcport, uint32_t l4dstport);

/* Removes every PON and ONU mirror. Always 0. */
int hw_driver_disable_pon_onu_mirror(uint32_t unit);

/* Sets the remote-mirror destination: logical port (`port_type` 0) or trunk 0 to 31 (`port_type` 1)
 * `mirror_dst_port`, reached with an outer header in VLAN `vid` (0: untagged; low 16 bits) from `sip` to `dip`
 * (host order), DSCP `dscp`, UDP ports `l4_src_port` and `l4_dst_port`, MACs `smac` and `dmac` (6 bytes each).
 * `pri` is kept and shown only. -4, nothing changed, for a bad type or trunk; 0, nothing changed, for a logical
 * port without a chip port, whatever the MACs; -4, nothing changed, for a null MAC. A tunnel that cannot be built
 * returns its code, and the remote-mirror rules then mirror nowhere. */
int hw_driver_set_remote_mirror_global_config(uint32_t unit, uint32_t mirror_dst_port, uint32_t port_type, uint32_t vid,
                                              uint32_t pri, uint32_t sip, uint32_t dip, uint32_t dscp,
                                              uint32_t l4_src_port, uint32_t l4_dst_port, const uint8_t* smac,
                                              const uint8_t* dmac);

/* Writes the stored destination into the cells; `vid` is a 16-bit cell, `smac` and `dmac` 6 bytes each. -4 for any
 * null pointer, nothing written. Takes the driver lock: a caller must not hold it. */
int hw_driver_get_remote_mirror_global_config(uint32_t unit, uint32_t* mirror_dst_port, uint32_t* port_type,
                                              uint16_t* vid, uint32_t* pri, uint32_t* sip, uint32_t* dip,
                                              uint32_t* dscp, uint32_t* l4_src_port, uint32_t* l4_dst_port,
                                              uint8_t* smac, uint8_t* dmac);

OLTSWITCH_END_DECLS
