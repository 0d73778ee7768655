// Frames for the receive path: a handler that records what it is given, and packets as the chip delivers them.
#pragma once

#include "chip/packet.h"
#include "support/card.h"

#include <cstdint>
#include <vector>

/// What one call of the recording handler was given.
struct Delivery {
    uint32_t volt_id;
    uint32_t log_port;
    uint32_t phy_gport;
    std::vector<uint8_t> frame;
    int cosq;
    int tag_flag;
    int src_vlan;
    int port_type;
    std::vector<uint8_t> oam_info;
};

/// Every frame that the recording handler has seen since the fixture started.
class Receiving : public Card {
protected:
    void SetUp() override;
    static std::vector<Delivery>& deliveries();
};

/// An Ethernet frame of `length` bytes: the addresses, then `tag` (0x8100 and the VID) when it is non-zero, then a
/// counting pattern.
std::vector<uint8_t> ethernet_frame(uint32_t length, uint16_t vid = 0);

/// The packet of `frame` from `src_port`, the 40-byte CPU header in front, in one buffer.
chip::ReceivedPacket packet_of(const std::vector<uint8_t>& frame, uint32_t src_port);
