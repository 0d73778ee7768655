/*
 * Adds and removes the ARP rules of VXLAN uplink ports through the driver's entry points and
 * compares what the simulated chip then holds. One add makes two things: an ARP copy entry in the
 * port's ingress ACL group, shared by that port's ARP interfaces, and a decapsulating interface
 * with its overlay tunnel, recorded in g_switch_vxlan_intf_list. The tests read both sides, so a
 * half-made or half-removed rule shows up. Failures are armed on the chip before a call to see
 * what an interrupted add leaves behind.
 */
#include "base/lock.h"
#include "chip/acl.h"
#include "chip/overlay_tunnel.h"
#include "core/classify/rule_list.h"
#include "core/classify/volt_acl_groups.h"
#include "features/vxlan/arp_rules.h"
#include "vxlan.h"

#include <oltswitch/status.h>

#include <arpa/inet.h>

namespace {

using VxlanArpRules = Vxlan;

constexpr uint32_t kOtherVni = kVni + 5;
constexpr uint32_t kThirdVni = kVni + 9;
constexpr int32_t kOtherUplink = kUplink + 1;

/// The ARP rules are the diagnostic commands', which hold the driver lock.
int add_rule(uint32_t vni, int32_t port = kUplink, int32_t outer_vlan = kOuterVlan, uint32_t local_ip = kLocalIp)
{
    // The driver takes the address by pointer in network byte order, while the interface record is
    // later compared with kLocalIp as it stands. Dropping htonl would store a byte-swapped address
    // on a little-endian host.
    const uint32_t address = htonl(local_ip);
    const Guard lock(g_sdk_lock);
    return switch_add_vxlan_arp_rule(0, port, vni, outer_vlan, &address);
}

int remove_rule(uint32_t vni, int32_t port = kUplink)
{
    const uint32_t address = htonl(kLocalIp);
    const Guard lock(g_sdk_lock);
    return switch_delete_vxlan_arp_rule(0, port, vni, kOuterVlan, &address);
}

/// The chip's ARP copy entries, by the ACL group they sit in.
std::vector<uint32_t> arp_copy_groups()
{
    std::vector<uint32_t> groups;
    for (const auto& [id, entry] : chip::acl_entries) {
        // 0x0806 is the EtherType of ARP, so ACL entries made for other traffic do not count.
        if (entry.entry.key.u.eth_type == 0x0806) {
            groups.push_back(entry.group_id);
        }
    }
    return groups;
}

uint32_t ingress_group_of(int32_t port)
{
    uint32_t ingress = 0;
    uint32_t egress = 0;
    EXPECT_EQ(switch_volt_acl_group_id_get(0, port, &ingress, &egress), 0);
    return ingress;
}

TEST_F(VxlanArpRules, APortsFirstArpInterfaceBringsItsCopyRuleAndItsLastTakesItAway)
{
    ASSERT_EQ(add_rule(kVni), 0);
    ASSERT_EQ(add_rule(kOtherVni), 0);
    // ElementsAre wants exactly one group, so a second copy entry for the port's second VNI would
    // fail here.
    EXPECT_THAT(arp_copy_groups(), ElementsAre(ingress_group_of(kUplink))) << "one rule for the port";
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 2);
    const switch_vxlan_interface& first = *g_switch_vxlan_intf_list.begin();
    EXPECT_EQ(first.flags, VXLAN_NNI_INTF_FLAG_ARP);
    EXPECT_EQ(first.intf.nni_intf.type, VXLAN_NNI_TYPE_DECAP);
    EXPECT_EQ(first.intf.nni_intf.outer_local_ip, kLocalIp) << "kept in host order";
    EXPECT_EQ(first.intf.nni_intf.pkt_vni, kVni);
    // The zero stands where a remote address would be: the tunnel is keyed by VNI and local
    // address alone.
    EXPECT_TRUE(chip::overlay_tunnels.contains({kVni, kLocalIp, 0, false}));

    ASSERT_EQ(add_rule(kThirdVni, kOtherUplink), 0);
    EXPECT_THAT(arp_copy_groups(), UnorderedElementsAre(ingress_group_of(kUplink), ingress_group_of(kOtherUplink)));

    // kOtherVni still uses the uplink after this removal, so the copy entry has to stay until the
    // next one.
    EXPECT_EQ(remove_rule(kVni), 0);
    EXPECT_THAT(arp_copy_groups(), UnorderedElementsAre(ingress_group_of(kUplink), ingress_group_of(kOtherUplink)));
    EXPECT_EQ(remove_rule(kOtherVni), 0);
    EXPECT_THAT(arp_copy_groups(), ElementsAre(ingress_group_of(kOtherUplink)));
    EXPECT_FALSE(chip::overlay_tunnels.contains({kVni, kLocalIp, 0, false}));
    EXPECT_EQ(remove_rule(kVni), SWITCH_E_NOT_FOUND);
    // What remains is the kThirdVni interface on the other uplink.
    EXPECT_EQ(g_switch_vxlan_intf_list.size(), 1);
}

TEST_F(VxlanArpRules, BadArgumentsChangeNothing)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(console_of([] { EXPECT_EQ(add_rule(kVni, kSlot), SWITCH_E_PARAM); }), "") << "a slot port, silently";
    EXPECT_EQ(add_rule(kVni, kUplink, 4096), SWITCH_E_PARAM);
    EXPECT_EQ(add_rule(kVni, kUplink, -1), SWITCH_E_PARAM);
    {
        // The guard has its own scope because remove_rule() below takes the same lock itself.
        const Guard lock(g_sdk_lock);
        EXPECT_EQ(switch_add_vxlan_arp_rule(0, kUplink, kVni, kOuterVlan, nullptr), SWITCH_E_PARAM);
        EXPECT_EQ(switch_add_vxlan_arp_acl(0, kSlot), SWITCH_E_PARAM);
    }
    EXPECT_EQ(remove_rule(kVni), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(remove_rule(kVni, kSlot), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // Checked apart from the snapshot because the interface list belongs to the driver and not to
    // the chip.
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());

    EXPECT_EQ(add_rule(kVni, kUplink, 4095), 0) << "the last outer VLAN";
    EXPECT_EQ(add_rule(kOtherVni, kUplink, 0), 0) << "the first";
}

TEST_F(VxlanArpRules, ARefusedRuleMakesNothingAndAFailedInterfaceLeavesTheRule)
{
    const int rules = g_switch_ctc_fp_rule_list.size();
    // The armed failure is used up by the next add: the add after it gets past the copy rule and
    // fails at the tunnel instead.
    chip::fail("ctc_acl_add_entry");
    EXPECT_EQ(add_rule(kVni), SWITCH_E_INTERNAL) << "the copy rule's failure is the add's";
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);

    chip::fail("ctc_overlay_tunnel_add_tunnel");
    EXPECT_EQ(add_rule(kVni), CTC_E_HW_FAIL);
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
    EXPECT_THAT(arp_copy_groups(), ElementsAre(ingress_group_of(kUplink))) << "the rule installed for it stays";

    // The earlier attempt left the copy entry in place, so this add must reuse it; the next check
    // would otherwise see the group twice.
    ASSERT_EQ(add_rule(kVni), 0) << "finds the rule installed";
    EXPECT_THAT(arp_copy_groups(), ElementsAre(ingress_group_of(kUplink)));
    EXPECT_EQ(remove_rule(kVni), 0);
    EXPECT_THAT(arp_copy_groups(), IsEmpty()) << "the port's last ARP interface takes it away";
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);
}

TEST_F(VxlanArpRules, TheAllPortsRuleCopiesArpFromTheGlobalGroup)
{
    const int rules = g_switch_ctc_fp_rule_list.size();
    ASSERT_EQ(switch_add_vxlan_global_arp_acl(0), 0);
    ASSERT_EQ(arp_copy_groups().size(), 1U);
    // The copy entry sits outside the uplink's own ingress group, which is how the rule for all
    // ports differs from a port's rule.
    EXPECT_NE(arp_copy_groups()[0], ingress_group_of(kUplink));
    EXPECT_EQ(switch_delete_vxlan_global_arp_acl(0), 0);
    EXPECT_THAT(arp_copy_groups(), IsEmpty());
    EXPECT_EQ(switch_delete_vxlan_global_arp_acl(0), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(g_switch_ctc_fp_rule_list.size(), rules);
}

} // namespace
