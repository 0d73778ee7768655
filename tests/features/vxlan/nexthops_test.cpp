/*
 * Checks how VXLAN nexthops, flood entries and static MACs reach the chip. A nexthop id is first
 * taken from the id pool and then programmed through the feature's calls, and the tests read back
 * what the simulated chip stored under that id. Flood and FDB entries refer to a tunnel nexthop by
 * the same id, so their tests create one first. Loopback and tracing depend on global flags that a
 * test sets for itself.
 */
#include "base/debug.h"
#include "base/id_pools.h"
#include "chip/fdb.h"
#include "chip/ipuc.h"
#include "chip/l2.h"
#include "chip/nexthop.h"
#include "features/vxlan/nexthops.h"
#include "vxlan.h"

#include <oltswitch/debug.h>
#include <oltswitch/status.h>

#include <array>

namespace {

using VxlanNexthops = Vxlan;

constexpr uint16_t kGport = 0x0107;
constexpr uint16_t kFid = 2000;

// Takes an id from the pool and does not give it back. EXPECT is used because the ASSERT macros
// need a function that returns void, so a failed allocation is reported and the caller still goes
// on.
uint32_t take_nexthop_id()
{
    uint32_t id = 0;
    EXPECT_EQ(switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id), 0);
    return id;
}

/// A new IP-tunnel nexthop toward the remote endpoint: its id.
uint32_t add_tunnel_nexthop(uint32_t strip_vlan = 0)
{
    const uint32_t id = take_nexthop_id();
    EXPECT_EQ(
        switch_ctc_set_vxlan_nni_nexthop(0, kGport, id, kVni, kOuterVlan, kNextHopMac, kLocalIp, kRemoteIp, strip_vlan),
        0);
    return id;
}

// Returns a copy of the parameters the chip holds for a newly made nexthop, so results from before
// and after a flag change can be compared.
ctc_ip_tunnel_nh_param_t tunnel_nexthop(uint32_t strip_vlan)
{
    return chip::nexthops.at(add_tunnel_nexthop(strip_vlan)).as<ctc_ip_tunnel_nh_param_t>();
}

TEST_F(VxlanNexthops, ATunnelNexthopStripsTheInnerTagOnAskAndInLoopbackTakesItsMacFromAHostRoute)
{
    // EXPECT_EQ would compare raw arrays by address, so both sides become std::array and the six
    // bytes are compared.
    const std::array<uint8_t, 6> mac = std::to_array(kNextHopMac);
    const ctc_ip_tunnel_nh_param_t keeps = tunnel_nexthop(0);
    EXPECT_EQ(keeps.flag, 0U);
    EXPECT_EQ(std::to_array(keeps.mac), mac);
    EXPECT_EQ(keeps.ttl, 64);
    EXPECT_EQ(tunnel_nexthop(1).flag, 0x1000U);
    EXPECT_EQ(chip::routes.size(), 0U);

    // Set only after the plain cases, which must leave the route table empty. From here the tunnel
    // nexthop's own MAC stays zero, and a /32 route to the remote endpoint appears in VRF 0 with a
    // separate nexthop that holds the MAC, port and outer VLAN.
    g_vxlan_nni_nh_lp_flag = 1;
    const ctc_ip_tunnel_nh_param_t looped = tunnel_nexthop(0);
    EXPECT_EQ(looped.flag, 0x20U);
    EXPECT_EQ(std::to_array(looped.mac), (std::array<uint8_t, 6>{}));
    const ctc_ipuc_param_t& route = chip::routes.at({.vrf_id = 0, .ip_ver = 0, .ip = {kRemoteIp}, .masklen = 32});
    const auto routed = chip::nexthops.at(route.nh_id).as<ctc_ip_nh_param_t>();
    EXPECT_EQ(std::to_array(routed.mac), mac) << "the route's own nexthop carries the MAC";
    EXPECT_EQ(routed.gport, kGport);
    EXPECT_EQ(routed.vid, kOuterVlan);
}

TEST_F(VxlanNexthops, ATunnelNexthopTracesItsOuterMacOrNull)
{
    g_switch_debug_flags |= debug_mask(Report::param);
    // The escapes end before the words: "\n\router_sip" is a line feed, a carriage return and then
    // "outer_sip". The null row stops after "outer_sip " because the first row already checks the
    // addresses.
    const struct {
        const uint8_t* mac;
        const char* line;
    } rows[] = {
        {kNextHopMac, "\n\router_dest_mac 00-11-22-33-44-55\n\router_sip 0x0a000001, outer_dip 0x0a000002"},
        {nullptr, "\n\router_dest_mac null\n\router_sip "},
    };
    for (const auto& row : rows) {
        const uint32_t id = take_nexthop_id();
        EXPECT_THAT(console_of([&] {
                        EXPECT_EQ(switch_ctc_set_vxlan_nni_nexthop(0, kGport, id, kVni, kOuterVlan, row.mac, kLocalIp,
                                                                   kRemoteIp, 0),
                                  0);
                    }),
                    HasSubstr(row.line));
    }
}

TEST_F(VxlanNexthops, AnXlateNexthopMarksTheVlansItInsertsOrReplaces)
{
    // In these rows an edit value of 2 or 3 sets the valid bit of its own tag and 1 leaves it
    // clear, so 2/1 marks the S-VLAN alone. The ids 100 and 30 are stored even when neither bit is
    // set.
    const struct {
        uint16_t svlan_edit;
        uint16_t cvlan_edit;
        uint16_t valid;
    } cases[] = {
        {2, 1, CTC_EGRESS_VLAN_EDIT_SVID_VALID},
        {2, 2, CTC_EGRESS_VLAN_EDIT_SVID_VALID | CTC_EGRESS_VLAN_EDIT_CVID_VALID},
        {3, 3, CTC_EGRESS_VLAN_EDIT_SVID_VALID | CTC_EGRESS_VLAN_EDIT_CVID_VALID},
        {1, 1, 0},
    };
    for (const auto& c : cases) {
        const uint32_t id = take_nexthop_id();
        ASSERT_EQ(switch_ctc_set_vxlan_uni_nexthop(0, kGport, 100, 30, c.svlan_edit, c.cvlan_edit, id), 0);
        const auto nexthop = chip::nexthops.at(id).as<ctc_vlan_edit_nh_param_t>();
        EXPECT_EQ(nexthop.gport_or_aps_bridge_id, kGport);
        EXPECT_EQ(nexthop.vlan_edit_info.valid, c.valid) << c.svlan_edit << "/" << c.cvlan_edit;
        EXPECT_EQ(nexthop.vlan_edit_info.out_svid, 100);
        EXPECT_EQ(nexthop.vlan_edit_info.out_cvid, 30);
    }
    EXPECT_EQ(switch_ctc_set_vxlan_uni_nexthop(2, kGport, 100, 30, 2, 2, take_nexthop_id()), SWITCH_E_PARAM);
}

TEST_F(VxlanNexthops, AFloodEntryMadeAgainForLogicPortsLosesItsMembers)
{
    const uint32_t nexthop = add_tunnel_nexthop();
    ASSERT_EQ(switch_ctc_set_fid_bum_entry_id(0, kFid, kFid, 0), 0);
    ASSERT_EQ(switch_ctc_set_fid_bum_add_nexthop(0, kFid, kFid, nexthop), 0);
    EXPECT_EQ(chip::flood_entries.at(kFid).nexthops, std::set<uint32_t>{nexthop});

    // The value 2 has to be refused before the old entry is touched, or its members would be lost
    // for a call that failed.
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(switch_ctc_set_fid_use_logic_port(0, kFid, 2), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // The entry comes back under the same FID and group id but without the nexthop, so a caller
    // that changes this setting has to add the members again.
    ASSERT_EQ(switch_ctc_set_fid_use_logic_port(0, kFid, 1), 0);
    const chip::FloodEntry& flood = chip::flood_entries.at(kFid);
    EXPECT_EQ(flood.flag, CTC_L2_DFT_VLAN_FLAG_USE_LOGIC_PORT);
    EXPECT_EQ(flood.group_id, kFid);
    EXPECT_THAT(flood.nexthops, IsEmpty());
}

TEST_F(VxlanNexthops, AStaticMacForwardsThroughItsNexthop)
{
    const uint32_t id = add_tunnel_nexthop();
    const chip::FdbMac mac{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
    EXPECT_EQ(switch_ctc_add_vxlan_static_mac(0, nullptr, kFid, id), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_add_vxlan_static_mac(2, mac.data(), kFid, id), SWITCH_E_PARAM);
    EXPECT_EQ(chip::fdb.size(), 0U);

    ASSERT_EQ(switch_ctc_add_vxlan_static_mac(0, mac.data(), kFid, id), 0);
    const chip::FdbEntry* entry = chip::fdb.find(mac, kFid);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->flag, CTC_L2_FLAG_IS_STATIC);
    EXPECT_EQ(entry->nhid, id);
}

} // namespace
