// Commands that count and print the frames that the CPU receives and sends: each direction has a count filter and
// a print filter of header fields, and printing waits for "start pkt_print".
#include "base/bytes.h"
#include "entry/cli/command.h"
#include "entry/cli/options.h"
#include "features/packet/cpu_counters.h"
#include "features/packet/debug_filter.h"
#include "features/packet/receive.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <optional>
#include <type_traits>

// The filter words that both directions take, in their syntax and in their help, and the words that only the
// receive filters and the print commands add.
#define FILTER_SYNTAX_HEADERS                                                                                          \
    "{[srcmac] <srcmac>}*1 {[dstmac] <dstmac>}*1     {[vlan] [<1-4095>]}*1 {[pri] [<0-7>]}*1     "                     \
    "{[ethtype] [<ethtype>]}*1 {[ipprotype] [<1-255>]}*1     {[sip] <A.B.C.D>}*1 {[dip] <A.B.C.D>}*1     "             \
    "{[l4srcport] [<0-65535>]}*1 {[l4desport] [<0-65535>]}*1"
#define FILTER_HELP_PORT "port.\n\rportnum.1-16 for slot,17-28 for uplink-port.\n\r"
#define FILTER_HELP_HEADERS                                                                                            \
    "set source mac address.\n\rsource mac address string, Eg: 02c4d1ff8321.\n\rset destination mac address.\n\r"      \
    "destination mac address string, Eg: 02c4d1ff8321.\n\rset outer vlan id.\n\r"                                      \
    "choose outer vlan id from <1-4095>.\n\rset outer cos.\n\rchoose outer cos from <0-7>.\n\r"                        \
    "set ethernet type.\n\rchoose ethernet type from <0-65534>, Eg:0x806.\n\rset protocol type.\n\r"                   \
    "choose protocol type from <1-255>.\n\rset source ip.\n\rsource ip address, Eg:10.20.30.8.\n\r"                    \
    "set destination ip address.\n\rdestination ip address, Eg:10.20.30.1.\n\r"
#define FILTER_HELP_L4_SOURCE "set source L4 port.\n\rchoose source L4 port from <0-65535>.\n\r"
#define FILTER_HELP_L4_DESTINATION "set destination L4 port.\n\rchoose destination L4 port from <0-65535>.\n\r"
#define FILTER_HELP_REASON "set rx reason.\n\rchoose reason from <1-145>.\n\r"
#define PRINT_HELP_COUNT(most) "detail printf packet, or printf only 64 bytecount.\n\rcount num <1-" most ">.\n\r"

namespace {

constexpr int kRefused = -1;

/// What a filter command has read so far.
struct FilterWords {
    Terminal* vty;
    bool receive; ///< only receive filters match the port, and only they show the reason
    switch_pkt_debug_filter_t filter;
};

template <auto Field>
int number_into(FilterWords& target, const cli::Words& words, int at)
{
    using Value = std::remove_reference_t<decltype(target.filter.*Field)>;
    target.filter.*Field = static_cast<Value>(words.number(at));
    return cli::kGoOn;
}

template <auto Field>
int receive_number_into(FilterWords& target, const cli::Words& words, int at)
{
    return target.receive ? number_into<Field>(target, words, at) : cli::kGoOn;
}

/// A dotted address, in network byte order as the filter holds it. A word that is none ends the command, as a MAC
/// word does: read loosely, a malformed address would filter on 255.255.255.255, and a part with a leading zero
/// would be read as octal.
template <auto Field>
int address_into(FilterWords& target, const cli::Words& words, int at)
{
    const std::optional<uint32_t> address = words.ipv4(at);
    if (!address) {
        cli::refuse_address(target.vty);
        return kRefused;
    }
    target.filter.*Field = *address;
    return cli::kGoOn;
}

/// A MAC word that is none ends the command: the filter in force stays.
template <auto Field>
int mac_into(FilterWords& target, const cli::Words& words, int at)
{
    const std::optional<Mac> mac = words.mac(at);
    if (!mac) {
        cli::refuse_mac_loudly(target.vty);
        return kRefused;
    }
    std::ranges::copy(*mac, target.filter.*Field);
    return cli::kGoOn;
}

using Filter = switch_pkt_debug_filter_t;

/// The filter keywords, each followed by its value. A transmit filter's commands have no "port" and no "reason".
constexpr cli::Option<FilterWords> kFilterWords[] = {
    {"port", 1, receive_number_into<&Filter::port>},
    {"srcmac", 1, mac_into<&Filter::srcmac>},
    {"dstmac", 1, mac_into<&Filter::dstmac>},
    {"vlan", 1, number_into<&Filter::vlan>},
    {"pri", 1, number_into<&Filter::pri>},
    {"ethtype", 1, number_into<&Filter::ethtype>},
    {"ipprotype", 1, number_into<&Filter::ipprotype>},
    {"sip", 1, address_into<&Filter::sip>},
    {"dip", 1, address_into<&Filter::dip>},
    {"l4srcport", 1, number_into<&Filter::l4srcport>},
    {"l4desport", 1, number_into<&Filter::l4desport>},
    {"reason", 1, receive_number_into<&Filter::reason>},
};

/// The receive and the transmit twins of each filter command.
struct Direction {
    bool receive;
    void (*reset)(Filter* filter);
    void (*install)(const Filter* filter, uint32_t mode);
};

constexpr Direction kReceive{.receive = true, .reset = switch_rx_debug_struct_init, .install = switch_enable_rx_debug};
constexpr Direction kTransmit{
    .receive = false, .reset = switch_tx_debug_struct_init, .install = switch_enable_tx_debug};

/// The filter that the keyword pairs from word 0 describe; words that are no keyword pass with the word after
/// them. Nothing when a MAC word is none. Caller holds the driver lock.
std::optional<Filter> filter_of(Terminal* vty, const cli::Words& words, const Direction& direction)
{
    FilterWords target{.vty = vty, .receive = direction.receive, .filter = {}};
    direction.reset(&target.filter);
    if (cli::walk(words, 0, kFilterWords, target, cli::Unknown::skip_pair) != cli::kGoOn) {
        return std::nullopt;
    }
    return target.filter;
}

/// A print command ends with its count, after the word "detail" when it prints whole frames.
void set_printing(Filter& filter, const cli::Words& words)
{
    const int last = words.count() - 1;
    filter.count = words.number(last);
    filter.mode = last >= 1 && words.is(last - 1, "detail") ? SWITCH_PKT_DEBUG_DETAIL : SWITCH_PKT_DEBUG_BRIEF;
}

/// Runs `operation` under the receive lock and then the driver lock. The receive path matches frames against the
/// receive filters under the first and the listings read the filters under the second, so whatever changes a
/// filter holds both, in the order of the locks.
template <typename Operation>
auto changing_filters(Operation operation)
{
    const Guard receive(switch_rx_mutex());
    return cli::locked(operation);
}

int install_count_filter(Terminal* vty, const cli::Words& words, const Direction& direction)
{
    if (words.count() == 0) {
        print_to(vty, "CPU will count all the packet received!\r\n");
    }
    const bool installed = changing_filters([&] {
        const std::optional<Filter> filter = filter_of(vty, words, direction);
        if (filter) {
            direction.install(&*filter, SWITCH_PKT_DEBUG_COUNT);
        }
        return filter.has_value();
    });
    return installed ? cli::end_line(vty) : cli::kDone;
}

int install_print_filter(Terminal* vty, const cli::Words& words, const Direction& direction)
{
    const bool installed = changing_filters([&] {
        std::optional<Filter> filter = filter_of(vty, words, direction);
        if (filter) {
            set_printing(*filter, words);
            direction.install(&*filter, filter->mode);
        }
        return filter.has_value();
    });
    return installed ? cli::end_line(vty) : cli::kDone;
}

/// Runs a show or a reset of the CPU path under the driver lock, and ends with an empty line.
template <typename Operation>
int run_and_end(Terminal* vty, Operation operation)
{
    cli::locked([&] {
        operation();
        return SWITCH_E_NONE;
    });
    return cli::end_line(vty);
}

/// As run_and_end, for an operation that changes filters: under the receive lock too, as changing_filters.
template <typename Operation>
int change_and_end(Terminal* vty, Operation operation)
{
    const Guard receive(switch_rx_mutex());
    return run_and_end(vty, operation);
}

} // namespace

COMMAND(cl_cpu_packet_rx_stat_cmd, cl_cpu_packet_rx_stat_func,
        "set pkt_count rx {[port] <port>}*1     " FILTER_SYNTAX_HEADERS "     {[reason] [<1-145>]}*1",
        "Config system's setting.\ncpu-pkt-statistics.\n\rrx.\n\r" FILTER_HELP_PORT FILTER_HELP_HEADERS
            FILTER_HELP_L4_SOURCE FILTER_HELP_L4_DESTINATION FILTER_HELP_REASON)
{
    return install_count_filter(vty, words, kReceive);
}

COMMAND(cl_cpu_packet_tx_stat_cmd, cl_cpu_packet_tx_stat_func, "set pkt_count tx     " FILTER_SYNTAX_HEADERS,
        "Config system's setting.\ncpu-pkt-statistics.\n\rtx.\n\r" FILTER_HELP_HEADERS FILTER_HELP_L4_SOURCE
            FILTER_HELP_L4_DESTINATION)
{
    return install_count_filter(vty, words, kTransmit);
}

COMMAND(cl_show_cpu_packet_stat_cmd, cl_show_cpu_packet_stat_func, "show pkt_count {[all]}*1",
        "Show running system information.\nshow cpu statistics.\n")
{
    const uint32_t all = words.is(0, "all") ? 1 : 0;
    return run_and_end(vty, [&] { switch_show_cpu_stat(vty, all); });
}

COMMAND(cl_show_cpu_packet_stat_config_cmd, cl_show_cpu_packet_stat_config_func, "show pkt_count config",
        "Show running system information.\nshow cpu statistics config.\nconfig.\n\r")
{
    return run_and_end(vty, [&] { switch_show_cpu_stat_config(vty); });
}

COMMAND(cl_clear_cpu_packet_stat_cmd, cl_clear_cpu_packet_stat_func, "clear pkt_count",
        "Reset functions\nclear cpu statistics.\nall .\n")
{
    return run_and_end(vty, [] { switch_clear_cpu_stat(); });
}

COMMAND(cl_disable_cpu_packet_stat_cmd, cl_disable_cpu_packet_stat_func, "disable pkt_count [rx|tx|all]",
        "Config system's setting.\ncpu-pkt-statistics.\n\rrx.\n\rtx.\n\rrx and tx.\n\r")
{
    const bool receive = words.is(0, "rx") || words.is(0, "all");
    const bool transmit = words.is(0, "tx") || words.is(0, "all");
    return change_and_end(vty, [&] {
        if (receive) {
            switch_disable_rx_debug(SWITCH_PKT_DEBUG_COUNT);
        }
        if (transmit) {
            switch_disable_tx_debug(SWITCH_PKT_DEBUG_COUNT);
        }
    });
}

COMMAND(cl_cpu_packet_rx_print_cmd, cl_cpu_packet_rx_print_func,
        "set pkt_print rx {[port] <port>}*1     " FILTER_SYNTAX_HEADERS
        "     {[reason] [<1-145>]}*1 {[detail]}*1 count <1-500> ",
        "Config system's setting.\npacket-print.\n\rrx.\n\r" FILTER_HELP_PORT FILTER_HELP_HEADERS
            FILTER_HELP_L4_DESTINATION FILTER_HELP_L4_SOURCE FILTER_HELP_REASON PRINT_HELP_COUNT("500"))
{
    return install_print_filter(vty, words, kReceive);
}

COMMAND(cl_cpu_packet_tx_print_cmd, cl_cpu_packet_tx_print_func,
        "set pkt_print tx     " FILTER_SYNTAX_HEADERS " {[detail]}*1 count <1-500> ",
        "Config system's setting.\npacket-print.\n\rtx.\n\r" FILTER_HELP_HEADERS FILTER_HELP_L4_DESTINATION
            FILTER_HELP_L4_SOURCE PRINT_HELP_COUNT("500"))
{
    return install_print_filter(vty, words, kTransmit);
}

COMMAND(
    cl_cpu_packet_print_all_cmd, cl_cpu_packet_print_all_func,
    "set pkt_print all {[vlan] [<1-4095>]}*1 {[detail]}*1 count <1-1000> ",
    "Config system's setting.\npacket-print.\n\rall, rx and tx .\n\rset outer vlan id.\n\rchoose outer vlan id from <1-4095>.\n\r" PRINT_HELP_COUNT(
        "1000"))
{
    return change_and_end(vty, [&] {
        Filter receive;
        Filter transmit;
        switch_rx_debug_struct_init(&receive);
        switch_tx_debug_struct_init(&transmit);
        for (Filter* filter : {&receive, &transmit}) {
            if (words.is(0, "vlan")) {
                filter->vlan = low16(words.number(1));
            }
            set_printing(*filter, words);
        }
        switch_enable_rx_debug(&receive, receive.mode);
        switch_enable_tx_debug(&transmit, transmit.mode);
    });
}

COMMAND(cl_show_cpu_packet_print_config_cmd, cl_show_cpu_packet_print_config_func, "show pkt_print config",
        "Show running system information.\nshow packet-print-config.\n")
{
    return run_and_end(vty, [&] { switch_show_packet_print_config(vty); });
}

COMMAND(cl_disable_cpu_packet_print_cmd, cl_disable_cpu_packet_print_func, "disable pkt_print",
        "Config system's setting.\ncpu-packet-print.\n\r")
{
    return change_and_end(vty, [] {
        switch_disable_rx_debug(SWITCH_PKT_DEBUG_BRIEF);
        switch_disable_tx_debug(SWITCH_PKT_DEBUG_BRIEF);
        switch_packet_print_start = 0;
    });
}

COMMAND(cl_start_cpu_packet_print_cmd, cl_start_cpu_packet_print_func, "start pkt_print",
        "Config system's setting.\ncpu-packet-print.\n\r")
{
    // Only words that the paths read without a lock: no lock.
    switch_rx_print_counter = 0;
    switch_tx_print_counter = 0;
    switch_packet_print_start = SWITCH_PKT_PRINT_RX | SWITCH_PKT_PRINT_TX;
    return cli::end_line(vty);
}
