// The chip SDK's port settings that the driver makes: SCL lookups, properties and the default VLAN.
#pragma once

#include <layout.h>

#include <cstdint>

/// How one of a port's two SCL lookups classifies what enters the port.
struct ctc_port_scl_property_t {
    uint8_t scl_id;    ///< the lookup, 0 or 1
    uint8_t direction; ///< 0 ingress
    uint8_t hash_type; ///< CTC_PORT_IGS_SCL_HASH_TYPE_*
    uint8_t action_type;
    uint8_t tcam_type;
    uint8_t class_id_en; ///< the port is named by class_id in the lookup's keys
    uint16_t class_id;
    uint8_t use_logic_port; ///< the lookup keys on the logic port that the traffic carries
    uint8_t reserved[5];
};
ASSERT_SIZE(ctc_port_scl_property_t, 14);
ASSERT_OFFSET(ctc_port_scl_property_t, class_id_en, 5);
ASSERT_OFFSET(ctc_port_scl_property_t, class_id, 6);
ASSERT_OFFSET(ctc_port_scl_property_t, use_logic_port, 8);

constexpr uint8_t CTC_PORT_IGS_SCL_HASH_TYPE_DISABLE = 0;
constexpr uint8_t CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN = 1;
constexpr uint8_t CTC_PORT_IGS_SCL_HASH_TYPE_PORT_SVLAN = 2;
constexpr uint8_t CTC_PORT_IGS_SCL_HASH_TYPE_PORT = 12;
constexpr uint8_t CTC_PORT_EGS_SCL_HASH_TYPE_PORT = 6;
constexpr uint8_t CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE = 0;
constexpr uint8_t CTC_PORT_SCL_LOOKUPS = 2;

/// The properties are numbered by the SDK; the driver names each one it uses.
using ctc_port_property_t = uint32_t;

/// What a port's QoS trusts in what enters it; one of CTC_QOS_TRUST_*.
constexpr ctc_port_property_t CTC_PORT_PROP_QOS_POLICY = 8;
/// The priority of frames that enter without one.
constexpr ctc_port_property_t CTC_PORT_PROP_DEFAULT_PCP = 9;
/// Written 0 on each chip port before its default VLAN.
constexpr ctc_port_property_t CTC_PORT_PROP_DEFAULT_VLAN_MODE = 5;
/// 1: frames are not given the port's default VLAN, so that VLAN 0 passes.
constexpr ctc_port_property_t CTC_PORT_PROP_ADD_DEFAULT_VLAN_DIS = 30;
constexpr uint32_t CTC_QOS_TRUST_STAG_COS = 5;
constexpr uint32_t CTC_QOS_TRUST_PORT = 0;

/// The direction of a direction property.
enum ctc_direction : uint8_t {
    CTC_INGRESS = 0,
    CTC_EGRESS = 1,
    CTC_BOTH_DIRECTION = 2,
};

extern "C" {
int ctc_port_set_direction_property(uint32_t gport, ctc_port_property_t property, uint8_t dir, uint32_t value);
int ctc_port_set_scl_property(uint32_t gport, const ctc_port_scl_property_t* prop);
/// Fills `prop` from the lookup and direction it names.
int ctc_port_get_scl_property(uint32_t gport, ctc_port_scl_property_t* prop);
int ctc_port_set_property(uint32_t gport, ctc_port_property_t property, uint32_t value);
int ctc_port_get_property(uint32_t gport, ctc_port_property_t property, uint32_t* value);
int ctc_port_set_default_vlan(uint32_t gport, uint16_t vid);
int ctc_port_get_default_vlan(uint32_t gport, uint16_t* vid);
/// Sends everything that the port receives to the nexthop; 0xFFFFFFFF stops it.
int ctc_port_set_cross_connect(uint32_t gport, uint32_t nhid);
}
