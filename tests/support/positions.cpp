#include "support/positions.h"

#include <oltswitch/oltswitch.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

/// Sets every debug flag, so that each report prints its position line.
constexpr uint32_t kEveryFlag = (1U << SWITCH_DEBUG_FLAG_COUNT) - 1;

/// The bare name of a demangled function: "int ns::f<int>(char const*) const" gives "f".
std::string bare_name(std::string_view signature)
{
    size_t end = signature.rfind(')');
    for (int depth = 0; end != std::string_view::npos && end-- > 0;) {
        depth += signature[end] == ')' ? 1 : signature[end] == '(' ? -1 : 0;
        if (depth < 0) {
            break;
        }
    }
    std::string_view head = signature.substr(0, end == std::string_view::npos ? signature.size() : end);
    if (head.ends_with('>')) {
        size_t open = head.size();
        for (int depth = 0; open-- > 0;) {
            depth += head[open] == '>' ? 1 : head[open] == '<' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        head = head.substr(0, open);
    }
    const size_t start = head.find_last_of(": ");
    return std::string(start == std::string_view::npos ? head : head.substr(start + 1));
}

/// The functions of the driver's objects with external linkage, from the list that the build writes with the
/// toolchain's nm: "address T name(arguments)", one a line.
const std::set<std::string, std::less<>>& declared_functions()
{
    static const auto* names = [] {
        auto* found = new std::set<std::string, std::less<>>;
        std::ifstream list(DRIVER_FUNCTIONS);
        for (std::string line; std::getline(list, line);) {
            const size_t type = line.find(' ') + 1; // past the address; 0 on a line without one
            if (type > 1 && line.size() > type + 2 && (line[type] == 'T' || line[type] == 'W') &&
                line[type + 1] == ' ') {
                found->insert(bare_name(std::string_view(line).substr(type + 2)));
            }
        }
        return found;
    }();
    return *names;
}

bool is_name_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '(' || c == ')';
}

/// Where the name that ends at `end` in `text` starts; `end` where none does.
size_t name_start(std::string_view text, size_t end)
{
    size_t start = end;
    while (start > 0 && is_name_char(text[start - 1])) {
        --start;
    }
    return start;
}

/// Where the digits that start at `at` in `text` end; npos where there are none.
size_t digits_end(std::string_view text, size_t at)
{
    const size_t end = text.find_first_not_of("0123456789", at);
    return end == at ? std::string_view::npos : end;
}

/// A position line's function, and the text that names it.
struct Position {
    std::string_view function;
    std::string_view text;
};

/// The "name line,N\r\n" of a report, after its prefix or at a line's start.
void add_report_positions(std::string_view console, std::vector<Position>& positions)
{
    constexpr std::string_view kLine = " line,";
    for (size_t at = console.find(kLine); at != std::string_view::npos; at = console.find(kLine, at + 1)) {
        const size_t start = name_start(console, at);
        const size_t end = digits_end(console, at + kLine.size());
        const bool line_start =
            start == 0 || std::string_view(" \r\n").find(console[start - 1]) != std::string_view::npos;
        if (start < at && line_start && end != std::string_view::npos && console.substr(end).starts_with("\r\n")) {
            positions.push_back({console.substr(start, at - start), console.substr(start, end - start)});
        }
    }
}

/// The "[name:N]" of a failed SDK call.
void add_call_positions(std::string_view console, std::vector<Position>& positions)
{
    for (size_t at = console.find(':'); at != std::string_view::npos; at = console.find(':', at + 1)) {
        const size_t start = name_start(console, at);
        const size_t end = digits_end(console, at + 1);
        if (start < at && start > 0 && console[start - 1] == '[' && end != std::string_view::npos &&
            console.substr(end).starts_with("]")) {
            positions.push_back({console.substr(start, at - start), console.substr(start - 1, end + 2 - start)});
        }
    }
}

const PositionsNameDeclaredFunctions* s_watching = nullptr;

} // namespace

std::vector<std::string> undeclared_positions(std::string_view console)
{
    EXPECT_FALSE(declared_functions().empty()) << "no function list at " << DRIVER_FUNCTIONS;
    std::vector<Position> positions;
    add_report_positions(console, positions);
    add_call_positions(console, positions);
    std::set<std::string> undeclared;
    for (const Position& position : positions) {
        if (!declared_functions().contains(position.function)) {
            undeclared.insert(std::string(position.text));
        }
    }
    return {undeclared.begin(), undeclared.end()};
}

PositionsNameDeclaredFunctions::PositionsNameDeclaredFunctions() : flags_(g_switch_debug_flags)
{
    g_switch_debug_flags = kEveryFlag;
    s_watching = this;
}

PositionsNameDeclaredFunctions::~PositionsNameDeclaredFunctions()
{
    s_watching = nullptr;
    g_switch_debug_flags = flags_;
}

void PositionsNameDeclaredFunctions::check(std::string_view console)
{
    if (s_watching == nullptr) {
        return;
    }
    for (const std::string& undeclared : undeclared_positions(console)) {
        ADD_FAILURE() << "\"" << undeclared << "\" names a function that the driver keeps private";
    }
}
