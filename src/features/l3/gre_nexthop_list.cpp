#include "features/l3/gre_nexthop_list.h"

#include "base/lock.h"
#include "base/status.h"
#include "features/l3/ip_nexthop_list.h"

#include <oltswitch/status.h>

uint32_t switch_compare_nh_gre(const switch_nh_gre_node& key, const switch_nh_gre_node& record)
{
    return key.key() == record.key() ? record.nhid : 0;
}

int switch_get_nh_gre(const switch_nh_gre_node& key, switch_nh_gre_node** node_out, uint32_t nhid)
{
    return shared_nexthop_get(g_switch_ctc_nh_gre_list, key, node_out, nhid);
}

int switch_find_nh_gre(const switch_nh_gre_node& key, switch_nh_gre_node** node_out)
{
    const Guard lock(g_nh_ipuc_mutex);
    return switch_get_nh_gre(key, node_out, 0);
}

int switch_find_nh_gre_by_nhid(uint32_t nhid, switch_nh_gre_node** node_out)
{
    switch_nh_gre_node* record = g_switch_ctc_nh_gre_list.first_with_id(nhid);
    if (record == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *node_out = record;
    return SWITCH_E_NONE;
}
