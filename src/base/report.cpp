#include "base/report.h"

#include <ctc/error.h>

#include <cstdarg>

namespace {

const char* prefix_of(Report level)
{
    switch (level) {
    case Report::error:
        return "Error: ";
    case Report::warning:
        return "Waring: ";
    case Report::rx:
        return "RX: ";
    case Report::tx:
        return "TX: ";
    case Report::param:
        return "Params: ";
    case Report::port:
        return "Port: ";
    case Report::volt:
        return "VOLT: ";
    case Report::stat:
        return "STAT: ";
    case Report::fdb:
        return "FDB: ";
    case Report::mc:
        return "MCAST: ";
    default:
        return "";
    }
}

} // namespace

void print_report(Report level, Site site, const char* format, ...)
{
    if (level == Report::param) {
        TRACE(task, "Task: %s\r\n", "!!!NOTE!!! No taskName systemc function");
    }
    std::printf("%s%s line,%d\r\n", prefix_of(level), site.function, site.line);

    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

void report_fatal_failure(int status, const char* call, Site site)
{
    REPORT_AT(site, Report::error, "[%s:%d]%s ret=%d %s\r\n", site.function, site.line, call, status,
              ctc_get_error_desc(status));
}

void report_noted_failure(Report level, int status, const char* call, Site site)
{
    REPORT_AT(site, level, "%s=%d %s\r\n", call, status, ctc_get_error_desc(status));
}
