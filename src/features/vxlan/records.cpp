/*
 * Holds the VXLAN interfaces and the VNI-to-FID bindings in two lists, with hashed indexes of
 * pointers into them, and defines the module-wide settings. An append copies the record into its
 * list and then indexes the copy; an erase works in the reverse order. Index keys are read back
 * from the records, so a key field must not change behind an index; a binding's FID has its own
 * function for that.
 */
#include "features/vxlan/records.h"

#include "base/forever.h"

#include <unordered_map>

uint32_t g_vxlan_use_logic_port = 0;
uint32_t g_vxlan_nni_scl_type = kVxlanNniKeyIpdaVni;
uint32_t g_vxlan_vtep_ip = 0;
uint32_t g_vxlan_flood_learning_en = 0;
uint32_t g_vxlan_specified_vni = 0;
uint16_t g_vxlan_specified_fid = 0;
uint32_t g_vxlan_nni_nh_lp_flag = 0;
uint32_t g_vxlan_slot_port_specify = 0;
// At 1, a remap's new value also sets the inner priority: CoS 2 to CoS 5 maps inward to priority 5
// * 8 = 40.
uint32_t g_vxlan_qos_remap_inner_pri_type = 1;
uint32_t g_ipuc_skip_en = 0;
// Both are indexed by logical port minus 1. Zero means no entry, so every slot starts out of the
// mapping.
uint32_t g_vxlan_slot_wqt_scl_ingress_eid[kVxlanSlotCount] = {};
uint32_t g_vxlan_slot_wqt_scl_egress_eid[kVxlanSlotCount] = {};

namespace {

HostList<switch_vxlan_interface> s_interfaces;
Forever<std::unordered_map<uint32_t, switch_vxlan_interface*>> s_interfaces_by_id;
VxlanInterfacesByVni s_interfaces_by_vni;

HostList<switch_vxlan_fid_info> s_fids;
HashedListIndex<Vni, switch_vxlan_fid_info> s_fids_by_vni;
VxlanBindingsByFid s_fids_by_fid;

} // namespace

const HostList<switch_vxlan_interface>& g_switch_vxlan_intf_list = s_interfaces;
const HostList<switch_vxlan_fid_info>& g_switch_vxlan_fid_list = s_fids;

void switch_vxlan_records_init()
{
    s_interfaces.init();
    s_fids.init();
}

// Gives the walk templates in the header access to an index that is private to this file.
VxlanInterfacesByVni& switch_vxlan_interfaces_by_vni()
{
    return s_interfaces_by_vni;
}

VxlanBindingsByFid& switch_vxlan_bindings_by_fid()
{
    return s_fids_by_fid;
}

switch_vxlan_interface* switch_vxlan_interface_append(const switch_vxlan_interface& record)
{
    switch_vxlan_interface* stored = s_interfaces.append(record);
    if (stored == nullptr) {
        return nullptr;
    }
    try {
        s_interfaces_by_id->emplace(stored->intf_id, stored);
        s_interfaces_by_vni.add(stored->vni, stored);
    } catch (const std::bad_alloc&) {
        // Also reached when the id insert itself threw; erasing an absent id does nothing. The
        // list copy goes last because its id is still read here.
        s_interfaces_by_id->erase(stored->intf_id);
        s_interfaces.erase(stored);
        return nullptr;
    }
    return stored;
}

void switch_vxlan_interface_erase(switch_vxlan_interface* record)
{
    // The indexes go first, as their keys come from the record that the list erase ends.
    s_interfaces_by_vni.remove(record->vni, record);
    s_interfaces_by_id->erase(record->intf_id);
    s_interfaces.erase(record);
}

switch_vxlan_interface* switch_vxlan_interface_by_id(uint32_t intf_id)
{
    const auto found = s_interfaces_by_id->find(intf_id);
    return found != s_interfaces_by_id->end() ? found->second : nullptr;
}

switch_vxlan_fid_info* switch_vxlan_fid_record_append(const switch_vxlan_fid_info& record)
{
    switch_vxlan_fid_info* stored = s_fids.append(record);
    if (stored == nullptr) {
        return nullptr;
    }
    try {
        s_fids_by_vni.add(stored->vni, stored);
        s_fids_by_fid.add(stored->fid, stored);
    } catch (const std::bad_alloc&) {
        s_fids_by_vni.remove(stored->vni, stored);
        s_fids.erase(stored);
        return nullptr;
    }
    return stored;
}

void switch_vxlan_fid_record_erase(switch_vxlan_fid_info* record)
{
    s_fids_by_vni.remove(record->vni, record);
    s_fids_by_fid.remove(record->fid, record);
    s_fids.erase(record);
}

switch_vxlan_fid_info* switch_vxlan_fid_record_by_vni(Vni vni)
{
    return s_fids_by_vni.find(vni);
}

switch_vxlan_fid_info* switch_vxlan_fid_record_by_fid(Fid fid)
{
    return s_fids_by_fid.find(fid);
}

void switch_vxlan_fid_record_set_fid(switch_vxlan_fid_info* record, Fid fid)
{
    // The old FID is the key to remove by, so this must precede the assignment.
    s_fids_by_fid.remove(record->fid, record);
    record->fid = fid;
    s_fids_by_fid.add(fid, record);
}
