#include "base/id_pools.h"
#include "core/classify/acl_groups.h"
#include "features/acl/host_acl.h"
#include "support/card.h"

#include <ctc/opf.h>
#include <oltswitch/commands.h>

namespace {

using PoolListing = Card;

std::string pool_state(switch_ctc_db_idx pool)
{
    return console_of([&] {
        const ctc_opf_t opf = pool_descriptor(pool);
        ctc_opf_print_alloc_info(&opf);
    });
}

TEST_F(PoolListing, EachWordShowsItsOwnPoolsAfterItsLabel)
{
    const struct {
        const char* word;
        std::string console;
    } cases[] = {
        {"tunnel-id", "show tunnel-id all\n\r" + pool_state(SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID)},
        {"nh-id", "show nh-id\n\r" + pool_state(SWITCH_CTC_DB_IDX_SYN_NHID) + pool_state(SWITCH_CTC_DB_IDX_NHID)},
        {"class-id", pool_state(SWITCH_CTC_DB_IDX_ACL_IGS_CLASSID) + pool_state(SWITCH_CTC_DB_IDX_ACL_EGS_CLASSID)},
        {"acl-entry-id", "acl_entry_id\n\r" + pool_state(SWITCH_CTC_DB_IDX_ACL_ENTRYID)},
        {"mcast-group-id", "show mcast-group-id\n\r" + pool_state(SWITCH_CTC_DB_IDX_IPMC_GROUPID) +
                               pool_state(SWITCH_CTC_DB_IDX_MC_GROUPID)},
        {"policer-id", "show policer-id\n\r" + pool_state(SWITCH_CTC_DB_IDX_METERID)},
        {"l3if-id", "show l3if_id\n\r" + pool_state(SWITCH_CTC_DB_IDX_L3IFID)},
    };
    for (const auto& [word, console] : cases) {
        std::string terminal;
        EXPECT_EQ(console_of([&] { terminal = command(std::string("show ctc index used-status ") + word); }), console)
            << word;
        EXPECT_EQ(terminal, "") << word;
    }
}

TEST_F(PoolListing, ARefusalEndsTheListingWithTheSdksText)
{
    chip::fail("ctc_opf_print_alloc_info", CTC_E_INVALID_PARAM);
    host::Terminal terminal;
    int result = 0;
    const std::string console =
        console_of([&] { result = host::call_handler(cl_show_ctc_index_used_status_cmd, terminal, {"nh-id"}); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(console, "show nh-id\n\r% Invalid parameter\n");
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(PoolListing, TheAclShowsPrintWhereTheirOperationsDo)
{
    const std::string groups = console_of([] { switch_ctc_acl_show_group_info(); });
    std::string terminal;
    EXPECT_EQ(console_of([&] { terminal = command("show acl group info"); }), groups);
    EXPECT_EQ(terminal, "");

    const std::string ids = terminal_of([](cl_terminal* vty) { switch_list_acl_id(vty); });
    EXPECT_EQ(command("show list_acl_id"), ids + "\r\n");
}

} // namespace
