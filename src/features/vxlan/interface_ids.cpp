#include "features/vxlan/interface_ids.h"

#include "base/report.h"
#include "features/vxlan/records.h"

#include <oltswitch/status.h>

namespace {

using IdSlot = uint16_t;
static_assert(VXLAN_INTF_ID_MAX <= UINT16_MAX, "an id must fit its slot");

/// No id is 0, so it marks the end of a list.
constexpr IdSlot kEnd = 0;

/// Which list an id is on.
enum class Owner : uint8_t { none, free_list, used_list };

struct switch_vxlan_intf_id_node {
    IdSlot prev;
    IdSlot next;
    Owner owner;
};

/// One node per id, indexed by the id: an id is on one list at most, so both lists link the same nodes and neither
/// allocates. Zero at load: every id on no list.
switch_vxlan_intf_id_node s_nodes[VXLAN_INTF_ID_MAX + 1];

bool in_pool(uint32_t id)
{
    return id != kEnd && id <= VXLAN_INTF_ID_MAX;
}

/// A list of ids in the order they were appended.
class IdList {
public:
    explicit constexpr IdList(Owner self) : self_(self) {}

    /// -14 for an id outside the pool or already on a list: it has no node to spare. Listing such an id would hand
    /// out an id that no interface may have, or one id to two interfaces.
    int add(uint32_t id)
    {
        if (!in_pool(id) || s_nodes[id].owner != Owner::none) {
            return SWITCH_E_RESOURCE;
        }
        const auto slot = static_cast<IdSlot>(id);
        s_nodes[slot] = {.prev = tail_, .next = kEnd, .owner = self_};
        (tail_ == kEnd ? head_ : s_nodes[tail_].next) = slot;
        tail_ = slot;
        return SWITCH_E_NONE;
    }

    int remove(uint32_t id)
    {
        if (!in_pool(id) || s_nodes[id].owner != self_) {
            return SWITCH_E_NOT_FOUND;
        }
        switch_vxlan_intf_id_node& node = s_nodes[id];
        (node.prev == kEnd ? head_ : s_nodes[node.prev].next) = node.next;
        (node.next == kEnd ? tail_ : s_nodes[node.next].prev) = node.prev;
        node = {};
        return SWITCH_E_NONE;
    }

    bool empty() const { return head_ == kEnd; }
    uint32_t front() const { return head_; }

private:
    Owner self_;
    IdSlot head_ = kEnd;
    IdSlot tail_ = kEnd;
};

IdList g_switch_vxlan_free_intf_id_list(Owner::free_list);
IdList g_switch_vxlan_used_intf_id_list(Owner::used_list);

} // namespace

int switch_vxlan_intf_id_init()
{
    for (uint32_t id = 1; id <= VXLAN_INTF_ID_MAX; ++id) {
        g_switch_vxlan_free_intf_id_list.add(id);
    }
    return SWITCH_E_NONE;
}

int switch_vxlan_free_intf_id_add(uint32_t id)
{
    return g_switch_vxlan_free_intf_id_list.add(id);
}

int switch_vxlan_used_intf_id_add(uint32_t id)
{
    return g_switch_vxlan_used_intf_id_list.add(id);
}

int switch_vxlan_free_intf_id_delete(uint32_t id)
{
    return g_switch_vxlan_free_intf_id_list.remove(id);
}

int switch_vxlan_used_intf_id_delete(uint32_t id)
{
    return g_switch_vxlan_used_intf_id_list.remove(id);
}

int switch_alloc_vxlan_interface_id(uint32_t* id)
{
    if (g_switch_vxlan_free_intf_id_list.empty()) {
        return SWITCH_E_RESOURCE;
    }
    const uint32_t first = g_switch_vxlan_free_intf_id_list.front();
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
