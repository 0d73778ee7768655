// The overlay's own chip entries: a VNI's binding to its FID, the L3 interface of an NNI's outer VLAN, and the
// tunnel-termination entries of NNI interfaces, keyed by the tunnel key type in force when each call runs. They
// keep no state. No lock: callers hold the vOLT lock, or the driver lock.
#pragma once

#include <cstdint>

/// Binds the VNI to the FID in the overlay module; FID 0 unbinds it. -4 for a bad unit; the SDK's result.
int switch_ctc_set_vxlan_tunnel_fid(int32_t unit, uint32_t vn_id, uint32_t fid);

/// Finds or creates the L3 interface of the VLAN, router MAC the device's, and switches IPv4 unicast and
/// multicast on. 0 with `*l3if_id` written; -4 for a VLAN above 4095 or a null `l3if_id`; else the failing step's
/// code, with an interface made here destroyed again.
int switch_ctc_config_l3_vlanif(uint16_t vlan, uint16_t* l3if_id);

/// Installs the termination entry of tunnels that carry `src_vnid` from `outer_sip` (key type 2 only) to
/// `outer_dip`, classified into the binding of `dst_vnid` with `logic_port` where logic ports are in use; a
/// non-zero gport gets the tunnel lookup first. A hash conflict is retried once in the flexible table. -4; the
/// SDK's result.
int switch_ctc_set_vxlan_nni_scl(int32_t unit, uint16_t gport, uint32_t src_vnid, uint32_t dst_vnid, uint32_t outer_sip,
                                 uint32_t outer_dip, uint16_t logic_port);
/// Removes the entry with that key, in either table. The SDK's result.
int switch_ctc_delete_vxlan_nni_scl(uint32_t unit, uint16_t gport, uint32_t src_vnid, uint32_t outer_sip,
                                    uint32_t outer_dip);
/// Rewrites the entry's destination VNI, logic port and FID. -4; the SDK's result.
int switch_ctc_update_vxlan_nni_scl(int32_t unit, uint32_t src_vnid, uint32_t dst_vnid, uint32_t outer_sip,
                                    uint32_t outer_dip, uint16_t logic_port, uint16_t fid);
