// Uplink backup groups: pairs of an active and a backup uplink that the host keeps here. Nothing is programmed for
// them and nothing acts on their links; moving traffic to the backup port is the host's business.
//
// The table has a mutex of its own, taken inside the driver lock around each access.
#pragma once

#include "base/types.h"

#include <layout.h>

#include <cstdint>

constexpr int32_t kUpbakGroupCount = 128; ///< groups 1 to 128

struct switch_upbak_group_entry {
    uint32_t used; ///< 1 while the group exists
    uint32_t mode; ///< 0 or 1, the host's
    int32_t first_port;
    int32_t active_port; ///< the port added first; -1 none
    int32_t backup_port; ///< the port added second; -1 none
};
ASSERT_SIZE(switch_upbak_group_entry, 20);
ASSERT_OFFSET(switch_upbak_group_entry, backup_port, 16);

/// By group id - 1.
extern switch_upbak_group_entry g_switch_upbak_group[kUpbakGroupCount];

/// An empty group in mode 0. -4 for a unit outside 0 to 1 or a group outside 1 to 128; -8 when it exists.
int switch_ctc_create_upbakgroup(int32_t unit, int32_t group);
/// Frees the group, handing its backup port to the common-tree state setter with state 0. -4 as for the create;
/// -7 when the group does not exist.
int switch_ctc_destroy_upbakgroup(int32_t unit, int32_t group);
/// The first port becomes the active port, the second the backup port. -4 as for the create, or for a port that
/// is no uplink of either main card; -7 for a free group; -8 when the port is in a group; -6 for a third port.
int switch_ctc_add_upbakgroup_port(int32_t unit, int32_t group, LogPort port);
/// -4 for a unit or a mode outside 0 to 1 or a bad group; -7 for a free group.
int switch_ctc_set_upbakgroup_mode(int32_t unit, int32_t group, int32_t mode);
/// Both ports, -1 where there is none. -4 for a null output or a bad group; -7 for a free group.
int switch_ctc_get_upbak_info(int32_t unit, int32_t group, int32_t* active_port, int32_t* backup_port);
/// The active and then the backup port, those that exist, and their count. The caller's array holds 2.
int switch_ctc_get_upbakgroup_ports(int32_t unit, int32_t group, int32_t* ports, uint32_t* num_ports);
