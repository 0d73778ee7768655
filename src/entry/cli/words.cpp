#include "entry/cli/words.h"

#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace cli {

int Words::decimal(int index) const
{
    constexpr int kDecimal = 10;
    return static_cast<int>(std::clamp<long>(std::strtol(text(index), nullptr, kDecimal), INT_MIN, INT_MAX));
}

std::optional<uint32_t> Words::ipv4(int index) const
{
    in_addr address{};
    if (inet_pton(AF_INET, text(index), &address) != 1) {
        return std::nullopt;
    }
    return address.s_addr;
}

std::optional<Ipv6Address> Words::ipv6(int index) const
{
    Ipv6Address address{};
    if (inet_pton(AF_INET6, text(index), address.data()) != 1) {
        return std::nullopt;
    }
    return address;
}

std::optional<IpAddress> Words::address(int family, int index) const
{
    if (is(family, "ipv6")) {
        const std::optional<Ipv6Address> address = ipv6(index);
        return address ? std::optional(IpAddress{.type = kIpv6Type, .bytes = *address}) : std::nullopt;
    }
    const std::optional<uint32_t> address = ipv4(index);
    if (!address) {
        return std::nullopt;
    }
    IpAddress both{.type = kIpv4Type, .bytes = {}};
    std::memcpy(both.bytes.data(), &*address, sizeof *address);
    return both;
}

} // namespace cli
