// Commands that test the chip and the driver's id pools: a PRBS pattern on a port's first SERDES lane, and taking,
// occupying and freeing ids of one pool.
#include "base/bytes.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "entry/cli/command.h"
#include "features/port/port_reach.h"

#include <ctc/serdes.h>
#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <optional>

namespace {

constexpr uint8_t kPrbs31Plus = 6;

/// The PRBS request for the first SERDES lane of `port`, with the polynomial of word `mode_word` when it was
/// given. Nothing for a port without chip ports: its lane would be another port's. Caller holds the driver lock.
std::optional<ctc_chip_serdes_prbs_t> prbs_request(const cli::Words& words, int mode_word, uint8_t direction,
                                                   uint8_t value)
{
    const uint32_t port = words.number(0);
    if (port > kLastLogPort) {
        return std::nullopt;
    }
    const SerdesList lanes = serdes_of(static_cast<LogPort>(port));
    if (lanes.empty()) {
        return std::nullopt;
    }
    const uint8_t polynomial = words.has(mode_word) ? low8(words.number(mode_word)) : kPrbs31Plus;
    return ctc_chip_serdes_prbs_t{
        .serdes_id = lanes.front(), .polynomial = polynomial, .direction = direction, .value = value};
}

/// Runs the PRBS request on the lane; SWITCH_E_NOT_FOUND, with nothing run, for a port without chip ports.
int run_prbs(std::optional<ctc_chip_serdes_prbs_t>& request)
{
    if (!request) {
        return SWITCH_E_NOT_FOUND;
    }
    return ctc_chip_set_property(kLocalChip, CTC_CHIP_PROP_SERDES_PRBS, &*request);
}

} // namespace

COMMAND(cl_set_prbs_cmd, cl_set_prbs_func, "set prbs port <1-37> tx [enable|disable] {mode <0-7>}*1",
        "Execute switch configuration.\nset port prbs.\nspecify port.\nspecify port.\ntx.\nprbs tx enable.\n"
        "prbs tx disable.\nprbs mode.\n0:7+,1:7-,2:15+,3:15-,4:23+,5:23-,6:31+,7:31-.\n")
{
    const uint8_t on = words.is(1, "enable") ? 1 : 0;
    return cli::print_result(vty, cli::locked([&] {
                                 std::optional<ctc_chip_serdes_prbs_t> request =
                                     prbs_request(words, 2, kPrbsTransmit, on);
                                 return run_prbs(request);
                             }));
}

COMMAND(cl_show_prbs_cmd, cl_show_prbs_func, "show prbs port <1-37> rx {mode <0-7>}*1",
        "Show running system information.\nshow port prbs.\nspecify port.\nspecify port.\nrx.\nprbs mode.\n"
        "0:7+,1:7-,2:15+,3:15-,4:23+,5:23-,6:31+,7:31-.\n")
{
    std::optional<ctc_chip_serdes_prbs_t> request;
    const int status = cli::locked([&] {
        request = prbs_request(words, 1, kPrbsReceive, 0);
        return run_prbs(request);
    });
    cli::print_result(vty, status);
    if (status == SWITCH_E_NONE && request) {
        print_to(vty, "prbs rx result=%d(1:OK 0:error)\r\n", request->value);
    }
    return cli::kDone;
}

COMMAND(cl_test_switch_database_cmd, cl_test_switch_database_func,
        "set switch_database <type> [get|free|occupy] <value>",
        "Execute switch configuration.\nswitch database test.\nspecify index.\nallocate.\nfree.\noccupy.\n"
        "specify value for free or occupy")
{
    const uint32_t type = words.number(0);
    const uint32_t value = words.number(2);
    const int status = cli::locked([&]() -> int {
        if (words.is(1, "get")) {
            uint32_t id = 0;
            const int got = switch_ctc_db_index_get(type, &id);
            if (got == SWITCH_E_NONE) {
                print_to(vty, "get %d!\r\n", static_cast<int>(id));
            }
            return got;
        }
        if (words.is(1, "free")) {
            return switch_ctc_db_index_free(type, value);
        }
        if (words.is(1, "occupy")) {
            return switch_ctc_db_index_occupy(type, value);
        }
        return SWITCH_E_NONE;
    });
    return cli::print_result(vty, status);
}
