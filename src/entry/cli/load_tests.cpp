// Load tests: taking and returning many driver nexthop ids, and creating many VLAN interfaces with their routes
// and CPU rules.
#include "base/bytes.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "entry/cli/command.h"

#include <host/cpu_rules.h>
#include <oltswitch/l3.h>
#include <oltswitch/vlan.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr uint32_t kMaxTestNexthops = 16384;

/// The ids that "test nhid alloc" holds until "test nhid free" gives them back; 0 holds none. Under the driver
/// lock.
std::array<uint32_t, kMaxTestNexthops> test_nhid;

/// The count word, held to the range that the syntax gives.
uint32_t count_of(const cli::Words& words, int index, uint32_t most)
{
    return std::min(words.number(index), most);
}

constexpr int32_t kLoadPort = 18; ///< where the load's interfaces are tagged members
constexpr int32_t kLogicalPort = 0;
constexpr uint32_t kTagged = 1;
constexpr uint32_t kVrf = 0;
constexpr uint32_t kToCpu = 2; ///< the SDK's reserved nexthop to the CPU, where the load's routes lead
constexpr uint32_t kEnable = 1;

/// What every step of the load shares.
struct Load {
    uint16_t first_vid;
    uint32_t base; ///< the base IPv4 address's bytes read as a little-endian word, the first octet lowest
    cli::Ipv6Address ipv6;
    Mac mac;
};

/// Step `step`'s address as the same kind of word: the step's low byte is added to the last octet, its next
/// byte to the third and the one after to the second, as one 32-bit sum.
uint32_t load_word(uint32_t base, uint32_t step)
{
    constexpr uint32_t kByte = 0xFF;
    return base + ((step & kByte) << 24) + (((step >> 8) & kByte) << 16) + (((step >> 16) & kByte) << 8);
}

/// The bytes of an address in network order, read as such a word.
uint32_t load_base(uint32_t network_order)
{
    std::array<uint8_t, sizeof network_order> octets{};
    std::memcpy(octets.data(), &network_order, octets.size());
    uint32_t word = 0;
    for (size_t octet = 0; octet < octets.size(); ++octet) {
        word |= uint32_t{octets[octet]} << (8 * octet);
    }
    return word;
}

/// The address of such a word in host byte order: its first octet highest.
uint32_t host_order(uint32_t word)
{
    return __builtin_bswap32(word);
}

/// The prefix lengths of the routes that each step adds: its subnet and its own host, for either family.
constexpr uint32_t kIpv4SubnetLength = 24;
constexpr uint32_t kIpv4HostLength = 32;
constexpr uint32_t kIpv6SubnetLength = 64;
constexpr uint32_t kIpv6HostLength = 128;

/// A route add's failure, in a line that names the prefix length as `format` gives it.
void report_route_failure(Terminal* vty, const char* format, int status)
{
    if (status != SWITCH_E_NONE) {
        print_to(vty, format, status);
    }
}

/// The interface, VLAN membership and CPU rules of one step's VLAN.
void add_load_interface(Terminal* vty, const Load& load, uint16_t vid)
{
    cli::report_failure(vty, "hw_driver_add_port_vlan",
                        hw_driver_add_port_vlan(cli::kUnit, kLoadPort, kLogicalPort, vid, kTagged));
    uint32_t ifid = 0;
    cli::report_failure(vty, "hw_driver_add_l3_intf", hw_driver_add_l3_intf(cli::kUnit, load.mac.data(), vid, &ifid));
    hal_driver_add_arp_rule(load.mac.data(), vid);
    hal_driver_add_ndp_rule(load.mac.data(), vid);
}

/// One step of the load; a failure is printed and the step goes on.
void add_load_step(Terminal* vty, const Load& load, uint32_t step)
{
    const uint16_t vid = low16(load.first_vid + step);
    add_load_interface(vty, load, vid);

    const uint32_t word = load_word(load.base, step);
    cli::Ipv6Address ipv4{};
    for (size_t octet = 0; octet < sizeof word; ++octet) {
        ipv4[octet] = low8(word >> (8 * octet));
    }
    report_route_failure(
        vty, "hw_driver_add_ip_entry error! mask 24 ret = %d\n",
        hw_driver_add_ip_entry(cli::kUnit, kVrf, cli::kIpv4Type, ipv4.data(), kIpv4SubnetLength, kToCpu));
    report_route_failure(
        vty, "hw_driver_add_ip_entry error! mask 32 ret = %d\n",
        hw_driver_add_ip_entry(cli::kUnit, kVrf, cli::kIpv4Type, ipv4.data(), kIpv4HostLength, kToCpu));
    print_to(vty, "ipv4addr=0x%x, ip = 0x%x\n", word, host_order(word));

    hal_ip_address own{.ipv4 = host_order(word), .ipv6 = {}};
    std::ranges::copy(load.ipv6, own.ipv6);
    hal_set_ip_mpls_to_cpu(kEnable, &own, 1);
    hal_set_ipv6_rs_rule(kEnable, vid);
    hal_set_ipv6_ra_rule(kEnable, vid);

    // Both IPv6 failures print the host route's length.
    for (const uint32_t mask : {kIpv6SubnetLength, kIpv6HostLength}) {
        report_route_failure(vty, "hw_driver_add_ip_entry error! mask 128 ret = %d\n",
                             hw_driver_add_ip_entry(cli::kUnit, kVrf, cli::kIpv6Type, load.ipv6.data(), mask, kToCpu));
    }
    print_to(vty, "\r\n\r\n");
}

} // namespace

COMMAND(cl_test_nhid_capacity_cmd, cl_test_nhid_capacity_func, "test nhid [alloc|free] count <1-16384>",
        "test command.\ntest nhid command.\ntest nhid alloc command.\ntest nhid free command.\n"
        "alloc or free count.\ncount 1-16384.\n")
{
    const uint32_t count = count_of(words, 1, kMaxTestNexthops);
    const bool taking = words.is(0, "alloc");
    cli::locked([&] {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t& id = test_nhid[i];
            if (taking && id == 0) {
                if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id); status != 0) {
                    REPORT(error, "alloc nhid error!  idx=%d, nhid=%d, rv=%d \r\n", static_cast<int>(i),
                           static_cast<int>(id), status);
                }
            } else if (!taking && id != 0) {
                if (const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, id); status != 0) {
                    REPORT(error, "free nhid error!  idx=%d, nhid=%d, rv=%d \r\n", static_cast<int>(i),
                           static_cast<int>(id), status);
                }
                id = 0;
            }
        }
        return SWITCH_E_NONE;
    });
    return cli::kDone;
}

COMMAND(cl_switch_vlanif_capacity_cmd, cl_switch_vlanif_capacity_func,
        "test vlanif [add|delete] count <1-1024> vlan <vid> ipv4 <A.B.C.D> ipv6 <ipstr> mac <MAC>",
        "test command.\ntest vlanif command.\ntest vlanif add command.\ntest vlanif delete command.\n"
        "add or delete count.\ncount <1-1024>.\nsvlan id.\nplease input svlan id value<0-4095>.\n"
        "ipv4 address.\nplease input ipv4 address value <A.B.C.D>. \n\ripv6 address.\n"
        "please input ipv6 address value<X:X:X::X>. \n\rmac address.\n\r"
        "please input  outed mac<AABBCCDDEEFF> .\n\r")
{
    enum LoadWord : int { kOperation, kCount, kVlan, kIpv4Base, kIpv6Address, kMac };
    constexpr uint32_t kMaxInterfaces = 1024;
    const std::optional<Mac> mac = cli::mac_or_refuse(vty, words, kMac);
    if (!mac || !words.is(kOperation, "add")) {
        return cli::kDone;
    }
    const std::optional<uint32_t> base = words.ipv4(kIpv4Base);
    const std::optional<cli::Ipv6Address> ipv6 = words.ipv6(kIpv6Address);
    if (!base || !ipv6) {
        return cli::refuse_address(vty);
    }
    const Load shared{.first_vid = low16(words.number(kVlan)), .base = load_base(*base), .ipv6 = *ipv6, .mac = *mac};
    const uint32_t count = count_of(words, kCount, kMaxInterfaces);
    for (uint32_t step = 0; step < count; ++step) {
        add_load_step(vty, shared, step);
    }
    return cli::kDone;
}
