// S+C forwarding: one double-tagged service of a vOLT, named by its S-VLAN and C-VLAN, tied to two endpoints (an
// uplink port, the PON of an ONU, or a trunk). Frames of the service that enter on one endpoint are redirected
// to the other by classification rules, an IPv4 and an IPv6 one on each member port of each endpoint.
#pragma once

#include "features/redirect/s_c_forward_table.h"

#include <oltswitch/volt.h>

#include <cstdint>

/// The rules' priority among the classification rules.
constexpr uint32_t kSCForwardPriority = 80001;

enum switch_s_c_node_type : uint32_t {
    SWITCH_S_C_NODE_UPLINK = 1,
    SWITCH_S_C_NODE_ONU = 2,
    SWITCH_S_C_NODE_TRUNK = 3,
};

enum switch_s_c_ip_version : uint32_t {
    SWITCH_S_C_IPV4 = 1,
    SWITCH_S_C_IPV6 = 2,
};

/// Resolves both endpoints and forwards the service between them. -4 for a vOLT outside 0 to 8 or a null node;
/// -18 for an endpoint that names no uplink of either main card, no PON, or no trunk 0 to 31; else as
/// switch_volt_s_c_forward_acl_set. Takes the vOLT lock; caller holds the driver lock.
int switch_s_c_forward_set(int32_t volt_id, int32_t svid, int32_t cvid, const switch_s_c_node* node_1,
                           const switch_s_c_node* node_2);
/// Stops the service; one never set is done. Always 0. Takes the vOLT lock; caller holds the driver lock.
int switch_s_c_forward_del(int32_t volt_id, int32_t svid, int32_t cvid);

/// Replaces the service's rules by rules between the two gports. -7 for a gport that the port model does not
/// know and the member read's code for a trunk, both before anything changes; -2 without memory; a rule's
/// refusal. A failure leaves no rule of the call; a record that existed keeps no rules. Caller holds the vOLT
/// lock.
int switch_volt_s_c_forward_acl_set(int32_t volt_id, int32_t svid, int32_t cvid, uint32_t phy_gport_id_1,
                                    uint32_t phy_gport_id_2);
/// Removes the service's rules and record. Always 0. Caller holds the vOLT lock.
int switch_volt_s_c_forward_acl_del(int32_t volt_id, int32_t svid, int32_t cvid);

/// One rule: frames of the service entering `log_port` go to `redirect_gport`. The new rule's entry id (above 0),
/// or the rule engine's code.
int switch_acl_s_c_forward_set(int32_t volt_id, int32_t svid, int32_t cvid, int32_t log_port, uint32_t redirect_gport,
                               uint32_t ip_version);
