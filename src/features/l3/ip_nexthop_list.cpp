#include "features/l3/ip_nexthop_list.h"

#include "base/status.h"

#include <oltswitch/status.h>

uint32_t switch_compare_nh_ipuc(const switch_nh_ipuc_node& key, const switch_nh_ipuc_node& record)
{
    return key.key() == record.key() ? record.nhid : 0;
}

int switch_get_nh_ipuc(const switch_nh_ipuc_node& key, switch_nh_ipuc_node** node_out, uint32_t nhid)
{
    return shared_nexthop_get(g_switch_ctc_nh_ipuc_list, key, node_out, nhid);
}

int switch_find_nh_ipuc(const switch_nh_ipuc_node& key, switch_nh_ipuc_node** node_out)
{
    const Guard lock(g_nh_ipuc_mutex);
    return switch_get_nh_ipuc(key, node_out, 0);
}

int switch_ctc_find_nh_ipuc(const ctc_ip_nh_param_t* ip_nh_param)
{
    const switch_nh_ipuc_node key{.mac = mac_at(ip_nh_param->mac),
                                  .gport = ip_nh_param->gport,
                                  .vid = ip_nh_param->vid,
                                  .ivid = 0,
                                  .nhid = 0,
                                  .is_ipuc = 1,
                                  .ref_cnt = 0};
    switch_nh_ipuc_node* node = nullptr;
    return switch_find_nh_ipuc(key, &node);
}

int switch_find_nh_ipuc_by_nhid(const switch_nh_ipuc_node& key, switch_nh_ipuc_node** node_out)
{
    switch_nh_ipuc_node* record = g_switch_ctc_nh_ipuc_list.first_with_id(key.nhid);
    if (record == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    *node_out = record;
    return SWITCH_E_NONE;
}

void switch_nhid_ref_mod(uint32_t nhid, int dec)
{
    if (switch_nh_ipuc_node* record = g_switch_ctc_nh_ipuc_list.first_with_id(nhid)) {
        record->ref_cnt += dec == 0 ? 1 : -1;
    }
}
