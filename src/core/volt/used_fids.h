// The FIDs in use, each with its owner (a vOLT VLAN or a VNI), its member logical ports and whether its number is
// synchronised with the other main card. A FID has a record exactly while it is taken from the FID pool through
// switch_fid_alloc or switch_fid_occupy. No lock of its own: writers hold the vOLT lock, and the learning
// callbacks read owners under the driver lock.
#pragma once

#include "base/ordered_table.h"
#include "base/types.h"
#include "core/model/numbering.h"

#include <cstdint>

enum switch_fid_type : uint32_t {
    SWITCH_FID_TYPE_VLAN = 0,  ///< a vOLT VLAN's
    SWITCH_FID_TYPE_VXLAN = 1, ///< a VNI's
};

struct switch_volt_used_fid_entry {
    uint16_t fid;
    uint32_t type; ///< switch_fid_type
    uint32_t volt_id;
    uint32_t vlan;
    uint32_t vni;
    uint8_t member_port[kLogPortCount];
    uint32_t sync_flag;
};

/// FIDs below this number share the SDK's per-VLAN learning settings with the VLAN of that number.
constexpr uint32_t kFidsWithVlanLearning = 4096;

int switch_volt_used_fid_tab_init();
/// Records an owner; an owner recorded already is replaced, with its sync flag cleared and its members kept.
/// -2 without memory.
int switch_volt_used_fid_tab_set(uint16_t fid, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni);
/// Always 0.
int switch_volt_used_fid_tab_del(uint16_t fid);
/// 0 and the record; -7 and null.
int switch_volt_used_fid_tab_get(uint16_t fid, switch_volt_used_fid_entry** entry);
/// The owner; -7 when the FID is not in use.
int switch_volt_used_fid_tab_volt_id_and_vlan_get(uint16_t fid, uint32_t* volt_id, uint32_t* vlan, uint32_t* vni,
                                                  uint32_t* type);

/// Takes the pool's next free FID for the owner. -14 when the pool is exhausted, -2 when the owner cannot be recorded
/// (the FID is then given back); `*fid` is written only on success.
int switch_fid_alloc(uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint16_t* fid);
/// Takes exactly `fid`: -14 when the pool refuses it (taken or out of range), -2 as above.
int switch_fid_occupy(uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint16_t fid);
/// Forgets the owner, gives the FID back and, below 4096, resets its learning. Always 0.
int switch_fid_free(uint16_t fid);

/// -4 for a port outside 1 to 41, -7 for a FID not in use.
int switch_fid_tab_add_member_port(uint16_t fid, int32_t log_port_id);
int switch_fid_tab_remove_member_port(uint16_t fid, int32_t log_port_id);
/// 1 when any port is a member, else 0; -7.
int switch_fid_tab_has_member_port(uint16_t fid);
/// 1 or 0; -18 for a port outside 1 to 41, -7.
int switch_fid_tab_is_member_port_existed(uint16_t fid, int32_t log_port_id);
/// -4 for a negative flag, -7. The two sync flag operations print nothing; the other lookups above trace a FID
/// not in use at the volt level.
int switch_fid_tab_sync_flag_set(uint16_t fid, int32_t flag);
/// The flag, or -7.
int switch_fid_tab_sync_flag_get(uint16_t fid);

using UsedFidTable = OrderedTable<Fid, switch_volt_used_fid_entry>;

/// The records in FID order, for listings.
const UsedFidTable& switch_volt_used_fids();
