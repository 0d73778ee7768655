/*
 * Captures what the driver prints and makes it comparable. Console text goes through
 * PositionsNameDeclaredFunctions::check with its source line numbers intact and is then rewritten
 * with N in their place, so that expectations survive edits that move lines in the driver.
 * Terminal output comes from a host::Terminal, either handed to a function or used by a shell that
 * runs one command line.
 */
#include "support/card.h"

#include "host/shell.h"
#include "support/positions.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

// The cast matters: isalnum is undefined for a negative char.
bool is_word(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool is_digit(std::string_view text, size_t at)
{
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
}

/// Where the words of `allowed` that start at `at` end.
template <typename Allowed>
size_t skip(std::string_view text, size_t at, Allowed allowed)
{
    while (at < text.size() && allowed(text[at])) {
        ++at;
    }
    return at;
}

/// Where each source line number of `text` starts, in order: after " line,", "  Line:", "[function:" and
/// "failed:function@".
std::vector<size_t> line_numbers(std::string_view text)
{
    std::vector<size_t> starts;
    const auto add = [&](size_t number) {
        if (is_digit(text, number)) {
            starts.push_back(number);
        }
    };
    for (const std::string_view lead : {" line,", "  Line:"}) {
        for (size_t at = text.find(lead); at != std::string_view::npos; at = text.find(lead, at + 1)) {
            add(at + lead.size());
        }
    }
    // Parentheses are let in here, so a bracketed name such as operator() matches too.
    const auto name = [](char c) { return is_word(c) || c == '(' || c == ')'; };
    for (size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        const size_t end = skip(text, at + 1, name);
        if (end > at + 1 && end < text.size() && text[end] == ':') {
            add(end + 1);
        }
    }
    constexpr std::string_view kFailed = "failed:";
    for (size_t at = text.find(kFailed); at != std::string_view::npos; at = text.find(kFailed, at + 1)) {
        const size_t end = skip(text, at + kFailed.size(), is_word);
        if (end > at + kFailed.size() && end < text.size() && text[end] == '@') {
            add(end + 1);
        }
    }
    // The patterns are searched one after another, so positions can come out of order;
    // without_line_numbers copies from left to right and needs them sorted.
    std::ranges::sort(starts);
    return starts;
}

/// The text with each source line number read as "N". A sweep's console runs to megabytes, so the numbers are
/// found by searching, not by a regular expression.
std::string without_line_numbers(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    size_t copied = 0;
    for (const size_t number : line_numbers(text)) {
        // A number found by two patterns is listed twice, and its second start lies before
        // `copied`.
        if (number < copied) {
            continue;
        }
        shown.append(text.substr(copied, number - copied)).append("N");
        // After " line,120" and a carriage return, copying resumes at the carriage return. Digits
        // that run to the end give npos, which is read as the text's length.
        copied = text.find_first_not_of("0123456789", number);
        copied = copied == std::string_view::npos ? text.size() : copied;
    }
    shown.append(text.substr(copied));
    return shown;
}

} // namespace

std::string console_of(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    const std::string text = testing::internal::GetCapturedStdout();
    PositionsNameDeclaredFunctions::check(text);
    return without_line_numbers(text);
}

// `part` must not be empty, since the search advances by its length.
size_t occurrences(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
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
    // The failure is not fatal: the caller still gets the text printed so far.
    if (!error.empty()) {
        ADD_FAILURE() << error;
    }
    return terminal.text;
}
