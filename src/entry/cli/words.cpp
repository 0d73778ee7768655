#include "entry/cli/words.h"

#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <cstdlib>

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

} // namespace cli
