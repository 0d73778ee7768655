/* Trunks and uplink backup groups.
 *
 * An uplink backup group (`tid` 1 to 128) pairs an active and a backup uplink for the host; the driver only keeps
 * the pair. Ports are those of either main card's uplinks and of the uplink cards. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* An empty group in mode 0; -8 when it exists, -4 for a unit outside 0 to 1 or a bad `tid`. */
int hw_driver_create_upbakGroup(uint32_t unit, uint32_t tid);
/* Frees the group; -7 when it does not exist. */
int hw_driver_destroy_upbakGroup(uint32_t unit, uint32_t tid);
/* The first port added is the active port, the second the backup port. -4 for a port that is no uplink, -7 for a
 * group that does not exist, -8 for a port that is in a group already, -6 for a third port. */
int hw_driver_add_upbakGroup_port(uint32_t unit, uint32_t tid, uint32_t port);
/* Keeps `mode` 0 or 1 for the group; -7 when it does not exist. */
int hw_driver_set_upbakGroup_mode(uint32_t unit, uint32_t tid, uint32_t mode);
/* Writes the group's active and backup ports, -1 (as a word) where there is none; -4 for a null output, -7 for a
 * group that does not exist. */
int hw_driver_get_upbak_info(uint32_t unit, uint32_t tid, uint32_t* active_port, uint32_t* backup_port);

OLTSWITCH_END_DECLS
