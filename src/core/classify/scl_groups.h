// The SCL plumbing that several features share: the global SCL group, each port's choice of SCL lookups, and
// the change of an existing entry's action. No lock: callers hold the driver lock, and the vOLT model its own.
#pragma once

#include <ctc/port.h>

#include <cstdint>

/// The global SCL group, created at start-up. The library never changes the id.
extern "C" uint32_t g_scl_group_id;

// Hash key types of a port's ingress SCL lookup.
constexpr uint8_t kSclHashPort2Vlan = CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN; ///< port + S-VLAN + C-VLAN
constexpr uint8_t kSclHashPortSvlan = CTC_PORT_IGS_SCL_HASH_TYPE_PORT_SVLAN; ///< port + S-VLAN
constexpr uint8_t kSclHashPort = CTC_PORT_IGS_SCL_HASH_TYPE_PORT;
/// The hash key type of the egress lookup.
constexpr uint8_t kSclEgressHashPort = CTC_PORT_EGS_SCL_HASH_TYPE_PORT;

// TCAM key types of a port's ingress SCL lookup.
constexpr uint8_t kSclTcamDisable = CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE;
constexpr uint8_t kSclTcamByClass = 2; ///< looked up with the port's class

/// The key mode of every MAC TCAM key that the driver builds.
constexpr uint8_t kSclTcamMacKeyMode = 1;

/// Start-up: the global group, priority 0. Always 0.
int switch_ctc_scl_init();

/// Creates a global-type group. -4 for a priority outside 0 to 1, else the SDK's result.
int switch_ctc_create_scl_group(uint32_t group_id, int32_t priority);

/// Sets ingress lookup `scl_id` of the gport: its hash and TCAM key types and, when `class_id` is not 0, the class
/// that names the port in the lookup's keys. The SDK's result, warned.
int switch_ctc_gport_scl_key_type_set(uint32_t gport, uint8_t scl_id, uint16_t class_id, uint8_t hash_type,
                                      uint8_t tcam_type);
/// The same for the egress lookup; `scl_id` is not used.
int switch_ctc_gport_egress_scl_key_type_set(uint32_t gport, uint8_t scl_id, uint16_t class_id, uint8_t hash_type,
                                             uint8_t tcam_type);

/// Points an existing entry to FID `fid` (0 keeps its FID); a non-zero `option` also sets the double-VLAN edit.
/// The SDK's result.
int switch_ctc_scl_update_action(uint32_t unit, uint32_t entry_id, uint32_t fid, uint32_t option);
