#include "support/card.h"

#include "host/shell.h"

#include <regex>

std::string console_of(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    const std::string text = testing::internal::GetCapturedStdout();
    static const std::regex line_number(R"(( line,|\[[\w()]+:|failed:\w+@|  Line:)\d+)");
    return std::regex_replace(text, line_number, "$1N");
}

std::string terminal_of(const std::function<void(cl_terminal*)>& show)
{
    host::Terminal terminal;
    show(&terminal);
    return terminal.text;
}

std::string command(std::string_view line)
{
    static const host::CommandSet commands(host::installed_commands);
    host::Terminal terminal;
    const std::string error = host::Shell(commands, terminal).run(line);
    if (!error.empty()) {
        ADD_FAILURE() << error;
    }
    return terminal.text;
}
