// The listing of the shared GRE nexthops, in creation order.
#include "features/l3/gre_nexthop_list.h"
#include "features/l3/nexthop_show.h"

#include <cstdio>

namespace {

void show_record(const switch_nh_gre_node& record)
{
    std::printf("  GPORT = 0x%08x\r\n", record.gport);
    std::printf("  SIP = 0x%08x\r\n", record.sip);
    std::printf("  DIP = 0x%08x\r\n", record.dip);
    std::printf("  GRE_KEY = 0x%08x\r\n", static_cast<uint32_t>(record.gre_key));
    std::printf("  NH_ID = %d\r\n", static_cast<int32_t>(record.nhid));
    std::printf("  COUNT = %d\r\n", record.ref_cnt);
}

} // namespace

void switch_ctc_show_gre_nh_profile(int vid)
{
    show_shared_nexthops(
        g_switch_ctc_nh_gre_list, [&](const switch_nh_gre_node& record) { return vid < 0 || record.vid == vid; },
        show_record);
}
