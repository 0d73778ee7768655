/*
 * Keeps the overlay tunnel module's mode, its VNI to FID bindings and its tunnel entries. Add,
 * remove and update derive the entry's key from the caller's struct through tunnel_key_of, so the
 * three agree on what the same tunnel is.
 */
#include "chip/overlay_tunnel.h"

#include "chip/gate.h"

chip::TunnelKey chip::tunnel_key_of(const ctc_overlay_tunnel_t& tunnel)
{
    // Only the first word of each address counts, and of the flags only USE_FLEX. An update that
    // changes one of these fields looks for a different entry instead of changing the old one.
    return {tunnel.src_vn_id, tunnel.ipda[0], tunnel.ipsa[0], (tunnel.flag & CTC_OVERLAY_TUNNEL_FLAG_USE_FLEX) != 0};
}

int ctc_overlay_tunnel_init(const ctc_overlay_tunnel_global_cfg_t* init_param)
{
    return chip::call([&]() -> int {
        if (init_param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        ++chip::overlay_mode.inits;
        chip::overlay_mode.vni_with_ipda_only = init_param->vni_with_ipda_only;
        return CTC_E_NONE;
    });
}

int ctc_overlay_tunnel_set_fid(uint32_t vn_id, uint16_t fid)
{
    return chip::call([&]() -> int {
        // FID 0 means unbind, so the table holds no zero FID, and the caller gets the result of
        // the removal.
        if (fid == 0) {
            return chip::vni_fids.remove(vn_id);
        }
        return chip::vni_fids.set(vn_id, fid);
    });
}

int ctc_overlay_tunnel_add_tunnel(const ctc_overlay_tunnel_t* tunnel_param)
{
    return chip::call([&]() -> int {
        if (tunnel_param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::overlay_tunnels.add(chip::tunnel_key_of(*tunnel_param), *tunnel_param);
    });
}

int ctc_overlay_tunnel_remove_tunnel(const ctc_overlay_tunnel_t* tunnel_param)
{
    return chip::call([&]() -> int {
        if (tunnel_param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::overlay_tunnels.remove(chip::tunnel_key_of(*tunnel_param));
    });
}

int ctc_overlay_tunnel_update_tunnel(const ctc_overlay_tunnel_t* tunnel_param)
{
    return chip::call([&]() -> int {
        if (tunnel_param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::overlay_tunnels.update(chip::tunnel_key_of(*tunnel_param), *tunnel_param);
    });
}
