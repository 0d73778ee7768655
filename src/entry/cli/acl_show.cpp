// Commands that list the host's ACL ids, the ACL groups, and what the id pools have handed out.
#include "base/id_pools.h"
#include "core/classify/acl_groups.h"
#include "entry/cli/command.h"
#include "features/acl/host_acl.h"

#include <ctc/cli.h>
#include <ctc/error.h>
#include <ctc/opf.h>
#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <array>
#include <cstdio>

namespace {

/// The pools that one word of the id-pool listing shows, after its label line; a word has one or two.
struct PoolListing {
    const char* label; ///< printed on the console first; none for class ids
    std::array<uint32_t, 2> pools;
    size_t count;
};

constexpr cli::Choice<PoolListing> kPoolListings[] = {
    {"tunnel-id", {"show tunnel-id all\n\r", {SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID}, 1}},
    {"nh-id", {"show nh-id\n\r", {SWITCH_CTC_DB_IDX_SYN_NHID, SWITCH_CTC_DB_IDX_NHID}, 2}},
    {"class-id", {nullptr, {SWITCH_CTC_DB_IDX_ACL_IGS_CLASSID, SWITCH_CTC_DB_IDX_ACL_EGS_CLASSID}, 2}},
    {"acl-entry-id", {"acl_entry_id\n\r", {SWITCH_CTC_DB_IDX_ACL_ENTRYID}, 1}},
    {"mcast-group-id", {"show mcast-group-id\n\r", {SWITCH_CTC_DB_IDX_IPMC_GROUPID, SWITCH_CTC_DB_IDX_MC_GROUPID}, 2}},
    {"policer-id", {"show policer-id\n\r", {SWITCH_CTC_DB_IDX_METERID}, 1}},
    {"l3if-id", {"show l3if_id\n\r", {SWITCH_CTC_DB_IDX_L3IFID}, 1}},
};

/// Prints each pool's allocation state; the SDK's refusal ends the listing with its text.
int list_pools(const PoolListing& listing)
{
    if (listing.label != nullptr) {
        std::printf("%s", listing.label);
    }
    for (size_t i = 0; i < listing.count; ++i) {
        const ctc_opf_t opf = pool_descriptor(listing.pools[i]);
        if (const int status = ctc_opf_print_alloc_info(&opf); status < 0) {
            ctc_cli_out("%% %s\n", ctc_get_error_desc(status));
            return SWITCH_E_INTERNAL;
        }
    }
    return SWITCH_E_NONE;
}

} // namespace

COMMAND(cl_show_list_acl_id_cmd, cl_show_list_acl_id_func, "show list_acl_id",
        "Config system's setting.\nshow list acl id.\n")
{
    cli::locked([&] { return switch_list_acl_id(vty); });
    return cli::end_line(vty);
}

COMMAND(cl_show_acl_group_info_cmd, cl_show_acl_group_info_func, "show acl group info",
        "Config system's setting.\nshow acl group info.\nshow acl group info.\nshow acl group info.\n")
{
    cli::locked([] { return switch_ctc_acl_show_group_info(); });
    return cli::kDone;
}

COMMAND(cl_show_ctc_index_used_status_cmd, cl_show_ctc_index_used_status_func,
        "show ctc index used-status [tunnel-id|nh-id|class-id|acl-entry-id     |mcast-group-id|policer-id|l3if-id]",
        "Config system's setting.\nshow ctc index used status.\nshow ctc index used status.\n"
        "show ctc index used status.\nshow ctc index used status.\nshow ctc index used status.\n")
{
    const std::optional<PoolListing> listing = words.choice(0, kPoolListings);
    if (!listing) {
        return cli::kDone;
    }
    return cli::locked([&] { return list_pools(*listing); });
}
