/*
 * Fills a small address table and checks the text that the FDB show functions, their count twins
 * and the l2-fdb commands print from it. The fixture learns four addresses whose owners and ports
 * differ, and the tests ask for them by port, VLAN, MAC, static flag or as a whole. A request for
 * every vOLT is answered in passes, one vOLT after the other, so both the order and the number of
 * lines matter. Further tests cover the highest vOLT, VLAN and unit, and the arguments just beyond
 * them.
 */
#include "base/debug.h"
#include "base/lock.h"
#include "core/volt/membership.h"
#include "features/fdb/listings_show.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <ctc/fdb.h>
#include <oltswitch/commands.h>

#include <functional>
#include <string>

namespace {

constexpr uint32_t kTrunk = 3;
// A trunk's gport is 0x1F00 with the trunk number in the low bits: trunk 3 gives 0x1F03, which the
// listings print as gport=0x1f03 trunk=3.
constexpr uint32_t kTrunkGport = 0x1F00 | kTrunk;
constexpr uint16_t kUnownedFid = 3000;
// The lowest vOLT argument that is accepted; -2 is refused.
constexpr int32_t kEveryVolt = -1;
// These say how the by-port functions read their port argument. 0 stands for a logical port, as in
// the calls for port 8, and 3 is refused.
constexpr uint32_t kByTrunk = 1;
constexpr uint32_t kByGport = 2;

/// Addresses on the trunk in vOLT 0's VLAN, in vOLT 2's VLAN and in a FID without owner, and one static address
/// on the uplink in vOLT 0's VLAN.
class Listings : public FdbCard {
protected:
    // The totals in the tests follow from these four entries: three on the trunk, one static, two
    // in VLAN 100 (addresses 1 and 4). A change here shifts nearly all expected counts.
    void SetUp() override
    {
        FdbCard::SetUp();
        learn(mac_ending(1), fid, kTrunkGport);
        learn(mac_ending(2), slot_fid, kTrunkGport);
        learn(mac_ending(3), kUnownedFid, kTrunkGport);
        learn(mac_ending(4), fid, uplink_gport, CTC_L2_FLAG_IS_STATIC);
    }

    // Runs a show function with g_sdk_lock held, checks its status and returns the text it wrote
    // to the terminal. A test that expects a failure passes the status and can still compare the
    // text.
    static std::string listed(const std::function<int(Terminal*)>& show, int status = 0)
    {
        return terminal_of([&](Terminal* vty) {
            const Guard lock(g_sdk_lock);
            EXPECT_EQ(show(vty), status);
        });
    }

    // The closing line is printed for an empty listing too, with a count of 0, so an empty string
    // means that the function gave up before it.
    static std::string count_line(uint32_t count) { return "\r\nfdb entry count = " + std::to_string(count) + "\r\n"; }
};

TEST_F(Listings, ATrunkIsListedOncePerEntryInItsOwnersPass)
{
    const std::string text = listed(
        [](Terminal* vty) { return switch_ctc_show_fdb_entry_by_port(0, kTrunk, kByTrunk, vty, kEveryVolt, 0); });
    const std::string in_volt0 = "mac=00:11:22:33:44:01 fid=" + std::to_string(fid) + " volt_id=0 vlan=100";
    const std::string unowned = "mac=00:11:22:33:44:03 fid=3000 gport=0x1f03 trunk=3\r\n";
    const std::string in_volt2 = "mac=00:11:22:33:44:02 fid=" + std::to_string(slot_fid) + " volt_id=2 vlan=200";
    // One line per address although several vOLTs are passed over: the FID without owner belongs
    // to vOLT 0's pass and is not repeated in later ones.
    EXPECT_EQ(occurrences(text, "mac="), 3U);
    // This has to hold before the positions are compared, because npos is the largest size_t and
    // would make both EXPECT_LT checks pass.
    ASSERT_NE(text.find(in_volt2), std::string::npos);
    EXPECT_LT(text.find(in_volt0), text.find(in_volt2)); // vOLT 0's pass comes first, the unowned FID in it
    EXPECT_LT(text.find(unowned), text.find(in_volt2));
    EXPECT_THAT(text, testing::EndsWith(count_line(3)));

    // With vOLT 2 alone the whole text is compared, so neither vOLT 0's address nor the unowned
    // one may slip in.
    EXPECT_EQ(listed([](Terminal* vty) { return switch_ctc_show_fdb_entry_by_port(0, kTrunk, kByTrunk, vty, 2, 0); }),
              in_volt2 + " gport=0x1f03 trunk=3\r\n" + count_line(1));
}

TEST_F(Listings, EveryCountTwinCountsWhatItsShowPrints)
{
    const chip::FdbMac key = mac_ending(1);
    struct Pair {
        std::function<int(Terminal*)> show, count;
        uint32_t expected;
    };
    // A local copy lets the lambdas below capture the number itself instead of reaching the member
    // through the fixture.
    const uint32_t uplink = uplink_gport;
    // The expected numbers come from SetUp. The trunk in vOLT 0 gives 2, its own address and the
    // unowned one; VLAN 100 gives 2, one on the trunk and one on the uplink.
    const Pair pairs[] = {
        {[](Terminal* t) { return switch_ctc_show_fdb_entry_by_port(0, kTrunk, kByTrunk, t, 0, 0); },
         [](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_port(0, kTrunk, kByTrunk, t, 0, 0); }, 2},
        {[](Terminal* t) { return switch_ctc_show_fdb_entry_by_port(0, 8, 0, t, kEveryVolt, 0); },
         [](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_port(0, 8, 0, t, kEveryVolt, 0); }, 1},
        {[=](Terminal* t) {
             return switch_ctc_show_fdb_entry_by_port_vlan(0, uplink, kByGport, t, 100, kEveryVolt, 0);
         },
         [=](Terminal* t) {
             return switch_ctc_show_fdb_count_entry_by_port_vlan(0, uplink, kByGport, t, 100, kEveryVolt, 0);
         },
         1},
        {[](Terminal* t) { return switch_ctc_show_fdb_entry_by_volt_vlan(0, kEveryVolt, 100, t, 0); },
         [](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_volt_vlan(0, kEveryVolt, 100, t, 0); }, 2},
        {[&](Terminal* t) { return switch_ctc_show_fdb_entry_by_mac(0, key.data(), t, 0, 0); },
         [&](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_mac(0, key.data(), t, 0, 0); }, 1},
        {[](Terminal* t) { return switch_ctc_show_static_fdb_entry(0, t, 0, 0); },
         [](Terminal* t) { return switch_ctc_show_static_fdb_count_entry(0, t, 0, 0); }, 1},
        {[](Terminal* t) { return switch_ctc_show_all_fdb_entry(0, t, kEveryVolt, 0); },
         [](Terminal* t) { return switch_ctc_show_all_fdb_count_entry(0, t, kEveryVolt, 0); }, 4},
    };
    for (size_t i = 0; i < std::size(pairs); ++i) {
        // The show must agree with itself first, its closing number with the lines above it; then
        // the twin must print that closing line and nothing else.
        const std::string shown = listed(pairs[i].show);
        EXPECT_THAT(shown, testing::EndsWith(count_line(pairs[i].expected))) << i;
        EXPECT_EQ(occurrences(shown, "mac="), pairs[i].expected) << i;
        EXPECT_EQ(listed(pairs[i].count), count_line(pairs[i].expected)) << i;
    }

    // The static and all counts of one vOLT give up at an entry that no vOLT owns, which their shows list in vOLT 0.
    EXPECT_EQ(occurrences(listed([](Terminal* t) { return switch_ctc_show_all_fdb_entry(0, t, 0, 0); }), "mac="), 3U);
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_all_fdb_count_entry(0, t, 2, 0); }, SWITCH_E_INTERNAL),
              "");
    // Until now the only static entry had an owner, so the static count worked in the table above.
    // This one has none and stops the count for vOLT 0.
    learn(mac_ending(6), kUnownedFid, kTrunkGport, CTC_L2_FLAG_IS_STATIC);
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_static_fdb_count_entry(0, t, 0, 0); }, SWITCH_E_INTERNAL),
              "");
    // Counting for every vOLT does not stop at an unowned entry and finds both static addresses, 4
    // and 6.
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_static_fdb_count_entry(0, t, kEveryVolt, 0); }),
              count_line(2));
}

TEST_F(Listings, ACountReadsEveryPageOfAFid)
{
    // 150 addresses join the two that SetUp put in this FID, hence 152. A count that stopped after
    // its first page would fall short.
    for (uint8_t last = 10; last < 160; ++last) {
        learn({0x00, 0x11, 0x22, 0x33, 0x55, last}, fid, uplink_gport);
    }
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_volt_vlan(0, 0, 100, t, 0); }),
              count_line(152));
    // A VLAN without FID has nothing to list.
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_fdb_entry_by_volt_vlan(0, 0, 101, t, 0); }),
              count_line(0));
}

TEST_F(Listings, TheByVlanShowListsEachVoltThatHasTheVlan)
{
    const std::string text = listed([](Terminal* t) { return switch_ctc_show_fdb_entry_by_vlan(0, 200, t); });
    EXPECT_EQ(occurrences(text, "mac="), 1U);
    // Only vOLT 2 has VLAN 200. The single closing line shows that the other vOLTs are skipped and
    // do not print a count of 0.
    EXPECT_EQ(occurrences(text, "fdb entry count"), 1U);
}

TEST_F(Listings, ThePassesReachTheLastVoltAndItsLastVlan)
{
    // The order matters: the vOLT must exist before it gets a VLAN, and the VLAN must be set
    // before fid_of can name the FID to learn in.
    ASSERT_EQ(hw_driver_volt_obj_add(7, kSlot), 0);
    ASSERT_EQ(switch_volt_port_vlan_set_on_volt(7, kSlot, 4095), 0);
    learn(mac_ending(5), static_cast<uint16_t>(fid_of(7, 4095)), kTrunkGport);
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_port(0, kTrunk, kByTrunk, t, 7, 0); }),
              count_line(1));
    // Three trunk addresses from SetUp and the new one in vOLT 7 make 4, so the passes run from
    // the first vOLT to the last.
    EXPECT_EQ(listed([](Terminal* t) {
                  return switch_ctc_show_fdb_count_entry_by_port(0, kTrunk, kByTrunk, t, kEveryVolt, 0);
              }),
              count_line(4))
        << "vOLT 0 counts the unowned FID's entry";
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_fdb_count_entry_by_volt_vlan(0, 7, 4095, t, 0); }),
              count_line(1));
    const std::string text = listed([](Terminal* t) { return switch_ctc_show_fdb_entry_by_vlan(0, 4095, t); });
    EXPECT_THAT(text, HasSubstr("mac=00:11:22:33:44:05 "));
    EXPECT_EQ(listed([](Terminal* t) { return switch_ctc_show_all_fdb_count_entry(1, t, kEveryVolt, 0); }),
              count_line(5))
        << "the last unit";
}

TEST_F(Listings, BadArgumentsPrintTheirLineAndListNothing)
{
    // The refusals are recognised by the line they report, so error reports are turned on. The
    // calls get no terminal, and the text is collected from the console.
    g_switch_debug_flags |= debug_mask(Report::error);
    struct Case {
        std::function<int()> show;
        // Each line gives the checked expression with its value, the comparison that was true, and
        // the limit with its value: volt(8)>7(7) is vOLT 8 against a limit of 7.
        const char* line;
    };
    const Case cases[] = {
        {[] { return switch_ctc_show_all_fdb_entry(0, nullptr, 8, 0); }, "volt(8)>7(7)"},
        {[] { return switch_ctc_show_all_fdb_count_entry(0, nullptr, -2, 0); }, "volt(-2)<0 - 1(-1)"},
        {[] { return switch_ctc_show_fdb_entry_by_port(0, 8, 3, nullptr, 0, 0); }, "type(3)>2(2)"},
        {[] { return switch_ctc_show_fdb_count_entry_by_volt_vlan(0, 0, 4096, nullptr, 0); }, "vid(4096)>4095(4095)"},
        {[] { return switch_ctc_show_fdb_entry_by_mac(0, nullptr, nullptr, 0, 0); }, "mac(0)==NULL(0)"},
        {[] { return switch_ctc_show_static_fdb_entry(2, nullptr, 0, 0); }, "unit(2)>1(1)"},
    };
    for (const Case& c : cases) {
        const Guard lock(g_sdk_lock);
        int status = 0;
        const std::string console = console_of([&] { status = c.show(); });
        EXPECT_EQ(status, SWITCH_E_PARAM) << c.line;
        EXPECT_THAT(console, HasSubstr(c.line));
        EXPECT_THAT(console, Not(HasSubstr("fdb entry count")));
    }
}

TEST_F(Listings, TheCommandsReadTheirOptionWords)
{
    EXPECT_EQ(command("show l2-fdb by-all count"), "\r\n" + count_line(4) + "\r\n");
    // The one static address is vOLT 0's, so vOLT 2 has 0. Being owned, it does not end the count
    // with an error.
    EXPECT_EQ(command("show l2-fdb by-static count volt_id 2"), "\r\n" + count_line(0) + "\r\n");
    // Only a direct call can end the words with "volt_id": without its value every vOLT is counted.
    host::Terminal terminal;
    host::call_handler(cl_show_fdb_entry_by_all_fdb_cmd, terminal, {"count", "volt_id"});
    EXPECT_EQ(terminal.text, "\r\n" + count_line(4) + "\r\n");
    EXPECT_EQ(command("show l2-fdb by-static count"), "\r\n" + count_line(1) + "\r\n");
    // The words are the port, its type and the options: trunk 3, type 1, and then the count for
    // vOLT 0 alone.
    EXPECT_EQ(command("show l2-fdb by-port 3 1 count volt_id 0"), "\r\n" + count_line(2) + "\r\n");
    EXPECT_EQ(command("show l2-fdb by-mac 001122334402 volt_id 2"),
              "\r\nmac=00:11:22:33:44:02 fid=" + std::to_string(slot_fid) +
                  " volt_id=2 vlan=200 gport=0x1f03 trunk=3\r\n" + count_line(1) + "\r\n");
    // An address that cannot be read ends the command before any counting, so no closing line
    // follows.
    EXPECT_EQ(command("show l2-fdb by-mac 00zz count"), "invalid mac address\r\n\r\n");
}

} // namespace
