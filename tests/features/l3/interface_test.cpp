/*
 * Creates, configures and deletes VLAN interfaces through the hw_driver calls and judges each call
 * by its return code and by what the chip namespace holds afterwards. Tests whose calls must leave
 * nothing behind take a snapshot first and expect changed_since to come back empty. Arguments out
 * of range are refused with -4, while failures met further down come back as the chip's own codes.
 * Faults are planted with chip::fail just before the call that is to meet them.
 */
#include "routing.h"

#include <oltswitch/debug.h>
#include <oltswitch/l3.h>

namespace {

using L3Interface = Card;

// The id is looked up with at(), so it must belong to an interface that exists; a missing one does
// not read as property value 0.
uint32_t property(uint16_t l3if_id, ctc_l3if_property_t which)
{
    return chip::l3_interfaces.at(l3if_id).property(which);
}

TEST_F(L3Interface, RoutesBothFamiliesInVrfZeroWithItsRouterMacUntilDeleted)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t ifid = 0;
    // 4095 is the highest VLAN that is accepted; the next test shows 4096 refused. An ifid of 0 on
    // entry asks for a new id, which is written back.
    ASSERT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 4095, &ifid), 0);
    EXPECT_EQ(ifid, 3U);

    // This refers into the chip's own table, so it must not be read after the deletion below.
    const chip::L3Interface& interface = chip::l3_interfaces.at(static_cast<uint16_t>(ifid));
    EXPECT_EQ(interface.l3if.l3if_type, CTC_L3IF_TYPE_VLAN_IF);
    EXPECT_EQ(interface.l3if.vlan_id, 4095);
    // The match is exact: a further property written at creation would fail it, and VRF id 0 has
    // to be written, not just left unset.
    EXPECT_THAT(interface.properties,
                UnorderedElementsAre(std::pair{CTC_L3IF_PROP_IPV4_UCAST, 1U}, std::pair{CTC_L3IF_PROP_IPV6_UCAST, 1U},
                                     std::pair{CTC_L3IF_PROP_VRF_EN, 1U}, std::pair{CTC_L3IF_PROP_VRF_ID, 0U}));
    EXPECT_EQ(interface.router_mac.num, 1U);
    EXPECT_TRUE(std::equal(kRouterMac.begin(), kRouterMac.end(), interface.router_mac.mac[0]));

    EXPECT_EQ(hw_driver_delete_l3_intf(0, kRouterMac.data(), 4095), 0);
    // The snapshot also covers the id pools, so an empty list means that the interface's id was
    // returned too.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(L3Interface, RefusesBadArgumentsBeforeTakingAnId)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t ifid = 0;
    g_switch_debug_flags = kShowingAll;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 4096, &ifid), -4); }),
                HasSubstr("vid(4096)>4095(4095)\r\n"));
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_l3_intf(0, nullptr, 10, &ifid), -4); }),
                HasSubstr("mac(0)==NULL(0)\r\n"));
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 10, nullptr), -4); }),
                HasSubstr("ifid(0)==NULL(0)\r\n"));
    // VLAN 10 has no interface here, yet the answer is -4 and not the chip's -31993, so the MAC is
    // checked before the interface is looked up.
    EXPECT_EQ(hw_driver_delete_l3_intf(0, nullptr, 10), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(L3Interface, AFailedCreationLeavesNoInterfaceAndNoId)
{
    uint32_t ifid = 0;
    ASSERT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 10, &ifid), 0);
    // Taken after the first interface exists, so the failures below are measured against a card
    // that already holds VLAN 10.
    const chip::Snapshot before = chip::snapshot();

    // A nonzero ifid asks for that very id. It belongs to VLAN 10, so VLAN 11 cannot have it.
    uint32_t taken = ifid;
    EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 11, &taken), CTC_E_IN_USE);
    // Back to 0, so that the id is no longer the obstacle and the VLAN's existing interface is
    // what gets refused.
    taken = 0;
    EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 10, &taken), CTC_E_ENTRY_EXIST);
    for (const char* step : {"ctc_l3if_set_property", "ctc_l3if_set_interface_router_mac"}) {
        chip::fail(step);
        uint32_t fresh = 0;
        EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 11, &fresh), CTC_E_HW_FAIL) << step;
    }
    // Creation writes four properties one after the other. Failing the second to the fourth makes
    // the undo run with one, two or three of them already written.
    for (int nth = 2; nth <= 4; ++nth) {
        chip::fail("ctc_l3if_set_property", CTC_E_HW_FAIL, nth);
        // Declared inside the loop so that each round asks for a new id; a leftover nonzero value
        // would ask for that id instead.
        uint32_t fresh = 0;
        EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 11, &fresh), CTC_E_HW_FAIL) << nth;
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(L3Interface, EachRefusedCreationPropertyIsReportedInItsOwnWords)
{
    // The order must be that of the property writes, since nth counts along with it. The wording
    // is matched to the letter, including the three spaces after the function name in the first
    // line.
    const char* const reports[] = {
        "Error:ctc_l3if_set_property   CTC_L3IF_PROP_IPV4_UCAST ret: -29000\r\n",
        "Error:ctc_l3if_set_property CTC_L3IF_PROP_IPV6_UCAST ret: -29000\r\n",
        "Error:ctc_l3if_set_property CTC_L3IF_PROP_VRF_EN ret: -29000\r\n",
        "Error:ctc_l3if_set_property CTC_L3IF_PROP_VRF_ID 0 ret: -29000\r\n",
    };
    g_switch_debug_flags = 1;
    for (int nth = 1; const char* report : reports) {
        chip::fail("ctc_l3if_set_property", CTC_E_HW_FAIL, nth);
        uint32_t ifid = 0;
        const auto add = [&] { EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 11, &ifid), CTC_E_HW_FAIL); };
        EXPECT_THAT(console_of(add), HasSubstr(report)) << nth;
        ++nth;
    }
}

TEST_F(L3Interface, AFailedUndoIsTheResult)
{
    chip::fail("ctc_l3if_set_interface_router_mac");
    // The undo's own call fails as well, with a different code, so the result tells which of the
    // two failures is returned: -31998 from the undo, not -29000 from the router MAC.
    chip::fail("ctc_l3if_destory", CTC_E_INVALID_PARAM);
    uint32_t ifid = 0;
    g_switch_debug_flags = 1;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 10, &ifid), -31998); }),
                AllOf(HasSubstr("Error:set router_mac ret: -29000\r\n"),
                      HasSubstr("[switch_ctc_add_l3_intf:N]ctc_l3if_destory(l3if_id, &l3_intf) ret=-31998")));
    // The id is released even though the interface could not be destroyed.
    EXPECT_FALSE(is_taken(SWITCH_CTC_DB_IDX_L3IFID, ifid));
}

TEST_F(L3Interface, SettersChangeOnlyTheirPropertiesWithinTheirRanges)
{
    uint32_t ifid = 0;
    ASSERT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), 10, &ifid), 0);
    const auto id = static_cast<uint16_t>(ifid);

    EXPECT_EQ(hw_driver_interface_vrf_set(0, 10, 63), 0);
    EXPECT_EQ(property(id, CTC_L3IF_PROP_VRF_ID), 63U);
    EXPECT_EQ(hw_driver_interface_vrf_set(0, 10, 64), -4);
    // 0x10005 is cut to 5 and accepted, while 0x10040 below is cut to 64 and refused, so the range
    // check works on the cut value.
    EXPECT_EQ(hw_driver_interface_vrf_set(0, 10, 0x10005), 0) << "only the low 16 bits count";
    EXPECT_EQ(property(id, CTC_L3IF_PROP_VRF_ID), 5U);
    EXPECT_EQ(hw_driver_interface_vrf_set(0, 10, 0x10040), -4);

    // One call writes three properties: the size and two enable flags. 16384 is the last size
    // accepted.
    EXPECT_EQ(hw_driver_interface_mtu_set(0, 10, 1, 16384, 1), 0);
    EXPECT_EQ(property(id, CTC_L3IF_PROP_MTU_SIZE), 16384U);
    EXPECT_EQ(property(id, CTC_L3IF_PROP_MTU_EN), 1U);
    EXPECT_EQ(property(id, CTC_L3IF_PROP_MTU_EXCEPTION_EN), 1U);
    EXPECT_EQ(hw_driver_interface_mtu_set(0, 10, 1, 16385, 1), -4);

    // Types 0, 1 and 3 all end up in the IPv4 property; only 2, tried below, selects IPv6. The
    // values written are 1, 2 and 4, so a value left from the round before cannot pass for the new
    // one.
    for (const uint32_t ipv4_type : {0U, 1U, 3U}) {
        EXPECT_EQ(hw_driver_interface_ipmc_enable(0, 10, ipv4_type, ipv4_type + 1), 0);
        EXPECT_EQ(property(id, CTC_L3IF_PROP_IPV4_MCAST), ipv4_type + 1);
    }
    EXPECT_EQ(hw_driver_interface_ipmc_enable(0, 10, 2, 1), 0);
    EXPECT_EQ(property(id, CTC_L3IF_PROP_IPV6_MCAST), 1U);

    // 0x101 reads back as 1, so the argument is not handed to the chip in full.
    EXPECT_EQ(hw_driver_interface_mpls_enable(0, 10, 0x101), 0);
    EXPECT_EQ(property(id, CTC_L3IF_PROP_MPLS_EN), 1U);
    EXPECT_EQ(hw_driver_interface_mpls_enable(0, 4096, 1), -4);
}

TEST_F(L3Interface, SettersAndDeletionOfAVlanWithoutOneGiveTheChipsCode)
{
    const chip::Snapshot before = chip::snapshot();
    g_switch_debug_flags = 1;
    // The whole text is compared. Both layers report the same code but word it differently: the
    // inner one knows it as "No such entry", the outer one prints "Unknown error".
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_interface_vrf_set(0, 20, 1), -31993); }),
              "Error: switch_ctc_interface_vrf_set line,N\r\n"
              "[switch_ctc_interface_vrf_set:N]ctc_l3if_get_l3if_id(&l3_intf, &l3if_id) ret=-31993 No such entry\r\n"
              "Error: hw_driver_interface_vrf_set line,N\r\nrv=-31993 Unknown error\r\n");
    EXPECT_EQ(hw_driver_delete_l3_intf(0, kRouterMac.data(), 20), -31993);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
