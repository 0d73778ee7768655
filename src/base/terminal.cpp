/*
 * Formats text for a terminal, the console or a string; the two terminal printers differ only in
 * the host function that they hand to a shared helper.
 */
#include "base/terminal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

/// The host's two ways of writing on a terminal: through its paging, or past it.
using TerminalOutput = int (*)(Terminal* vty, const char* format, ...);

void print_with(TerminalOutput output, Terminal* vty, const char* format, va_list arguments)
{
    if (vty == nullptr) {
        std::vprintf(format, arguments);
    } else if (char* text = nullptr; vasprintf(&text, format, arguments) >= 0) {
        // The finished text goes through "%s", so a percent sign in it is not read as a format
        // again.
        output(vty, "%s", text);
        std::free(text);
    }
}

} // namespace

void print_to(Terminal* vty, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    print_with(vty_out, vty, format, arguments);
    va_end(arguments);
}

void print_direct_to(Terminal* vty, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    print_with(vty_direct_out, vty, format, arguments);
    va_end(arguments);
}

std::string formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length));
        // The extra byte is the string's own terminator, which vsnprintf overwrites with another
        // null.
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}
