// Every report of an MPLS or L2VPN operation names an operation, not the helper inside it that made the report:
// each operation runs with each of its chip calls failing in turn and every debug bit on.
#include "features/mpls/chip_entries.h"
#include "features/mpls/loop_port.h"
#include "features/mpls/vpws_vlan_list.h"
#include "l2vpn.h"

#include <ctc/linkagg.h>
#include <oltswitch/debug.h>

#include <array>
#include <functional>
#include <regex>
#include <set>
#include <string>

namespace {

constexpr uint32_t kEveryDebugBit = 0xFFFFFFFF;
// Tunnel 2 leaves by this port, so a protected service has its two pseudowires on different ports.
constexpr uint32_t kProtectGport = 0x0011;
constexpr uint16_t kVpls = 5;
constexpr uint32_t kTrunk = 4;
constexpr std::array<uint16_t, 2> kSvids = {300, 301};

/// The functions that the position lines of `console` name.
std::set<std::string> reporters(const std::string& console)
{
    // Matches a position line such as "Error: switch_ctc_vpls_del line,N" and captures
    // switch_ctc_vpls_del. The captured console shows the letter N in place of the line number.
    // The pattern is static so that it is compiled once, not on every run of the loop.
    static const std::regex position("[A-Za-z]+: ([^ \r\n]+) line,N\r\n");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), position); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

/// The operations of the driver are its API entries and its switch_ functions, among them the release that undoes a
/// failed VPWS add or update; its helpers are neither.
bool is_operation(const std::string& name)
{
    return name.starts_with("switch_") || name.starts_with("hw_driver_");
}

// Supplies the surroundings that the operations below rely on: a tunnel for each pseudowire of a
// protected service, one VPLS instance, and a trunk with a member. Without the member the trunk
// case would have no port to set.
class MplsReports : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        add_tunnel(1);
        add_tunnel(2, kProtectGport);
        uint32_t fid = 0;
        ASSERT_EQ(hw_driver_vpls_add(0, kVpls, &fid), 0);
        ctc_linkagg_group_t group{};
        group.tid = kTrunk;
        ASSERT_EQ(ctc_linkagg_create(&group), 0);
        ASSERT_EQ(ctc_linkagg_add_port(kTrunk, 0x0007), 0);
    }

    /// Runs `operation` with each of its chip calls failing in turn, and once with none, after `prepare` each
    /// time; the names that its reports give that are no operation's.
    static std::set<std::string> helpers_reporting(const std::function<void()>& prepare,
                                                   const std::function<void()>& operation)
    {
        std::set<std::string> helpers;
        // An operation with three chip calls runs four times: calls 1 to 3 fail in turn, and at
        // nth = 4 the failure is never reached, so the run is clean and the loop ends.
        for (int nth = 1;; ++nth) {
            // Preparation runs before the failure is armed and before the debug bits are set, so
            // it can neither use up the failure nor add names. Its console output is captured and
            // dropped.
            console_of(prepare);
            g_switch_debug_flags = kEveryDebugBit;
            chip::fail_any(nth);
            const std::string console = console_of(operation);
            g_switch_debug_flags = 0;
            // True when the armed failure was not used, meaning that the operation made fewer than
            // nth chip calls. Cancelling it also keeps it from hitting a later case.
            const bool done = chip::cancel_failures();
            // Names are collected before the loop may return, so the reports of the clean run
            // count as well.
            for (const std::string& name : reporters(console)) {
                if (!is_operation(name)) {
                    helpers.insert(name);
                }
            }
            if (done) {
                return helpers;
            }
        }
    }
};

// Adds the VPWS service on circuit VLAN 100, with pseudowire 1 on tunnel 1 and, when protected,
// pseudowire 2 on tunnel 2. The result is ignored because most runs are meant to fail and the test
// looks at the console alone. Passing svids selects the variant that takes a VLAN list.
void add_vpws(bool protect, const uint16_t* svids = nullptr)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    switch_l2vpn_pw_info working = pseudowire(1, 501, 601);
    switch_l2vpn_pw_info protecting = pseudowire(2, 502, 602, 2);
    uint32_t ac_nhid = 0;
    uint32_t pw_nhid = 0;
    uint32_t aps_id = 0;
    switch_l2vpn_pw_info* other = protect ? &protecting : nullptr;
    if (svids == nullptr) {
        hw_driver_vpws_entry_add(0, &ac, &working, other, &ac_nhid, &pw_nhid, &aps_id);
    } else {
        switch_ctc_vpws_entry_add_test(0, &ac, &working, other, &ac_nhid, &pw_nhid, &aps_id, svids, kSvids.size());
    }
}

// Names the service by its circuit and working pseudowire, which is enough for a protected one
// too. It also serves as preparation, where finding nothing to delete is fine. A service added
// with a list is deleted with the same list.
void delete_vpws(const uint16_t* svids = nullptr)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    const switch_l2vpn_pw_info working = pseudowire(1, 501, 601);
    if (svids == nullptr) {
        hw_driver_vpws_entry_del(0, &ac, &working);
    } else {
        switch_ctc_vpws_entry_del_test(0, &ac, &working, svids, kSvids.size());
    }
}

// Moves the service on VLAN 100 to pseudowires 3 and 4 with their tunnels crossed: the working one
// now uses tunnel 2 and the protecting one tunnel 1. New ids and labels keep them apart from the
// pseudowires 1 and 2 being replaced.
void update_vpws(bool protect)
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    switch_l2vpn_pw_info working = pseudowire(3, 503, 603, 2);
    switch_l2vpn_pw_info protecting = pseudowire(4, 504, 604);
    uint32_t pw_nhid = 0;
    uint32_t aps_id = 0;
    hw_driver_vpws_entry_update(0, &ac, &working, protect ? &protecting : nullptr, &pw_nhid, &aps_id);
}

void add_circuit()
{
    // VLAN 200 keeps this VPLS circuit clear of the VPWS circuit on VLAN 100 on the same port.
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 200, kNone, kVpls);
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port);
}

void delete_circuit()
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 200, kNone, kVpls);
    hw_driver_vpls_ac_entry_del(0, &ac);
}

// Shared by the add and the delete so that both name the same pseudowire. Each call returns a
// fresh copy, because an add writes into the one it is given.
switch_l2vpn_pw_info vpls_pseudowire()
{
    switch_l2vpn_pw_info pw = pseudowire(7, 507, 607);
    pw.vplsid = kVpls;
    return pw;
}

void add_vpls_pseudowire()
{
    switch_l2vpn_pw_info pw = vpls_pseudowire();
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    hw_driver_vpls_pw_entry_add(0, &pw, &nhid, &logic_port);
}

void delete_vpls_pseudowire()
{
    const switch_l2vpn_pw_info pw = vpls_pseudowire();
    hw_driver_vpls_pw_entry_del(0, &pw);
}

// Preparation for operations that can be repeated without any state to set up or clear.
void nothing() {}

TEST_F(MplsReports, NoL2vpnHelperReportsInItsOwnName)
{
    // An add is prepared by the matching delete and a delete by the matching add, since every pass
    // of the loop needs the same starting state whether or not the pass before it succeeded.
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> operation;
    } cases[] = {
        {"VPLS add", [] { hw_driver_vpls_del(0, 9); },
         [] {
             uint32_t fid = 0;
             hw_driver_vpls_add(0, 9, &fid);
         }},
        {"VPLS delete",
         [] {
             uint32_t fid = 0;
             hw_driver_vpls_add(0, 9, &fid);
         },
         [] { hw_driver_vpls_del(0, 9); }},
        {"circuit add", delete_circuit, add_circuit},
        {"circuit delete", add_circuit, delete_circuit},
        {"VPLS pseudowire add", delete_vpls_pseudowire, add_vpls_pseudowire},
        {"VPLS pseudowire delete", add_vpls_pseudowire, delete_vpls_pseudowire},
        {"VPWS add", [] { delete_vpws(); }, [] { add_vpws(false); }},
        {"protected VPWS add", [] { delete_vpws(); }, [] { add_vpws(true); }},
        {"VPWS delete", [] { add_vpws(true); }, [] { delete_vpws(); }},
        {"VPWS update",
         [] {
             // A service left by the pass before would make the add refuse its circuit, so it is
             // removed first.
             delete_vpws();
             add_vpws(true);
         },
         [] { update_vpws(true); }},
        {"VPWS list add", [] { delete_vpws(kSvids.data()); }, [] { add_vpws(false, kSvids.data()); }},
        {"VPWS list delete", [] { add_vpws(false, kSvids.data()); }, [] { delete_vpws(kSvids.data()); }},
        {"trunk key type", nothing, [] { hw_driver_port_scl_key_type_set(0, 1, kTrunk, 0, 0, 2); }},
        {"port key type", nothing, [] { hw_driver_port_scl_key_type_set(0, 0, 1, 0, 0, 2); }},
        {"loop port", nothing, [] { switch_ctc_mpls_loop_port_init(); }},
        {"ILM delete", nothing, [] { switch_ctc_ilm_entry_del(0, 700, 701); }},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(helpers_reporting(c.prepare, c.operation), IsEmpty()) << c.what;
    }
}

// The reports of the id pools share one form; each names its id as the operation's text does.
TEST_F(MplsReports, AnIdThatThePoolRefusesIsNamedAsItsOperationNamesIt)
{
    g_switch_debug_flags = 1; // errors
    uint32_t fid = 0;
    ASSERT_EQ(hw_driver_vpls_add(0, 9, &fid), 0);
    // The free of the FID is refused, and the report must call the id "fid" as the VPLS delete
    // does.
    chip::fail("ctc_opf_free_offset");
    EXPECT_THAT(
        console_of([] { hw_driver_vpls_del(0, 9); }),
        HasSubstr("Error: switch_ctc_vpls_del line,N\r\nfree fid error!  fid=" + std::to_string(fid) + ", rv=-1 \r\n"));

    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    const switch_mpls_ilm_info pop = ilm_of(SWITCH_MPLS_ACTION_POP, 100, kNoLabel);
    // The first allocation of a pop is its nexthop id. Being refused, it is reported with the
    // cell's value of 0.
    chip::fail("ctc_opf_alloc_offset");
    EXPECT_THAT(
        console_of([&] { EXPECT_EQ(hw_driver_mpls_ilm_add(0, &pop, &nhid, &tunnel_id), SWITCH_MPLS_E_NO_NHID); }),
        HasSubstr("Error: switch_ctc_mpls_ilm_add line,N\r\nget nexthop id error!  nhid=0, rv=-1 \r\n"));

    const switch_mpls_ilm_info swap = ilm_of(SWITCH_MPLS_ACTION_SWAP, 101, kNoLabel);
    // A swap allocates a nexthop id and then a tunnel id. Refusing the second forces the first to
    // be given back, and with that free failing too, two reports follow one another, both in the
    // name of the add.
    chip::fail("ctc_opf_alloc_offset", CTC_E_HW_FAIL, 2);
    chip::fail("ctc_opf_free_offset");
    const std::string swapped =
        console_of([&] { EXPECT_EQ(hw_driver_mpls_ilm_add(0, &swap, &nhid, &tunnel_id), SWITCH_MPLS_E_NO_TUNNEL_ID); });
    EXPECT_THAT(swapped, HasSubstr("Error: switch_ctc_mpls_ilm_add line,N\r\n"
                                   "alloc nexthop id error!  tunnel_id=0, rv=-1 \r\n"
                                   "Error: switch_ctc_mpls_ilm_add line,N\r\nfree nhid error!  nhid=" +
                                   std::to_string(nhid) + ", rv=-1 \r\n"));

    uint32_t ac_nhid = 0;
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone);
    switch_l2vpn_pw_info pw = pseudowire(1, 501, 601);
    uint32_t pw_nhid = 0;
    ASSERT_EQ(hw_driver_vpws_entry_add(0, &ac, &pw, nullptr, &ac_nhid, &pw_nhid, nullptr), 0);
    // Just one free fails here, that of the circuit's nexthop id. The delete reports it and
    // returns the bit for nexthop ids together with the general failure bit.
    chip::fail("ctc_opf_free_offset");
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_vpws_entry_del(0, &ac, &pw),
                              static_cast<int>(SWITCH_MPLS_DELETE_FAILED | SWITCH_MPLS_DELETE_NHID));
                }),
                HasSubstr("Error: switch_ctc_vpws_entry_del line,N\r\nfree ac nhid error!  nhid=" +
                          std::to_string(ac_nhid) + ", rv=-1 \r\n"));
}

} // namespace
