// The walks over a VNI's interfaces, which need the index. Included by records.h only.
#pragma once

#include "base/list_index.h"

using VxlanInterfacesByVni = HashedListIndex<Vni, switch_vxlan_interface>;
using VxlanBindingsByFid = HashedListIndex<Fid, switch_vxlan_fid_info>;

/// The index of the interfaces by VNI.
VxlanInterfacesByVni& switch_vxlan_interfaces_by_vni();
/// The index of the bindings by FID.
VxlanBindingsByFid& switch_vxlan_bindings_by_fid();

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

template <typename Predicate>
switch_vxlan_interface* switch_vxlan_first_interface_of_fid(Fid fid, Predicate matches)
{
    // The interfaces of a FID are those of the VNIs bound to it, nearly always one.
    switch_vxlan_interface* oldest = nullptr;
    for (const switch_vxlan_fid_info* binding : switch_vxlan_bindings_by_fid().all(fid)) {
        switch_vxlan_interface* found =
            switch_vxlan_nth_interface_of_vni(binding->vni, 1, [&](const switch_vxlan_interface& record) {
                return record.fid == fid && matches(record);
            });
        if (found != nullptr && (oldest == nullptr || HostList<switch_vxlan_interface>::serial(found) <
                                                          HostList<switch_vxlan_interface>::serial(oldest))) {
            oldest = found;
        }
    }
    return oldest;
}
