// The syntax of a command as the host's command line reads it, and how one typed line matches it.
//
//     pattern := item+
//     item    := atom | choice | group
//     choice  := '[' atom ('|' atom)* ']'
//     group   := '{' (atom | choice)+ '}*' N        N is 1 or 8; groups do not nest
//     atom    := keyword | '<' lo '-' hi '>' | '<A.B.C.D>' | '<' name '>'
//
// Blanks and tabs separate; `[ ] { } |` delimit by themselves. A handler is given, in order, the word typed for
// every `<...>` and every choice; a keyword outside brackets gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// One word of a syntax: what it accepts.
struct Atom {
    enum class Kind : uint8_t { keyword, range, address, free };

    Kind kind;
    std::string text; ///< as written, brackets included
    uint64_t lowest = 0;
    uint64_t highest = 0;

    bool accepts(std::string_view word) const;
};

/// One position of a line: a bare atom, or a choice among atoms.
struct Element {
    std::vector<Atom> alternatives;
    bool passed; ///< whether the typed word goes to the handler
};

/// A run of elements that must be typed `least` to `most` times; a bare element is a run of one, typed once.
struct Item {
    std::vector<Element> elements;
    int least;
    int most;
};

class SyntaxError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The words that a line matched, and for each typed word whether it met a keyword.
struct Match {
    std::vector<std::string> argv;
    std::vector<bool> keyword;
};

/// A command's syntax, read once.
class Pattern {
public:
    /// Throws SyntaxError, naming what is wrong and where.
    explicit Pattern(std::string_view syntax);

    /// The match of the whole line, or nothing. Groups are tried in written order.
    std::optional<Match> match(const std::vector<std::string>& words) const;

    /// Whether some longer line, or this one, would match.
    bool begins(const std::vector<std::string>& words) const;

    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

/// Splits a typed line into words at blanks and tabs.
std::vector<std::string> split_words(std::string_view line);

} // namespace host
