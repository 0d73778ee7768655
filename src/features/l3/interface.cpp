#include "features/l3/interface.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "features/l3/trace.h"

#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr uint32_t kOn = 1;
constexpr uint32_t kVrfZero = 0;

/// The properties that a new interface gets, in order, with the report of each failure.
constexpr struct {
    ctc_l3if_property_t property;
    uint32_t value;
    const char* failure;
} kCreationProperties[] = {
    {CTC_L3IF_PROP_IPV4_UCAST, kOn, "Error:ctc_l3if_set_property   CTC_L3IF_PROP_IPV4_UCAST ret: %d\r\n"},
    {CTC_L3IF_PROP_IPV6_UCAST, kOn, "Error:ctc_l3if_set_property CTC_L3IF_PROP_IPV6_UCAST ret: %d\r\n"},
    {CTC_L3IF_PROP_VRF_EN, kOn, "Error:ctc_l3if_set_property CTC_L3IF_PROP_VRF_EN ret: %d\r\n"},
    {CTC_L3IF_PROP_VRF_ID, kVrfZero, "Error:ctc_l3if_set_property CTC_L3IF_PROP_VRF_ID 0 ret: %d\r\n"},
};

ctc_l3if_router_mac_t router_mac_of(const uint8_t* mac)
{
    ctc_l3if_router_mac_t router_mac{};
    std::memcpy(router_mac.mac[0], mac, kMacSize);
    router_mac.num = 1;
    return router_mac;
}

/// Gives the id back and destroys the new interface; `status` unless the destruction fails too.
int undo_creation(uint16_t l3if_id, const ctc_l3if_t& l3_intf, int status, Site site = Site::here())
{
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_L3IFID, l3if_id);
    TRY(fatal_if_failed(ctc_l3if_destory(l3if_id, &l3_intf), "ctc_l3if_destory(l3if_id, &l3_intf)", site));
    return status;
}

/// The properties and the router MAC of a new interface.
int configure(uint16_t l3if_id, const uint8_t* mac, Site site = Site::here())
{
    for (const auto& step : kCreationProperties) {
        if (const int status = ctc_l3if_set_property(l3if_id, step.property, step.value); status < 0) {
            REPORT_AT(site, Report::error, step.failure, status);
            return status;
        }
    }
    if (const int status = ctc_l3if_set_interface_router_mac(l3if_id, router_mac_of(mac)); status != 0) {
        REPORT_AT(site, Report::error, "Error:set router_mac ret: %d\r\n", status);
        return status;
    }
    return SWITCH_E_NONE;
}

/// The common part of the setters: finds the interface and sets each property in turn.
struct Setting {
    ctc_l3if_property_t property;
    uint32_t value;
    const char* call;
};

int set_properties(VlanId vid, std::initializer_list<Setting> settings, Site site = Site::here())
{
    uint16_t l3if_id = 0;
    const ctc_l3if_t l3_intf = vlan_interface(vid);
    TRY(fatal_if_failed(ctc_l3if_get_l3if_id(&l3_intf, &l3if_id), "ctc_l3if_get_l3if_id(&l3_intf, &l3if_id)", site));
    TRACE(param, "l3if_id=%d\r\n", l3if_id);
    for (const Setting& setting : settings) {
        TRY(fatal_if_failed(ctc_l3if_set_property(l3if_id, setting.property, setting.value), setting.call, site));
    }
    return SWITCH_E_NONE;
}

} // namespace

ctc_l3if_t vlan_interface(VlanId vid)
{
    return {.l3if_type = CTC_L3IF_TYPE_VLAN_IF, .reserved0 = {}, .gport = 0, .vlan_id = vid, .reserved1 = {}};
}

int vlan_interface_id(VlanId vid, uint16_t* l3if_id)
{
    const ctc_l3if_t l3_intf = vlan_interface(vid);
    return ctc_l3if_get_l3if_id(&l3_intf, l3if_id);
}

int switch_ctc_add_l3_intf(int unit, const uint8_t* mac, VlanId vid, uint32_t* ifid)
{
    REPORT(param, "unit=%d, vid=%d, ifid=%d ", unit, vid, static_cast<int32_t>(traced_cell(ifid)));
    trace_mac(Report::param, "mac=", mac, "\r\n");
    CHECK_NOT_NULL(mac);
    CHECK_MAX(vid, kLastVlan);
    CHECK_NOT_NULL(ifid);

    SDK_TRY_AS("switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_L3IFID, ifid)",
               switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_L3IFID, ifid));
    const uint16_t l3if_id = low16(*ifid);
    const ctc_l3if_t l3_intf = vlan_interface(vid);
    if (const int status = ctc_l3if_create(l3if_id, &l3_intf); status < 0) {
        REPORT(warning, "Error:ctc_l3if_create ret: %d\r\n", status);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_L3IFID, l3if_id);
        return status;
    }
    if (const int status = configure(l3if_id, mac); status != 0) {
        return undo_creation(l3if_id, l3_intf, status);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_delete_l3_intf(int unit, const uint8_t* mac, VlanId vid)
{
    REPORT(param, "unit=%d, vid=%d", unit, vid);
    CHECK_NOT_NULL(mac);
    CHECK_MAX(vid, kLastVlan);

    uint16_t l3if_id = 0;
    const ctc_l3if_t l3_intf = vlan_interface(vid);
    SDK_TRY(ctc_l3if_get_l3if_id(&l3_intf, &l3if_id));
    TRACE(param, "l3if_id=%d\r\n", l3if_id);
    SDK_TRY(ctc_l3if_destory(l3if_id, &l3_intf));
    SDK_TRY(switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_L3IFID, l3if_id));
    return SWITCH_E_NONE;
}

int switch_ctc_interface_vrf_set(int unit, VlanId vid, uint16_t vrf_id)
{
    REPORT(param, "\r\nunit=%d, vid=%d, vrf_id=%d\n", unit, vid, vrf_id);
    CHECK_MAX(vid, kLastVlan);
    CHECK_MAX(vrf_id, SWITCH_LAST_VRF);
    return set_properties(
        vid, {{CTC_L3IF_PROP_VRF_ID, vrf_id, "ctc_l3if_set_property(l3if_id, CTC_L3IF_PROP_VRF_ID, vrf_id)"}});
}

int switch_ctc_interface_mtu_set(int unit, VlanId vid, uint32_t mtu_en, uint32_t mtu_size, uint32_t mtu_excep_en)
{
    REPORT(param, "\r\nunit=%d, vid=%d, mtu_en=%d, mtu_size=%d, mtu_excep_en=%d\n", unit, vid,
           static_cast<int32_t>(mtu_en), static_cast<int32_t>(mtu_size), static_cast<int32_t>(mtu_excep_en));
    CHECK_MAX(vid, kLastVlan);
    CHECK_MAX(mtu_size, SWITCH_L3IF_MAX_MTU);
    return set_properties(
        vid, {{CTC_L3IF_PROP_MTU_EN, mtu_en, "ctc_l3if_set_property(l3if_id, CTC_L3IF_PROP_MTU_EN, mtu_en)"},
              {CTC_L3IF_PROP_MTU_SIZE, mtu_size, "ctc_l3if_set_property(l3if_id, CTC_L3IF_PROP_MTU_SIZE, mtu_size)"},
              {CTC_L3IF_PROP_MTU_EXCEPTION_EN, mtu_excep_en,
               "ctc_l3if_set_property(l3if_id, CTC_L3IF_PROP_MTU_EXCEPTION_EN, mtu_excep_en)"}});
}

int switch_ctc_interface_ipmc_enable(int unit, VlanId vid, uint32_t type, uint32_t enable)
{
    REPORT(param, "unit=%d, vid=%d, type=%d, enable=%d\n", unit, vid, static_cast<int32_t>(type),
           static_cast<int32_t>(enable));
    CHECK_MAX(vid, kLastVlan);
    const ctc_l3if_property_t l3if_prop =
        type == SWITCH_IP_TYPE_V6 ? CTC_L3IF_PROP_IPV6_MCAST : CTC_L3IF_PROP_IPV4_MCAST;
    return set_properties(vid, {{l3if_prop, enable, "ctc_l3if_set_property(l3if_id, l3if_prop, enable)"}});
}

int switch_ctc_interface_mpls_enable(int unit, VlanId vid, uint8_t enable)
{
    REPORT(param, "unit=%d, vid=%d, enable=%d\n", unit, vid, enable);
    CHECK_MAX(vid, kLastVlan);
    return set_properties(
        vid, {{CTC_L3IF_PROP_MPLS_EN, enable, "ctc_l3if_set_property(l3if_id, CTC_L3IF_PROP_MPLS_EN, enable)"}});
}
