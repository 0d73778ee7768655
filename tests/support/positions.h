// The names that reports print in their position lines, held to the functions that the driver declares outside a
// file's private namespace: a private helper that reports in its own name hides the operation that failed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The position lines of `console`, "name line,N" after a prefix and the "[name:N]" of a failed SDK call, whose
/// function the driver does not declare outside a file's private namespace; each once, in order.
std::vector<std::string> undeclared_positions(std::string_view console);

/// While it lives, every debug bit is on and each text that console_of captures fails the test for each position
/// line that undeclared_positions finds in it.
class PositionsNameDeclaredFunctions {
public:
    PositionsNameDeclaredFunctions();
    ~PositionsNameDeclaredFunctions();

    PositionsNameDeclaredFunctions(const PositionsNameDeclaredFunctions&) = delete;
    PositionsNameDeclaredFunctions& operator=(const PositionsNameDeclaredFunctions&) = delete;

    /// Checks `console` where one lives.
    static void check(std::string_view console);

private:
    uint32_t flags_;
};
