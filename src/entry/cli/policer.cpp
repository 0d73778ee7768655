// The command that polices every chip port of a logical port.
#include "entry/cli/command.h"

#include <oltswitch/commands.h>
#include <oltswitch/qos.h>

COMMAND(cl_set_port_policer_cmd, cl_set_port_policer_func,
        "port policer <portno> <cir> <cbs> <pir> <pbs> mode [2697|2698|4115|mef] [color-aware| color-blind]  "
        "   drop_color [yellow |red]",
        "port command.\r\nport policer command.\r\nplease input port no value.\r\nplease input cir value.\r\n"
        "please input cbs value.\r\nplease input pir value.\r\nplease input pbs value.\r\npolicer mode.\r\n"
        "policer mode is rfc2697.\r\npolicer mode is rfc2698.\r\npolicer mode is rfc4115.\r\n"
        "policer mode is MEF BWP.\r\ncolor aware.\r\ncolor blind.\r\ndrop color.\r\ndrop color is yellow.\r\n"
        "drop color is red.\r\n")
{
    enum PolicerWord : int { kPort, kCir, kCbs, kPir, kPbs, kMode, kColourAware, kDropColour };
    constexpr cli::Choice<uint32_t> kModes[] = {{"2697", SWITCH_POLICER_MODE_RFC2697},
                                                {"2698", SWITCH_POLICER_MODE_RFC2698},
                                                {"4115", SWITCH_POLICER_MODE_RFC4115},
                                                {"mef", SWITCH_POLICER_MODE_MEF}};
    constexpr cli::Choice<uint32_t> kDropColours[] = {{"red", SWITCH_DROP_COLOR_RED},
                                                      {"yellow", SWITCH_DROP_COLOR_YELLOW}};
    constexpr uint32_t kNone = 0;
    const uint32_t mode = words.choice(kMode, kModes).value_or(kNone);
    const uint32_t colour_aware = words.is(kColourAware, "color-aware") ? 1 : 0;
    const uint32_t drop_colour = words.choice(kDropColour, kDropColours).value_or(kNone);
    hw_driver_set_port_policer(cli::kUnit, words.number(kPort), words.number(kCir), words.number(kCbs),
                               words.number(kPir), words.number(kPbs), mode, colour_aware, drop_colour);
    return cli::end_line(vty);
}
