#include "host/terminal.h"

#include <cstdarg>
#include <cstdlib>

namespace {

[[gnu::format(printf, 2, 0)]] int write_to(cl_terminal* vty, const char* format, va_list arguments)
{
    auto& terminal = static_cast<host::Terminal&>(*vty);
    if (terminal.stream != nullptr) {
        return std::vfprintf(terminal.stream, format, arguments);
    }
    char* text = nullptr;
    const int length = vasprintf(&text, format, arguments);
    if (length >= 0) {
        terminal.text.append(text, length);
        std::free(text);
    }
    return length;
}

} // namespace

int vty_out(cl_terminal* vty, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = write_to(vty, format, arguments);
    va_end(arguments);
    return length;
}

int vty_direct_out(cl_terminal* vty, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = write_to(vty, format, arguments);
    va_end(arguments);
    return length;
}

int install_element(int node, cl_cmd_record* record)
{
    host::installed_commands.push_back({.node = node, .record = record});
    return 0;
}

int host::call_handler(cl_cmd_record& record, Terminal& terminal, std::vector<std::string> words)
{
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return record.handler(&record, &terminal, static_cast<int>(argv.size()), argv.data());
}
