/*
 * Checks the set-up calls of the VXLAN feature: the lists of free and used interface ids, the
 * logic-port and key-type switches, the VTEP MAC and the inner logic-port pool. The tests call the
 * feature's functions and compare return codes with getters or with the state of the simulated
 * chip. Failures are injected on the chip side to show that a stored setting does not run ahead of
 * the hardware.
 */
#include "base/debug.h"
#include "chip/l3if.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/interface_ids.h"
#include "features/vxlan/module.h"
#include "vxlan.h"

#include <oltswitch/status.h>

namespace {

using VxlanModule = Vxlan;

TEST_F(VxlanModule, InterfaceIdsComeOutFirstInFirstOut)
{
    uint32_t ids[3] = {};
    for (uint32_t& id : ids) {
        ASSERT_EQ(switch_alloc_vxlan_interface_id(&id), 0);
    }
    EXPECT_THAT(ids, ElementsAre(1U, 2U, 3U));
    EXPECT_EQ(switch_free_vxlan_interface_id(1), 0);
    EXPECT_EQ(switch_free_vxlan_interface_id(1), SWITCH_E_NOT_FOUND) << "not in use any more";
    EXPECT_EQ(switch_vxlan_free_intf_id_add(1), SWITCH_E_RESOURCE) << "listed once, so handed out once";
    EXPECT_EQ(switch_vxlan_used_intf_id_add(VXLAN_INTF_ID_MAX + 1), SWITCH_E_RESOURCE);
    uint32_t next = 0;
    ASSERT_EQ(switch_alloc_vxlan_interface_id(&next), 0);
    EXPECT_EQ(next, 4U) << "a freed id waits behind every other free id";

    // Id 4 is already out, so the VXLAN_INTF_ID_MAX - 3 rounds take 5 up to the maximum and then
    // the freed 1, which leaves the free list empty.
    for (uint32_t taken = 4; taken <= VXLAN_INTF_ID_MAX; ++taken) {
        ASSERT_EQ(switch_alloc_vxlan_interface_id(&next), 0);
    }
    EXPECT_EQ(next, 1U) << "the freed id, once, after the rest";
    EXPECT_EQ(switch_alloc_vxlan_interface_id(&next), SWITCH_E_RESOURCE);
    // Id 2 was handed out and not freed, so the free list has no such entry to delete.
    EXPECT_EQ(switch_vxlan_free_intf_id_delete(2), SWITCH_E_NOT_FOUND);
}

TEST_F(VxlanModule, SwitchesRefuseOtherValuesAndEveryKeyTypeReinitialisesTheTunnels)
{
    EXPECT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    EXPECT_EQ(switch_ctc_vxlan_use_logic_port(2), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_get_vxlan_use_logic_port(), 1U);

    EXPECT_EQ(chip::overlay_mode.inits, 1) << "start-up sets key type 1";
    EXPECT_EQ(chip::overlay_mode.vni_with_ipda_only, 1);
    EXPECT_EQ(switch_ctc_set_vxlan_nni_scl_type(3), SWITCH_E_PARAM);
    // Setting the type already in force still runs the tunnel init again, which takes the count
    // from 1 to 2.
    EXPECT_EQ(switch_ctc_set_vxlan_nni_scl_type(1), 0);
    EXPECT_EQ(chip::overlay_mode.inits, 2);
    // The armed failure hits one init call. The getter still answers 1 afterwards, so the new type
    // is stored only once the chip has accepted it, and the same request then succeeds.
    chip::fail("ctc_overlay_tunnel_init");
    EXPECT_EQ(switch_ctc_set_vxlan_nni_scl_type(2), CTC_E_HW_FAIL);
    EXPECT_EQ(switch_ctc_get_vxlan_nni_scl_type(), 1U);
    EXPECT_EQ(switch_ctc_set_vxlan_nni_scl_type(2), 0);
    EXPECT_EQ(chip::overlay_mode.vni_with_ipda_only, 0);
    EXPECT_EQ(switch_ctc_get_vxlan_nni_scl_type(), 2U);
}

TEST_F(VxlanModule, TheVtepMacNeedsAUnitAndAMac)
{
    const uint8_t mac[6] = {0x02, 0xAA, 0, 0, 0, 9};
    EXPECT_EQ(switch_ctc_set_vxlan_vtep_mac(2, mac), SWITCH_E_PARAM);
    g_switch_debug_flags |= debug_mask(Report::param);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_set_vxlan_vtep_mac(0, nullptr), SWITCH_E_PARAM); }),
              "unit=0mac=null"
              "Error: switch_ctc_set_vxlan_vtep_mac line,N\r\nmac(0)==NULL(0)\r\n")
        << "traced before it is refused";
    EXPECT_EQ(switch_ctc_set_vxlan_vtep_mac(0, mac), 0);
    EXPECT_EQ(chip::router_mac[1], 0xAA);
}

TEST_F(VxlanModule, LogicPortsComeFromTheirPool)
{
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(switch_ctc_alloc_inner_logic_port(&first), 0);
    ASSERT_EQ(switch_ctc_alloc_inner_logic_port(&second), 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(switch_ctc_free_inner_logic_port(first), 0);
    EXPECT_LT(switch_ctc_free_inner_logic_port(first), 0) << "twice";
    EXPECT_EQ(switch_ctc_alloc_inner_logic_port(nullptr), SWITCH_E_PARAM);
}

} // namespace
