// The SCL hash entries that steer a packet into the FID of its (vOLT, VLAN): keyed by the class of the port it
// entered (a vOLT's class, or an uplink's own class where it lends the VLAN to a vOLT) and its outer VLAN.
// Entries are added uninstalled; the caller installs them and keeps their ids. No lock of its own.
#pragma once

#include <cstdint>

/// The group of the (class, outer VLAN) entries.
constexpr uint32_t kVoltSclGroupId = 0xFFFF0003;
/// The group of the double-VLAN entries.
constexpr uint32_t kVolt2VlanSclGroupId = 0xFFFF0004;

/// An uplink that lends a VLAN to a vOLT names itself in the lent VLAN's entry by its logical port + 200.
constexpr uint32_t kUplinkShareClassOffset = 200;

/// 0.
int switch_volt_scl_group_id_get(uint32_t* group_id);
int switch_volt_scl_2vlan_group_id_get(uint32_t* group_id);

/// Adds the entry that gives (class, S-VLAN) the FID. The SDK's result.
int switch_ctc_volt_scl_set(uint32_t group_id, uint32_t entry_id, uint32_t class_id, uint16_t svlan, uint16_t fid);
/// The same entry in the (class, outer VLAN) group, for an uplink's lent VLAN.
int switch_ctc_port_vlan_map_volt_scl_set(uint32_t entry_id, uint32_t class_id, uint16_t svlan, uint16_t fid);
/// Points an entry to another FID; the caller installs it again. The SDK's result.
int switch_ctc_volt_scl_update(uint32_t entry_id, uint16_t fid);

int switch_ctc_scl_entry_install(uint32_t entry_id);
int switch_ctc_scl_entry_uninstall(uint32_t entry_id);
int switch_ctc_scl_entry_remove(uint32_t entry_id);

/// Uninstalls and removes an entry and, once it is gone, frees its id. The removal's result.
int switch_ctc_scl_entry_release(uint32_t entry_id);
