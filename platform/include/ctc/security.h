// The chip SDK's security: limits on how many addresses are learned, storm control, and the port security that
// acts on moved addresses.
#pragma once

#include <layout.h>

#include <cstdint>

// What a limit applies to.
constexpr uint32_t CTC_SECURITY_LEARN_LIMIT_TYPE_PORT = 0;
constexpr uint32_t CTC_SECURITY_LEARN_LIMIT_TYPE_VLAN = 1;

/// A limit of this many addresses means none.
constexpr uint32_t CTC_SECURITY_LEARN_LIMIT_NONE = 0xFFFFFFFF;

struct ctc_security_learn_limit_t {
    uint32_t limit_type; ///< CTC_SECURITY_LEARN_LIMIT_TYPE_*
    uint32_t gport;
    uint16_t vlan;
    uint8_t reserved[6];
    uint32_t limit_num;
    uint32_t limit_action;
};
ASSERT_SIZE(ctc_security_learn_limit_t, 24);
ASSERT_OFFSET(ctc_security_learn_limit_t, vlan, 8);
ASSERT_OFFSET(ctc_security_learn_limit_t, limit_num, 16);
ASSERT_OFFSET(ctc_security_learn_limit_t, limit_action, 20);

// Kinds of traffic that storm control limits.
constexpr uint32_t CTC_SECURITY_STORM_CTL_BCAST = 0;
constexpr uint32_t CTC_SECURITY_STORM_CTL_KNOWN_MCAST = 1;
constexpr uint32_t CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST = 2;
constexpr uint32_t CTC_SECURITY_STORM_CTL_ALL_MCAST = 3;
constexpr uint32_t CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST = 5;

// How the threshold counts.
constexpr uint32_t CTC_SECURITY_STORM_CTL_MODE_PPS = 0;
constexpr uint32_t CTC_SECURITY_STORM_CTL_MODE_KBPS = 3;

// What a limit applies to.
constexpr uint8_t CTC_SECURITY_STORM_CTL_OP_PORT = 0;
constexpr uint8_t CTC_SECURITY_STORM_CTL_OP_VLAN = 1;

/// One storm limit of a port or a VLAN.
struct ctc_security_stmctl_cfg_t {
    uint32_t type; ///< CTC_SECURITY_STORM_CTL_*
    uint32_t mode; ///< CTC_SECURITY_STORM_CTL_MODE_*
    uint32_t gport;
    uint8_t storm_en;
    uint8_t reserved0[3];
    uint32_t threshold;
    uint8_t op; ///< CTC_SECURITY_STORM_CTL_OP_*
    uint8_t reserved1;
    uint16_t vlan_id;
};
ASSERT_SIZE(ctc_security_stmctl_cfg_t, 24);
ASSERT_OFFSET(ctc_security_stmctl_cfg_t, storm_en, 12);
ASSERT_OFFSET(ctc_security_stmctl_cfg_t, threshold, 16);
ASSERT_OFFSET(ctc_security_stmctl_cfg_t, op, 20);
ASSERT_OFFSET(ctc_security_stmctl_cfg_t, vlan_id, 22);

/// The storm engine's chip-wide settings.
struct ctc_security_stmctl_glb_cfg_t {
    uint8_t ipg_en;
    uint8_t ustorm_ctl_mode;
    uint8_t mstorm_ctl_mode;
    uint8_t reserved;
    uint16_t granularity;
};
ASSERT_SIZE(ctc_security_stmctl_glb_cfg_t, 6);
ASSERT_OFFSET(ctc_security_stmctl_glb_cfg_t, granularity, 4);

extern "C" {
int ctc_mac_security_set_learn_limit(const ctc_security_learn_limit_t* learn_limit);
int ctc_storm_ctl_set_cfg(const ctc_security_stmctl_cfg_t* stmctl_cfg);
int ctc_storm_ctl_set_global_cfg(const ctc_security_stmctl_glb_cfg_t* glb_cfg);
int ctc_storm_ctl_get_global_cfg(ctc_security_stmctl_glb_cfg_t* glb_cfg);
/// Port security on a port: with it on, a frame whose source address moved is discarded.
int ctc_mac_security_set_port_security(uint32_t gport, bool enable);
}
