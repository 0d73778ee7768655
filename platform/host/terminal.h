// A terminal of the stand-in host, and the commands installed for it.
#pragma once

#include <host/command_line.h>

#include <cstdio>
#include <string>
#include <vector>

namespace host {

/// Writes what the driver prints to `stream`, or collects it in `text` when there is none.
struct Terminal : cl_terminal {
    Terminal() : cl_terminal{} {}

    std::FILE* stream = nullptr;
    std::string text;
};

struct InstalledCommand {
    int node;
    cl_cmd_record* record;
};

/// In the order of installation.
inline auto& installed_commands = *new std::vector<InstalledCommand>;

/// Calls the handler of `record` with `words` as its argv, whatever its syntax says, and gives its result.
int call_handler(cl_cmd_record& record, Terminal& terminal, std::vector<std::string> words);

} // namespace host
