#include "features/vxlan/interface_ids.h"

#include "base/forever.h"
#include "base/report.h"
#include "features/vxlan/records.h"

#include <list>
#include <map>

namespace {

struct switch_vxlan_intf_id_node {
    uint32_t id;
};

/// A list of ids in order, with the places of each id's entries, oldest first.
class IdList {
public:
    int add(uint32_t id)
    {
        return without_exceptions([&] {
            ids_.push_back({id});
            try {
                // Ids mostly arrive in ascending order; a hint that misses costs only the search.
                places_.emplace_hint(places_.end(), id, std::prev(ids_.end()));
            } catch (const std::bad_alloc&) {
                ids_.pop_back();
                throw;
            }
            return SWITCH_E_NONE;
        });
    }

    int remove(uint32_t id)
    {
        // Equal keys keep their order of insertion, so the lower bound is the oldest entry of the id.
        const auto place = places_.lower_bound(id);
        if (place == places_.end() || place->first != id) {
            return SWITCH_E_NOT_FOUND;
        }
        ids_.erase(place->second);
        places_.erase(place);
        return SWITCH_E_NONE;
    }

    bool empty() const { return ids_.empty(); }
    uint32_t front() const { return ids_.front().id; }

private:
    std::list<switch_vxlan_intf_id_node> ids_;
    std::multimap<uint32_t, std::list<switch_vxlan_intf_id_node>::iterator> places_;
};

Forever<IdList> g_switch_vxlan_free_intf_id_list;
Forever<IdList> g_switch_vxlan_used_intf_id_list;

} // namespace

int switch_vxlan_intf_id_init()
{
    for (uint32_t id = 1; id <= VXLAN_INTF_ID_MAX; ++id) {
        g_switch_vxlan_free_intf_id_list->add(id);
    }
    return SWITCH_E_NONE;
}

int switch_vxlan_free_intf_id_add(uint32_t id)
{
    return g_switch_vxlan_free_intf_id_list->add(id) < 0 ? SWITCH_E_RESOURCE : SWITCH_E_NONE;
}

int switch_vxlan_used_intf_id_add(uint32_t id)
{
    return g_switch_vxlan_used_intf_id_list->add(id) < 0 ? SWITCH_E_RESOURCE : SWITCH_E_NONE;
}

int switch_vxlan_free_intf_id_delete(uint32_t id)
{
    return g_switch_vxlan_free_intf_id_list->remove(id);
}

int switch_vxlan_used_intf_id_delete(uint32_t id)
{
    return g_switch_vxlan_used_intf_id_list->remove(id);
}

int switch_alloc_vxlan_interface_id(uint32_t* id)
{
    if (g_switch_vxlan_free_intf_id_list->empty()) {
        return SWITCH_E_RESOURCE;
    }
    const uint32_t first = g_switch_vxlan_free_intf_id_list->front();
    switch_vxlan_free_intf_id_delete(first);
    switch_vxlan_used_intf_id_add(first);
    *id = first;
    return SWITCH_E_NONE;
}

int switch_free_vxlan_interface_id(uint32_t vxlan_interf_id)
{
    SDK_TRY(switch_vxlan_used_intf_id_delete(vxlan_interf_id));
    SDK_TRY(switch_vxlan_free_intf_id_add(vxlan_interf_id));
    return SWITCH_E_NONE;
}
