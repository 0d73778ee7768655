// The vOLTs: 0 to 7 for the host and 8 for the driver's own use. Per vOLT, its member logical ports, the FID that
// each of its VLANs forwards in, its SCL class and the SCL entry that steers each VLAN into its FID.
//
// The accessors take no lock and trust their arguments (vOLT 0 to 8, logical port 0 to 41, VLAN 0 to 4095), except
// the FID getter, which outside callers reach with numbers of their own. Callers hold the vOLT lock or, on the
// driver-API and diagnostic roads, the driver lock.
#pragma once

#include "base/check.h"
#include "base/types.h"
#include "core/model/numbering.h"
#include "core/model/volt_port_maps.h"

#include <layout.h>

#include <cstdint>

/// The last vOLT of an argument that may name the driver's own, as its argument line shows it.
constexpr Bound kLastVoltArgument{SWITCH_VOLT_EXTEND_VOLT_ID, "7 + 1"};
constexpr uint32_t kVoltClassOffset = 10; ///< a vOLT's SCL class is its id + 10

struct switch_volt_entry {
    uint8_t member[kLogPortCount]; ///< 1 for a member logical port
    uint16_t fid[kVlanCount];      ///< by VLAN; 0 for none
    uint32_t class_id;
    uint32_t scl_entry_id[kVlanCount]; ///< by VLAN; 0 for none
};
ASSERT_OFFSET(switch_volt_entry, fid, 42);
ASSERT_OFFSET(switch_volt_entry, class_id, 8236);
ASSERT_OFFSET(switch_volt_entry, scl_entry_id, 8240);
ASSERT_SIZE(switch_volt_entry, 24624);

extern switch_volt_entry g_switch_volt_tab[kVoltIdCount];

/// Start-up: no members, no FIDs, and the class of each host vOLT.
int switch_volt_tab_init();

int switch_volt_tab_member_set(uint32_t volt, uint32_t port);
int switch_volt_tab_member_del(uint32_t volt, uint32_t port);
int switch_volt_tab_port_is_member(uint32_t volt, uint32_t port);
/// The member ports, ascending, from the first slot port up to this card's last port (at most 42).
int switch_volt_tab_member_get(uint32_t volt, uint32_t* ports, uint32_t* count);

/// 0 and the FID; -7 when the VLAN has none, or for a vOLT outside 0 to 8 or a VLAN outside 0 to 4095.
int switch_volt_tab_fid_get(uint32_t volt, uint32_t vid, uint16_t* fid);
int switch_volt_tab_fid_set(uint32_t volt, uint32_t vid, uint16_t fid);
int switch_volt_tab_fid_del(uint32_t volt, uint32_t vid);

uint32_t switch_volt_tab_class_id_get(uint32_t volt);
int switch_volt_tab_class_id_set(uint32_t volt, uint32_t class_id);
int switch_volt_tab_class_id_del(uint32_t volt);

uint32_t switch_volt_tab_scl_entry_id_get(uint32_t volt, uint32_t vid);
int switch_volt_tab_scl_entry_id_set(uint32_t volt, uint32_t vid, uint32_t id);
int switch_volt_tab_scl_entry_id_del(uint32_t volt, uint32_t vid);

/// The host vOLTs 0 to 7 that the port is a member of, ascending.
int switch_volt_log_port_volt_get(uint32_t port, uint32_t* volts, uint32_t* count);

/// This card's last logical port: the other main card's four uplinks lie above it on device type 15 chip 0.
LogPort switch_last_own_log_port();
