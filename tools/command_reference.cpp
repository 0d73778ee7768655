// oltswitch-command-reference: writes the reference of the diagnostic commands in Markdown, from the records of a
// built driver: those that switch_cmd_init installs, in its order, then those that the header declares and that
// it leaves to the host.
//
//     oltswitch-command-reference LIBRARY COMMANDS_HEADER >docs/commands.md
//
// The program is a host: it loads the library as the card's application does and hears its installation.
#include "host/syntax.h"
#include "host/terminal.h"

#include <oltswitch/commands.h>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kBadArguments = 2;
constexpr int kUnreadable = 3;

constexpr const char* kPreamble = R"(# Diagnostic commands

<!-- Written by tools/command_reference.cpp from the command records; do not edit. After a change to a record, to
     the order of installation or to include/oltswitch/commands.h, run "make docs". A test fails while this file
     differs from what the records say. -->

`switch_cmd_init` installs these commands on node 10 of the host's command line, in the order below, which the
host's listings keep. A syntax is read word by word: a keyword is typed as it stands; `<lo-hi>` takes a number in
that range, `<A.B.C.D>` an IPv4 address and any other `<name>` one word; `[a|b]` takes one of its words; `{...}*N`
may be typed up to N times. The help gives, as stored, one line for each word of the syntax, an alternative of a
choice counting as a word; a few records have fewer or more lines.
)";

/// The records that `header` declares, in its order.
std::vector<std::string> declared_records(const std::string& header)
{
    static const std::regex kDeclaration(R"(^extern cl_cmd_record (\w+);)");
    std::ifstream file(header);
    std::vector<std::string> names;
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_search(line, match, kDeclaration)) {
            names.push_back(match[1]);
        }
    }
    return names;
}

/// The lines of a help text, whatever they end with, without their trailing blanks.
std::vector<std::string> help_lines(const char* help)
{
    std::vector<std::string> lines(1);
    for (const char* c = help != nullptr ? help : ""; *c != '\0'; ++c) {
        if (*c == '\n') {
            lines.emplace_back();
        } else if (*c != '\r') {
            lines.back() += *c;
        }
    }
    for (std::string& line : lines) {
        line.erase(line.find_last_not_of(" \t") + 1);
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

/// A syntax as the host's listings show it: runs of blanks carry no meaning.
std::string shown_syntax(const char* syntax)
{
    std::string shown;
    for (const std::string& word : host::split_words(syntax)) {
        shown += (shown.empty() ? "" : " ") + word;
    }
    return shown;
}

// A record's lines hold only what is its own, so that a record added or moved changes no other lines.
void write_record(const cl_cmd_record& record)
{
    std::printf("\n### `%s`\n\n`%s`\n\n", shown_syntax(record.syntax).c_str(), record.name);
    const std::vector<std::string> lines = help_lines(record.help);
    if (lines.empty()) {
        std::printf("No help.\n");
    }
    for (const std::string& line : lines) {
        std::printf("    %s\n", line.c_str());
    }
}

using Records = std::vector<const cl_cmd_record*>;

Records installed_records()
{
    Records installed;
    for (const host::InstalledCommand& command : host::installed_commands) {
        installed.push_back(command.record);
    }
    return installed;
}

/// The records that `header` declares and that were not installed, in the header's order; false, reported, when
/// the library lacks one of them.
bool other_records(const char* program, void* library, const std::string& header, const Records& installed,
                   Records* others)
{
    for (const std::string& name : declared_records(header)) {
        const auto* record = static_cast<const cl_cmd_record*>(dlsym(library, name.c_str()));
        if (record == nullptr) {
            std::fprintf(stderr, "%s: the library has no record %s\n", program, name.c_str());
            return false;
        }
        if (std::ranges::find(installed, record) == installed.end()) {
            others->push_back(record);
        }
    }
    return true;
}

void write_reference(const Records& installed, const Records& others)
{
    std::fputs(kPreamble, stdout);
    std::printf("\n## Installed\n");
    for (const cl_cmd_record* record : installed) {
        write_record(*record);
    }
    std::printf("\n## Not installed\n\nThe library holds these records too; a host may install them itself.\n");
    for (const cl_cmd_record* record : others) {
        write_record(*record);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LIBRARY COMMANDS_HEADER\n", argv[0]);
        return kBadArguments;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    const auto install = library != nullptr ? reinterpret_cast<int (*)()>(dlsym(library, "switch_cmd_init")) : nullptr;
    if (install == nullptr) {
        std::fprintf(stderr, "%s: %s\n", argv[0], dlerror());
        return kUnreadable;
    }
    // Installing hands over constant records; it needs no started driver.
    install();

    const Records installed = installed_records();
    Records others;
    if (!other_records(argv[0], library, argv[2], installed, &others)) {
        return kUnreadable;
    }
    write_reference(installed, others);
    return 0;
}
