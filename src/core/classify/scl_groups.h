// The SCL plumbing that several features share: the global SCL group, each port's choice of SCL lookups, and
// the change of an existing entry's action. No lock: callers hold the driver lock, and the vOLT model its own.
#pragma once

#include "base/bytes.h"

#include <ctc/port.h>
#include <ctc/scl.h>

#include <cstdint>

/// The global SCL group, created at start-up. The library never changes the id.
extern "C" uint32_t g_scl_group_id;

// Hash key types of a port's ingress SCL lookup.
constexpr uint8_t kSclHashPort2Vlan = CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN; ///< port + S-VLAN + C-VLAN
constexpr uint8_t kSclHashPortSvlan = CTC_PORT_IGS_SCL_HASH_TYPE_PORT_SVLAN; ///< port + S-VLAN
constexpr uint8_t kSclHashPort = CTC_PORT_IGS_SCL_HASH_TYPE_PORT;
constexpr uint8_t kSclHashTunnel = 18; ///< the overlay tunnel key: addresses and VNI
/// The hash key type of the egress lookup.
constexpr uint8_t kSclEgressHashPort = CTC_PORT_EGS_SCL_HASH_TYPE_PORT;

// TCAM key types of a port's ingress SCL lookup.
constexpr uint8_t kSclTcamDisable = CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE;
constexpr uint8_t kSclTcamByClass = 2; ///< looked up with the port's class

/// The key mode of every MAC TCAM key that the driver builds.
constexpr uint8_t kSclTcamMacKeyMode = 1;

/// The edit that a double-VLAN entry's action carries.
constexpr uint8_t kDoubleVlanEdit = 3;

/// The VLAN mask of a TCAM key that matches the whole VLAN id.
constexpr uint16_t kSclExactVlanMask = 0x0FFF;

/// Whether a caller's VLAN mask asks for the whole VLAN id: 0 (no mask given) or the exact mask.
constexpr bool scl_vlan_mask_is_exact(uint32_t mask)
{
    return mask == 0 || mask == kSclExactVlanMask;
}

/// The TCAM key's VLAN mask for a caller's mask.
constexpr uint16_t scl_tcam_vlan_mask(uint32_t mask)
{
    return scl_vlan_mask_is_exact(mask) ? kSclExactVlanMask : low16(mask);
}

/// A TCAM group of one gport, or of every gport of class `class_id` when that is not 0.
constexpr ctc_scl_group_info_t scl_port_group_info(uint16_t gport, uint32_t class_id)
{
    ctc_scl_group_info_t group{};
    if (class_id != 0) {
        group.type = CTC_SCL_GROUP_TYPE_PORT_CLASS;
        group.un.class_id = low16(class_id);
    } else {
        group.type = CTC_SCL_GROUP_TYPE_PORT;
        group.un.gport = gport;
    }
    return group;
}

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
