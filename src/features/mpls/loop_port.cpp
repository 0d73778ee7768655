#include "features/mpls/loop_port.h"

#include "base/gport.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/model/port_conversion.h"

#include <ctc/internal_port.h>
#include <ctc/l3if.h>
#include <ctc/nexthop.h>
#include <ctc/port.h>
#include <ctc/scl.h>
#include <ctc/vlan_mapping.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <array>
#include <cstring>

namespace {

constexpr std::array<uint8_t, kMacSize> g_loop_mac = {0x00, 0x33, 0x44, 0x55, 0x66, 0x77};
constexpr uint16_t kL3ifVlanPtr = 0x1000; ///< a VLAN pointer that names an L3 interface
constexpr uint32_t kIpNexthopFlags = 2;

// The steps of the loop's set-up report in its name: each takes its site.

uint16_t internal_port(uint32_t type, uint32_t nhid, Site site)
{
    ctc_internal_port_assign_para_t port_assign{};
    port_assign.type = type;
    port_assign.gchip = g_switch_gchip_id;
    port_assign.nhid = nhid;
    SDK_NOTE_AT(site, error, ctc_alloc_internal_port(&port_assign));
    return static_cast<uint16_t>(gport_of(g_switch_gchip_id, port_assign.inter_port));
}

int take_nexthop_id(uint32_t* nhid, Site site)
{
    const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_SYN_NHID, nhid);
    if (status < 0) {
        REPORT_AT(site, Report::error, "alloc nhid error!  nhid=%d, rv=%d \r\n", *nhid, status);
        return SWITCH_MPLS_E_NO_NHID;
    }
    return SWITCH_E_NONE;
}

void create_interface(uint16_t ifid, uint16_t gport, const char* text, Site site)
{
    ctc_l3if_t l3if{};
    l3if.l3if_type = CTC_L3IF_TYPE_PHY_IF;
    l3if.gport = gport;
    noted_if_failed(Report::error, ctc_l3if_create(ifid, &l3if), text, site);
}

void route_on_ingress_interface(Site site)
{
    SDK_NOTE_AT(site, error, ctc_l3if_set_property(g_mpls_iport_ifid, CTC_L3IF_PROP_IPV4_UCAST, 1));
    SDK_NOTE_AT(site, error, ctc_l3if_set_property(g_mpls_iport_ifid, CTC_L3IF_PROP_IPV6_UCAST, 1));
    SDK_NOTE_AT(site, error, ctc_l3if_set_property(g_mpls_iport_ifid, CTC_L3IF_PROP_ROUTE_ALL_PKT, 1));
    SDK_NOTE_AT(site, error, ctc_l3if_set_property(g_mpls_iport_ifid, CTC_L3IF_PROP_VRF_EN, 1));
}

/// What enters the ingress port unclassified arrives on its L3 interface.
void enter_on_ingress_interface(Site site)
{
    ctc_scl_default_action_t def_action{};
    def_action.gport = g_mpls_iport;
    def_action.ingress_action_flag = CTC_SCL_IGS_ACTION_FLAG_VLAN_PTR;
    def_action.vlan_ptr = g_mpls_iport_ifid | kL3ifVlanPtr;
    SDK_NOTE_AT(site, error, ctc_scl_set_default_action(&def_action));
}

void key_ingress_on_logic_port(Site site)
{
    constexpr uint8_t kHashOnPort = 12;
    ctc_port_scl_property_t port_scl_property{};
    port_scl_property.hash_type = kHashOnPort;
    port_scl_property.use_logic_port = 1;
    SDK_NOTE_AT(site, error, ctc_port_set_scl_property(g_mpls_iport, &port_scl_property));
}

/// Each VRF's logic port, and the mapping that gives its traffic the VRF on the ingress interface.
void map_vrfs(Site site)
{
    for (int i = 0; i < kMplsVrfCount; ++i) {
        uint32_t logic_port = 0;
        noted_if_failed(Report::error, switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_LOGPORT, &logic_port),
                        "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_LOGPORT, &g_vrf_logic_port[i])", site);
        g_vrf_logic_port[i] = static_cast<uint16_t>(logic_port);
        ctc_vlan_mapping_t vlan_mapping{};
        vlan_mapping.port_flags = CTC_VLAN_MAPPING_ON_LOGIC_PORT;
        vlan_mapping.action_flags = CTC_VLAN_MAPPING_GIVES_VRF | CTC_VLAN_MAPPING_GIVES_VLAN_PTR;
        vlan_mapping.vlan_ptr = g_mpls_iport_ifid | kL3ifVlanPtr;
        vlan_mapping.target.vrf_id = static_cast<uint16_t>(i);
        SDK_NOTE_AT(site, error, ctc_vlan_add_vlan_mapping(g_vrf_logic_port[i], &vlan_mapping));
    }
}

} // namespace

int switch_ctc_mpls_loop_port_init()
{
    const Site site = Site::here();
    g_mpls_iport = internal_port(CTC_INTERNAL_PORT_TYPE_ILOOP, 0, site);
    uint32_t iloop_nhid = 0;
    TRY(take_nexthop_id(&iloop_nhid, site));
    ctc_loopback_nexthop_param_t iloop{};
    iloop.lpbk_lport = g_mpls_iport;
    ctc_nh_add_iloop(iloop_nhid, &iloop);
    g_mpls_eport = internal_port(CTC_INTERNAL_PORT_TYPE_ELOOP, iloop_nhid, site);

    uint32_t ifid = 0;
    SDK_NOTE_AS(error, "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_L3IFID, &g_mpls_iport_ifid)",
                switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_L3IFID, &ifid));
    g_mpls_iport_ifid = static_cast<uint16_t>(ifid);
    create_interface(g_mpls_iport_ifid, g_mpls_iport, "ctc_l3if_create(g_mpls_iport_ifid, &l3if)", site);
    uint32_t l3if_id = 0;
    SDK_NOTE(error, switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_L3IFID, &l3if_id));
    create_interface(static_cast<uint16_t>(l3if_id), g_mpls_eport, "ctc_l3if_create(l3if_id, &l3if)", site);

    TRY(take_nexthop_id(&g_mpls_loop_nhid, site));
    ctc_ip_nh_param_t nh_param{};
    nh_param.flag = kIpNexthopFlags;
    nh_param.gport = g_mpls_eport;
    std::memcpy(nh_param.mac, g_loop_mac.data(), g_loop_mac.size());
    SDK_NOTE(error, ctc_nh_add_ipuc(g_mpls_loop_nhid, &nh_param));

    key_ingress_on_logic_port(site);
    route_on_ingress_interface(site);
    enter_on_ingress_interface(site);
    map_vrfs(site);
    return SWITCH_E_NONE;
}
