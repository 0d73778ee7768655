// Commands that show what each slot holds and the CPU's injection ports, and look a slot port's sub-port index
// up. The shows read tables that are filled at start-up or by a card's arrival.
#include "core/model/card_types.h"
#include "core/model/inject_ports.h"
#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

COMMAND(cl_get_int_subport_idx_cmd, cl_get_int_subport_idx_func, "slot-subport-index get <slot_phy_gport> ",
        "slot subport index command.\nslot subport index get command.\nplease input slot phy gport value.\n")
{
    uint8_t log_port = 0;
    uint8_t subport_idx = 0;
    const auto gport = static_cast<int32_t>(words.number(0));
    if (const int status = hw_driver_get_phyport_subport_idx(cli::kUnit, gport, &log_port, &subport_idx);
        status != SWITCH_E_NONE) {
        print_to(vty, "hw_driver_get_phyport_subport_idx return %d!\r\n", status);
    } else {
        print_to(vty, "return OK! log_port=%d, subport_idx=%d\r\n", log_port, subport_idx);
    }
    return cli::kDone;
}

COMMAND(cl_slot_cardtype_show_cmd, cl_slot_cardtype_show_func, "slot card-type show",
        "slot command.\n\rslot card-type command.\n\rshow slot card-type command.\n")
{
    for (uint32_t slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        print_to(vty, "slot[%d] cardtype =%d\r\n", static_cast<int>(slot), static_cast<int>(g_switch_card_type[slot]));
    }
    return cli::end_line(vty);
}

COMMAND(cl_show_cpu_iport_cmd, cl_show_cpu_iport_func, "cpu iport show",
        "cpu configuration.\ncpu iport configuration.\nshow cpu iport configuration.\n")
{
    for (uint32_t volt = 0; volt < kInjectPortCount; ++volt) {
        print_to(vty, "g_cpu_send_packet_inter_ports[%d] = 0x%x\r\n", static_cast<int>(volt),
                 g_cpu_send_packet_inter_ports[volt]);
    }
    return cli::end_line(vty);
}
