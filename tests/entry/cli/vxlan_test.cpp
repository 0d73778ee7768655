#include "chip/scl.h"
#include "chip/snapshot.h"
#include "core/model/volt_table.h"
#include "features/vxlan/pon_onu_map.h"
#include "features/vxlan/vxlan.h"
#include "host/terminal.h"

#include <ctc/error.h>
#include <oltswitch/commands.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using VxlanCommands = Vxlan;

/// The NNI whose remote endpoint is `remote` (host order), or null.
const switch_vxlan_interface* nni_toward(uint32_t remote)
{
    for (const switch_vxlan_interface& intf : g_switch_vxlan_intf_list) {
        if (intf.intf_type == VXLAN_INTF_TYPE_NNI && intf.intf.nni_intf.outer_remote_ip == remote) {
            return &intf;
        }
    }
    return nullptr;
}

// The NNI commands take the port before or after its type, addresses by pointer or by value: each NNI they leave
// has the words in their places, its addresses in host order.
TEST_F(VxlanCommands, EachRemoteEndpointCommandLeavesTheNniThatItsWordsDescribe)
{
    struct Case {
        std::string line;
        std::string output;
        uint32_t remote;
        uint32_t pkt_vni;
    };
    const Case cases[] = {
        {"add vxlan_nni_interface port 8 port_type 0 vni 70000 pkt_vni 70001 outer_vlan 300 outer_sip 10.0.0.1 "
         "outer_dip 10.0.0.2 outer_dmac 001122334455 type 1",
         "cl_switch_add_vxlan_nni_intf_cmd OK!\n", 0x0A000002, 70001},
        {"add vxlan_nni_bum port 8 port_type 0 vni 70000 outer_vlan 300 outer_dip 10.0.0.3 outer_dmac 001122334455",
         "return OK!\r\n", 0x0A000003, 70000},
        {"add vxlan_nni_static_mac 000000000001 port 8 port_type 0 vni 70000 pkt_vni 70002 outer_vlan 300 "
         "outer_sip 10.0.0.1 outer_dip 10.0.0.4 outer_dmac 001122334455",
         "return OK!\r\n", 0x0A000004, 70002},
    };
    ASSERT_EQ(command("set vxlan vtep_ip 10.0.0.1"), "return OK!\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(command(c.line), c.output);
        const switch_vxlan_interface* intf = nni_toward(c.remote);
        ASSERT_NE(intf, nullptr);
        const vxlan_nni_interface& nni = intf->intf.nni_intf;
        EXPECT_EQ(intf->vni, kVni);
        EXPECT_EQ(nni.port, static_cast<uint32_t>(kUplink));
        EXPECT_EQ(nni.port_type, 0U);
        EXPECT_EQ(nni.outer_vlan, kOuterVlan);
        EXPECT_EQ(nni.outer_local_ip, kLocalIp);
        EXPECT_EQ(nni.pkt_vni, c.pkt_vni);
        EXPECT_EQ(std::memcmp(nni.outer_dmac, kNextHopMac, sizeof kNextHopMac), 0);
    }
}

TEST_F(VxlanCommands, AMappingTakesItsWordsInTheOperationsOrder)
{
    EXPECT_EQ(command("add vxlan_tunnel_mapping vni 70000 volt 1 port 1 svlan 100 cvlan 30     type 2 specify 2 "
                      "svlan_mask 4080"),
              "return OK!\r\n");
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 1);
    const switch_vxlan_interface& intf = *g_switch_vxlan_intf_list.begin();
    const vxlan_uni_interface& uni = intf.intf.uni_intf;
    EXPECT_EQ(intf.vni, kVni);
    EXPECT_EQ(uni.type, static_cast<uint32_t>(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING));
    EXPECT_EQ(uni.volt_id, 1U);
    EXPECT_EQ(uni.port, 1U);
    EXPECT_EQ(uni.svlan, 100U);
    EXPECT_EQ(uni.cvlan, 30U);
    EXPECT_EQ(uni.svlan_mask, 0xFF0U);
    ASSERT_EQ(intf.gport_num, 1U) << "only the second gport";
    EXPECT_EQ(intf.gport[0], 0x39U + SWITCH_VOLT_EXTEND_VOLT_ID)
        << "a double-VLAN mapping classifies on the extended vOLT's internal port of the second chip port";

    EXPECT_EQ(command("delete vxlan_tunnel_mapping vni 70000 volt 1 port 1 svlan 100 cvlan 30 type 2     "
                      "svlan_mask 4080"),
              "return OK!\r\n");
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
}

TEST_F(VxlanCommands, AUniEntryIsKeyedAndActsAsItsWordsSay)
{
    const std::string shown = command("add vxlan_uni_scl gport 8 svlan 100 \tcvlan 30 fid 2000 logport 7 nexthop 0 "
                                      "type 2 svlan_mask 0");
    unsigned entry_id = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "switch_ctc_set_vxlan_uni_scl ok! entry_id = %u\n", &entry_id), 1) << shown;
    EXPECT_EQ(shown, "switch_ctc_set_vxlan_uni_scl ok! entry_id = " + std::to_string(entry_id) + "\n");
    const chip::SclEntry& entry = chip::scl_entries.at(entry_id);
    EXPECT_TRUE(entry.installed);
    EXPECT_EQ(entry.entry.key_type, CTC_SCL_KEY_HASH_PORT_2VLAN);
    EXPECT_EQ(entry.entry.key.hash_port_2vlan.gport, 8U);
    EXPECT_EQ(entry.entry.key.hash_port_2vlan.svlan, 100);
    EXPECT_EQ(entry.entry.key.hash_port_2vlan.cvlan, 30);
    EXPECT_EQ(entry.fid(), 2000);
    EXPECT_EQ(entry.entry.action.logic_port, 7);
}

TEST_F(VxlanCommands, TheListingShowsOneVniOrEvery)
{
    ASSERT_EQ(command("set vxlan vtep_ip 10.0.0.1"), "return OK!\r\n");
    ASSERT_EQ(command("add vxlan_vni 5000 type 0 outer_vlan 300 inner_vlan_tag 1"), "return OK!\r\n");
    ASSERT_EQ(command("add vxlan_vni 6000 type 1 outer_vlan 301 inner_vlan_tag 1"), "return OK!\r\n");

    const std::string one = command("show vxlan interface vni 6000 type 1");
    EXPECT_THAT(one, HasSubstr("intf 2 type nni, map type 2, port 0, port_type 0, outer_vlan 301, "));
    EXPECT_THAT(one, Not(HasSubstr("intf 1 ")));
    EXPECT_THAT(one, testing::EndsWith("\n\r\n\rreturn OK!\r\n"));
    const std::string every = command("show vxlan interface vni 6000 type 0");
    EXPECT_THAT(every, HasSubstr("intf 1 type nni, map type 2, port 0, port_type 0, outer_vlan 300, "));
    EXPECT_THAT(every, HasSubstr("intf 2 type nni"));
}

// Words that name none of the choices leave a setting as it was; the two records that are not installed are
// reached by a direct call.
TEST_F(VxlanCommands, TheSettingsTakeOnlyTheWordsThatNameAValue)
{
    struct Case {
        cl_cmd_record& record;
        const char* word;
        const uint32_t& setting;
        uint32_t expected;
    };
    const Case cases[] = {
        {cl_vxlan_slot_port_specify_cmd, "3", g_vxlan_slot_port_specify, 3},
        {cl_vxlan_nni_use_ipuc_cmd, "enable", g_vxlan_nni_nh_lp_flag, 1},
        {cl_vxlan_nni_use_ipuc_cmd, "on", g_vxlan_nni_nh_lp_flag, 1},
        {cl_vxlan_nni_use_ipuc_cmd, "disable", g_vxlan_nni_nh_lp_flag, 0},
        {cl_skip_ipuc_cmd, "higher", g_ipuc_skip_en, 3},
        {cl_skip_ipuc_cmd, "high", g_ipuc_skip_en, 2},
        {cl_skip_ipuc_cmd, "off", g_ipuc_skip_en, 2},
        {cl_skip_ipuc_cmd, "enable", g_ipuc_skip_en, 1},
        {cl_skip_ipuc_cmd, "disable", g_ipuc_skip_en, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record.name) + " " + c.word);
        host::Terminal terminal;
        EXPECT_EQ(host::call_handler(c.record, terminal, {c.word}), 0);
        EXPECT_EQ(terminal.text, "return OK!\r\n");
        EXPECT_EQ(c.setting, c.expected);
    }

    host::Terminal terminal;
    EXPECT_EQ(host::call_handler(cl_switch_set_vxlan_use_logic_port_cmd, terminal, {"1"}), 0);
    EXPECT_EQ(terminal.text, "cl_switch_set_vxlan_use_logic_port_cmd OK!\n");
    EXPECT_EQ(g_vxlan_use_logic_port, 1U);
    terminal.text.clear();
    EXPECT_EQ(host::call_handler(cl_switch_set_vxlan_use_logic_port_cmd, terminal, {"2"}), 0);
    EXPECT_EQ(terminal.text, "cl_switch_set_vxlan_use_logic_port_cmd error! ret = -4\n");
    EXPECT_EQ(g_vxlan_use_logic_port, 1U);
}

/// A chassis whose numbering moves the line-card slots past its two main-card slots.
struct SlotNumbering {
    int32_t device_type;
    int32_t slot;            ///< a line-card slot past the main-card slots
    int32_t port;            ///< its logical port
    int32_t main_slots[2];   ///< the slots of the main cards
    int32_t empty_slot;      ///< a line-card slot whose card never came
    std::vector<int> labels; ///< the slots that the listing names for logical ports 1 to 18
};

std::ostream& operator<<(std::ostream& out, const SlotNumbering& numbering)
{
    return out << "device type " << numbering.device_type;
}

class VxlanSlotCommands : public testing::TestWithParam<SlotNumbering> {
protected:
    void SetUp() override
    {
        boot({.device_type = GetParam().device_type, .chip = 0});
        ASSERT_EQ(hw_driver_set_port_work_mode(0, GetParam().port, 0, SWITCH_WORK_MODE_10GKR, 1), 0);
    }

    static std::string map(int32_t slot, const char* how)
    {
        return command("set vxlan_pon_onu_map slot " + std::to_string(slot) + " " + how);
    }

    static std::string show(int32_t slot) { return command("show vxlan_wqt slot " + std::to_string(slot)); }
};

TEST_P(VxlanSlotCommands, ASlotReachesItsOwnCardAndAMainCardSlotNothing)
{
    const SlotNumbering& numbering = GetParam();
    const chip::Snapshot before = chip::snapshot();
    for (const int32_t main_slot : numbering.main_slots) {
        EXPECT_EQ(map(main_slot, "enable"), "");
        EXPECT_EQ(show(main_slot), "");
    }
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(numbering.port), 0);

    EXPECT_EQ(map(numbering.slot, "enable"), "return OK!\r\n");
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(numbering.port), 1);
    const uint32_t ingress = g_vxlan_slot_wqt_scl_ingress_eid[numbering.port - 1];
    const uint32_t egress = g_vxlan_slot_wqt_scl_egress_eid[numbering.port - 1];
    EXPECT_NE(ingress, 0U);
    EXPECT_NE(egress, 0U);
    const std::string line = "slot" + std::to_string(numbering.slot) + ": scl entry id ingress " +
                             std::to_string(ingress) + ", egress " + std::to_string(egress) + "\n";
    EXPECT_EQ(show(numbering.slot), line);
    // The listing names each line card's port by its own slot, past the fixed numbering where it has none.
    std::string listing;
    for (size_t port = 1; port <= numbering.labels.size(); ++port) {
        const int label = numbering.labels[port - 1];
        listing +=
            label == numbering.slot ? line : "slot" + std::to_string(label) + ": scl entry id ingress 0, egress 0\n";
    }
    EXPECT_EQ(command("show vxlan_wqt"), listing);

    EXPECT_EQ(map(numbering.slot, "disable"), "return OK!\r\n");
    EXPECT_EQ(switch_get_vxlan_pon_onu_map_en(numbering.port), 0);
    EXPECT_EQ(show(numbering.slot), "slot" + std::to_string(numbering.slot) + ": scl entry id ingress 0, egress 0\n");
}

// A disable repeats the port-extender step before it finds the slot out of the mode; the stand-in chip refuses to
// switch on an extender that is on, so that step's code is printed and nothing changes. A slot without a card has
// no chip ports to switch.
TEST_P(VxlanSlotCommands, ASlotThatIsNotMappedCannotBeUnmapped)
{
    const SlotNumbering& numbering = GetParam();
    ASSERT_EQ(map(numbering.slot, "enable"), "return OK!\r\n");
    ASSERT_EQ(map(numbering.slot, "disable"), "return OK!\r\n");
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(map(numbering.slot, "disable"),
              "switch_enable_vxlan_pon_onu_map error! ret = " + std::to_string(CTC_E_ENTRY_EXIST) + "\n");
    EXPECT_EQ(map(numbering.empty_slot, "disable"),
              "switch_enable_vxlan_pon_onu_map error! ret = " + std::to_string(SWITCH_E_NOT_FOUND) + "\n");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(locks_held(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chassis, VxlanSlotCommands,
    testing::Values(
        SlotNumbering{18, 10, 8, {8, 9}, 11, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        SlotNumbering{15, 11, 9, {9, 10}, 12, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}));

} // namespace
