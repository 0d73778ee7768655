/*
 * Checks the ftn, ilm, mpls and pseudowire commands, then the load-test commands that take ids and
 * build interfaces in bulk. Label entries are checked in the driver's own lists,
 * g_switch_ctc_ftn_tunnel_list and g_switch_ctc_ilm_list. Where a command must leave nothing
 * behind, a chip::Snapshot taken before it is compared with the state after it. Terminal and
 * console text are captured apart, because failed allocations are reported on the console and
 * leave the terminal empty.
 */
#include "base/id_pools.h"
#include "features/mpls/loop_port.h"
#include "features/mpls/mpls.h"
#include "host/cpu_rule_log.h"
#include "support/allocation.h"

#include <regex>

namespace {

using MplsCommands = Card;

const switch_mpls_ftn_node& only_tunnel_ftn()
{
    // A count other than one is reported here, so callers can take the result for the entry they
    // have just added. The reference points into the list and must not be used after the entry is
    // deleted.
    EXPECT_EQ(g_switch_ctc_ftn_tunnel_list.size(), 1U);
    return *g_switch_ctc_ftn_tunnel_list.begin();
}

TEST_F(MplsCommands, AnFtnWithOnlyATunnelLabelHasNoVpnLabelAndNoOutPort)
{
    // The four numbers after tunnel-label are the label, the exp type, the exp value and the TTL.
    // No payload, out port or VPN label is typed, so those fields must hold the values that mean
    // none.
    EXPECT_EQ(command("ftn add tunnel-ip ipv4 10.0.0.0 masklen 8 tunnel-label 100 0 0 64"), "\r\n");
    const switch_mpls_ftn_info& ftn = only_tunnel_ftn().info;
    EXPECT_EQ(ftn.op_type, SWITCH_MPLS_OP_NONE);
    EXPECT_EQ(ftn.intf.out_port, 0U);
    EXPECT_EQ(ftn.intf.tunnel_ip_type, 1);
    EXPECT_EQ(ftn.intf.tunnel_mask_len, 8);
    // Index 0 holds the first octet typed, so the address is kept in network order.
    EXPECT_EQ(ftn.intf.tunnel_ip[0], 10);
    EXPECT_EQ(ftn.vpn_label.label, kNoLabel);
    EXPECT_EQ(ftn.tunnel_label.label, 100U);
    EXPECT_EQ(ftn.tunnel_label.ttl, 64);
    EXPECT_EQ(ftn.tunnel_label.ttl_mode, 0);

    EXPECT_EQ(command("ftn del tunnel-ip ipv4 10.0.0.0 masklen 8"), "\r\n");
    EXPECT_TRUE(g_switch_ctc_ftn_tunnel_list.empty());
}

TEST_F(MplsCommands, AnFtnTakesItsOutPortPayloadAndMappedTtlFromItsKeywords)
{
    EXPECT_EQ(command("ftn add tunnel-ip ipv6 2001:db8:: masklen 32 out-port 16 out-vlan 100 out-mac 001122334455"
                      "     payload-op op-l2vpn tunnel-label 200 2 5 10 map-tunnel-label-ttl"),
              "\r\n");
    const switch_mpls_ftn_info& ftn = only_tunnel_ftn().info;
    EXPECT_EQ(ftn.op_type, SWITCH_MPLS_OP_L2VPN);
    // The command names no port type; with out-port 16 the entry gets type 2.
    EXPECT_EQ(ftn.intf.port_type, 2U);
    EXPECT_EQ(ftn.intf.out_port, 16U);
    EXPECT_EQ(ftn.intf.out_vid, 100);
    EXPECT_THAT(ftn.intf.out_dmac, ElementsAre(0x00, 0x11, 0x22, 0x33, 0x44, 0x55));
    EXPECT_EQ(ftn.intf.tunnel_ip_type, 2);
    EXPECT_THAT(ftn.intf.tunnel_ip, ElementsAre(0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(ftn.tunnel_label.exp_type, 2);
    EXPECT_EQ(ftn.tunnel_label.exp, 5);
    EXPECT_EQ(ftn.tunnel_label.ttl, 10);
    // The keyword map-tunnel-label-ttl sets this mode to 1; the test above, without it, finds 0.
    EXPECT_EQ(ftn.tunnel_label.ttl_mode, 1);
}

TEST_F(MplsCommands, AnIlmSwapInPipeModeKeepsItsActionAndMode)
{
    EXPECT_EQ(command("ilm add swap pipe tunnel-label 300 out-port 16 out-vlan 100 out-mac 001122334455"
                      "     out-tunnel-label 400 0 0 64"),
              "\r\n");
    ASSERT_EQ(g_switch_ctc_ilm_list.size(), 1U);
    const switch_mpls_ilm_info& ilm = (*g_switch_ctc_ilm_list.begin()).info;
    EXPECT_EQ(ilm.action, SWITCH_MPLS_ACTION_SWAP);
    EXPECT_EQ(ilm.mode, 2);
    EXPECT_EQ(ilm.tunnel_label.label, 300U);
    EXPECT_EQ(ilm.vpn_label.label, kNoLabel);
    EXPECT_EQ(ilm.out_tunnel_label.label, 400U);
    EXPECT_EQ(ilm.out_vpn_label.label, kNoLabel);

    const std::string full = command("ilm show");
    const std::string brief = command("ilm show brief");
    // No other word of the add command contains 400, so this substring stands for the out tunnel
    // label.
    EXPECT_THAT(full, HasSubstr("400"));
    EXPECT_THAT(brief, Not(HasSubstr("400"))) << "the brief listing leaves the out labels out";
}

TEST_F(MplsCommands, TheLoopInfoShowsTheLoopPortsAndEveryVrfsLogicPort)
{
    const std::string shown = command("mpls show loop-info");
    EXPECT_THAT(shown, testing::StartsWith("g_mpls_loop_nhid = " + std::to_string(g_mpls_loop_nhid) + " \r\n"));
    EXPECT_THAT(shown, HasSubstr("g_mpls_iport_ifid = " + std::to_string(g_mpls_iport_ifid) + " \r\n"));
    EXPECT_THAT(shown, testing::EndsWith("vrf[63] ---> logic port[" + std::to_string(g_vrf_logic_port[63]) + "] \r\n"));
    // Four lines come before the table, then one for each VRF from 0 to 63.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 4 + 64);
}

TEST_F(MplsCommands, AProtectingPseudowireWithoutMemoryEndsTheCommandWithTheSdksCodeAndCallsNothing)
{
    // A circuit, a working pseudowire and the thirteen words of a protecting one.
    const std::vector<std::string> words = {"add",        "2", "5",  "0",    "100",      "65535", "1",
                                            "protect-pw", "2", "3",  "ipv4", "10.0.0.1", "32",    "4",
                                            "0",          "0", "64", "0",    "0",        "0",     "0"};
    struct Case {
        cl_cmd_record& record;
        const char* function;
    };
    const Case cases[] = {{cl_vpws_config_cmd, "cl_vpws_config_func"},
                          {cl_vpws_test_config_cmd, "cl_vpws_test_config_func"}};
    for (const Case& c : cases) {
        // Taken anew for each record, so that a change is charged to the handler that made it.
        const chip::Snapshot before = chip::snapshot();
        host::Terminal terminal;
        int result = 0;
        // The failure is armed once the words, the snapshot and the terminal are ready.
        // allocation_failed() then confirms that it was met, so the code returned is known to
        // belong to this path.
        fail_next_allocation();
        // The handler is called directly because its return code is needed besides the text.
        const std::string console = console_of([&] { result = host::call_handler(c.record, terminal, words); });
        EXPECT_TRUE(allocation_failed()) << c.function;
        EXPECT_EQ(result, CTC_E_NO_MEMORY) << c.function;
        EXPECT_THAT(console, testing::EndsWith(std::string("Error: ") + c.function +
                                               " line,N\r\nallocate protect pw info memory failed\r"));
        EXPECT_EQ(terminal.text, "") << c.function;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.function;
        EXPECT_EQ(locks_held(), 0) << c.function;
    }
}

using LoadTests = Card;

TEST_F(LoadTests, ASecondNexthopAllocKeepsTheIdsHeldAndOneFreeReturnsThemAll)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(command("test nhid alloc count 3"), "");
    EXPECT_THAT(chip::changed_since(before), Not(IsEmpty()));
    // With three ids held, this state is the reference for the second alloc, while the first
    // snapshot remains the reference for the free.
    const chip::Snapshot held = chip::snapshot();
    EXPECT_EQ(command("test nhid alloc count 3"), "");
    EXPECT_THAT(chip::changed_since(held), IsEmpty()) << "no entry that holds an id takes another";
    EXPECT_EQ(command("test nhid free count 3"), "");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(LoadTests, EachVlanInterfaceStepAddsOneToTheLastOctetWithoutCarry)
{
    const std::string shown =
        command("test vlanif add count 10 vlan 100 ipv4 10.0.0.250 ipv6 2001:db8::1 mac 0000000000aa");
    // Step 0 is 10.0.0.250, read first octet lowest 0xfa00000a; step 6 wraps the last octet to 10.0.0.0.
    EXPECT_THAT(shown, testing::StartsWith("ipv4addr=0xfa00000a, ip = 0xa0000fa\n\r\n\r\n"));
    // In step 6 the last octet is 250 + 6 = 256, which leaves 0 there and does not touch the third
    // octet.
    EXPECT_THAT(shown, HasSubstr("ipv4addr=0xa, ip = 0xa000000\n"));
    EXPECT_THAT(host::cpu_rule_calls, Contains("hal_set_ip_mpls_to_cpu 1 10.0.0.0 2001:db8::1 1"));
    // Step 9 is the last of the ten and uses VLAN 100 + 9 = 109. The MAC address stays as typed.
    EXPECT_THAT(host::cpu_rule_calls, Contains("hal_driver_add_arp_rule 0000000000aa 109"));
    EXPECT_THAT(host::cpu_rule_calls, Contains("hal_set_ipv6_ra_rule 1 109"));
    // The IPv6 routes are the same in every step: from the second on, both exist already.
    const std::string exists =
        "hw_driver_add_ip_entry error! mask 128 ret = " + std::to_string(CTC_E_ENTRY_EXIST) + "\n";
    size_t failures = 0;
    for (size_t at = shown.find(exists); at != std::string::npos; at = shown.find(exists, at + 1)) {
        ++failures;
    }
    // Two routes are refused in each of the nine steps after the first, 18 in all.
    EXPECT_EQ(failures, 2U * 9);
}

TEST_F(LoadTests, AnAllocPastThePoolHoldsEveryFreeIdAndLogsEachGetBeyond)
{
    // The pool holds the ids 31000 to 31999, some of them taken at start-up: this count outruns it.
    const chip::Snapshot before = chip::snapshot();
    std::string terminal;
    const std::string console = console_of([&] { terminal = command("test nhid alloc count 1001"); });
    EXPECT_EQ(terminal, "");

    const std::regex failure(
        R"(Error: cl_test_nhid_capacity_func line,N\r\nalloc nhid error!  idx=(\d+), nhid=0, rv=-1 \r\n)");
    std::vector<int> refused;
    std::string rest = console;
    // match points into rest, so the body has to read the index before the loop step replaces rest
    // with the text behind the match.
    for (std::smatch match; std::regex_search(rest, match, failure); rest = match.suffix()) {
        EXPECT_EQ(match.position(), 0) << "nothing else is printed";
        refused.push_back(std::stoi(match[1]));
    }
    EXPECT_EQ(rest, "");
    ASSERT_THAT(refused, Not(IsEmpty()));
    for (size_t i = 0; i < refused.size(); ++i) {
        // Once the pool is empty it stays empty, so the refused indexes are the tail of 0 to 1000.
        // With three refusals they would be 998, 999 and 1000.
        EXPECT_EQ(refused[i], 1001 - static_cast<int>(refused.size()) + static_cast<int>(i)) << "the gets beyond";
    }
    uint32_t id = 0;
    {
        // The pool is asked under the SDK lock, and the braces release it before the free command
        // runs.
        const Guard lock(g_sdk_lock);
        EXPECT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id), SWITCH_E_INTERNAL) << "every free id is held";
    }

    // The count again runs past the entries that got an id. Those without one must be passed over
    // with no message.
    EXPECT_EQ(console_of([] { EXPECT_EQ(command("test nhid free count 1001"), ""); }), "");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
