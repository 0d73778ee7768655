/* L2 multicast: multicast MAC addresses on a FID, their member gports, and the group ids the chip forwards them
 * to. Every entry that acts takes the driver lock; the member entries and the group-id assignment also take the
 * multicast table lock. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* A member (`port_info`, in types.h) is port_type 1 only, with phy_gport_id as the member gport; log_port_id is
 * printed only. */

/* Adds the multicast MAC on FID `vid` (the low 16 bits count). Its group id (9501 to 13823): a new one, or the
 * address's own when it exists. -4 for a unit outside 0..1 or a null mac; -1 for a MAC without the group bit or
 * when no group is free; else the SDK's code, with the table as it was. */
int hw_driver_add_mcast_addr(int32_t unit, const uint8_t* mac, uint32_t vid);

/* Removes the multicast MAC from FID `vid` with its members and frees its group id. 0 also when it is absent;
 * -4 and -1 as the add; else the SDK's code. */
int hw_driver_delete_mcast_addr(int32_t unit, const uint8_t* mac, uint32_t vid);

/* Makes the gport of `member` a member of the MAC in the FID of (volt_id, vid), creating the address with a new
 * group id when it is its first. The group id. -4 for a null mac or member; -1 for a MAC without the group bit, a
 * port_type other than 1, a vOLT VLAN without FID (a vOLT or VLAN out of range among them) or an address that
 * cannot be created; -6 when the group has 84 members, this one among them or not; else the SDK's code, with
 * nothing left of the attempt. A gport that is not on this card's chip is recorded only. */
int hw_driver_add_mcast_port(int32_t volt_id, int32_t unit, const uint8_t* mac, uint32_t vid, const port_info* member);

/* As hw_driver_add_mcast_port; an address that it creates takes `group_id` (-1 when the id cannot be reserved).
 * An existing address keeps its own id, which is returned. */
int hw_driver_add_mcast_port_with_groupid(int32_t volt_id, int32_t unit, const uint8_t* mac, uint32_t vid,
                                          const port_info* member, uint32_t group_id);

/* Takes the member out of the MAC's group in the FID of (volt_id, vid). 1 when the address was deleted because it
 * had no member left, else 0; the failures of the add, or the SDK's code. */
int hw_driver_remove_mcast_port(int32_t volt_id, int32_t unit, const uint8_t* mac, uint32_t vid,
                                const port_info* member);

/* Gives the MAC's address in the FID of (volt_id, vid) the group id `group_id`: creates the address with it, or
 * moves the address to it; an address that holds the id moves to a new one first. 0; -4 for a VLAN outside 1..4095,
 * a vOLT outside 0..7 or a null mac; -1 for a MAC without the group bit or a VLAN without FID; -11 when the id is
 * taken by something other than an address; -14 when no new id is left; else the SDK's code. */
int hw_driver_set_mcast_addr_groupid(int32_t unit, const uint8_t* mac, int32_t volt_id, uint32_t vid,
                                     uint32_t group_id);

/* Kept for hosts that call them: they do nothing and return 0. */
int hw_driver_add_mcast_addr_by_index(uint32_t unit, uint32_t index, uint32_t group_id, uint32_t vid);
int hw_driver_get_mcast_addr_index(uint32_t unit, uint32_t mac, uint32_t vid, uint32_t index);

/* IGMP snooping is the host's: this does nothing, takes no lock and gives SWITCH_E_UNAVAIL, unreported. */
int hw_driver_set_igmp_enable(uint32_t unit, uint32_t enable);

OLTSWITCH_END_DECLS
