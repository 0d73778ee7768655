// The chip SDK's ingress VLAN mappings: what a port's (or a logic port's) traffic of given VLANs is given.
#pragma once

#include <layout.h>

#include <cstdint>

// Which VLANs are in the key.
constexpr uint32_t CTC_VLAN_MAPPING_KEY_CVID = 0x1;
constexpr uint32_t CTC_VLAN_MAPPING_KEY_SVID = 0x2;

/// The mapping's port is a logic port, not a gport.
constexpr uint8_t CTC_VLAN_MAPPING_ON_LOGIC_PORT = 0x2;

// What a matching packet is given.
constexpr uint32_t CTC_VLAN_MAPPING_GIVES_VLAN_PTR = 0x80;
constexpr uint32_t CTC_VLAN_MAPPING_GIVES_NHID = 0x10;
/// A VPLS circuit: its frames enter the FID with the logic port as source.
constexpr uint32_t CTC_VLAN_MAPPING_VPLS = 0x200A;
/// A VPWS circuit: its frames go straight to the nexthop.
constexpr uint32_t CTC_VLAN_MAPPING_VPWS = 0x1010;
constexpr uint32_t CTC_VLAN_MAPPING_LEAF = 0x10000;
constexpr uint32_t CTC_VLAN_MAPPING_GIVES_VRF = 0x08000000;

struct ctc_vlan_mapping_t {
    uint32_t key_flags; ///< CTC_VLAN_MAPPING_KEY_*
    uint16_t cvid;
    uint16_t svid;
    uint8_t reserved0[7];
    uint8_t port_flags; ///< CTC_VLAN_MAPPING_ON_LOGIC_PORT
    uint8_t reserved1[28];
    uint16_t vlan_ptr;
    uint8_t reserved2[2];
    uint32_t action_flags; ///< CTC_VLAN_MAPPING_GIVES_*
    uint8_t reserved3[30];
    uint16_t logic_port;
    uint8_t reserved4[8];
    union {
        uint16_t fid;
        uint16_t vrf_id;
        uint32_t nh_id;
    } target;
    uint8_t reserved5[16];
};
ASSERT_SIZE(ctc_vlan_mapping_t, 112);
ASSERT_OFFSET(ctc_vlan_mapping_t, cvid, 4);
ASSERT_OFFSET(ctc_vlan_mapping_t, svid, 6);
ASSERT_OFFSET(ctc_vlan_mapping_t, port_flags, 15);
ASSERT_OFFSET(ctc_vlan_mapping_t, vlan_ptr, 44);
ASSERT_OFFSET(ctc_vlan_mapping_t, action_flags, 48);
ASSERT_OFFSET(ctc_vlan_mapping_t, logic_port, 82);
ASSERT_OFFSET(ctc_vlan_mapping_t, target, 92);

extern "C" {
/// `port` is a gport, or a logic port when the mapping's flag says so. The key is the port and the key VLANs.
int ctc_vlan_add_vlan_mapping(uint32_t port, const ctc_vlan_mapping_t* mapping);
/// Rewrites the action of the mapping of the key, which must exist.
int ctc_vlan_update_vlan_mapping(uint32_t port, const ctc_vlan_mapping_t* mapping);
int ctc_vlan_remove_vlan_mapping(uint32_t port, const ctc_vlan_mapping_t* mapping);
/// Fills the action part of `mapping` from the entry of its key.
int ctc_vlan_get_vlan_mapping(uint32_t port, ctc_vlan_mapping_t* mapping);
}
