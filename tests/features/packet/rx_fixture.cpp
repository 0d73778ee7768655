#include "features/packet/rx_fixture.h"

#include <oltswitch/packet.h>

namespace {

std::vector<Delivery> s_deliveries;

int record(uint32_t volt_id, uint32_t /*unit*/, switch_rx_port_info_t* port_info, uint8_t* frame, int length, int cosq,
           int tag_flag, int src_vlan, int port_type)
{
    s_deliveries.push_back({volt_id, port_info->log_port, port_info->phy_gport,
                            std::vector<uint8_t>(frame, frame + length), cosq, tag_flag, src_vlan, port_type,
                            std::vector<uint8_t>(port_info->oam_info, port_info->oam_info + port_info->oam_info_len)});
    return 0;
}

} // namespace

void Receiving::SetUp()
{
    Card::SetUp();
    ASSERT_EQ(hw_driver_register_rx_handler(0, record, 0), 0);
}

std::vector<Delivery>& Receiving::deliveries()
{
    return s_deliveries;
}

std::vector<uint8_t> ethernet_frame(uint32_t length, uint16_t vid)
{
    std::vector<uint8_t> frame(length);
    for (uint32_t i = 0; i < length; ++i) {
        frame[i] = static_cast<uint8_t>(i);
    }
    if (vid != 0 && length >= 16) {
        frame[12] = 0x81;
        frame[13] = 0x00;
        frame[14] = static_cast<uint8_t>(vid >> 8);
        frame[15] = static_cast<uint8_t>(vid);
    }
    return frame;
}

chip::ReceivedPacket packet_of(const std::vector<uint8_t>& frame, uint32_t src_port)
{
    std::vector<uint8_t> bytes(40, 0xCC);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    chip::ReceivedPacket packet;
    packet.rx_info.src_port = src_port;
    packet.pkt_len = static_cast<uint16_t>(bytes.size());
    packet.buffers = {bytes};
    return packet;
}
