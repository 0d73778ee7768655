// Commands that push the test frame out of ports, a VLAN, a trunk, the ARP-proxy and multicast paths, or into a
// vOLT's forwarding. Each writes the frame's VLAN tag first; the frame keeps the last tag written.
#include "base/bytes.h"
#include "entry/cli/command.h"
#include "entry/cli/options.h"
#include "entry/cli/test_frame.h"
#include "features/packet/arp_proxy_send.h"
#include "features/packet/frame_view.h"
#include "features/packet/inject.h"
#include "features/packet/mcast_send.h"
#include "features/packet/port_send.h"
#include "features/packet/vlan_send.h"

#include <oltswitch/commands.h>
#include <oltswitch/packet.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr size_t kFrameSize = 1300;

/// The most frames that one ARP-proxy or multicast test sends.
constexpr uint32_t kMostSends = 100000;

using Frame = std::array<uint8_t, kFrameSize>;

/// An IPv4 frame to kTestFrameDestination in VLAN 10; its 80 bytes are followed by zeros.
constexpr Frame initial_frame()
{
    constexpr uint8_t kHead[] = {
        0x00, 0x11, 0x22, 0x33, 0x44, 0x55,                                                 // source MAC
        0x81, 0x00, 0x00, 0x0a, 0x08, 0x00,                                                 // tag of VLAN 10, IPv4
        0x45, 0x00, 0x00, 0x3e, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x74, 0xbd, 0x01, 0x01, // 62 bytes from 1.1.1.1
        0x01, 0x01, 0x02, 0x02, 0x02, 0x00,                                                 // to 2.2.2.0
    };
    constexpr uint8_t kPayloadWord[] = {0xaa, 0xaa, 0xaa, 0xdd};
    constexpr size_t kPayloadWords = 10;
    constexpr uint8_t kPayloadTail[] = {0xaa, 0xaa};

    Frame frame{};
    auto at = std::copy(cli::kTestFrameDestination.begin(), cli::kTestFrameDestination.end(), frame.begin());
    at = std::copy(std::begin(kHead), std::end(kHead), at);
    for (size_t i = 0; i < kPayloadWords; ++i) {
        at = std::copy(std::begin(kPayloadWord), std::end(kPayloadWord), at);
    }
    std::copy(std::begin(kPayloadTail), std::end(kPayloadTail), at);
    return frame;
}

constinit Frame test_data = initial_frame();

/// Tags the frame with `vid` at priority 0.
const uint8_t* frame_in_vlan(uint32_t vid)
{
    store_be16(&test_data[kTagControlOffset], low16(vid & kVidMask));
    return test_data.data();
}

/// How much of the frame a test sends: its length word, or nothing for more than the frame holds, which only a
/// caller past the command line's range check can give.
std::optional<int32_t> frame_length(uint32_t length)
{
    return length <= kFrameSize ? std::optional(static_cast<int32_t>(length)) : std::nullopt;
}

/// Runs a send that prints its result as "`name` = %d"; a length past the frame sends nothing, with -4.
template <typename Send>
int print_send(Terminal* vty, const char* name, uint32_t length, Send send)
{
    const std::optional<int32_t> bytes = frame_length(length);
    const int status = bytes ? cli::locked([&] { return send(*bytes); }) : SWITCH_E_PARAM;
    print_to(vty, "%s = %d\r\n", name, status);
    return cli::kDone;
}

/// Runs `send` `count` times, ignoring what each gives. Each send holds the driver lock alone, so that the API
/// goes on between sends however many are asked for. A count past the command line's range, or a length past the
/// frame, sends nothing.
template <typename Send>
int send_repeatedly(uint32_t count, uint32_t length, Send send)
{
    const std::optional<int32_t> bytes = frame_length(length);
    if (!bytes || count > kMostSends) {
        return cli::kDone;
    }
    for (uint32_t i = 0; i < count; ++i) {
        cli::locked([&] { return send(*bytes); });
    }
    return cli::kDone;
}

struct EtherPacket {
    std::optional<uint32_t> volt;
    uint32_t length = 0;
};

constexpr cli::Option<EtherPacket> kEtherPacketOptions[] = {
    {"volt", 1,
     [](EtherPacket& packet, const cli::Words& words, int at) {
         packet.volt = words.number(at);
         return cli::kGoOn;
     }},
    {"length", 1,
     [](EtherPacket& packet, const cli::Words& words, int at) {
         packet.length = words.number(at);
         return cli::kGoOn;
     }},
};

} // namespace

COMMAND(cl_test_tx_ports_cmd, cl_test_tx_ports_func, "test tx ports length <1-1300>",
        "Config system's setting.\ntest tx a packet to ports.\ntest tx a packet to ports.\n"
        "test tx a packet to ports.\nlength.\nlength.\n")
{
    constexpr uint32_t kPorts[] = {20, 21, 19};
    constexpr uint32_t kVlan = 10;
    constexpr uint32_t kPriority = 6;
    const std::optional<int32_t> length = frame_length(words.number(0));
    store_be16(&test_data[kTagControlOffset], low16(kPriority << kPriorityShift | kVlan));
    const int status =
        length ? hw_driver_send_pkt_to_ports(cli::kUnit, kPorts, std::size(kPorts), kVlan, 0, test_data.data(), *length)
               : SWITCH_E_PARAM;
    print_to(vty, "hw_driver_send_pkt_to_ports:ret = %d\r\n", status);
    return cli::kDone;
}

COMMAND(cl_test_tx_vlan_cmd, cl_test_tx_vlan_func, "test tx vlan <1-4094> exclude_port <0-26> length <1-1300>",
        "Config system's setting.\ntest tx a packet to vlan.\ntest tx a packet to vlan.\nvlan 1-4094.\n"
        "exclude_port <0-26>\nexclude_port <0-26>\nlength\nlength\n")
{
    const VlanId vid = low16(words.number(0));
    const auto exclude_port = static_cast<int32_t>(words.number(1));
    return print_send(vty, "switch_ctc_send_pkt_to_vlan", words.number(2), [&](int32_t length) {
        return switch_ctc_send_pkt_to_vlan(cli::kUnit, exclude_port, vid, 0, frame_in_vlan(vid), length);
    });
}

COMMAND(cl_test_tx_ether_pkt_cmd, cl_test_tx_ether_pkt_func,
        "test tx ether_pkt vlan <vlan> {[volt] [<0-7>]}*1 {[length] [<1-1300>]}*1",
        "Config system's setting.\ntest tx a packet to ether_pkt.\ntest tx a packet to ether_pkt.\nspecify vlan.\n"
        "specify vlan.\nspecify volt.nvolt id 0-7.\nspecify length.nspecify length.n")
{
    const VlanId vid = low16(words.number(0));
    EtherPacket packet;
    cli::walk(words, 1, kEtherPacketOptions, packet, cli::Unknown::skip_pair);
    return print_send(vty, "send ether packet", packet.length, [&](int32_t length) {
        const uint8_t* frame = frame_in_vlan(vid);
        return packet.volt ? switch_ctc_send_ether_pkt_on_volt(cli::kUnit, vid, *packet.volt, 0, frame, length)
                           : switch_ctc_send_ether_pkt(cli::kUnit, vid, 0, frame, length);
    });
}

COMMAND(cl_test_tx_pkt_to_port_tag_cmd, cl_test_tx_pkt_to_port_tag_func,
        "test tx pkt to port <port> tag <0-1> vid <1-4095> length <1-1300> flag <flag>",
        "Config system's setting.\ntest tx pkt to port <1-16> tag <0-1>.\ntest tx pkt to port <1-16> tag <0-1>.\n"
        "test tx pkt to port <1-16> tag <0-1>.\ntest tx pkt to port <1-16> tag <0-1>.\n"
        "test tx pkt to port <1-16> tag <0-1>.\nport <1-26>.\ntest tx pkt to port <1-16> tag <0-1>.\n"
        "vid <1-4095>.\nvid <1-4095>.\nlength <1-1300>.\nlength <1-1300>.\nflagflag")
{
    enum PortWord : int { kPort, kTag, kVlan, kLength, kFlag };
    const auto port = static_cast<int32_t>(words.number(kPort));
    const VlanId vid = low16(words.number(kVlan));
    return print_send(vty, "switch_ctc_send_pkt_to_port_tag", words.number(kLength), [&](int32_t length) {
        return switch_ctc_send_pkt_to_port_tag(cli::kUnit, port, frame_in_vlan(vid), length, words.number(kTag), vid,
                                               words.number(kFlag));
    });
}

COMMAND(cl_test_tx_pkt_to_trunk_cmd, cl_test_tx_pkt_to_trunk_func,
        "test tx pkt to trunk <0-31> vid <1-4095> length <1-1300>",
        "Config system's setting.\ntest tx pkt to trunk <0-31>.\ntest tx pkt to trunk <0-31>.\n"
        "test tx pkt to trunk <0-31>.\ntest tx pkt to trunk <0-31>.\ntest tx pkt to trunk <0-31>.\n"
        "vid <1-4095>.\nvid <1-4095>.\nlength <1-1300>.\nlength <1-1300>.\n")
{
    const auto tid = static_cast<int32_t>(words.number(0));
    const VlanId vid = low16(words.number(1));
    return print_send(vty, "switch_ctc_send_pkt_to_trunk", words.number(2), [&](int32_t length) {
        return switch_ctc_send_pkt_to_trunk(cli::kUnit, tid, vid, 0, frame_in_vlan(vid), length);
    });
}

COMMAND(cl_test_tx_arp_proxy_cmd, cl_test_tx_arp_proxy_func,
        "test arp proxy tx gport <gport> count <1-100000> vid <1-4095> length <1-1300>",
        "Config system's setting.\ntest tx a packet to a certain port.\ntest tx a packet to a certain port.\n"
        "test tx a packet to a certain port.\ngport id.\ngport id.\npacket count.\ncount 1-100000.\nvid.\n"
        "vid 1-4095.\nlength 1-1300.\nlength 1-1300.\n")
{
    enum ArpProxyWord : int { kGport, kCount, kVlan, kLength };
    constexpr uint32_t kToGport = 2;
    const uint32_t gport = words.number(kGport);
    const VlanId vid = low16(words.number(kVlan));
    return send_repeatedly(words.number(kCount), words.number(kLength), [&](int32_t length) {
        return switch_ctc_arp_proxy_send_pkt_to_port(cli::kUnit, gport, kToGport, vid, 0, frame_in_vlan(vid), length);
    });
}

COMMAND(cl_test_tx_mcast_cmd, cl_test_tx_mcast_func,
        "test mcast tx volt <0-8> port-type <0-1> logport <logport> gport <gport>      count <1-100000> "
        "vid <1-4095> length <1-1300>",
        "Config system's setting.\ntest tx a packet to a certain port.\ntest tx a packet to a certain port.\n"
        "volt id.\nvold id 0-8.\nport type.\n0-logic, port 1-gport.\nlogic port id. \nlogic port id. \ngport id. \n"
        "gport id. \ncount 1-100000.\ncount 1-100000.\nvid.\nvid 1-4095.\nlength <1-1300>length <1-1300>")
{
    enum McastWord : int { kVolt, kPortType, kLogPort, kGport, kCount, kVlan, kLength };
    const port_info destination{.log_port_id = words.number(kLogPort),
                                .phy_gport_id = words.number(kGport),
                                .port_type = words.number(kPortType)};
    const uint32_t volt = words.number(kVolt);
    const VlanId vid = low16(words.number(kVlan));
    return send_repeatedly(words.number(kCount), words.number(kLength), [&](int32_t length) {
        return switch_ctc_send_mcast_pkt_to_port(volt, cli::kUnit, &destination, vid, 0, frame_in_vlan(vid), length);
    });
}
