/* The vOLTs: which logical ports belong to which vOLT, the VLANs that an uplink lends to a vOLT, and the
 * forwarding instances (FIDs) of each vOLT VLAN, which the host keeps in step between the two main cards.
 * vOLTs 0 to 7 are the host's. */
#pragma once

#include <oltswitch/types.h>

/* One end of an S+C service. */
typedef struct switch_s_c_node {
    uint32_t type;    /* 1 an uplink port by slot and port, 2 an ONU by slot and PON, 3 a trunk */
    uint32_t slot_id; /* the slot; for type 3 the trunk id, 0 to 31 */
    uint32_t pon_id;  /* the port within the slot for type 1, the PON for type 2 */
} switch_s_c_node;

OLTSWITCH_BEGIN_DECLS

/* Makes logical port `log_port_id` (1 to 41) a member of vOLT `volt_id` (0 to 7); an uplink leaves the vOLT it is
 * in first, with its VLANs there. A port above 41, a port of the other main card and a member give 0 without
 * action; SWITCH_E_PARAM for a vOLT outside 0 to 7 or a port below 1. */
int hw_driver_volt_obj_add(uint32_t volt_id, uint32_t log_port_id);

/* Takes the port out of the vOLT, with its VLANs there; an uplink taken out of a vOLT other than 0 goes back to
 * vOLT 0. The same checks as hw_driver_volt_obj_add. */
int hw_driver_volt_obj_del(uint32_t volt_id, uint32_t log_port_id);

/* Lends VLAN `vid` (1 to 4095, the low 16 bits count) of uplink `log_port_id` to vOLT `volt_id` (0 to 7), taking
 * it back first from a vOLT it was lent to. The VLAN is programmed when the uplink joins it. A port above 41 or
 * an uplink of the other main card gives 0 without action; SWITCH_E_PARAM for a VLAN or vOLT out of range or a
 * port that is not an uplink. */
int hw_driver_volt_port_vlan_map_obj_add(uint32_t volt_id, uint32_t log_port_id, uint32_t vid);

/* Takes the lent VLAN back, with the uplink's membership of it in the vOLT. SWITCH_E_NOT_FOUND when the VLAN is
 * not lent to that vOLT, a vOLT out of range among them; otherwise the port and VLAN checks of
 * hw_driver_volt_port_vlan_map_obj_add. */
int hw_driver_volt_port_vlan_map_obj_del(uint32_t volt_id, uint32_t log_port_id, uint32_t vid);

/* The VLAN that carries vOLT `volt_id` (0 to 7) between the chip and a line card: the vOLT id, as on a port of
 * a card that does not add 10. SWITCH_E_INTERNAL for a vOLT outside 0 to 7. */
int hw_driver_volt_vid_get(uint32_t volt_id);

/* Writes the FID of vOLT `volt_id` (0 to 7) and VLAN `vlan` (1 to 4095) into `*fid`; `unit`, `type` and `vni` are
 * not used. SWITCH_E_PARAM for a value out of range or a null `fid`, SWITCH_E_NOT_FOUND when the vOLT VLAN has no
 * FID. */
int hw_driver_get_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint32_t* fid);

/* Makes the vOLT VLAN (type 0) or the VNI (type 1) forward in FID `fid` and marks the FID synchronised; another
 * owner that holds `fid` moves to a new FID with its ports or interfaces. A VNI without a FID is bound to `fid`
 * without telling the host's bridge. SWITCH_E_PARAM for another type or a value out of range,
 * SWITCH_E_NOT_FOUND for a FID outside the FID range that no owner holds. */
int hw_driver_set_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint32_t fid);

/* Type 0: releases the FID of the vOLT VLAN, whatever ports are still in it (SWITCH_E_NOT_FOUND when it has
 * none). Type 1: nothing, 0. SWITCH_E_PARAM for another type or a value out of range. */
int hw_driver_del_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni);

/* Forwards the frames of S-VLAN `svid` and C-VLAN `cvid` (65535 any) in vOLT `volt_id` (0 to 8) that arrive on
 * one endpoint to the other, both ways; a service set before is replaced. SWITCH_E_PORT, not reported, for an
 * endpoint that names no uplink, PON or trunk; SWITCH_E_NOT_FOUND for one that the port model does not know;
 * SWITCH_E_PARAM for a null node or a vOLT out of range. */
int hw_driver_s_c_forward_set(uint32_t volt_id, uint32_t svid, uint32_t cvid, const switch_s_c_node* node_1,
                              const switch_s_c_node* node_2);

/* Stops the service; one that was never set is done. */
int hw_driver_s_c_forward_del(uint32_t volt_id, uint32_t svid, uint32_t cvid);

/* The first chip gport of every uplink member of vOLT `volt` (0 to 8), into `gports` (room for 42). The two
 * listings take no lock and read what the driver may be changing: call them when it is idle. */
int switch_volt_gport_get_uplink_all(uint32_t volt, uint32_t* gports, uint32_t* count);

/* Every chip gport of every member of vOLT `volt`, into `gports` (room for 96); SWITCH_E_FULL at the 96th, with
 * the count unwritten. Both listings give SWITCH_E_PARAM for a vOLT above 8. */
int switch_volt_phy_gport_get_all(uint32_t volt, uint32_t* gports, uint32_t* count);

/* Makes every port of this card that has a work mode a member of vOLT 0. 0. Must not run inside a handler. */
int switch_volt_default_volt_set(void);

OLTSWITCH_END_DECLS
