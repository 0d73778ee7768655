// Commands that set and show the destination of remote mirroring: the port and the VLAN, MAC, IPv4 and UDP headers
// that mirrored frames are sent with. Both go through the driver API, so neither holds the driver lock.
#include "entry/cli/command.h"
#include "entry/cli/remote_mirror_show.h"

#include <oltswitch/mirror.h>

#include <arpa/inet.h>

namespace {

enum DestinationWord : int {
    kPort,
    kPortType,
    kVlan,
    kPriority,
    kDmac,
    kSmac,
    kSip,
    kDip,
    kDscp,
    kL4SourcePort,
    kL4DestinationPort,
};

/// A dotted address word in host byte order; nothing for a malformed one, which would stand for 255.255.255.255, or
/// one with a leading zero, which would be read as octal.
std::optional<uint32_t> host_order_address(const cli::Words& words, int index)
{
    const std::optional<uint32_t> address = words.ipv4(index);
    return address ? std::optional(ntohl(*address)) : std::nullopt;
}

} // namespace

COMMAND(cl_set_remote_mirror_config_cmd, cl_set_remote_mirror_config_func,
        "set remote-mirror-config mirror-dst-port <port> <port-type> vlan <0-4095> cos <0-7>     "
        "dmac <dmac> smac <smac> sip <A.B.C.D> dip <A.B.C.D> dscp <0-63>     "
        "l4-src-port <l4-src-port> l4-dst-port <l4-dst-port>",
        "Execute switch configuration.\n\rset remote mirror global config.\n\rset mirror destination port id.\n\r"
        "logic port id.\n\rport type.\n\rvlan.\n\rvlan.\n\rvlan pri.\n\rcos.\n\rset src mac address.\n\r"
        "<mac>, Eg: 02c4d1ff8321.\n\rset dst mac address.\n\r<mac>, Eg: 02c4d1ff8321.\n\rset src ip.\n\r"
        "ip address, Eg:10.20.30.8.\n\rset dst ip.\n\rip address, Eg:10.20.30.8.\n\rdscp.\n\rdscp.\n\r"
        "l4-src-port.\n\rl4-src-port.\n\rl4-dst-port.\n\rl4-dst-port.\n\r")
{
    // Half an address would send the mirrored frames elsewhere.
    const std::optional<Mac> dmac = words.mac(kDmac);
    const std::optional<Mac> smac = words.mac(kSmac);
    if (!dmac || !smac) {
        return cli::refuse_mac(vty);
    }
    const std::optional<uint32_t> sip = host_order_address(words, kSip);
    const std::optional<uint32_t> dip = host_order_address(words, kDip);
    if (!sip || !dip) {
        return cli::refuse_address(vty);
    }
    return cli::print_outcome(
        vty, hw_driver_set_remote_mirror_global_config(cli::kUnit, words.number(kPort), words.number(kPortType),
                                                       words.number(kVlan), words.number(kPriority), *sip, *dip,
                                                       words.number(kDscp), words.number(kL4SourcePort),
                                                       words.number(kL4DestinationPort), smac->data(), dmac->data()));
}

COMMAND(cl_show_remote_mirror_config_cmd, cl_show_remote_mirror_config_func, "show remote-mirror-config",
        "Show running system information.\nshow remote mirror global config .\n")
{
    switch_ctc_show_remote_mirror_global_config(vty);
    return cli::kDone;
}
