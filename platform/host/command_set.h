// The installed commands, and which of them a typed line calls.
#pragma once

#include "host/syntax.h"
#include "host/terminal.h"

#include <vector>

namespace host {

struct Command {
    cl_cmd_record* record;
    Pattern pattern;
};

/// What a line comes to.
struct Resolution {
    enum class Kind : uint8_t {
        found,      ///< `commands` holds the one to run, and `argv` its words
        none,       ///< no command begins so
        incomplete, ///< commands begin so, but the line ends too early
        ambiguous,  ///< `commands` holds those that it matches equally well
    };

    Kind kind;
    std::vector<const Command*> commands;
    std::vector<std::string> argv;
};

class CommandSet {
public:
    /// Reads the syntax of each record. Throws SyntaxError, with the record's name, for one that cannot be read.
    explicit CommandSet(const std::vector<InstalledCommand>& installed);

    /// Of the commands that match the whole line, the one that meets a keyword where the others meet a variable
    /// word at the first word where they differ.
    Resolution resolve(const std::vector<std::string>& words) const;

    /// Those that a line beginning with `words` could call, in the order of installation.
    std::vector<const Command*> beginning_with(const std::vector<std::string>& words) const;

private:
    std::vector<Command> commands_;
};

} // namespace host
