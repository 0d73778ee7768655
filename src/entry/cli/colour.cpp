// Commands that map priority and colour to egress queues, show the map, and show the counters of each colour.
#include "entry/cli/command.h"
#include "features/qos/queue_maps.h"
#include "features/qos/queue_show.h"

#include <ctc/qos.h>
#include <oltswitch/commands.h>
#include <oltswitch/status.h>

namespace {

/// The chip's priorities and queues come in pairs: cos n is chip priority 2n, queue n is chip queue 2n.
constexpr uint32_t kChipStepsPerCos = 2;

constexpr cli::Choice<uint32_t> kColours[] = {
    {"green", CTC_QOS_COLOR_GREEN}, {"yellow", CTC_QOS_COLOR_YELLOW}, {"red", CTC_QOS_COLOR_RED}};

} // namespace

COMMAND(cl_set_color_green_higher_pri_cmd, cl_set_color_green_higher_pri_func,
        "set color-green-higher-pri [enable|disable]",
        "Execute switch configuration.\nset color green has higher pri than yellow.\nenable.\ndisable.\n")
{
    const uint32_t enable = words.is(0, "enable") ? 1 : 0;
    return cli::print_result(vty, cli::locked([&] { return switch_ctc_set_pir_cir_test(enable); }));
}

COMMAND(cl_set_cos_color_map_queue_cmd, cl_set_cos_color_map_queue_func,
        "set cos-color-map-queue cos <0-7> color [green|yellow|red] queue <0-7>",
        "Execute switch configuration.\nset cos color map to schedule queue.\ncos.\ncos.\ncolor.\ncolor green.\n"
        "color yellow.\ncolor red.\nqueue.\nqueue.\n")
{
    const uint32_t priority = words.number(0) * kChipStepsPerCos;
    const uint32_t colour = words.choice(1, kColours).value_or(CTC_QOS_COLOR_NONE);
    const uint32_t queue = words.number(2) * kChipStepsPerCos;
    return cli::print_result(
        vty, cli::locked([&] { return switch_ctc_set_prio_color_map_to_queue(priority, colour, queue); }));
}

COMMAND(cl_show_cos_color_map_queue_cmd, cl_show_cos_color_map_queue_func, "show cos-color-map-queue",
        "Show running system information.\nshow cos color map to schedule queue.\n")
{
    return cli::print_result(vty, cli::locked([&] { return switch_ctc_show_cos_color_queue_map(vty); }));
}

COMMAND(cl_show_cos_color_stat_cmd, cl_show_cos_color_stat_func,
        "show cos-color-stats cos <0-7> egress-port <port> {[clear]}*1",
        "Show running system information.\nshow cos color stat.\ncos.\ncos.\nspecify egress port.\n"
        "specify egress port.\nclear stats.\n")
{
    constexpr int kWithClear = 3;
    const uint32_t clear = words.count() == kWithClear ? 1 : 0;
    const int status =
        cli::locked([&] { return switch_ctc_show_cos_color_queue_stat(words.number(0), words.number(1), clear, vty); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "error, return %d!\r\n", status);
        return cli::kDone;
    }
    return cli::end_line(vty);
}
