// The words that the MPLS, L2VPN and IP multicast commands share: labels, VLAN edits, addresses, out interfaces
// and circuits, read from keyword lists that refuse any other word before anything is called.
#pragma once

#include "base/bytes.h"
#include "entry/cli/command.h"
#include "entry/cli/options.h"

#include <oltswitch/mpls.h>

#include <algorithm>

namespace cli {

/// What an option gives for a malformed address or MAC word; a walk that meets one ends with it. Negative, as
/// kUnknownWord, so that TRY passes them on.
constexpr int kBadAddress = -2;
constexpr int kBadMac = -3;

/// The filter of a listing that shows every entry.
constexpr uint32_t kShowAll = 0;

/// The brief flag of a listing command: 1 for "brief", 0 for no word; nothing for any other word.
std::optional<uint32_t> brief_word(const Words& words);

/// Prints why a command's words were refused, kUnknownWord, kBadAddress or kBadMac, and ends it.
int refuse_words(Terminal* vty, int status);

/// Sets a label from four words in the order typed: label, EXP type, EXP, TTL. Its TTL mode stays.
void set_label(switch_mpls_label& label, const Words& words, int first);

/// A VLAN edit from four words in the order typed: S-VLAN edit type, out S-VLAN, C-VLAN edit type, out C-VLAN.
switch_l2vpn_vlan_edit vlan_edit_at(const Words& words, int first);

/// Copies the address at `index`, of the family that word `family` names, into a record's type and bytes.
/// kBadAddress, with neither written, for a malformed address.
template <size_t Size>
int set_address(const Words& words, int family, int index, uint8_t& type, uint8_t (&bytes)[Size])
{
    static_assert(Size == sizeof(Ipv6Address));
    const std::optional<IpAddress> address = words.address(family, index);
    if (!address) {
        return kBadAddress;
    }
    type = address->type;
    std::ranges::copy(address->bytes, bytes);
    return kGoOn;
}

/// An interface's out gport, VLAN and next-hop MAC from three words in that order. kBadMac for a malformed MAC.
int set_out_port(switch_mpls_intf& intf, const Words& words, int first);

/// The circuit of words 1 to 5: port type, port, subport, S-VLAN, C-VLAN.
switch_l2vpn_ac_info circuit_words(const Words& words);

/// The options of a pseudowire, for a keyword list whose target keeps its pseudowire in `pw`.
template <typename Target>
struct PseudowireOptions {
    static int in_label(Target& target, const Words& words, int at)
    {
        target.pw.in_vpn_label.label = words.number(at);
        return kGoOn;
    }
    static int out_label(Target& target, const Words& words, int at)
    {
        set_label(target.pw.out_vpn_label, words, at);
        return kGoOn;
    }
    static int map_out_label_ttl(Target& target, const Words& /*words*/, int /*at*/)
    {
        target.pw.out_vpn_label.ttl_mode = 1;
        return kGoOn;
    }
    static int vlan_action(Target& target, const Words& words, int at)
    {
        target.pw.vlan_edit = vlan_edit_at(words, at);
        return kGoOn;
    }
    static int tagged(Target& target, const Words& /*words*/, int /*at*/)
    {
        target.pw.pw_mode = 1;
        return kGoOn;
    }
    static int control_word(Target& target, const Words& /*words*/, int /*at*/)
    {
        target.pw.cw = 1;
        return kGoOn;
    }
};

/// A pseudowire as the commands start it: an IPv4 tunnel, incoming label 0 and no outgoing label.
switch_l2vpn_pw_info pseudowire_words(uint32_t pwid);

} // namespace cli
