// The command that translates a line-card port's service and customer VLAN pair to an uplink's pair and back.
#include "core/model/numbering.h"
#include "entry/cli/command.h"
#include "features/redirect/double_vlan_xlate.h"

namespace {

constexpr VoltId kQinqVolt = 0;

enum QinqWord : int { kUniSlot, kUniSvlan, kUniCvlan, kNniSlot, kNniPort, kNniSvlan, kNniCvlan, kState };

int translate(const cli::Words& words)
{
    const int32_t uni_port = switch_slot_id_to_log_port_id(static_cast<int32_t>(words.number(kUniSlot)));
    const int32_t nni_port = switch_slot_port_to_log_port_id(static_cast<int32_t>(words.number(kNniSlot)),
                                                             static_cast<int32_t>(words.number(kNniPort)));
    const int32_t en = words.is(kState, "enable") ? 1 : 0;
    return switch_2vlan_xlate_acl_test(kQinqVolt, uni_port, nni_port, static_cast<int32_t>(words.number(kUniSvlan)),
                                       static_cast<int32_t>(words.number(kUniCvlan)),
                                       static_cast<int32_t>(words.number(kNniSvlan)),
                                       static_cast<int32_t>(words.number(kNniCvlan)), en);
}

} // namespace

COMMAND(cl_set_qinq_2vlan_xlate_cmd, cl_set_qinq_2vlan_xlate_func,
        "set qinq-double-vlan-xlate uni <slot> svlan <svlan> cvlan <cvlan>     "
        "nni <slot> <port> svlan <svlan> cvlan <cvlan> [enable|disable]",
        "Execute switch configuration.\r\nset qinq double vlan translate.\r\nuni side configuration.\r\n"
        "slot number.\r\nsvlan.\r\nsvlan.\r\ncvlan.\r\ncvlan.\r\nnni side configuration.\r\nuplink slot num.\r\n"
        "uplink port num.\r\nsvlan.\r\nsvlan.\r\ncvlan.\r\ncvlan.\r\nenable.\r\ndisable.\r\n")
{
    const int status = cli::locked([&] { return translate(words); });
    if (status == SWITCH_E_NONE) {
        print_to(vty, "success\r\n");
    } else if (status == SWITCH_E_NOT_FOUND) {
        print_to(vty, "vlan %d must be added to port first!!!\r\n", static_cast<int>(words.number(kNniSvlan)));
    } else {
        print_to(vty, "fail!!! rv %d\r\n", status);
    }
    return cli::kDone;
}
