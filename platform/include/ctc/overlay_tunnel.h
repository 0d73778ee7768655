// The chip SDK's overlay tunnels: the VNI of each FID, and the entries that end tunnels from remote endpoints.
#pragma once

#include <layout.h>

#include <cstdint>

/// How the module keys its tunnel entries.
struct ctc_overlay_tunnel_global_cfg_t {
    uint8_t reserved0;
    uint8_t vni_with_ipda_only; ///< 1: by destination address and VNI; 0: by both addresses and VNI
    uint8_t reserved1[2];
};
ASSERT_SIZE(ctc_overlay_tunnel_global_cfg_t, 4);
ASSERT_OFFSET(ctc_overlay_tunnel_global_cfg_t, vni_with_ipda_only, 1);

constexpr uint8_t CTC_OVERLAY_TUNNEL_TYPE_VXLAN = 1;

// Tunnel flags.
constexpr uint32_t CTC_OVERLAY_TUNNEL_FLAG_USE_FLEX = 0x2000;    ///< the entry lives in the flexible table
constexpr uint32_t CTC_OVERLAY_TUNNEL_FLAG_IPDA_ONLY = 0x100000; ///< keyed without the source address

/// One tunnel-termination entry: its key (source VNI, addresses) and what the inner frame gets.
struct ctc_overlay_tunnel_t {
    uint8_t type; ///< CTC_OVERLAY_TUNNEL_TYPE_*
    uint8_t ip_version;
    uint8_t reserved0[2];
    uint32_t flag; ///< CTC_OVERLAY_TUNNEL_FLAG_*
    uint32_t src_vn_id;
    uint32_t ipsa[4];
    uint32_t ipda[4];
    uint32_t dst_vn_id;
    uint16_t logic_src_port;
    uint8_t reserved1[6];
    uint16_t fid;
    uint8_t reserved2[126];
};
ASSERT_SIZE(ctc_overlay_tunnel_t, 184);
ASSERT_OFFSET(ctc_overlay_tunnel_t, flag, 4);
ASSERT_OFFSET(ctc_overlay_tunnel_t, src_vn_id, 8);
ASSERT_OFFSET(ctc_overlay_tunnel_t, ipsa, 12);
ASSERT_OFFSET(ctc_overlay_tunnel_t, ipda, 28);
ASSERT_OFFSET(ctc_overlay_tunnel_t, dst_vn_id, 44);
ASSERT_OFFSET(ctc_overlay_tunnel_t, logic_src_port, 48);
ASSERT_OFFSET(ctc_overlay_tunnel_t, fid, 56);

extern "C" {
/// Sets the key mode; the entries that exist stay.
int ctc_overlay_tunnel_init(const ctc_overlay_tunnel_global_cfg_t* init_param);
/// Binds a VNI to a FID; FID 0 unbinds it.
int ctc_overlay_tunnel_set_fid(uint32_t vn_id, uint16_t fid);
int ctc_overlay_tunnel_add_tunnel(const ctc_overlay_tunnel_t* tunnel_param);
int ctc_overlay_tunnel_remove_tunnel(const ctc_overlay_tunnel_t* tunnel_param);
int ctc_overlay_tunnel_update_tunnel(const ctc_overlay_tunnel_t* tunnel_param);
}
