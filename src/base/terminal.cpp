#include "base/terminal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void print_to(Terminal* vty, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    if (vty == nullptr) {
        std::vprintf(format, arguments);
    } else if (char* text = nullptr; vasprintf(&text, format, arguments) >= 0) {
        vty_out(vty, "%s", text);
        std::free(text);
    }
    va_end(arguments);
}

void print_direct_to(Terminal* vty, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    if (vty == nullptr) {
        std::vprintf(format, arguments);
    } else if (char* text = nullptr; vasprintf(&text, format, arguments) >= 0) {
        vty_direct_out(vty, "%s", text);
        std::free(text);
    }
    va_end(arguments);
}
