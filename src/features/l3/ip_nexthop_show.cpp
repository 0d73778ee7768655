// Listings of the shared IP nexthops, in creation order.
#include "features/l3/ip_nexthop_list.h"
#include "features/l3/nexthop_show.h"

#include <cstdio>

namespace {

void show_record(const switch_nh_ipuc_node& record)
{
    std::printf("  GPORT= 0x%08x\r\n", record.gport);
    std::printf("  NH_ID= %d\r\n", static_cast<int32_t>(record.nhid));
    std::printf("  COUNT= %d\r\n", record.ref_cnt);
}

} // namespace

void switch_ctc_show_nh_profile()
{
    show_shared_nexthops(g_switch_ctc_nh_ipuc_list, [](const switch_nh_ipuc_node&) { return true; }, show_record);
}

void switch_ctc_show_nh_profile_by_vlan(VlanId vid)
{
    show_shared_nexthops(
        g_switch_ctc_nh_ipuc_list, [&](const switch_nh_ipuc_node& record) { return record.vid == vid; }, show_record);
}
