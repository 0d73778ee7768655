/*
 * Boots the card and checks the internal loop that sends a packet out of one port and back in on
 * another for a second lookup. The ingress port needs routing enabled, a default VLAN pointer and
 * a mapping from each logic port to its VRF.
 */
#include "chip/l3if.h"
#include "chip/loopback.h"
#include "chip/port.h"
#include "chip/vlan_mapping.h"
#include "features/mpls/loop_port.h"
#include "mpls.h"

namespace {

// Combined with an interface id to form a VLAN pointer: id 1 would give 0x1001.
constexpr uint16_t kL3ifVlanPtr = 0x1000;

TEST(MplsLoopPort, LoopsTheEgressPortBackIntoARoutedIngressPortWithOneLogicPortPerVrf)
{
    boot();
    EXPECT_NE(g_mpls_iport, g_mpls_eport);
    EXPECT_EQ(chip::iloop_nexthops.at(3), g_mpls_iport) << "the loop's nexthop takes the first id";
    EXPECT_EQ(g_mpls_loop_nhid, 4U);

    const chip::L3Interface& ingress = chip::l3_interfaces.at(g_mpls_iport_ifid);
    EXPECT_EQ(ingress.l3if.l3if_type, CTC_L3IF_TYPE_PHY_IF);
    EXPECT_EQ(ingress.l3if.gport, g_mpls_iport);
    EXPECT_THAT(ingress.properties,
                UnorderedElementsAre(std::pair{CTC_L3IF_PROP_IPV4_UCAST, 1U}, std::pair{CTC_L3IF_PROP_IPV6_UCAST, 1U},
                                     std::pair{CTC_L3IF_PROP_ROUTE_ALL_PKT, 1U}, std::pair{CTC_L3IF_PROP_VRF_EN, 1U}));
    // The egress port's interface takes the id right after the ingress one.
    EXPECT_EQ(chip::l3_interfaces.at(static_cast<uint16_t>(g_mpls_iport_ifid + 1)).l3if.gport, g_mpls_eport);

    const ctc_ip_nh_param_t loop = chip::nexthops.at(g_mpls_loop_nhid).as<ctc_ip_nh_param_t>();
    EXPECT_EQ(loop.gport, g_mpls_eport);
    EXPECT_THAT(loop.mac, ElementsAre(0x00, 0x33, 0x44, 0x55, 0x66, 0x77));

    const ctc_port_scl_property_t& scl = chip::ports.at(g_mpls_iport).scl[CTC_INGRESS][0].value();
    EXPECT_EQ(scl.hash_type, 12);
    EXPECT_EQ(scl.use_logic_port, 1);
    EXPECT_EQ(chip::ports.at(g_mpls_iport).scl_default_vlan_ptr, g_mpls_iport_ifid | kL3ifVlanPtr)
        << "unclassified traffic arrives on the ingress interface";

    // VRF 0 has logic port 1 and VRF 63 has port 64, so logic port 0 stands for none of them.
    for (uint16_t vrf = 0; vrf < 64; ++vrf) {
        EXPECT_EQ(g_vrf_logic_port[vrf], vrf + 1) << "in VRF order from the first logic port";
        ctc_vlan_mapping_t key{};
        key.port_flags = CTC_VLAN_MAPPING_ON_LOGIC_PORT;
        const ctc_vlan_mapping_t& mapping = chip::vlan_mappings.at(chip::vlan_mapping_key(g_vrf_logic_port[vrf], key));
        EXPECT_EQ(mapping.target.vrf_id, vrf);
        EXPECT_EQ(mapping.vlan_ptr, g_mpls_iport_ifid | kL3ifVlanPtr);
        EXPECT_EQ(mapping.action_flags, CTC_VLAN_MAPPING_GIVES_VRF | CTC_VLAN_MAPPING_GIVES_VLAN_PTR);
    }
}

TEST(MplsLoopPort, OnChip2TheInternalPortsCarryChip2)
{
    boot({.chip = 2});
    // The chip number sits in bits 8 to 14 of a gport, so 0x0205 is on chip 2.
    EXPECT_EQ((g_mpls_iport >> 8) & 0x7F, 2);
    EXPECT_EQ((g_mpls_eport >> 8) & 0x7F, 2);
}

} // namespace
