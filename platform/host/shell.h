// Typed lines as the card's console takes them: commands, comments and questions.
#pragma once

#include "host/command_set.h"
#include "host/terminal.h"

#include <string>
#include <string_view>

namespace host {

/// A word that begins with this starts a comment, which runs to the end of the line.
constexpr char kCommentMark = '#';

/// A last word of this lists the commands that begin with the words before it.
constexpr std::string_view kQuestion = "?";

class Shell {
public:
    Shell(const CommandSet& commands, Terminal& terminal) : commands_(commands), terminal_(terminal) {}

    /// Runs one line. The command's output and any listing go to the terminal. Gives an empty text, or what went
    /// wrong: a line that calls no command or several, or a handler that did not return 0.
    std::string run(std::string_view line);

private:
    std::string list(const std::vector<std::string>& words);
    std::string call(const std::vector<std::string>& words);

    const CommandSet& commands_;
    Terminal& terminal_;
};

} // namespace host
