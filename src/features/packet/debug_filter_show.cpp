// The displays of the diagnostic filters.
#include "base/types.h"
#include "features/packet/debug_filter.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

void show_address(Terminal* vty, const char* format, uint32_t address)
{
    char text[INET_ADDRSTRLEN];
    in_addr stored{};
    stored.s_addr = address;
    inet_ntop(AF_INET, &stored, text, sizeof text);
    print_to(vty, format, text);
}

/// One line for each field not at its "any" value; the port and the reason only for a receive filter.
void show_fields(Terminal* vty, const switch_pkt_debug_filter_t& filter, bool receive)
{
    if (receive && filter.port > 0) {
        print_to(vty, "    PORT: %d\r\n", filter.port);
    }
    if (!is_zero_mac(filter.dstmac)) {
        print_to(vty, "    DMAC: %02x:%02x:%02x:%02x:%02x:%02x\r\n", MAC_BYTES(filter.dstmac));
    }
    if (!is_zero_mac(filter.srcmac)) {
        print_to(vty, "    SMAC: %02x:%02x:%02x:%02x:%02x:%02x\r\n", MAC_BYTES(filter.srcmac));
    }
    if (filter.vlan != kAnyVlan) {
        print_to(vty, "    VID: %d\r\n", filter.vlan);
    }
    if (filter.pri != kAnyPriority) {
        print_to(vty, "    COS: %d\r\n", filter.pri);
    }
    if (filter.ethtype != 0) {
        print_to(vty, "    EtherType : %d\r\n", filter.ethtype);
    }
    if (filter.ipprotype != 0) {
        print_to(vty, "    IpProtocol : %d\r\n", filter.ipprotype);
    }
    if (filter.sip != 0) {
        show_address(vty, "    SrcIp : %s\r\n", filter.sip);
    }
    if (filter.dip != 0) {
        show_address(vty, "    DstIp : %s\r\n", filter.dip);
    }
    if (filter.l4srcport != 0) {
        print_to(vty, "    L4SrcPort : %d\r\n", filter.l4srcport);
    }
    if (filter.l4desport != 0) {
        print_to(vty, "    L4DstPort : %d\r\n", filter.l4desport);
    }
    if (receive && filter.reason != 0) {
        print_to(vty, "    reason : %d\r\n", static_cast<int>(filter.reason));
    }
}

/// A heading ends with "\r" on the console and with "\r\n" on a terminal.
void show_heading(Terminal* vty, const char* heading)
{
    print_to(vty, "%s%s", heading, vty != nullptr ? "\r\n" : "\r");
}

void show_count_filter(Terminal* vty, const switch_pkt_debug_filter_t& filter, bool receive)
{
    if (filter.mode != SWITCH_PKT_DEBUG_COUNT) {
        return;
    }
    show_heading(vty, receive ? "-----RX STATISTICS PACKET CONFIG------" : "-----TX STATISTICS PACKET CONFIG------");
    show_fields(vty, filter, receive);
    print_to(vty, "\r\n");
}

const char* mode_text(uint32_t mode)
{
    switch (mode) {
    case SWITCH_PKT_DEBUG_OFF:
        return "DISABLE";
    case SWITCH_PKT_DEBUG_BRIEF:
        return "BRIEF_MODE(only print 64 Byte)";
    case SWITCH_PKT_DEBUG_DETAIL:
        return "DETAIL_MODE";
    default:
        return "";
    }
}

void show_print_filter(Terminal* vty, const switch_pkt_debug_filter_t& filter, const std::atomic<uint64_t>& printed,
                       bool receive)
{
    print_to(vty, "    MODE: %s\r\n", mode_text(filter.mode));
    show_fields(vty, filter, receive);
    print_to(vty, "Current Packet Print Count : %lld\r\n",
             static_cast<long long>(printed.load(std::memory_order_relaxed)));
    print_to(vty, "Total Packet Print Count : %lld\r\n", static_cast<long long>(filter.count));
    print_to(vty, "\r\n");
}

} // namespace

void switch_show_cpu_stat_config(Terminal* vty)
{
    show_count_filter(vty, switch_rx_stat_debug, true);
    show_count_filter(vty, switch_tx_stat_debug, false);
}

void switch_show_packet_print_config(Terminal* vty)
{
    show_heading(vty, "--------RX PACKET PRINT CONFIG---------");
    show_print_filter(vty, switch_rx_print_debug, switch_rx_print_counter, true);
    show_heading(vty, "\r\n--------TX PACKET PRINT CONFIG---------");
    show_print_filter(vty, switch_tx_print_debug, switch_tx_print_counter, false);
    show_heading(vty, "--------------------------------------");
}
