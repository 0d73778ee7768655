/*
 * Prints the position lines, failure messages and address traces behind the reporting macros. The
 * macros test whether a level is switched on before they call the printer, which does not test it
 * again. A place inside a lambda is reported under the function around it, whose name is cut out
 * of the compiler's full signature. The failure reporters add the SDK's text for the status and
 * then go through the same printer.
 */
#include "base/report.h"

#include "base/types.h"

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

/// How the compilers write the part of a full name that stands for a lambda.
constexpr std::string_view kLambdaMarks[] = {"::<lambda", "::(anonymous class)"};

/// The bare name of the function whose full name is `signature`: "int ns::f(const X&) const" gives "f".
std::string_view bare_name(std::string_view signature)
{
    // The last ')' closes the parameter list, so a trailing "const" is passed over.
    const size_t close = signature.rfind(')');
    if (close == std::string_view::npos) {
        return signature;
    }
    size_t open = close;
    // Walks back to the '(' that matches, counting nested pairs: in "void f(void (*)(int))" the
    // inner pairs cancel out and the walk stops right after "f". Without a match `open` wraps
    // round to npos, and the name comes out empty.
    for (int depth = 0; open-- > 0;) {
        depth += signature[open] == ')' ? 1 : signature[open] == '(' ? -1 : 0;
        if (depth < 0) {
            break;
        }
    }
    const std::string_view head = signature.substr(0, open == std::string_view::npos ? 0 : open);
    // The name starts after the last scope colon, space, '*' or '&', so a return type such as
    // "char*" written against the name is cut off too.
    const size_t start = head.find_last_of(": *&");
    return start == std::string_view::npos ? head : head.substr(start + 1);
}

} // namespace

std::string_view Site::name() const
{
    const std::string_view plain = function;
    if (signature == nullptr || plain != "operator()") {
        return plain;
    }
    const std::string_view full = signature;
    // Cutting at the first mark leaves the outermost function, even for nested lambdas: "int
    // ns::f(int)::<lambda()>" becomes "int ns::f(int)" and then "f".
    for (const std::string_view mark : kLambdaMarks) {
        if (const size_t at = full.find(mark); at != std::string_view::npos) {
            return bare_name(full.substr(0, at));
        }
    }
    return plain;
}

void print_report(Report level, Site site, const char* format, ...)
{
    if (level == Report::param) {
        TRACE(task, "Task: %s\r\n", "!!!NOTE!!! No taskName systemc function");
    }
    const std::string_view name = site.name();
    // The name is a view into a longer signature and need not end in a null byte, hence the
    // explicit length.
    std::printf("%s%.*s line,%d\r\n", prefix_of(level), static_cast<int>(name.size()), name.data(), site.line);

    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

void report_fatal_failure(int status, const char* call, Site site)
{
    const std::string_view name = site.name();
    REPORT_AT(site, Report::error, "[%.*s:%d]%s ret=%d %s\r\n", static_cast<int>(name.size()), name.data(), site.line,
              call, status, ctc_get_error_desc(status));
}

void report_noted_failure(Report level, int status, const char* call, Site site)
{
    REPORT_AT(site, level, "%s=%d %s\r\n", call, status, ctc_get_error_desc(status));
}

void trace_mac(Report level, const char* label, const uint8_t* mac, const char* line_end)
{
    // A plain function gets no level check from a macro, so it makes its own.
    if (!reporting(level)) {
        return;
    }
    if (mac == nullptr) {
        std::printf("%snull%s", label, line_end);
        return;
    }
    std::printf("%s%02x-%02x-%02x-%02x-%02x-%02x%s", label, MAC_BYTES(mac), line_end);
}
