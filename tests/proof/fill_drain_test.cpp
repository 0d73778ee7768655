// Each finite resource filled through the host's entries until it refuses, drained to where it began, and filled
// again to the same count: nothing leaks, nothing is taken twice, and the refusal is the operation's own status.
#include "chip/opf.h"
#include "chip/snapshot.h"
#include "features/mpls/l2vpn.h"
#include "features/vxlan/records.h"
#include "support/card.h"
#include "support/faults.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <oltswitch/acl.h>
#include <oltswitch/l3.h>
#include <oltswitch/mpls.h>
#include <oltswitch/multicast.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>
#include <array>
#include <vector>

namespace {

constexpr int32_t kUplink = 8; ///< as the FdbCard sets it up
constexpr int32_t kSlot = 1;
constexpr uint32_t kVlan = 100; ///< the uplink's VLAN in vOLT 0
constexpr uint32_t kOtherGport = 0x0010;
constexpr uint32_t kVni = 70000;
constexpr uint32_t kFirstFillingVni = 100000;
constexpr uint32_t kOuterVlan = 300;
constexpr uint32_t kLocalIp = 0x0A000001;
constexpr uint32_t kFirstRemoteIp = 0x0B000001;
constexpr uint32_t kVpls = 5;
constexpr uint32_t kVlans = 4094; ///< the VLANs 1 to 4094 that a fill walks through
constexpr std::array<uint8_t, 6> kRouterMac = {0x00, 0x0a, 0x5a, 0x00, 0x01, 0x00};
constexpr std::array<uint8_t, 6> kNextHopMac = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

// The id pools that the rows fill, by their numbers.
constexpr uint32_t kAclEntryPool = 3;
constexpr uint32_t kMcastGroupPool = 6;
constexpr uint32_t kSharedNexthopPool = 13;
constexpr uint32_t kOwnNexthopPool = 14;
constexpr uint32_t kLogicPortPool = 15;
constexpr uint32_t kStatsIdPool = 17;
constexpr uint32_t kFidPool = 21;

/// How many ids the pool has free now.
uint32_t free_in_pool(uint32_t pool)
{
    const chip::IdPool& ids = chip::id_pools.at(pool);
    return ids.count() - ids.in_use();
}

/// A unicast MAC that differs for each n below 2^24.
std::array<uint8_t, 6> mac_of(uint32_t n)
{
    return {0x00, 0x22, 0x00, static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
}

/// A group MAC that differs for each n below 2^16.
std::array<uint8_t, 6> group_mac_of(uint32_t n)
{
    return {0x01, 0x00, 0x5e, 0x00, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
}

/// The n-th (S-VLAN, C-VLAN) pair, counted from 0: C-VLANs within S-VLANs.
std::pair<uint16_t, uint16_t> vlans_of(uint32_t n)
{
    return {static_cast<uint16_t>(1 + n / kVlans), static_cast<uint16_t>(1 + n % kVlans)};
}

/// One finite resource, and the n-th of the items that use it up.
struct Resource {
    const char* name;
    std::function<void()> prepare; ///< what the items stand on
    std::function<int(uint32_t n)> take;
    std::function<int(uint32_t n)> give_back;
    int refused;                     ///< what the take gives once the resource is used up
    std::function<uint32_t()> room;  ///< how many items it has room for, before the fill
    std::vector<const char*> kept{}; ///< tables that a give-back leaves changed on purpose
    const char* kept_because = nullptr;
};

int add_vni(uint32_t n)
{
    return hw_driver_create_vxlan_vni(0, kFirstFillingVni + n, 0, kOuterVlan, 1);
}

int map_vlan(uint32_t n,
             int (*operation)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t))
{
    // An uplink's mappings of vOLT v carry class 108 * (v + 1) + 100: each vOLT has its own 4094 S-VLANs.
    return operation(0, kVni, n / kVlans, kUplink, 1 + n % kVlans, 0, 0, VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING);
}

/// A host ACL entry of the uplink that drops what comes from the n-th MAC.
switch_host_acl_entry_t dropping_source(uint32_t n)
{
    switch_host_acl_entry_t entry{};
    entry.acl_port[kUplink] = 1;
    entry.field_bitmap = SWITCH_ACL_FIELD_SRCMAC;
    const std::array<uint8_t, 6> mac = mac_of(n);
    std::copy(mac.begin(), mac.end(), entry.value.srcmac);
    std::fill(std::begin(entry.mask.srcmac), std::end(entry.mask.srcmac), 0xFF);
    entry.action_bitmap = SWITCH_ACL_ACTION_DROP;
    return entry;
}

constexpr int32_t kHostAclSlots = 4609; ///< one more than there are ACL entry ids
int32_t host_acl_id = -1;

/// The ids of the IP nexthops made, by item.
std::vector<uint32_t> ip_nexthops;

int add_ip_nexthop(uint32_t n)
{
    const std::array<uint8_t, 6> mac = mac_of(n);
    uint32_t nhid = 0; // any free id
    const int status = hw_driver_add_ip_nexthop(0, 2, kOtherGport, mac.data(), kVlan, 0, &nhid);
    if (status == 0) {
        ip_nexthops.resize(std::max<size_t>(ip_nexthops.size(), n + 1));
        ip_nexthops[n] = nhid;
    }
    return status;
}

uint32_t remote_ip(uint32_t n)
{
    return htonl(kFirstRemoteIp + n);
}

int add_vtep(uint32_t n)
{
    const uint32_t dip = remote_ip(n);
    return hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVni, kOuterVlan, &dip, kNextHopMac.data());
}

int remove_vtep(uint32_t n)
{
    const uint32_t dip = remote_ip(n);
    return hw_driver_delete_vxlan_tunnel_bum_entry(0, kVni, kOuterVlan, &dip);
}

switch_l2vpn_ac_info circuit(uint32_t n)
{
    const auto [svid, cvid] = vlans_of(n);
    return circuit_on(kLocalGport, svid, cvid, kVpls);
}

const Resource kResources[] = {
    {.name = "Fids",
     .prepare =
         [] { ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), 0); }, // the outer VLAN's L3 interface
     .take = add_vni,
     .give_back = [](uint32_t n) { return hw_driver_delete_vxlan_vni(0, kFirstFillingVni + n); },
     .refused = SWITCH_E_INTERNAL,
     .room = [] { return free_in_pool(kFidPool); },
     .kept = {"FID settings", "flushes"},
     .kept_because = "a FID given back has its addresses flushed and, below 4096, its learning reset"},
    {.name = "SclEntryIdsByVxlanMappings",
     .prepare = [] { ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), 0); },
     .take = [](uint32_t n) { return map_vlan(n, hw_driver_add_vxlan_tunnel_mapping); },
     .give_back = [](uint32_t n) { return map_vlan(n, hw_driver_delete_vxlan_tunnel_mapping); },
     .refused = SWITCH_E_EMPTY,
     .room = free_scl_entry_ids,
     .kept = {"VLANs", "ports", "storm limits"},
     .kept_because = "a mapping leaves its S-VLAN membership, storm limits and the port's SCL lookups behind"},
    {.name = "AclEntries",
     .prepare = [] { ASSERT_GE(host_acl_id = hw_driver_register_acl_id("fill", kHostAclSlots), 0); },
     .take =
         [](uint32_t n) {
             const switch_host_acl_entry_t entry = dropping_source(n);
             return hw_driver_add_acl_entry(0, static_cast<uint32_t>(host_acl_id), static_cast<int32_t>(n), &entry);
         },
     .give_back =
         [](uint32_t n) {
             return hw_driver_delete_acl_entry(0, static_cast<uint32_t>(host_acl_id), static_cast<int32_t>(n));
         },
     .refused = SWITCH_E_INTERNAL,
     .room = [] { return free_in_pool(kAclEntryPool); }},
    {.name = "StatisticsIds",
     .take = [](uint32_t n) { return hw_driver_rx_stat_on_port_vlan_enable(kSlot, 1 + n); },
     .give_back = [](uint32_t n) { return hw_driver_rx_stat_on_port_vlan_disable(kSlot, 1 + n); },
     .refused = SWITCH_E_INTERNAL,
     .room = [] { return free_in_pool(kStatsIdPool); }},
    {.name = "McastGroups",
     .take =
         [](uint32_t n) {
             const std::array<uint8_t, 6> mac = group_mac_of(n);
             return hw_driver_add_mcast_addr(0, mac.data(), static_cast<uint32_t>(fid_of(0, kVlan)));
         },
     .give_back =
         [](uint32_t n) {
             const std::array<uint8_t, 6> mac = group_mac_of(n);
             return hw_driver_delete_mcast_addr(0, mac.data(), static_cast<uint32_t>(fid_of(0, kVlan)));
         },
     .refused = SWITCH_E_INTERNAL,
     .room = [] { return free_in_pool(kMcastGroupPool); }},
    {.name = "SharedNexthops",
     .prepare =
         [] {
             uint32_t l3if = 0;
             ASSERT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), kVlan, &l3if), 0);
         },
     .take = add_ip_nexthop,
     .give_back = [](uint32_t n) { return hw_driver_del_ip_nexthop(0, ip_nexthops.at(n)); },
     .refused = SWITCH_E_INTERNAL,
     .room = [] { return free_in_pool(kSharedNexthopPool); }},
    {.name = "OwnNexthopsByRemoteVteps",
     .prepare =
         [] {
             const uint32_t vtep = htonl(kLocalIp);
             ASSERT_EQ(hw_driver_config_vxlan(0, &vtep, 0), 0);
             ASSERT_EQ(hw_driver_create_vxlan_vni(0, kVni, 0, kOuterVlan, 1), 0);
         },
     .take = add_vtep,
     .give_back = remove_vtep,
     .refused = SWITCH_E_INTERNAL,
     .room = [] { return free_in_pool(kOwnNexthopPool); }},
    {.name = "LogicPortsByVplsCircuits",
     .prepare =
         [] {
             uint32_t fid = 0;
             ASSERT_EQ(hw_driver_vpls_add(0, kVpls, &fid), 0);
         },
     .take =
         [](uint32_t n) {
             const switch_l2vpn_ac_info ac = circuit(n);
             uint32_t nhid = 0;
             uint32_t logic_port = 0;
             return hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port);
         },
     .give_back =
         [](uint32_t n) {
             const switch_l2vpn_ac_info ac = circuit(n);
             return hw_driver_vpls_ac_entry_del(0, &ac);
         },
     .refused = SWITCH_MPLS_E_NO_LOGIC_PORT,
     .room = [] { return free_in_pool(kLogicPortPool); }},
};

void PrintTo(const Resource& row, std::ostream* out)
{
    *out << row.name;
}

/// The driver's own pools, which the chip's snapshot does not show.
struct OwnPools {
    uint32_t scl_entry_ids = free_scl_entry_ids();
    size_t vxlan_interfaces = g_switch_vxlan_intf_list.size(); ///< each holds one interface id
    size_t vxlan_fid_records = g_switch_vxlan_fid_list.size();
    bool operator==(const OwnPools&) const = default;
};

class FillAndDrain : public FdbCard, public testing::WithParamInterface<Resource> {
protected:
    void SetUp() override
    {
        FdbCard::SetUp();
        if (GetParam().prepare) {
            GetParam().prepare();
        }
    }

    /// Takes items until the resource refuses one; gives how many it took and the refusal.
    std::pair<uint32_t, int> fill() const
    {
        std::pair<uint32_t, int> result{0, 0};
        console_of([&] {
            auto& [taken, refusal] = result;
            while ((refusal = GetParam().take(taken)) >= 0) {
                ++taken;
            }
        });
        return result;
    }

    void drain(uint32_t taken) const
    {
        console_of([&] {
            for (uint32_t n = taken; n-- > 0;) {
                ASSERT_EQ(GetParam().give_back(n), 0) << "item " << n;
            }
        });
    }
};

TEST_P(FillAndDrain, RefusesWhenFullAndDrainsToWhereItBegan)
{
    const Resource& row = GetParam();
    const chip::Snapshot before = chip::snapshot();
    const OwnPools pools;
    const uint32_t room = row.room();

    const auto [taken, refusal] = fill();
    EXPECT_EQ(taken, room);
    EXPECT_EQ(refusal, row.refused);
    EXPECT_EQ(locks_held(), 0);

    drain(taken);
    EXPECT_EQ(locks_held(), 0);
    EXPECT_THAT(changed_but(before, row.kept), IsEmpty())
        << "after the drain; kept on purpose: " << (row.kept_because ? row.kept_because : "nothing");
    EXPECT_EQ(OwnPools(), pools) << "after the drain";

    const auto [again, refused_again] = fill();
    EXPECT_EQ(again, taken) << "the second fill";
    EXPECT_EQ(refused_again, row.refused) << "the second fill";
}

INSTANTIATE_TEST_SUITE_P(Proof, FillAndDrain, testing::ValuesIn(kResources),
                         [](const testing::TestParamInfo<Resource>& row) { return std::string(row.param.name); });

} // namespace
