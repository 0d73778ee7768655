/*
 * Checks which transmit information an OAM frame carries to the chip and which ports and lengths
 * send nothing. Both tests clear the list of sent packets first, because they rely on its
 * positions or on its being empty. Where nothing is sent, the status tells the reasons apart.
 */
#include "chip/packet.h"
#include "support/ported_card.h"

#include <oltswitch/oam.h>

#include <vector>

namespace {

using CfmSend = PortedCard;

TEST_F(CfmSend, AnOamFrameCarriesTheOamTransmitInformation)
{
    chip::sent_packets.clear();
    const std::vector<uint8_t> frame(9640, 0x5A);
    // The length argument and not the buffer decides how much is sent. The VLAN is cut to 16 bits,
    // so 0x10000 + 300 arrives as 300.
    EXPECT_EQ(hw_driver_oam_pkt_send(0, 0, frame.data(), 64, 47, kUplink, 0x10000 + 300, 20, 6, 1), 0);
    ASSERT_EQ(chip::sent_packets.size(), 1U);
    const ctc_pkt_info_t& info = chip::sent_packets[0].tx_info;
    EXPECT_EQ(info.dest_gport, gports_of(kUplink)[0]);
    EXPECT_EQ(info.flags, 0x08U);
    EXPECT_EQ(info.oper_type, 7);
    EXPECT_EQ(info.oam_type, 1U);
    EXPECT_EQ(info.oam_flags, 0x22U);
    EXPECT_EQ(info.oam_vid, 300);
    EXPECT_EQ(info.oam_dm_ts_offset, 20U);
    EXPECT_EQ(info.priority, 6);
    EXPECT_EQ(chip::sent_packets[0].bytes.size(), 64U);

    // With port type 1 the number 3 becomes gport 0x1F03, while type 2 below uses the number as
    // the gport itself.
    EXPECT_EQ(hw_driver_oam_pkt_send(0, 1, frame.data(), 64, 1, 3, 0, 0, 0, 0), 0);
    EXPECT_EQ(chip::sent_packets[1].tx_info.dest_gport, 0x1F03U);
    EXPECT_EQ(chip::sent_packets[1].tx_info.oam_flags, 0U);
    EXPECT_EQ(hw_driver_oam_pkt_send(0, 2, frame.data(), 9600, 1, 261, 0, 0, 0, 0), 0);
    EXPECT_EQ(chip::sent_packets[2].tx_info.dest_gport, 261U);
}

TEST_F(CfmSend, APortWithoutAnOamGportSendsNothing)
{
    chip::sent_packets.clear();
    // One byte more than the longest frame, so the length that is refused still has real bytes
    // behind it.
    const std::vector<uint8_t> frame(9641, 0x5A);
    const struct {
        int port_type;
        uint32_t port;
        int length;
        int status;
    } cases[] = {
        {0, kRemote, 64, 0},      // the other main card's port
        {0, kSlot, 64, -4},       // a line-card port
        {0, kUplink + 1, 64, -7}, // an uplink without a work mode: no gport 0, which is the FPGA port
        {2, 261, 15, -1000},      {2, 261, 9641, -1001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hw_driver_oam_pkt_send(0, c.port_type, frame.data(), c.length, 1, c.port, 0, 0, 0, 0), c.status)
            << c.port << " " << c.length;
    }
    EXPECT_EQ(hw_driver_oam_pkt_send(0, 2, nullptr, 64, 1, 261, 0, 0, 0, 0), -4);
    EXPECT_TRUE(chip::sent_packets.empty());
}

} // namespace
