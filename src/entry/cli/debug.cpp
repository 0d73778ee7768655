// Commands that switch the driver's own output on and off.
#include "base/debug.h"

#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/packet.h>

#include <atomic>

COMMAND(cl_debug_cmd, cl_debug_func,
        "set debug [error|warn|param|port|link|upbak|task|verbose|fp|acl|sdkerror|scl|volt|stat|rx|tx|fdb|mc] [on|off]",
        "set config\r\nset debug config\r\ndebug error.\ndebug warn.\ndebug param.\ndebug port.\ndebug link.\n"
        "debug upbak.\ndebug task.\ndebug verbose.\ndebug fp.\ndebug acl.\ndebug sdk error.\ndebug scl error.\n"
        "debug volt\r\ndebug stat\r\ndebug rx\r\ndebug tx\r\ndebug fdb\r\ndebug mcast\r\ndebug on.\ndebug off.\n")
{
    switch_debug_control(switch_debug_name_to_flags(words.text(0)), words.is(1, "on"));
    return cli::end_line(vty);
}

COMMAND(cl_debug_show_cmd, cl_debug_show_func, "show debug", "show config\r\nshow debug config\r\n")
{
    switch_debug_show(vty);
    return cli::end_line(vty);
}

COMMAND(cl_set_debug_rx_cmd, cl_set_debug_rx_func, "set pkt-print rx [enable|disable]",
        "set config\r\nset packet print config\r\nset packet print for rx\r\nenable\r\ndisable\r\n")
{
    constexpr cli::Choice<uint32_t> kSettings[] = {{"enable", 1}, {"disable", 0}};
    if (const auto setting = words.choice(0, kSettings)) {
        std::atomic_ref(g_rx_pack_print_flags).store(*setting, std::memory_order_relaxed);
    }
    return cli::end_line(vty);
}
