#include "features/l3/ecmp_route_list.h"

#include "base/check.h"
#include "base/types.h"

#include <oltswitch/status.h>

#include <cstring>

namespace {

int compare_prefixes(const uint8_t* ip1, const uint8_t* mask1, const uint8_t* ip2, const uint8_t* mask2, size_t bytes,
                     Site site)
{
    TRY(check_not_null("ip1", ip1, site));
    TRY(check_not_null("mask1", mask1, site));
    TRY(check_not_null("ip2", ip2, site));
    TRY(check_not_null("mask2", mask2, site));
    if (std::memcmp(mask1, mask2, bytes) != 0) {
        return 1;
    }
    for (size_t i = 0; i < bytes; ++i) {
        if ((ip1[i] & mask1[i]) != (ip2[i] & mask2[i])) {
            return 1;
        }
    }
    return 0;
}

/// 0 for a match, 1 for none, negative for a refused argument.
int compare_with(const switch_ecmp_route_node& record, uint32_t ip_type, const uint8_t* ip, const uint8_t* mask)
{
    if (record.ip_type != ip_type) {
        return 1;
    }
    switch (ip_type) {
    case SWITCH_IP_TYPE_V4:
        return switch_ipv4_cmp(record.ip, record.mask, ip, mask);
    case SWITCH_IP_TYPE_V6:
        return switch_ipv6_cmp(record.ip, record.mask, ip, mask);
    default:
        return 1;
    }
}

/// As switch_route_list_find, for a caller that holds the mutex.
int find_locked(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask, switch_ecmp_route_node** node_out)
{
    for (switch_ecmp_route_node& record : g_switch_ctc_ecmp_list) {
        const int compared = compare_with(record, ip_type, ip, mask);
        if (compared < 0) {
            return compared;
        }
        if (compared == 0) {
            *node_out = &record;
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_NOT_FOUND;
}

switch_ecmp_route_node* listed_prefix(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask)
{
    switch_ecmp_route_node* record = nullptr;
    find_locked(ip_type, ip, mask, &record);
    return record;
}

switch_ecmp_route_node* new_prefix(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask)
{
    switch_ecmp_route_node record{.ip_type = ip_type, .ip = {}, .mask = {}, .nh_cnt = 0};
    const size_t bytes = ip_type == SWITCH_IP_TYPE_V4 ? kIpv4Bytes : kIpv6Bytes;
    std::memcpy(record.ip, ip, bytes);
    std::memcpy(record.mask, mask, bytes);
    return g_switch_ctc_ecmp_list.append(record);
}

} // namespace

int switch_ipv4_cmp(const uint8_t* ip1, const uint8_t* mask1, const uint8_t* ip2, const uint8_t* mask2)
{
    return compare_prefixes(ip1, mask1, ip2, mask2, kIpv4Bytes, Site::here());
}

int switch_ipv6_cmp(const uint8_t* ip1, const uint8_t* mask1, const uint8_t* ip2, const uint8_t* mask2)
{
    return compare_prefixes(ip1, mask1, ip2, mask2, kIpv6Bytes, Site::here());
}

int switch_route_list_find(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask, switch_ecmp_route_node** node_out)
{
    const Guard lock(g_ecmp_mutex);
    return find_locked(ip_type, ip, mask, node_out);
}

int switch_route_list_add(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask)
{
    // A new prefix is copied before any comparison has looked at the arguments.
    CHECK_NOT_NULL(ip);
    CHECK_NOT_NULL(mask);
    const Guard lock(g_ecmp_mutex);
    switch_ecmp_route_node* record = listed_prefix(ip_type, ip, mask);
    if (record == nullptr) {
        record = new_prefix(ip_type, ip, mask);
        if (record == nullptr) {
            REPORT(error, "alloc node failed");
            return SWITCH_E_MEMORY;
        }
    }
    if (record->nh_cnt == SWITCH_ECMP_MAX_NEXTHOPS) {
        REPORT(warning, "next hop count reaches max.");
        return SWITCH_E_NONE;
    }
    ++record->nh_cnt;
    return SWITCH_E_NONE;
}

int switch_route_list_del_nexthop(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask)
{
    const Guard lock(g_ecmp_mutex);
    if (switch_ecmp_route_node* record = listed_prefix(ip_type, ip, mask)) {
        if (--record->nh_cnt == 0) {
            g_switch_ctc_ecmp_list.erase(record);
        }
    }
    return SWITCH_E_NONE;
}

int switch_route_list_del(uint32_t ip_type, const uint8_t* ip, const uint8_t* mask)
{
    const Guard lock(g_ecmp_mutex);
    if (switch_ecmp_route_node* record = listed_prefix(ip_type, ip, mask)) {
        g_switch_ctc_ecmp_list.erase(record);
    }
    return SWITCH_E_NONE;
}
