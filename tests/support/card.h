// The fixture of nearly every test: a started card, and ways to see what it prints.
#pragma once

#include "chip/gate.h"
#include "chip/snapshot.h"
#include "host/terminal.h"
#include "support/boot.h"
#include "support/locks.h"

#include <oltswitch/oltswitch.h>

#include <functional>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// The master card on chip 0 of a device type 15. A test for another chassis calls boot() itself.
class Card : public testing::Test {
protected:
    void SetUp() override { boot(); }
};

/// What `action` prints on the console. Source line numbers read as "N". Its position lines are checked while a
/// PositionsNameDeclaredFunctions lives.
std::string console_of(const std::function<void()>& action);

/// How many times `part` occurs in `text`, none of them overlapping.
size_t occurrences(const std::string& text, const std::string& part);

/// What `show` prints on the terminal that it is given.
std::string terminal_of(const std::function<void(cl_terminal*)>& show);

/// What the command `line` prints on an operator's terminal. A line that runs no command, or whose handler does
/// not return 0, fails the test.
std::string command(std::string_view line);
