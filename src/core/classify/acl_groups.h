// The ACL groups that rules' entries live in: the global groups, label groups (matched by every chip port that
// carries their class id) and single-port groups. Every caller holds the driver lock or runs at start-up.
#pragma once

#include "base/site.h"
#include "base/types.h"

#include <ctc/port.h>

#include <cstdint>

enum acl_direction : uint32_t {
    ACL_DIR_INGRESS = 0,
    ACL_DIR_EGRESS = 1,
};

// The SDK's port direction properties that bind a gport to the ACL lookups.
constexpr ctc_port_property_t kAclEnable = 2110;
constexpr ctc_port_property_t kAclLabel = 2111;
constexpr ctc_port_property_t kAclUseClassId = 2119;

constexpr uint32_t kStatGroupPriority = 2;
constexpr uint32_t kPortGroupPriority = 0;

// Group and class ids that start-up and port initialisation create; 0 until then.
extern uint32_t global_ingress_group_id;
extern uint32_t global_egress_group_id;
extern uint32_t stat_uplink_ingress_group_id;
extern uint32_t stat_uplink_ingress_class_id;
extern uint32_t stat_slot_ingress_group_id;
extern uint32_t stat_slot_ingress_class_id;
extern uint32_t g_switch_fpga_port_group_id;
// Nothing creates these four; rules bound to them fail to add their entries.
extern uint32_t uplink_ingress_group_id;
extern uint32_t uplink_egress_group_id;
extern uint32_t slot_ingress_group_id;
extern uint32_t slot_egress_group_id;

/// A global group of `dir`: 0, or -1 when no group id is free. The SDK's results are not tested.
int switch_ctc_acl_create_global_groupid(uint32_t dir, uint32_t* group_id);

/// A label group of `dir` with `priority`, bound to a new class id. On failure the code, with every id that it
/// took given back and the outputs unchanged.
int switch_ctc_acl_create_label_groupid(uint32_t dir, uint32_t* group_id, uint32_t* class_id, uint32_t priority);

/// Destroys a label group and gives its ids back; each failure returns its code.
int switch_ctc_acl_destroy_label_groupid(uint32_t dir, uint32_t group_id, uint32_t class_id);

/// A single-port group of `dir` for `gport`, numbered from the class pool of `dir`; -1 when that is empty.
int switch_ctc_acl_create_gport_groupid(uint32_t dir, Gport gport, uint32_t* group_id);

/// The single-port group of `gport` in `dir` (0 ingress, any other egress); -29999 for a port with no record.
int switch_ctc_acl_get_gport_groupid(uint32_t dir, Gport gport, uint32_t* group_id);

/// Gives a chip port single-port groups of its own in both directions, recorded in its port record, and enables
/// its ACL lookups on them. -29999 for a port with no record. Nothing calls it.
int switch_ctc_acl_based_port_init(Gport gport);

/// Binds a chip port to the uplink label groups (a logical port above 16) or to the slot label groups. Always 0;
/// nothing calls it.
int switch_ctc_acl_based_label_init(Gport gport);

/// The start-up step: the global ingress and egress groups, each id traced in the name of the start-up, then the
/// uplink and slot statistics label groups.
void switch_ctc_acl_create_start_up_groups(Site site = Site::here());

/// Prints every group id above on the console. Always 0.
int switch_ctc_acl_show_group_info();
