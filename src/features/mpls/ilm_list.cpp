#include "features/mpls/ilm_list.h"

#include "base/list_index.h"
#include "base/status.h"

#include <ctc/error.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <utility>

namespace {

using LabelPair = std::pair<uint32_t, uint32_t>;

LabelPair labels_of(const switch_mpls_ilm_info& info)
{
    return {info.tunnel_label.label, info.vpn_label.label};
}

/// Pops that look up again take no id, so the list has no bound: it is found by its label pair.
ListIndex<LabelPair, switch_mpls_ilm_node> s_index;

} // namespace

int switch_compare_ilm_info(const switch_mpls_ilm_info* key, const switch_mpls_ilm_info* record, uint32_t /*unused*/)
{
    return labels_of(*key) == labels_of(*record) ? 1 : 0;
}

int switch_find_ilm_list(uint32_t /*unit*/, const switch_mpls_ilm_info* key, switch_mpls_ilm_node** node)
{
    const Guard lock(g_switch_ctc_ilm_list_mutex);
    switch_mpls_ilm_node* found = s_index.find(labels_of(*key));
    if (found != nullptr) {
        *node = found;
    }
    return found != nullptr ? 1 : 0;
}

int ilm_list_add(const switch_mpls_ilm_node& node)
{
    const switch_mpls_ilm_node* stored = append_indexed(g_switch_ctc_ilm_list, s_index, labels_of(node.info), node);
    if (stored == nullptr) {
        return CTC_E_NO_MEMORY;
    }
    return SWITCH_E_NONE;
}

void ilm_list_remove(switch_mpls_ilm_node* node)
{
    s_index.remove(labels_of(node->info), node);
    g_switch_ctc_ilm_list.erase(node);
}
