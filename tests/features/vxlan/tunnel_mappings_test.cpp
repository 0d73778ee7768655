/*
 * Maps slot ports and VLANs to a VNI through the driver and inspects the UNI interface that
 * results. A positive status is the new interface's id, which the tests feed to the lookup; a
 * removal instead matches on the port and the VLANs that count for the mapping's type. Port and
 * vOLT ranges are checked before the vOLT lock is taken.
 */
#include "host/mutexes.h"
#include "vxlan.h"

#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

namespace {

using VxlanTunnelMappings = Vxlan;

constexpr uint32_t kSvlan = 100;
constexpr uint32_t kCvlan = 30;
constexpr uint32_t kMask = 0xFF0;

// Passes both VLANs and the mask whatever the type, so the driver itself must drop the ones the
// type does not use.
int map(uint32_t type, uint32_t volt = 0, uint32_t port = kSlot, uint32_t svlan = kSvlan, uint32_t cvlan = kCvlan,
        uint32_t mask = kMask)
{
    return hw_driver_add_vxlan_tunnel_mapping(0, kVni, volt, port, svlan, mask, cvlan, type);
}

// Works on vOLT 0 and the slot port alone, so a mapping made on another vOLT needs the driver's
// delete.
int unmap(uint32_t type, uint32_t svlan = kSvlan, uint32_t cvlan = kCvlan, uint32_t mask = kMask)
{
    return hw_driver_delete_vxlan_tunnel_mapping(0, kVni, 0, kSlot, svlan, mask, cvlan, type);
}

TEST_F(VxlanTunnelMappings, AMappingKeepsTheVlansOfItsTypeOnly)
{
    // Ids start at 1 in a fresh fixture, which is why the lookups below can use the literal.
    const int svlan_only = map(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING);
    ASSERT_EQ(svlan_only, 1) << "the id is the status";
    const vxlan_uni_interface& uni = switch_vxlan_interface_by_id(1)->intf.uni_intf;
    EXPECT_EQ(uni.svlan, kSvlan);
    EXPECT_EQ(uni.cvlan, 0U);
    EXPECT_EQ(uni.svlan_mask, 0U);
    EXPECT_EQ(switch_vxlan_interface_by_id(1)->gport_num, 2U) << "every gport of the slot port";

    // Same port and S-VLAN as the first mapping, but the other type makes it a separate interface
    // with its own id.
    const int both = map(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING);
    ASSERT_GT(both, 0);
    const vxlan_uni_interface& dvlan = switch_vxlan_interface_by_id(static_cast<uint32_t>(both))->intf.uni_intf;
    EXPECT_EQ(dvlan.cvlan, kCvlan);
    EXPECT_EQ(dvlan.svlan_mask, kMask);

    EXPECT_EQ(unmap(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, kSvlan, 7, 0), 0) << "another C-VLAN and mask match type 3";
    EXPECT_EQ(switch_vxlan_interface_by_id(1), nullptr);
    EXPECT_EQ(unmap(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, kSvlan, 7), 0) << "but not type 2: not found is 0";
    EXPECT_NE(switch_vxlan_interface_by_id(static_cast<uint32_t>(both)), nullptr);
    EXPECT_EQ(unmap(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING), 0);
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
}

TEST_F(VxlanTunnelMappings, TheSlotPortSettingChoosesTheGport)
{
    // The setting counts gports from 1, so 2 selects the second. Its gport is the vOLT 0 value
    // plus the vOLT: 0x39 + 1 = 0x3A.
    g_vxlan_slot_port_specify = 2;
    const int id = map(VXLAN_UNI_TYPE_PORT_MAPPING, 1);
    ASSERT_GT(id, 0);
    const switch_vxlan_interface& intf = *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
    EXPECT_EQ(intf.gport_num, 1U);
    EXPECT_EQ(intf.gport[0], 0x39U + 1) << "vOLT 1's second internal gport";
    g_vxlan_slot_port_specify = 3;
    EXPECT_EQ(map(VXLAN_UNI_TYPE_PORT_MAPPING, 1, kSlot, 0), SWITCH_E_PARAM) << "the port has two";
}

TEST_F(VxlanTunnelMappings, APortOrVoltOutOfRangeTakesNoLockAndChangesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // Counting takes, rather than looking at whether the lock is held, also catches a call that
    // takes the lock and gives it back before returning.
    const unsigned takes = host::mutex_takes(g_switch_mutex_volt.handle());
    // The whole output is compared: the inner function reports the bad port, then the driver entry
    // reports the status it passes on.
    EXPECT_EQ(console_of([] { EXPECT_EQ(map(VXLAN_UNI_TYPE_PORT_MAPPING, 0, 0), SWITCH_E_PARAM); }),
              "Error: switch_add_vxlan_tunnel_mapping line,N\r\nport(0)<1(1)\r\n"
              "Error: hw_driver_add_vxlan_tunnel_mapping line,N\r\nrv=-4 Invalid parameter\r\n");
    EXPECT_EQ(map(VXLAN_UNI_TYPE_PORT_MAPPING, 0, 42), SWITCH_E_PARAM);
    EXPECT_EQ(map(VXLAN_UNI_TYPE_PORT_MAPPING, 8), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_vxlan_tunnel_mapping(0, kVni, 8, kSlot, 0, 0, 0, 1), SWITCH_E_PARAM);
    EXPECT_EQ(host::mutex_takes(g_switch_mutex_volt.handle()), takes);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    // vOLT 8 was refused above, so accepting 7 fixes the upper end of the range.
    const int last_volt = map(VXLAN_UNI_TYPE_PORT_MAPPING, 7);
    ASSERT_GT(last_volt, 0) << "vOLT 7 is the last";
    EXPECT_EQ(switch_vxlan_interface_by_id(static_cast<uint32_t>(last_volt))->intf.uni_intf.volt_id, 7U);
}

} // namespace
