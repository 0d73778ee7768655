#include "base/debug.h"
#include "chip/packet.h"
#include "features/packet/rx_fixture.h"
#include "host/chassis.h"
#include "support/volt.h"

#include <ctc/linkagg.h>

namespace {

using testing::ContainsRegex;

// Device type 17, chip 0: slot port 1 has internal gports 0x30 + vOLT and 0x39 + vOLT; port 8 is an uplink.
constexpr uint32_t kSlot = 1;
constexpr uint32_t kUplink = 8;
constexpr uint32_t kVolt = 1;
constexpr uint32_t kTid = 4;

class GroupSend : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot, 2);
        give_work_mode(kUplink, 1);
        ASSERT_EQ(hw_driver_volt_obj_add(kVolt, kSlot), 0);
        chip::sent_packets.clear();
    }

    void TearDown() override { host::is_master = true; }

    int mcast(const port_info* port, uint32_t vid, int length, uint32_t volt = kVolt)
    {
        return hw_driver_send_mcast_pkt_to_port(volt, 0, port, 0xDEAD, vid, 0, frame_.data(), length);
    }

    const std::vector<uint8_t> frame_ = ethernet_frame(3001, 100);
};

TEST_F(GroupSend, AMulticastCopyGoesUntaggedToEachFloodGportOfTheVolt)
{
    const port_info port{.log_port_id = kSlot, .phy_gport_id = 0, .port_type = SWITCH_MCAST_PORT_LOGICAL};
    EXPECT_EQ(mcast(&port, 0, 100), 0);
    ASSERT_EQ(chip::sent_packets.size(), 2U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, 0x31U);
    EXPECT_EQ(chip::sent_packets[1].tx_info.dest_gport, 0x3AU);
    EXPECT_EQ(chip::sent_packets[0].tx_info.priority, 0);
    EXPECT_EQ(chip::sent_packets[0].bytes.size(), 96U);
    EXPECT_EQ(mcast(&port, 0, 15), -1000);
    EXPECT_EQ(locks_held(), 0);

    ASSERT_EQ(hw_driver_volt_obj_add(7, kSlot), 0); // the last host vOLT
    chip::sent_packets.clear();
    EXPECT_EQ(mcast(&port, 0, 100, 7), 0);
    ASSERT_EQ(chip::sent_packets.size(), 2U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, 0x37U);
    EXPECT_EQ(chip::sent_packets[1].tx_info.dest_gport, 0x40U);
}

TEST_F(GroupSend, AMulticastSendThatFindsNoDestinationSendsNothingAndSaysWhy)
{
    const port_info gport{.log_port_id = 0, .phy_gport_id = 0x31, .port_type = SWITCH_MCAST_PORT_GPORT};
    const port_info other{.log_port_id = kSlot, .phy_gport_id = 0x31, .port_type = 2};
    const port_info stranger{.log_port_id = kSlot, .phy_gport_id = 0, .port_type = SWITCH_MCAST_PORT_LOGICAL};
    const port_info outside{.log_port_id = 42, .phy_gport_id = 0, .port_type = SWITCH_MCAST_PORT_LOGICAL};
    const struct {
        const port_info* port;
        uint32_t vid;
        uint32_t volt;
        bool master;
        const char* refusal; ///< the trace line that tells this refusal from a send to no member
    } cases[] = {
        {&gport, 4096 + 100, kVolt, true, "switch_volt_is_port_in_vlan() rv=-4 volt_id=1 vid=4196 log_port_id=1\r\n"},
        {&gport, 100, kVolt, true, "switch_volt_is_port_in_vlan() rv=-7 volt_id=1 vid=100 log_port_id=1\r\n"},
        {&other, 0, kVolt, true, "tx_port_type=2\r\n"},
        {&stranger, 0, 2, true, "Error: log_port_id(1) isn't a member of volt(2).\r\n"},
        {&outside, 0, kVolt, true, "Error: log_port_id(42) is invalid.\r\n"},
        {&stranger, 0, 8, true, "Error: volt_id(8) is invalid.\r\n"},
        {&stranger, 0, kVolt, false, "slave does not send packet\n\r"},
    };
    g_switch_debug_flags |= debug_mask(Report::tx);
    for (const auto& c : cases) {
        host::is_master = c.master;
        EXPECT_THAT(console_of([&] { EXPECT_EQ(mcast(c.port, c.vid, 100, c.volt), 0); }), HasSubstr(c.refusal))
            << c.refusal;
    }
    EXPECT_TRUE(chip::sent_packets.empty());
    EXPECT_EQ(mcast(nullptr, 0, 100), -4);

    host::is_master = true;
    EXPECT_EQ(mcast(&gport, 0, 100), 0);
    ASSERT_EQ(chip::sent_packets.size(), 1U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, 0x31U);
}

TEST_F(GroupSend, ReportsNameTheSendThatWasAsked)
{
    g_switch_debug_flags |= debug_mask(Report::tx) | debug_mask(Report::param) | debug_mask(Report::verbose);
    const port_info gport{.log_port_id = 0, .phy_gport_id = 0x31, .port_type = SWITCH_MCAST_PORT_GPORT};
    const port_info logical{.log_port_id = kSlot, .phy_gport_id = 0, .port_type = SWITCH_MCAST_PORT_LOGICAL};
    // A chip port that the port model binds to no logical port; whichever way it is taken, the refusal is the send's.
    constexpr uint32_t kUnknownGport = 0x0005;
    const port_info unknown{.log_port_id = 0, .phy_gport_id = kUnknownGport, .port_type = SWITCH_MCAST_PORT_GPORT};
    constexpr const char* kMcast = "TX: switch_ctc_send_mcast_pkt_to_port line,N\r\n";
    EXPECT_THAT(console_of([&] { mcast(&gport, 100, 100); }),
                HasSubstr(std::string(kMcast) + "Error: switch_volt_is_port_in_vlan() rv="));
    EXPECT_THAT(console_of([&] { mcast(&gport, 0, 100); }), HasSubstr(std::string(kMcast) + "log_port_id=1\r\n"));
    EXPECT_THAT(console_of([&] { mcast(&logical, 0, 100, 2); }),
                HasSubstr(std::string(kMcast) + "Error: log_port_id(1) isn't a member of volt(2).\r\n"));
    EXPECT_THAT(console_of([&] { mcast(&unknown, 0, 100); }),
                ContainsRegex(std::string(kMcast) + "Error: switch_port_(physical|internal)_to_logical\\(\\) rv="));
    EXPECT_THAT(console_of([&] { mcast(&logical, 0, 15); }),
                HasSubstr("Error: switch_ctc_send_mcast_pkt_to_port line,N\r\npacket len=15\r\n"));
    // Only the short frame has the multicast send's own words; a long one is told as every send tells it.
    const std::vector<uint8_t> jumbo = ethernet_frame(9641, 100);
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(hw_driver_send_mcast_pkt_to_port(kVolt, 0, &logical, 0, 0, 0, jumbo.data(), 9641), -1001);
                }),
                HasSubstr("Error: switch_ctc_send_mcast_pkt_to_port line,N\r\npacket length=9641\r\n"));

    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_port_physical_list(0, kUplink, gports, &count), 0);
    constexpr const char* kArp = "switch_ctc_arp_proxy_send_pkt_to_port line,N\r\n";
    EXPECT_THAT(console_of([&] { hw_driver_arp_proxy_send_pkt_to_port(0, gports[0], 2, 0, 0, frame_.data(), 15); }),
                HasSubstr(std::string("Error: ") + kArp + "packet length=15\r\n"));
    EXPECT_THAT(console_of([&] { hw_driver_arp_proxy_send_pkt_to_port(0, gports[0], 2, 0, 0, frame_.data(), 100); }),
                HasSubstr(std::string("Params: ") + kArp + "gport_id is phy port, logic_port 8"));
    EXPECT_THAT(console_of([&] { hw_driver_arp_proxy_send_pkt_to_port(0, 0x31, 2, 0, 0, frame_.data(), 100); }),
                HasSubstr(std::string("Params: ") + kArp + "gport_id is internal port, logic_port 1"));
    EXPECT_THAT(
        console_of([&] { hw_driver_arp_proxy_send_pkt_to_port(0, kUnknownGport, 2, 0, 0, frame_.data(), 100); }),
        ContainsRegex(std::string("Error: ") + kArp + "(phy|internal) port 0x5 to logic port fail"));
    // The frame is looked at after the port: an unknown gport is refused as such, also without a frame.
    EXPECT_THAT(console_of([&] {
                    const int status = hw_driver_arp_proxy_send_pkt_to_port(0, kUnknownGport, 2, 0, 0, nullptr, 100);
                    EXPECT_LT(status, 0);
                    EXPECT_NE(status, -4);
                }),
                ContainsRegex(std::string("Error: ") + kArp + "(phy|internal) port 0x5 to logic port fail"));
}

TEST_F(GroupSend, AnArpProxyAnswerReachesATrunkOnceAndIsBoundedAtThreeThousandBytes)
{
    ctc_linkagg_group_t group{.tid = kTid};
    ASSERT_EQ(ctc_linkagg_create(&group), 0);
    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_port_physical_list(0, kUplink, gports, &count), 0);
    ASSERT_EQ(ctc_linkagg_add_port(kTid, gports[0]), 0);

    EXPECT_EQ(hw_driver_arp_proxy_send_pkt_to_port(0, 0x1F00 | kTid, 2, 0, 0, frame_.data(), 100), 0);
    ASSERT_EQ(chip::sent_packets.size(), 1U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, 0x1F04U);
    EXPECT_EQ(hw_driver_arp_proxy_send_pkt_to_port(0, kTid, 1, 0, 0, frame_.data(), 15), -1000)
        << "the trunk send's result is passed up";

    const struct {
        uint32_t gport;
        int length;
        int status;
    } cases[] = {
        {gports[0], 3000, 0}, {gports[0], 3001, -1001}, {gports[0], 15, -1000}, {0x31, 100, 0}, // an internal gport
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hw_driver_arp_proxy_send_pkt_to_port(0, c.gport, 2, 0, 0, frame_.data(), c.length), c.status)
            << c.gport << " " << c.length;
    }
    EXPECT_EQ(chip::sent_packets.size(), 3U);
    EXPECT_EQ(chip::sent_packets[1].bytes.size(), 2996U);
    uint32_t slot_gports[12] = {};
    ASSERT_EQ(hw_driver_get_port_physical_list(0, kSlot, slot_gports, &count), 0);
    EXPECT_EQ(hw_driver_arp_proxy_send_pkt_to_port(0, slot_gports[0], 2, 0, 0, frame_.data(), 100), -4)
        << "a line-card port is no uplink";
    EXPECT_EQ(hw_driver_arp_proxy_send_pkt_to_port(0, gports[0], 3, 0, 0, frame_.data(), 100), 0);
    host::is_master = false;
    EXPECT_EQ(hw_driver_arp_proxy_send_pkt_to_port(0, gports[0], 2, 0, 0, frame_.data(), 100), 0);
    EXPECT_EQ(chip::sent_packets.size(), 3U);
}

} // namespace
