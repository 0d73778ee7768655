/*
 * Records each bridge call as a BridgeEvent at the end of host::bridge_log and reports success
 * with 0.
 */
#include "host/bridge_log.h"

#include <host/bridge.h>

int br_add_volt_vlan_fid_relation_in(uint32_t fid_type, uint8_t volt_id, uint16_t vid, uint32_t vni, uint16_t fid)
{
    host::bridge_log.push_back(
        {.added = true, .fid_type = fid_type, .volt_id = volt_id, .vid = vid, .vni = vni, .fid = fid});
    return 0;
}

int br_delete_volt_vlan_fid_relation_in(uint32_t fid_type, uint8_t volt_id, uint16_t vid, uint32_t vni)
{
    // The event's fid is left out of the initialiser and so becomes 0.
    host::bridge_log.push_back({.added = false, .fid_type = fid_type, .volt_id = volt_id, .vid = vid, .vni = vni});
    return 0;
}
