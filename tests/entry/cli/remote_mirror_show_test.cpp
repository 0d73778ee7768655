/*
 * Sets a remote mirror destination through the driver API and compares the complete listing that
 * the show function prints. Values passed in by the test are spelled out in the expected text. The
 * nexthops and the loop gport are chosen by the driver, so they are taken from the global that it
 * fills.
 */
#include "core/classify/remote_mirror.h"
#include "entry/cli/remote_mirror_show.h"
#include "support/ported_card.h"

#include <oltswitch/mirror.h>

#include <array>
#include <cstdio>

namespace {

using RemoteMirrorShow = PortedCard;

TEST_F(RemoteMirrorShow, ListsTheDestinationAndTheLoopPortWithoutTheDriverLockHeld)
{
    constexpr std::array<uint8_t, 6> smac = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
    constexpr std::array<uint8_t, 6> dmac = {0x02, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    // After the leading 0 come port, port type, VLAN, cos, the two IP addresses, dscp and the two
    // UDP ports, in the order of the text expected below.
    ASSERT_EQ(hw_driver_set_remote_mirror_global_config(0, 3, 1, 100, 5, 0x0A000001, 0x0A000002, 46, 4000, 4789,
                                                        smac.data(), dmac.data()),
              0);
    const auto& destination = g_switch_remote_mirror_destination_info;
    char first[256];
    std::snprintf(first, sizeof first,
                  "udp header info:\n\rnexthop(%u) port(3) port_type(1) vlan(100) cos(5) sip(0x0a000001) "
                  "dip(0x0a000002)     dscp(46) l4_src_port(4000) l4_dst_port(4789)\n\r",
                  destination.add_udp_header_nexthop);
    char loop[128];
    std::snprintf(loop, sizeof loop, "loop port info:\n\rmirror loop gport(0x%x) nexthop(%u) scl_id(0)\n\r",
                  destination.loop_mirror_dst_gport, destination.loop_mirror_nexthop);

    const std::string text = terminal_of([](cl_terminal* vty) { switch_ctc_show_remote_mirror_global_config(vty); });
    // The MAC addresses stand between the two blocks, as twelve digits without separators.
    EXPECT_EQ(text, std::string(first) + "smac 021122334455\n\rdmac 02aabbccddee\n\r" + loop);
}

} // namespace
