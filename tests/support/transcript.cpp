/*
 * Parses a transcript into cases and replays them in file order. A command line opens a case, and
 * the marked lines after it add to the text expected from that command. Each case runs through the
 * shell or straight into a handler, and its terminal, console and error text are compared with
 * what was written. The whole file is parsed before the first command runs, so a malformed line
 * fails the test but does not keep the other commands from running.
 */
#include "support/transcript.h"

#include "base/bytes.h"
#include "host/shell.h"
#include "support/card.h"
#include "support/paths.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace {

struct Case {
    int line_number;
    bool direct; ///< a handler called with the words as they stand
    std::string line;
    std::string terminal;
    std::optional<std::string> console;
    std::string error;
};

// A backslash before any character without a case of its own gives that character, which is how a
// doubled backslash becomes one. A backslash that ends the text stands for itself.
std::string unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'x':
            // Exactly two digits are read: \x414 gives 4 * 16 + 1 = 65, an 'A', and then a plain
            // '4'.
            out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
            break;
        default:
            out += text[i];
            break;
        }
    }
    return out;
}

/// The text after a line's two-character mark; a lone mark gives nothing.
std::string body_of(const std::string& line)
{
    return line.size() > 2 ? unescaped(line.substr(2)) : std::string();
}

std::vector<Case> cases_of(const std::string& path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << path;
    std::vector<Case> cases;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '$' || line[0] == '@') {
            // The command is stored as written, without unescaping, so its backslashes reach the
            // shell or the handler.
            cases.push_back({.line_number = number, .direct = line[0] == '@', .line = line.substr(2)});
            continue;
        }
        // Without a command there is no case to add to, and back() on an empty vector is
        // undefined.
        if (cases.empty()) {
            ADD_FAILURE() << path << ":" << number << ": no command before this line";
            continue;
        }
        Case& last = cases.back();
        switch (line[0]) {
        case '>':
            last.terminal += body_of(line);
            break;
        case '|':
            // Even a lone mark, whose body is empty, sets the optional here, which turns the
            // console check on.
            last.console = last.console.value_or("") + body_of(line);
            break;
        case '!':
            last.error += body_of(line);
            break;
        default:
            ADD_FAILURE() << path << ":" << number << ": a line begins with none of # $ @ > | !";
        }
    }
    return cases;
}

/// Calls the handler of the record named by the first word; gives what went wrong, as the shell words it.
std::string call_directly(host::Terminal& terminal, const std::string& line)
{
    // A line without words matches no record and gets the same answer as an unknown name.
    std::vector<std::string> words = host::split_words(line);
    const auto installed = std::ranges::find_if(host::installed_commands, [&](const host::InstalledCommand& command) {
        return !words.empty() && words.front() == command.record->name;
    });
    if (installed == host::installed_commands.end()) {
        return "no installed record is named so";
    }
    // The handler gets only the words after the name. The iterator found above points into the
    // installed commands, so erasing a word leaves it valid.
    words.erase(words.begin());
    const int result = host::call_handler(*installed->record, terminal, words);
    return result == 0 ? std::string() : std::string(installed->record->name) + " returned " + std::to_string(result);
}

std::string run(const Case& command, host::Terminal& terminal)
{
    // The command set is built on the first call and shared by all later cases.
    static const host::CommandSet commands(host::installed_commands);
    return command.direct ? call_directly(terminal, command.line) : host::Shell(commands, terminal).run(command.line);
}

} // namespace

void run_transcript(const std::string& name)
{
    const std::string path = source_path("tests/entry/cli/transcripts/" + name + ".txt");
    for (const Case& expected : cases_of(path)) {
        SCOPED_TRACE(path + ":" + std::to_string(expected.line_number) + ": " + expected.line);
        // The terminal is new for each case, so its text holds this command's output alone. The
        // card is not reset here, so a command sees what earlier ones configured.
        host::Terminal terminal;
        std::string error;
        const std::string console = console_of([&] { error = run(expected, terminal); });
        EXPECT_EQ(terminal.text, expected.terminal);
        if (expected.console) {
            EXPECT_EQ(console, *expected.console);
        }
        EXPECT_EQ(error, expected.error);
        // Checking after every case ties a lock left held to the first command that left it.
        EXPECT_EQ(locks_held(), 0);
    }
}
