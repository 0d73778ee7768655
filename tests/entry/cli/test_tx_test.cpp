#include "base/lock.h"
#include "chip/packet.h"
#include "core/model/inject_ports.h"
#include "host/mutexes.h"
#include "support/ported_card.h"

#include <oltswitch/commands.h>
#include <oltswitch/port.h>
#include <oltswitch/types.h>
#include <oltswitch/vlan.h>

#include <vector>

namespace {

/// The test frame as the operator knows it, an IPv4 packet of 62 bytes from 1.1.1.1 to 2.2.2.0, with its tag
/// control bytes and cut to `length`.
std::vector<uint8_t> test_frame(uint8_t tag_high, uint8_t tag_low, size_t length)
{
    std::vector<uint8_t> frame = {0x00, 0xaa,     0xbb,    0xcc, 0xdd, 0xee, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x81,
                                  0x00, tag_high, tag_low, 0x08, 0x00, 0x45, 0x00, 0x00, 0x3e, 0x00, 0x00, 0x00, 0x00,
                                  0x40, 0x00,     0x74,    0xbd, 0x01, 0x01, 0x01, 0x01, 0x02, 0x02, 0x02, 0x00};
    for (int word = 0; word < 10; ++word) {
        frame.insert(frame.end(), {0xaa, 0xaa, 0xaa, 0xdd});
    }
    frame.insert(frame.end(), {0xaa, 0xaa});
    frame.resize(length, 0);
    return frame;
}

std::vector<uint32_t> destinations()
{
    std::vector<uint32_t> gports;
    for (const chip::SentPacket& packet : chip::sent_packets) {
        gports.push_back(packet.tx_info.dest_gport);
    }
    return gports;
}

class TestTransmits : public PortedCard {
protected:
    void SetUp() override
    {
        PortedCard::SetUp();
        for (const uint32_t port : {19U, 20U, 21U}) {
            ASSERT_EQ(hw_driver_set_port_work_mode(0, port, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_SGMII, 1), 0);
            ASSERT_EQ(hw_driver_add_port_vlan(0, static_cast<int32_t>(port), 0, 10, 1), 0);
        }
        ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, 0, 100, 1), 0);
        chip::sent_packets.clear();
    }
};

TEST_F(TestTransmits, ThePortsTestTagsWithPrioritySixAndTheNextTestWithItsOwnVlan)
{
    EXPECT_EQ(command("test tx ports length 64"), "hw_driver_send_pkt_to_ports:ret = 0\r\n");
    const std::vector<uint32_t> in_order = {gports_of(20)[0], gports_of(21)[0], gports_of(19)[0]};
    EXPECT_EQ(destinations(), in_order);
    for (const chip::SentPacket& packet : chip::sent_packets) {
        EXPECT_EQ(packet.bytes, test_frame(0xC0, 0x0A, 64));
    }

    chip::sent_packets.clear();
    EXPECT_EQ(command("test tx vlan 100 exclude_port 0 length 64"), "switch_ctc_send_pkt_to_vlan = 0\r\n");
    ASSERT_THAT(destinations(), ElementsAre(gports_of(kUplink)[0]));
    EXPECT_EQ(chip::sent_packets[0].bytes, test_frame(0x00, 0x64, 64));
}

TEST_F(TestTransmits, AnEtherPacketEntersThroughTheLoopbackPortOfItsVolt)
{
    EXPECT_EQ(command("test tx ether_pkt vlan 200 volt 3 length 100"), "send ether packet = 0\r\n");
    EXPECT_EQ(command("test tx ether_pkt vlan 4095 length 1300"), "send ether packet = 0\r\n");
    ASSERT_EQ(chip::sent_packets.size(), 2U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, g_cpu_send_packet_inter_ports[3]);
    EXPECT_EQ(chip::sent_packets[0].bytes, test_frame(0x00, 0xC8, 100));
    EXPECT_EQ(chip::sent_packets[1].tx_info.dest_gport, g_cpu_send_packet_inter_ports[0]);
    EXPECT_EQ(chip::sent_packets[1].bytes, test_frame(0x0F, 0xFF, 1300));
}

TEST_F(TestTransmits, TheArpProxyAndMulticastTestsSendTheirCountOfFrames)
{
    const uint32_t gport = gports_of(kUplink)[0];
    EXPECT_EQ(command("test arp proxy tx gport " + std::to_string(gport) + " count 2 vid 100 length 64"), "");
    EXPECT_EQ(destinations(), std::vector<uint32_t>(2, gport));
    for (const chip::SentPacket& packet : chip::sent_packets) {
        EXPECT_EQ(packet.bytes, test_frame(0x00, 0x64, 64));
    }

    chip::sent_packets.clear();
    EXPECT_EQ(command("test mcast tx volt 0 port-type 1 logport 0 gport " + std::to_string(gport) +
                      "      count 3 vid 100 length 80"),
              "");
    EXPECT_EQ(destinations(), std::vector<uint32_t>(3, gport));
}

// However many frames a test sends, the API goes on between them: each send takes the driver lock alone.
TEST_F(TestTransmits, TheArpProxyAndMulticastTestsLetTheDriverLockGoBetweenSends)
{
    const std::string gport = std::to_string(gports_of(kUplink)[0]);
    for (const std::string& line :
         {"test arp proxy tx gport " + gport + " count 3 vid 100 length 64",
          "test mcast tx volt 0 port-type 1 logport 0 gport " + gport + "      count 3 vid 100 length 64"}) {
        const unsigned takes = host::mutex_takes(g_sdk_lock.handle());
        EXPECT_EQ(command(line), "");
        EXPECT_EQ(host::mutex_takes(g_sdk_lock.handle()) - takes, 3U) << line;
    }
}

// A caller past the command line's range check gets no more frames than the range allows, and none past it.
TEST_F(TestTransmits, TheArpProxyTestSendsNoMoreThanItsRangesCount)
{
    const std::string gport = std::to_string(gports_of(kUplink)[0]);
    const struct {
        const char* count;
        uint64_t sent;
    } cases[] = {{"100000", 100000}, {"100001", 0}};
    chip::keep_sent_packets(false);
    for (const auto& c : cases) {
        const uint64_t before = chip::sent_packet_count;
        host::Terminal terminal;
        EXPECT_EQ(host::call_handler(cl_test_tx_arp_proxy_cmd, terminal, {gport, c.count, "100", "64"}), 0);
        EXPECT_EQ(chip::sent_packet_count - before, c.sent) << c.count;
    }
}

} // namespace
