// The words that an operator typed for the variable parts of a command.
#pragma once

#include "base/types.h"

#include <oltswitch/commands.h>

#include <array>
#include <optional>
#include <string_view>

namespace cli {

/// A keyword and what it stands for.
template <typename Value>
struct Choice {
    std::string_view keyword;
    Value value;
};

/// An IPv6 address as the SDK takes it: sixteen bytes in network order.
using Ipv6Address = std::array<uint8_t, 16>;

/// The two address families as the entries' records and arguments number them.
constexpr uint8_t kIpv4Type = 1;
constexpr uint8_t kIpv6Type = 2;

/// An address of either family, as the MPLS, L2VPN, IP multicast and BFD records hold it.
struct IpAddress {
    uint8_t type;      ///< kIpv4Type or kIpv6Type
    Ipv6Address bytes; ///< network order; an IPv4 address in the first four, the rest 0
};

/// Every read is bounded: a word that was not typed is empty, and its number is 0.
class Words {
public:
    Words(int argc, char** argv) : count_(argc < 0 || argv == nullptr ? 0 : argc), words_(argv) {}

    int count() const { return count_; }
    bool has(int index) const { return index >= 0 && index < count_ && words_[index] != nullptr; }
    const char* text(int index) const { return has(index) ? words_[index] : ""; }
    bool is(int index, std::string_view keyword) const { return text(index) == keyword; }
    uint32_t number(int index) const { return str_to_ui(text(index)); }
    /// A signed decimal word as the C library's atoi reads it, a value out of range held at the nearest bound.
    int decimal(int index) const;

    /// Nothing when the word is no MAC address.
    std::optional<Mac> mac(int index) const
    {
        Mac address;
        return str_to_mac(text(index), address.data()) == 0 ? std::optional(address) : std::nullopt;
    }

    /// A dotted IPv4 address in network byte order, as the SDK's records hold it; nothing for any other word,
    /// so that a malformed address never stands for 255.255.255.255.
    std::optional<uint32_t> ipv4(int index) const;

    /// Nothing when the word is no IPv6 address.
    std::optional<Ipv6Address> ipv6(int index) const;

    /// The address at `index`, IPv6 when the word at `family` is "ipv6" and IPv4 for any other; nothing when it
    /// is malformed.
    std::optional<IpAddress> address(int family, int index) const;

    /// What the word stands for; nothing when it is none of `choices`.
    template <typename Value, size_t Count>
    std::optional<Value> choice(int index, const Choice<Value> (&choices)[Count]) const
    {
        for (const Choice<Value>& candidate : choices) {
            if (is(index, candidate.keyword)) {
                return candidate.value;
            }
        }
        return std::nullopt;
    }

private:
    int count_;
    char** words_;
};

} // namespace cli
