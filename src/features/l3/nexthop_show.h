// The listing that the shared IP and GRE nexthops have in common: a blank line, each shown record between rules
// with its VLANs and MAC first, and a closing rule.
#pragma once

#include "base/lock.h"
#include "base/types.h"
#include "features/l3/ip_nexthop_list.h"

#include <cstdio>

inline constexpr const char* kNexthopRule = "--------------------------------------\r\n";

/// The rule and the lines that open every record's listing.
template <typename Record>
void show_nexthop_head(const Record& record)
{
    std::printf("%s", kNexthopRule);
    std::printf("  VLAN = %d\r\n", record.vid);
    std::printf("  IVLAN = %d\r\n", record.ivid);
    std::printf("  MAC: %02x:%02x:%02x:%02x:%02x:%02x\r\n", MAC_BYTES(record.mac));
}

/// Lists the records of `list` for which `shown` holds, each with `show_record`, in creation order. Takes
/// g_nh_ipuc_mutex.
template <typename Record, typename Shown, typename ShowRecord>
void show_shared_nexthops(const SharedNexthops<Record>& list, Shown shown, ShowRecord show_record)
{
    const Guard lock(g_nh_ipuc_mutex);
    std::printf(" \r\n");
    for (const Record& record : list) {
        if (shown(record)) {
            show_nexthop_head(record);
            show_record(record);
        }
    }
    std::printf("%s", kNexthopRule);
}
