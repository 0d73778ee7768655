/*
 * Pairs each installed record with its parsed pattern, then resolves typed words against all of
 * them. A full match is sought first; only when there is none does the prefix search tell an
 * unfinished line from an unknown one. Results point into commands_, so they hold only as long as
 * the set does.
 */
#include "host/command_set.h"

#include <utility>

namespace host {

CommandSet::CommandSet(const std::vector<InstalledCommand>& installed)
{
    commands_.reserve(installed.size());
    for (const InstalledCommand& command : installed) {
        try {
            commands_.push_back({.record = command.record, .pattern = Pattern(command.record->syntax)});
        } catch (const SyntaxError& error) {
            throw SyntaxError(std::string(command.record->name) + ": " + error.what());
        }
    }
}

Resolution CommandSet::resolve(const std::vector<std::string>& words) const
{
    Resolution best{.kind = Resolution::Kind::none, .commands = {}, .argv = {}};
    std::vector<bool> best_keywords;
    for (const Command& command : commands_) {
        std::optional<Match> match = command.pattern.match(words);
        if (!match) {
            continue;
        }
        // All matches span the same words, so comparing the flags in order finds the first difference.
        if (best.commands.empty() || match->keyword > best_keywords) {
            // Assigning a whole new Resolution also drops equals gathered for a weaker match. For
            // "show all", the flags {true, true} of two keywords beat {true, false} of a keyword
            // and a variable word.
            best = {.kind = Resolution::Kind::found, .commands = {&command}, .argv = std::move(match->argv)};
            best_keywords = std::move(match->keyword);
        } else if (match->keyword == best_keywords) {
            best.kind = Resolution::Kind::ambiguous;
            best.commands.push_back(&command);
        }
    }
    if (best.commands.empty() && !beginning_with(words).empty()) {
        best.kind = Resolution::Kind::incomplete;
    }
    if (best.kind == Resolution::Kind::ambiguous) {
        // The words kept so far came from the first of the equals, and no single command owns
        // them.
        best.argv.clear();
    }
    return best;
}

std::vector<const Command*> CommandSet::beginning_with(const std::vector<std::string>& words) const
{
    std::vector<const Command*> found;
    for (const Command& command : commands_) {
        if (command.pattern.begins(words)) {
            found.push_back(&command);
        }
    }
    return found;
}

} // namespace host
