// The frame around every diagnostic command. A command is written in one place:
//
//     COMMAND(cl_debug_show_cmd, cl_debug_show_func, "show debug", "show config\r\nshow debug config\r\n")
//     {
//         switch_debug_show(vty);
//         return cli::end_line(vty);
//     }
//
// The body sees the terminal as `vty` and what was typed as `words`. One that calls a feature directly holds
// g_sdk_lock meanwhile; one that calls a hw_driver_* entry must not. The function is the operation that the
// command's reports name, so it is declared outside the file's private namespace, as every operation is.
#pragma once

#include "base/lock.h"
#include "base/status.h"
#include "base/terminal.h"
#include "entry/cli/words.h"

#include <oltswitch/commands.h>

#define COMMAND(record, func, syntax_text, help_text)                                                                  \
    int func(Terminal* vty, const cli::Words& words);                                                                  \
    constinit cl_cmd_record record{                                                                                    \
        .syntax = (syntax_text), .handler = cli::handler<func>, .help = (help_text), .name = #record};                 \
    int func([[maybe_unused]] Terminal* vty, [[maybe_unused]] const cli::Words& words)

namespace cli {

/// What a handler returns, also when the operation that it called has failed.
constexpr int kDone = 0;

/// The unit that every command works on.
constexpr int kUnit = 0;

/// Turns a command's body into the handler that the host calls.
template <int (*Body)(Terminal*, const Words&)>
int handler(cl_cmd_record* /*record*/, Terminal* vty, int argc, char** argv)
{
    return without_exceptions([&] { return Body(vty, Words(argc, argv)); });
}

/// Runs one operation under the driver lock and gives its result.
template <typename Operation>
auto locked(Operation operation, Site site = Site::here())
{
    const Guard lock(g_sdk_lock, site);
    return operation();
}

/// Ends a command with an empty line.
inline int end_line(Terminal* vty)
{
    print_to(vty, "\r\n");
    return kDone;
}

/// Ends a command that speaks only when the entry or operation called `name` has failed.
inline int report_failure(Terminal* vty, const char* name, int status)
{
    if (status != SWITCH_E_NONE) {
        print_to(vty, "%s error! ret = %d\n", name, status);
    }
    return kDone;
}

/// The line of a command that shows a result only when it is not 0.
inline void print_failed(Terminal* vty, int status)
{
    print_to(vty, "Failed! rv=%d\r\n", status);
}

/// Ends a command whose MAC word is none: it calls nothing. `name` is the word's, as the help gives it.
inline int refuse_mac(Terminal* vty, const char* name = "mac")
{
    print_to(vty, "invalid %s address", name);
    print_to(vty, "\r\n\r\n");
    return kDone;
}

/// The MAC word at `index`; nothing, with refuse_mac's line for `name` printed, when it is none.
inline std::optional<Mac> mac_or_refuse(Terminal* vty, const Words& words, int index, const char* name = "mac")
{
    std::optional<Mac> mac = words.mac(index);
    if (!mac) {
        refuse_mac(vty, name);
    }
    return mac;
}

/// As refuse_mac, in the words of the commands that build a rule or an interface.
inline int refuse_mac_loudly(Terminal* vty)
{
    print_to(vty, "invalid mac address!");
    print_to(vty, "\r\n");
    return kDone;
}

/// Ends a command whose address word is none: it calls nothing.
inline int refuse_address(Terminal* vty)
{
    print_to(vty, "unknow argument!\r\n");
    return kDone;
}

/// Ends a command that prints its operation's result: "return OK!" for 0, else the failure's code.
inline int print_result(Terminal* vty, int status)
{
    if (status != SWITCH_E_NONE) {
        print_to(vty, "error, return %d!\r\n", status);
    } else {
        print_to(vty, "return OK!\r\n");
    }
    return kDone;
}

/// Ends a command that prints `success` for 0, else the failure of `name` as report_failure does.
inline int report_result(Terminal* vty, const char* name, int status, const char* success = "return OK!\r\n")
{
    if (status != SWITCH_E_NONE) {
        return report_failure(vty, name, status);
    }
    print_to(vty, "%s", success);
    return kDone;
}

/// Ends a command that prints "OK!" for 0, else the failure's code.
inline int print_outcome(Terminal* vty, int status)
{
    if (status != SWITCH_E_NONE) {
        print_to(vty, "fail! rv = %d\r\n", status);
    } else {
        print_to(vty, "OK!\r\n");
    }
    return kDone;
}

} // namespace cli
