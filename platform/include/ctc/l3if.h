// The chip SDK's L3 interfaces: routed VLANs and ports, their properties and router MACs.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_l3if_type_t : uint8_t {
    CTC_L3IF_TYPE_PHY_IF = 0,  ///< on one port, named by `gport`
    CTC_L3IF_TYPE_VLAN_IF = 2, ///< on a VLAN, named by `vlan_id`
};

/// Names an interface: by VLAN or by port, as its type says.
struct ctc_l3if_t {
    uint8_t l3if_type;
    uint8_t reserved0[3];
    uint32_t gport;
    uint16_t vlan_id;
    uint8_t reserved1[2];
};
ASSERT_SIZE(ctc_l3if_t, 12);
ASSERT_OFFSET(ctc_l3if_t, gport, 4);
ASSERT_OFFSET(ctc_l3if_t, vlan_id, 8);

enum ctc_l3if_property_t : uint32_t {
    CTC_L3IF_PROP_ROUTE_ALL_PKT = 3,
    CTC_L3IF_PROP_IPV4_UCAST = 4,
    CTC_L3IF_PROP_IPV4_MCAST = 5,
    CTC_L3IF_PROP_IPV6_UCAST = 7,
    CTC_L3IF_PROP_IPV6_MCAST = 8,
    CTC_L3IF_PROP_VRF_ID = 10,
    CTC_L3IF_PROP_MTU_EN = 11,
    CTC_L3IF_PROP_MTU_SIZE = 12,
    CTC_L3IF_PROP_MTU_EXCEPTION_EN = 13,
    CTC_L3IF_PROP_MPLS_EN = 19,
    CTC_L3IF_PROP_VRF_EN = 21,
};

constexpr int CTC_L3IF_MAX_ROUTER_MAC = 4;

/// The MACs that an interface answers to as a router; passed by value.
struct ctc_l3if_router_mac_t {
    uint8_t mac[CTC_L3IF_MAX_ROUTER_MAC][6];
    uint32_t num;
    uint8_t reserved[8];
};
ASSERT_SIZE(ctc_l3if_router_mac_t, 36);
ASSERT_OFFSET(ctc_l3if_router_mac_t, num, 24);

extern "C" {
int ctc_l3if_create(uint16_t l3if_id, const ctc_l3if_t* l3if);
int ctc_l3if_destory(uint16_t l3if_id, const ctc_l3if_t* l3if);
int ctc_l3if_get_l3if_id(const ctc_l3if_t* l3if, uint16_t* l3if_id);
int ctc_l3if_set_property(uint16_t l3if_id, ctc_l3if_property_t property, uint32_t value);
int ctc_l3if_set_interface_router_mac(uint16_t l3if_id, ctc_l3if_router_mac_t router_mac);
int ctc_l3if_get_interface_router_mac(uint16_t l3if_id, ctc_l3if_router_mac_t* router_mac);

/// The router MAC of the whole chip.
int ctc_l3if_set_router_mac(const uint8_t* mac);
int ctc_l3if_get_router_mac(uint8_t* mac);
}
