/* Trunks and uplink backup groups.
 *
 * A trunk (`tid` 0 to 31, else -4) bundles uplink ports; its members are kept in ascending order of their chip
 * ports. A port of an uplink slot whose card the host set as a line card is refused with -1.
 *
 * An uplink backup group (`tid` 1 to 128) pairs an active and a backup uplink for the host; the driver only keeps
 * the pair. Ports are those of either main card's uplinks and of the uplink cards. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Creates the trunk; the chip-wide hash goes back to source and destination MAC. */
int hw_driver_create_trunk(uint32_t unit, uint32_t tid);
/* Removes the trunk; one that does not exist counts as removed. */
int hw_driver_destroy_trunk(uint32_t unit, uint32_t tid);
/* Adds the port's chip port to the trunk and flushes the addresses learned on the port; a member is done. A port
 * above 41 is done without action; a port that is no uplink gives -4. */
int hw_driver_add_trunk_port(uint32_t unit, uint32_t tid, uint32_t port);
/* Takes the port's chip port out of the trunk; a port that is no member is done. A port above 41 is done without
 * action; a port that is no uplink gives -4. */
int hw_driver_delete_trunk_port(uint32_t unit, uint32_t tid, uint32_t port);
/* Writes the members as logical ports, in member order, into `ports` (room for 32) and their number; -4 for a
 * null output, -1 for a member without a logical port. */
int hw_driver_get_trunk_ports(uint32_t unit, uint32_t tid, uint32_t* ports, int32_t* num_ports);
/* The chip-wide hash over every trunk's members: 1 source MAC, 2 destination MAC, 3 both, 4 source IP,
 * 5 destination IP, 6 both, 7 MPLS label; else -4. `tid` is only tested. */
int hw_driver_set_trunk_psc(uint32_t unit, uint32_t tid, uint32_t psc);

/* Moves the member of uplink-card port `port` to the master card's chip and flushes the port's addresses; 0 when it
 * is there already. -4 for a port that is no uplink-card port, -7 when the port is no member. */
int hw_driver_trunk_port_modify_to_peer(uint32_t unit, uint32_t tid, uint32_t port);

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
