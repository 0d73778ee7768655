// Reports and traces on the console. One that is switched off costs a load and evaluates no argument.
#pragma once

#include "base/debug.h"
#include "base/site.h"
#include "base/status.h"

#include <cstdio>

/// This place in the source, named by its function even inside a lambda.
#define HERE Site::here().within(__PRETTY_FUNCTION__)

/// Prints the position line, with the prefix of `level`, and then the message: `REPORT(error, "no %s\r\n", name)`.
#define REPORT(level, ...) REPORT_AT(HERE, Report::level, __VA_ARGS__)

/// As REPORT, for a body that reports in its caller's name or at a level that its caller chooses.
#define REPORT_AT(site, level, ...) (reporting(level) ? print_report(level, site, __VA_ARGS__) : void())

/// Prints the message alone, without a position line.
#define TRACE(level, ...) (reporting(Report::level) ? void(std::printf(__VA_ARGS__)) : void())

/// A failure that ends the operation: prints "[function:line]call ret=code text" at error level and returns the code.
#define SDK_TRY(call) TRY(fatal_if_failed(call, #call, HERE))

/// As SDK_TRY, where the report must name the call by another text.
#define SDK_TRY_AS(text, call) TRY(fatal_if_failed(call, text, HERE))

/// As SDK_TRY, in the name of `site`: a helper's failure reported as its operation's.
#define SDK_TRY_AT(site, call) TRY(fatal_if_failed(call, #call, site))

/// A failure that is only noted: prints "call=code text" at `level`. Its value is the call's status.
#define SDK_NOTE(level, call) noted_if_failed(Report::level, call, #call, HERE)

/// As SDK_NOTE, where the report must name the call by another text.
#define SDK_NOTE_AS(level, text, call) noted_if_failed(Report::level, call, text, HERE)

/// As SDK_NOTE, in the name of `site`.
#define SDK_NOTE_AT(site, level, call) noted_if_failed(Report::level, call, #call, site)

/// Traces `label`, the address as six dashed hex pairs ("null" for none) and `line_end`, at `level`.
void trace_mac(Report level, const char* label, const uint8_t* mac, const char* line_end);

// What the macros are made of. The last two also serve a shared body whose call text is in a table.

[[gnu::cold, gnu::format(printf, 3, 4)]] void print_report(Report level, Site site, const char* format, ...);
[[gnu::cold]] void report_fatal_failure(int status, const char* call, Site site);
[[gnu::cold]] void report_noted_failure(Report level, int status, const char* call, Site site);

inline int fatal_if_failed(int status, const char* call, Site site = Site::here())
{
    if (status < 0) {
        report_fatal_failure(status, call, site);
    }
    return status;
}

inline int noted_if_failed(Report level, int status, const char* call, Site site = Site::here())
{
    if (status < 0) {
        report_noted_failure(level, status, call, site);
    }
    return status;
}
