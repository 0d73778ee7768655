/*
 * Sets the remote mirror destination by command and checks it twice: field by field through the
 * driver's getter, and in the text of the show command.
 */
#include "support/ported_card.h"

#include <oltswitch/mirror.h>

#include <array>

namespace {

using RemoteMirrorCommands = PortedCard;

TEST_F(RemoteMirrorCommands, TheDestinationIsSetInHostOrderAndShownWithoutTheDriverLock)
{
    EXPECT_EQ(command("set remote-mirror-config mirror-dst-port 18 0 vlan 100 cos 5     dmac 02aabbccddee "
                      "smac 02c4d1ff8321 sip 10.0.0.1 dip 10.0.0.2 dscp 46     l4-src-port 4000 l4-dst-port 4789"),
              "OK!\r\n");
    uint32_t port = 0;
    // Starts at 9 because 0 is the answer expected, so a getter that left it untouched would be
    // noticed.
    uint32_t port_type = 9;
    uint16_t vid = 0;
    uint32_t pri = 0;
    uint32_t sip = 0;
    uint32_t dip = 0;
    uint32_t dscp = 0;
    uint32_t l4_src_port = 0;
    uint32_t l4_dst_port = 0;
    std::array<uint8_t, 6> smac{};
    std::array<uint8_t, 6> dmac{};
    ASSERT_EQ(hw_driver_get_remote_mirror_global_config(0, &port, &port_type, &vid, &pri, &sip, &dip, &dscp,
                                                        &l4_src_port, &l4_dst_port, smac.data(), dmac.data()),
              0);
    // The two numbers after mirror-dst-port are the port, 18, and its type, 0.
    EXPECT_EQ(port, 18U);
    EXPECT_EQ(port_type, 0U);
    EXPECT_EQ(vid, 100);
    EXPECT_EQ(pri, 5U);
    EXPECT_EQ(sip, 0x0A000001U);
    EXPECT_EQ(dip, 0x0A000002U);
    EXPECT_EQ(dscp, 46U);
    EXPECT_EQ(l4_src_port, 4000U);
    EXPECT_EQ(l4_dst_port, 4789U);
    EXPECT_THAT(smac, ElementsAre(0x02, 0xc4, 0xd1, 0xff, 0x83, 0x21));
    EXPECT_THAT(dmac, ElementsAre(0x02, 0xaa, 0xbb, 0xcc, 0xdd, 0xee));

    // The show reads the destination through the driver API: a show holding the lock would take it twice.
    const std::string shown = command("show remote-mirror-config");
    // The substring begins behind the nexthop, whose number is the driver's own choice, and ends
    // before the loop port block.
    EXPECT_THAT(shown, HasSubstr(" port(18) port_type(0) vlan(100) cos(5) sip(0x0a000001) dip(0x0a000002)     "
                                 "dscp(46) l4_src_port(4000) l4_dst_port(4789)\n\rsmac 02c4d1ff8321\n\r"
                                 "dmac 02aabbccddee\n\r"));
}

} // namespace
