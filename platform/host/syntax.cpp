/*
 * Parses the syntax text of a command into items and matches typed words against them. The Lexer
 * cuts out tokens, and items_of() builds from them single elements, used once, or groups in
 * braces, used 0 to N times. Walk then follows the items along the words with backtracking,
 * collecting the words to pass on and one keyword flag per word. Pattern offers this walk in two
 * forms: match() needs the whole line, begins() accepts a line that stops early.
 */
#include "host/syntax.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace host {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDelimiters = " \t[]{}|";
constexpr std::string_view kAddress = "A.B.C.D";
constexpr std::string_view kHexPrefix = "0x";
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr int kAddressParts = 4;
constexpr size_t kLongestAddressPart = 3;
constexpr unsigned kLargestAddressPart = 255;
constexpr size_t kShortestPlaceholder = 3; // "<x>"

/// A number as a command line takes it: decimal, or hexadecimal after "0x". Nothing for any other word.
std::optional<uint64_t> number(std::string_view word)
{
    int base = kDecimal;
    // A bare "0x" is too short to lose its prefix, so it is read as decimal and refused at the x.
    // "0x1F" gives 31.
    if (word.size() > kHexPrefix.size() && (word.starts_with("0x") || word.starts_with("0X"))) {
        word.remove_prefix(kHexPrefix.size());
        base = kHexadecimal;
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // The end must be reached, or "12a" would pass as 12. A value too large for 64 bits is refused
    // through the error code.
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

/// A number written in decimal digits alone.
std::optional<uint64_t> decimal(std::string_view word)
{
    // The digits are checked first because number() alone would also take "0x10".
    const bool digits = !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
    return digits ? number(word) : std::nullopt;
}

bool is_address(std::string_view word)
{
    for (int part = 0; part < kAddressParts; ++part) {
        // The first three parts must end at a dot; the last takes all that remains, so in
        // "1.2.3.4.5" it is "4.5" and fails as a number.
        const size_t dot = part + 1 < kAddressParts ? word.find('.') : word.size();
        const std::string_view digits = word.substr(0, dot);
        const std::optional<uint64_t> value = decimal(digits);
        if (dot == std::string_view::npos || !value || digits.size() > kLongestAddressPart ||
            *value > kLargestAddressPart) {
            return false;
        }
        // For the last part, dot + 1 lies one past the word's end, hence the limit.
        word.remove_prefix(std::min(word.size(), dot + 1));
    }
    return true;
}

struct Bounds {
    uint64_t lowest;
    uint64_t highest;
};

/// A range has numbers on both sides, the low one decimal: <volt-id> and <l4-src-port> are free words.
std::optional<Bounds> bounds_of(std::string_view inside)
{
    const size_t dash = inside.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<uint64_t> lowest = decimal(inside.substr(0, dash));
    // The high end may be hexadecimal: "1-0x1F" gives 1 to 31. An empty side is no number, so "5-"
    // is not a range.
    const std::optional<uint64_t> highest = number(inside.substr(dash + 1));
    if (!lowest || !highest) {
        return std::nullopt;
    }
    return Bounds{.lowest = *lowest, .highest = *highest};
}

std::string where(std::string_view syntax, size_t offset)
{
    return " at column " + std::to_string(offset + 1) + " of \"" + std::string(syntax) + "\"";
}

/// The words and delimiters of a syntax, read one at a time.
class Lexer {
public:
    explicit Lexer(std::string_view syntax) : syntax_(syntax) {}

    /// Moves to the next token; false at the end.
    bool next()
    {
        // The search gives npos when only blanks remain; the limit turns that into the syntax's
        // size, which marks the end.
        position_ = std::min(syntax_.find_first_not_of(kBlanks, end_), syntax_.size());
        if (position_ == syntax_.size()) {
            return false;
        }
        // A delimiter is a token by itself, so "[a|b]" reads as five tokens without any blanks.
        end_ = kDelimiters.find(syntax_[position_]) != std::string_view::npos
                   ? position_ + 1
                   : std::min(syntax_.find_first_of(kDelimiters, position_), syntax_.size());
        return true;
    }

    std::string_view token() const { return syntax_.substr(position_, end_ - position_); }
    bool is(char delimiter) const { return token() == std::string_view(&delimiter, 1); }

    /// The N of the "*N" that must follow a group's closing brace.
    int repetitions()
    {
        const size_t digits = end_ + 1;
        // At the very end the one-character piece is empty and simply differs from "*". The star
        // must touch the brace, since no blanks are skipped here.
        if (syntax_.substr(end_, 1) != "*") {
            throw error("a group that does not end in }*N");
        }
        // Moving the end past the number makes next() go on after it, while position_ stays on the
        // brace for error messages.
        end_ = std::min(syntax_.find_first_of(kDelimiters, digits), syntax_.size());
        const std::optional<uint64_t> count = decimal(syntax_.substr(digits, end_ - digits));
        if (!count || *count < 1 || *count > kMostRepetitions) {
            throw error("a group that is not repeated 1 to 8 times");
        }
        return static_cast<int>(*count);
    }

    SyntaxError error(const std::string& what) const { return SyntaxError(what + where(syntax_, position_)); }

private:
    static constexpr uint64_t kMostRepetitions = 8;

    // Only a view: the syntax text must outlive the lexer. Atoms copy their text out of it.
    std::string_view syntax_;
    // The current token runs from position_ up to, but not including, end_, where the search for
    // the next one starts.
    size_t position_ = 0;
    size_t end_ = 0;
};

/// A vector of one, moved in: a braced list would copy it.
template <typename T>
std::vector<T> only(T value)
{
    std::vector<T> one;
    one.push_back(std::move(value));
    return one;
}

/// The atom at the lexer's token.
Atom atom_of(const Lexer& lexer)
{
    const std::string_view word = lexer.token();
    if (!word.starts_with('<')) {
        return {.kind = Atom::Kind::keyword, .text = std::string(word)};
    }
    if (word.size() < kShortestPlaceholder || !word.ends_with('>')) {
        throw lexer.error("an unclosed or empty <...>");
    }
    const std::string_view inside = word.substr(1, word.size() - 2);
    // This comes before the search for a range, which would find no dash and call the address a
    // free word.
    if (inside == kAddress) {
        return {.kind = Atom::Kind::address, .text = std::string(word)};
    }
    const std::optional<Bounds> bounds = bounds_of(inside);
    if (!bounds) {
        return {.kind = Atom::Kind::free, .text = std::string(word)};
    }
    if (bounds->lowest > bounds->highest) {
        throw lexer.error("a range whose low end is above its high end");
    }
    return {.kind = Atom::Kind::range, .text = std::string(word), .lowest = bounds->lowest, .highest = bounds->highest};
}

Element choice_of(Lexer& lexer)
{
    // The word typed for a choice is passed on even if it is a keyword, since it tells which
    // alternative was taken.
    Element choice{.alternatives = {}, .passed = true};
    for (bool more = true; more;) {
        if (!lexer.next() || kDelimiters.find(lexer.token().front()) != std::string_view::npos) {
            throw lexer.error("a choice without a word where one is due");
        }
        choice.alternatives.push_back(atom_of(lexer));
        if (!lexer.next() || !(lexer.is('|') || lexer.is(']'))) {
            throw lexer.error("a choice that does not go on with | or end with ]");
        }
        more = lexer.is('|');
    }
    return choice;
}

/// A bare atom or a choice; nothing at any other token.
std::optional<Element> element_of(Lexer& lexer)
{
    if (lexer.is('[')) {
        return choice_of(lexer);
    }
    if (kDelimiters.find(lexer.token().front()) != std::string_view::npos) {
        return std::nullopt;
    }
    Atom atom = atom_of(lexer);
    // A bare keyword is fixed by the syntax and so is not passed on: for "show vlan <1-4094>", the
    // line "show vlan 100" passes just "100".
    const bool passed = atom.kind != Atom::Kind::keyword;
    return Element{.alternatives = only(std::move(atom)), .passed = passed};
}

Item group_of(Lexer& lexer)
{
    Item group{.elements = {}, .least = 0, .most = 0};
    while (lexer.next() && !lexer.is('}')) {
        std::optional<Element> element = element_of(lexer);
        if (!element) {
            throw lexer.error("a group holding something other than words and choices");
        }
        group.elements.push_back(std::move(*element));
    }
    // At the end of the syntax the token is empty, so this test also catches a missing brace.
    if (!lexer.is('}') || group.elements.empty()) {
        throw lexer.error("an empty or unclosed group");
    }
    // The count must be read while the lexer still stands on the closing brace. The least stays 0,
    // which makes every group optional.
    group.most = lexer.repetitions();
    return group;
}

std::vector<Item> items_of(std::string_view syntax)
{
    std::vector<Item> items;
    Lexer lexer(syntax);
    while (lexer.next()) {
        if (lexer.is('{')) {
            items.push_back(group_of(lexer));
        } else if (std::optional<Element> element = element_of(lexer)) {
            items.push_back({.elements = only(std::move(*element)), .least = 1, .most = 1});
        } else {
            throw lexer.error("a stray " + std::string(lexer.token()));
        }
    }
    if (items.empty()) {
        throw SyntaxError("an empty syntax");
    }
    return items;
}

/// Walks a pattern along the typed words, trying each group present before absent.
class Walk {
public:
    Walk(const std::vector<Item>& items, const std::vector<std::string>& words, bool prefix)
        : items_(items), words_(words), prefix_(prefix)
    {
    }

    bool from(size_t item, size_t word)
    {
        // In prefix mode, using up the words is enough, whatever items are left.
        if (prefix_ && word == words_.size()) {
            return true;
        }
        return item == items_.size() ? word == words_.size() : repeat(item, 0, word);
    }

    // Holds the path being tried; it is a result only after from() has returned true.
    Match match;

private:
    // A pass runs out only in prefix mode, when the words end inside it.
    enum class Pass : uint8_t { matched, failed, ran_out };

    bool repeat(size_t item, int done, size_t word)
    {
        const Item& current = items_[item];
        if (done < current.most) {
            const size_t passed = match.argv.size();
            size_t next = word;
            const Pass pass = one_pass(current, next);
            // Another pass is tried before moving on, so groups take as many words as they can.
            // Each matched pass uses at least one word, because a group is never empty.
            if (pass == Pass::ran_out || (pass == Pass::matched && repeat(item, done + 1, next))) {
                return true;
            }
            // Undoes the failed attempt. For "a {b}*1 <c>" and the line "a b", the group takes "b"
            // first and leaves nothing for <c>; after the undo, "b" goes to <c>. The old argv size
            // has to be remembered because bare keywords are missing from it, whereas keyword has
            // one flag per word, so word is its size.
            match.argv.resize(passed);
            match.keyword.resize(word);
        }
        return done >= current.least && from(item + 1, word);
    }

    Pass one_pass(const Item& item, size_t& word)
    {
        for (const Element& element : item.elements) {
            if (word == words_.size()) {
                return prefix_ ? Pass::ran_out : Pass::failed;
            }
            // The first alternative that accepts the word wins and sets its flag: in "[<x>|all]"
            // the word "all" counts as a variable word.
            const auto atom = std::ranges::find_if(
                element.alternatives, [&](const Atom& candidate) { return candidate.accepts(words_[word]); });
            if (atom == element.alternatives.end()) {
                return Pass::failed;
            }
            if (element.passed) {
                match.argv.push_back(words_[word]);
            }
            match.keyword.push_back(atom->kind == Atom::Kind::keyword);
            ++word;
        }
        return Pass::matched;
    }

    const std::vector<Item>& items_;
    const std::vector<std::string>& words_;
    bool prefix_;
};

} // namespace

bool Atom::accepts(std::string_view word) const
{
    switch (kind) {
    case Kind::keyword:
        // Keywords must be typed in full and in the same case.
        return word == text;
    case Kind::range: {
        // The value only decides acceptance: "0x10" fits <1-32> as 16, yet is passed on as typed.
        const auto value = number(word);
        return value && *value >= lowest && *value <= highest;
    }
    case Kind::address:
        return is_address(word);
    case Kind::free:
        return !word.empty();
    }
    return false;
}

Pattern::Pattern(std::string_view syntax) : items_(items_of(syntax)) {}

std::optional<Match> Pattern::match(const std::vector<std::string>& words) const
{
    Walk walk(items_, words, false);
    return walk.from(0, 0) ? std::optional(std::move(walk.match)) : std::nullopt;
}

bool Pattern::begins(const std::vector<std::string>& words) const
{
    return Walk(items_, words, true).from(0, 0);
}

std::vector<std::string> split_words(std::string_view line)
{
    std::vector<std::string> words;
    for (size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;
         start = line.find_first_not_of(kBlanks, start)) {
        const size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        words.emplace_back(line.substr(start, end - start));
        // Continuing at the blank, or at the line's end, where the next search gives npos and
        // stops the loop.
        start = end;
    }
    return words;
}

} // namespace host
