#include "features/vxlan/chip_entries.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "base/types.h"
#include "core/classify/scl_groups.h"
#include "features/vxlan/records.h"

#include <ctc/error.h>
#include <ctc/ipuc.h>
#include <ctc/l3if.h>
#include <ctc/overlay_tunnel.h>
#include <ctc/port.h>
#include <host/system.h>
#include <oltswitch/status.h>

namespace {

/// The key fields, and the flags of an add or an update.
ctc_overlay_tunnel_t tunnel_of(uint32_t src_vnid, uint32_t outer_sip, uint32_t outer_dip, bool keyed_flags)
{
    ctc_overlay_tunnel_t tunnel{};
    tunnel.type = CTC_OVERLAY_TUNNEL_TYPE_VXLAN;
    tunnel.ip_version = CTC_IP_VER_4;
    tunnel.src_vn_id = src_vnid;
    tunnel.ipda[0] = outer_dip;
    if (g_vxlan_nni_scl_type == kVxlanNniKeyIpsaIpdaVni) {
        tunnel.ipsa[0] = outer_sip;
    } else if (keyed_flags) {
        tunnel.flag |= CTC_OVERLAY_TUNNEL_FLAG_IPDA_ONLY;
    }
    return tunnel;
}

void set_destination(ctc_overlay_tunnel_t* tunnel, uint32_t dst_vnid, uint16_t logic_port)
{
    tunnel->dst_vn_id = dst_vnid;
    if (g_vxlan_use_logic_port == 1 && logic_port != 0) {
        tunnel->logic_src_port = logic_port;
    }
}

using TunnelCall = int (*)(const ctc_overlay_tunnel_t*);

/// A tunnel call, tried once more in the flexible table when the first answer is `retry_on`.
int with_retry(TunnelCall call, ctc_overlay_tunnel_t* tunnel, int retry_on, const char* text, Site site = Site::here())
{
    const int status = call(tunnel);
    if (status == retry_on) {
        tunnel->flag |= CTC_OVERLAY_TUNNEL_FLAG_USE_FLEX;
        return fatal_if_failed(call(tunnel), text, site);
    }
    return fatal_if_failed(status, "res", site);
}

int set_tunnel_lookup(uint16_t gport, Site site)
{
    const ctc_port_scl_property_t property{.scl_id = 0,
                                           .direction = 0,
                                           .hash_type = kSclHashTunnel,
                                           .action_type = 0,
                                           .tcam_type = 0,
                                           .class_id_en = 0,
                                           .class_id = 0,
                                           .use_logic_port = 0,
                                           .reserved = {}};
    TRY(fatal_if_failed(ctc_port_set_scl_property(gport, &property),
                        "ctc_port_set_scl_property(gport, &port_scl_property)", site));
    return SWITCH_E_NONE;
}

/// The router MAC and routing switches of a new interface.
int set_router_mac(uint16_t l3if_id, Site site)
{
    ctc_l3if_router_mac_t router_mac{};
    TRY(fatal_if_failed(ysn_get_device_mac(router_mac.mac[0]), "ysn_get_device_mac(router_mac.mac[0])", site));
    router_mac.num = 1;
    TRY(fatal_if_failed(ctc_l3if_set_interface_router_mac(l3if_id, router_mac),
                        "ctc_l3if_set_interface_router_mac( l3if_id, router_mac)", site));
    return SWITCH_E_NONE;
}

int create_l3_vlanif(const ctc_l3if_t& l3if, uint16_t* l3if_id, Site site)
{
    TRACE(param, "vlanif not exist, create\n\r");
    uint32_t id = 0;
    TRY(fatal_if_failed(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_L3IFID, &id),
                        "switch_ctc_db_index_get( SWITCH_CTC_DB_IDX_L3IFID, &l3if_id)", site));
    if (const int status = ctc_l3if_create(low16(id), &l3if); status != 0) {
        REPORT_AT(site, Report::error, "ctc_l3if_create fail!\n\r");
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_L3IFID, id);
        return status;
    }
    // An interface left without the device's router MAC would be found and taken as it is by the next call for
    // the VLAN, which would then succeed with a tunnel that cannot terminate; so it goes again.
    Rollback rollback;
    release_on_rollback(rollback, SWITCH_CTC_DB_IDX_L3IFID, id,
                        [id, l3if] { return ctc_l3if_destory(low16(id), &l3if); });
    TRY(set_router_mac(low16(id), site));
    rollback.commit();
    *l3if_id = low16(id);
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_set_vxlan_tunnel_fid(int32_t unit, uint32_t vn_id, uint32_t fid)
{
    CHECK_UNIT(unit);
    TRACE(param, "unit=%d, vn_id=%d, fid=%d\n\r", unit, vn_id, fid);
    SDK_TRY_AS("ctc_overlay_tunnel_set_fid(vn_id, fid)", ctc_overlay_tunnel_set_fid(vn_id, low16(fid)));
    return SWITCH_E_NONE;
}

int switch_ctc_config_l3_vlanif(uint16_t vlan, uint16_t* l3if_id)
{
    CHECK_MAX(vlan, kLastVlan);
    CHECK_NOT_NULL(l3if_id);
    TRACE(param, "vlan=%d\n\r", vlan);
    const ctc_l3if_t l3if{
        .l3if_type = CTC_L3IF_TYPE_VLAN_IF, .reserved0 = {}, .gport = 0, .vlan_id = vlan, .reserved1 = {}};
    uint16_t id = 0;
    if (ctc_l3if_get_l3if_id(&l3if, &id) == CTC_E_NONE) {
        TRACE(param, "vlanif exists,id %d\n\r", id);
    } else {
        TRY(create_l3_vlanif(l3if, &id, Site::here()));
    }
    ctc_l3if_set_property(id, CTC_L3IF_PROP_IPV4_UCAST, 1);
    ctc_l3if_set_property(id, CTC_L3IF_PROP_IPV4_MCAST, 1);
    *l3if_id = id;
    return SWITCH_E_NONE;
}

int switch_ctc_set_vxlan_nni_scl(int32_t unit, uint16_t gport, uint32_t src_vnid, uint32_t dst_vnid, uint32_t outer_sip,
                                 uint32_t outer_dip, uint16_t logic_port)
{
    CHECK_UNIT(unit);
    TRACE(param, "unit=%d, gport=0x%x, src_vnid=%d, dst_vnid=%d \n\r", unit, gport, src_vnid, dst_vnid);
    TRACE(param, "outer_sip 0x%08x outer_dip 0x%08x\n\r", outer_sip, outer_dip);
    TRACE(param, "logic_port=%d\n\r", logic_port);
    if (gport != 0) {
        TRY(set_tunnel_lookup(gport, Site::here()));
    }
    ctc_overlay_tunnel_t tunnel = tunnel_of(src_vnid, outer_sip, outer_dip, true);
    set_destination(&tunnel, dst_vnid, logic_port);
    return with_retry(ctc_overlay_tunnel_add_tunnel, &tunnel, CTC_E_HASH_CONFLICT,
                      "ctc_overlay_tunnel_add_tunnel(&tunnel_param)");
}

int switch_ctc_delete_vxlan_nni_scl(uint32_t unit, uint16_t gport, uint32_t src_vnid, uint32_t outer_sip,
                                    uint32_t outer_dip)
{
    TRACE(param, "unit=%d, gport=0x%x, src_vnid=%d\n\r", unit, gport, src_vnid);
    TRACE(param, "outer_sip=0x%08x outer_dip=0x%08x\n\r", outer_sip, outer_dip);
    ctc_overlay_tunnel_t tunnel = tunnel_of(src_vnid, outer_sip, outer_dip, false);
    return with_retry(ctc_overlay_tunnel_remove_tunnel, &tunnel, CTC_E_ENTRY_NOT_EXIST,
                      "ctc_overlay_tunnel_remove_tunnel(&tunnel_param)");
}

int switch_ctc_update_vxlan_nni_scl(int32_t unit, uint32_t src_vnid, uint32_t dst_vnid, uint32_t outer_sip,
                                    uint32_t outer_dip, uint16_t logic_port, uint16_t fid)
{
    CHECK_UNIT(unit);
    TRACE(param, "unit=%d,  src_vnid=%d, dst_vnid=%d\n\r", unit, src_vnid, dst_vnid);
    TRACE(param, "outer_sip 0x%08x outer_dip 0x%08x\n\r", outer_sip, outer_dip);
    TRACE(param, "logic_port=%d fid=%d\n\r", logic_port, fid);
    ctc_overlay_tunnel_t tunnel = tunnel_of(src_vnid, outer_sip, outer_dip, true);
    set_destination(&tunnel, dst_vnid, logic_port);
    tunnel.fid = fid;
    return with_retry(ctc_overlay_tunnel_update_tunnel, &tunnel, CTC_E_HASH_CONFLICT,
                      "ctc_overlay_tunnel_update_tunnel(&tunnel_param)");
}
