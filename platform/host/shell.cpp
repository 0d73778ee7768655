/*
 * Takes a typed line apart, then either lists commands or runs one. run() drops the comment first
 * and looks for the question mark afterwards, so "show ? # note" is still a question. Listings and
 * handler output go to the terminal, while the returned text carries only errors.
 */
#include "host/shell.h"

#include <algorithm>

namespace host {
namespace {

std::string joined(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

/// A syntax as a listing shows it: its runs of blanks and tabs carry no meaning.
std::string shown(const Command& command)
{
    return joined(split_words(command.record->syntax));
}

} // namespace

std::string Shell::run(std::string_view line)
{
    std::vector<std::string> words = split_words(line);
    // split_words yields no empty words, so word[0] is always a character of the word. Without a
    // comment the search gives the end, and the erase removes nothing.
    const auto comment = std::ranges::find_if(words, [](const std::string& word) { return word[0] == kCommentMark; });
    words.erase(comment, words.end());
    if (words.empty()) {
        return {};
    }
    if (words.back() == kQuestion) {
        // A lone "?" leaves no words, and every pattern begins with nothing, so all commands are
        // listed.
        words.pop_back();
        return list(words);
    }
    return call(words);
}

std::string Shell::list(const std::vector<std::string>& words)
{
    const std::vector<const Command*> found = commands_.beginning_with(words);
    for (const Command* command : found) {
        vty_out(&terminal_, "%s\n", shown(*command).c_str());
    }
    return found.empty() ? "no command begins with \"" + joined(words) + "\"" : std::string();
}

std::string Shell::call(const std::vector<std::string>& words)
{
    const Resolution resolution = commands_.resolve(words);
    const std::string line = joined(words);
    switch (resolution.kind) {
    case Resolution::Kind::none:
        return "no command matches \"" + line + "\"";
    case Resolution::Kind::incomplete:
        return "incomplete command \"" + line + "\"; \"" + line + " ?\" lists how it goes on";
    case Resolution::Kind::ambiguous: {
        std::string text = "ambiguous command \"" + line + "\"; it matches";
        for (const Command* command : resolution.commands) {
            text += "\n  " + shown(*command);
        }
        return text;
    }
    case Resolution::Kind::found:
        break;
    }
    // Only a found resolution gets here, and that one holds exactly one command; the other kinds
    // have returned above.
    cl_cmd_record& record = *resolution.commands.front()->record;
    const int result = call_handler(record, terminal_, resolution.argv);
    return result == 0 ? std::string() : std::string(record.name) + " returned " + std::to_string(result);
}

} // namespace host
