// The MPLS loopback port: an internal loop out of which a popped L3VPN packet comes back in, to be routed again in
// the VRF that its logic port selects. Built once at start-up and never torn down.
#pragma once

#include "features/mpls/records.h"

inline uint16_t g_mpls_iport;      ///< gport of the internal ingress port
inline uint16_t g_mpls_eport;      ///< gport of the internal egress port
inline uint16_t g_mpls_iport_ifid; ///< the L3 interface of the ingress port
inline uint32_t g_mpls_loop_nhid;  ///< the IP nexthop out of the egress port, which every ILM loop entry names
inline uint16_t g_vrf_logic_port[kMplsVrfCount]; ///< the logic port of each VRF

/// Builds the loop. A failing step is reported and the rest goes on, but without a nexthop id the build stops with
/// SWITCH_MPLS_E_NO_NHID. Runs at start-up, before any request.
int switch_ctc_mpls_loop_port_init();
