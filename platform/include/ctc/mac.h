// The chip SDK's calls on a port's MAC: enables, auto-negotiation, speed, flow control, learning, VLAN filtering,
// frame size and the link state. Ports are named by their gports.
#pragma once

#include <ctc/port.h>
#include <layout.h>

#include <cstdint>

/// The SDK's speed codes.
enum ctc_port_speed_t : uint32_t {
    CTC_PORT_SPEED_1G = 0,
    CTC_PORT_SPEED_100M = 1,
    CTC_PORT_SPEED_10M = 2,
    CTC_PORT_SPEED_2G5 = 3,
    CTC_PORT_SPEED_10G = 4,
    CTC_PORT_SPEED_20G = 5,
    CTC_PORT_SPEED_40G = 6,
    CTC_PORT_SPEED_100G = 7,
    CTC_PORT_SPEED_5G = 8,
    CTC_PORT_SPEED_25G = 9,
    CTC_PORT_SPEED_50G = 10,
    CTC_PORT_SPEED_MAX = 11, ///< no speed: refused
};

/// Pause frames on a port.
struct ctc_port_fc_prop_t {
    uint32_t gport;
    uint8_t priority_class;
    uint8_t is_pfc;
    uint8_t is_oobfc;
    uint8_t dir; ///< a ctc_direction
    uint8_t enable;
    uint8_t reserved[3];
};
ASSERT_SIZE(ctc_port_fc_prop_t, 12);
ASSERT_OFFSET(ctc_port_fc_prop_t, dir, 7);
ASSERT_OFFSET(ctc_port_fc_prop_t, enable, 8);

/// The chip's eight frame-size profiles; a port points at the one whose size equals its length.
constexpr uint32_t CTC_FRAME_SIZE_MAX = 8;

extern "C" {
int ctc_port_set_port_en(uint32_t gport, bool enable);
int ctc_port_set_mac_en(uint32_t gport, bool enable);
int ctc_port_get_mac_en(uint32_t gport, bool* enable);
int ctc_port_set_auto_neg(uint32_t gport, uint32_t enable);
int ctc_port_set_speed(uint32_t gport, ctc_port_speed_t speed);
int ctc_port_get_speed(uint32_t gport, ctc_port_speed_t* speed);
int ctc_port_set_flow_ctl_en(ctc_port_fc_prop_t* fc);
int ctc_port_set_learning_en(uint32_t gport, bool enable);
/// Drops frames of VLANs that the port is not a member of, in direction `dir` (a ctc_direction).
int ctc_port_set_vlan_filter_en(uint32_t gport, uint8_t dir, bool enable);

/// Writes 1 when the MAC sees a link, else 0.
int ctc_port_get_mac_link_up(uint32_t gport, uint32_t* is_up);
/// The configuration word that an SGMII link partner last sent.
int sys_goldengate_port_get_sgmii_remote_info(uint8_t lchip, uint16_t gport, uint32_t* word);

int ctc_get_max_frame_size(uint32_t profile, uint16_t* size);
int ctc_set_max_frame_size(uint32_t profile, uint16_t size);
int ctc_port_set_max_frame(uint32_t gport, uint32_t length);
int ctc_port_get_max_frame(uint32_t gport, uint32_t* length);
}
