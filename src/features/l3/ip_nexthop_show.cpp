// Listings of the shared IP nexthops, in creation order.
#include "features/l3/ip_nexthop_list.h"

#include <cstdio>

namespace {

constexpr const char* kDashes = "--------------------------------------\r\n";

void show_record(const switch_nh_ipuc_node& record)
{
    std::printf("%s", kDashes);
    std::printf("  VLAN = %d\r\n", record.vid);
    std::printf("  IVLAN = %d\r\n", record.ivid);
    std::printf("  MAC: %02x:%02x:%02x:%02x:%02x:%02x\r\n", MAC_BYTES(record.mac));
    std::printf("  GPORT= 0x%08x\r\n", record.gport);
    std::printf("  NH_ID= %d\r\n", record.nhid);
    std::printf("  COUNT= %d\r\n", record.ref_cnt);
}

template <typename Shown>
void show_records(Shown shown)
{
    const Guard lock(g_nh_ipuc_mutex);
    std::printf(" \r\n");
    for (const switch_nh_ipuc_node& record : g_switch_ctc_nh_ipuc_list) {
        if (shown(record)) {
            show_record(record);
        }
    }
    std::printf("%s", kDashes);
}

} // namespace

void switch_ctc_show_nh_profile()
{
    show_records([](const switch_nh_ipuc_node&) { return true; });
}

void switch_ctc_show_nh_profile_by_vlan(VlanId vid)
{
    show_records([&](const switch_nh_ipuc_node& record) { return record.vid == vid; });
}
