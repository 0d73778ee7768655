// The walks over a VNI's interfaces, which need the index. Included by records.h only.
#pragma once

#include "base/list_index.h"

using VxlanInterfacesByVni = ListIndex<Vni, switch_vxlan_interface>;

/// The index of the interfaces by VNI.
VxlanInterfacesByVni& switch_vxlan_interfaces_by_vni();

template <typename Predicate>
switch_vxlan_interface* switch_vxlan_nth_interface_of_vni(Vni vni, int32_t sequence, Predicate matches)
{
    int32_t seen = 0;
    for (switch_vxlan_interface* record : switch_vxlan_interfaces_by_vni().all(vni)) {
        if (matches(*record) && ++seen == sequence) {
            return record;
        }
    }
    return nullptr;
}

template <typename Visit>
void switch_vxlan_for_each_interface_of_vni(Vni vni, Visit visit)
{
    for (switch_vxlan_interface* record : switch_vxlan_interfaces_by_vni().all(vni)) {
        visit(*record);
    }
}
