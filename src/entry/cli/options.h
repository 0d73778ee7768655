// Optional keyword-and-value groups, read as a table: each keyword names how many words follow it and what
// they set.
//
//     constexpr cli::Option<Show> kOptions[] = {
//         {"count", 0, [](Show& show, const cli::Words&, int) { show.count = true; return cli::kGoOn; }},
//         {"volt_id", 1, [](Show& show, const cli::Words& words, int at) { show.volt = words.number(at); ... }},
//     };
//     cli::walk(words, 1, kOptions, show, cli::Unknown::skip_word);
#pragma once

#include "entry/cli/words.h"

#include <string_view>

namespace cli {

/// What an option's `apply` gives to let the walk go on; anything else ends it with that value.
constexpr int kGoOn = 0;

/// What a walk that refuses unknown words gives for one.
constexpr int kUnknownWord = -1;

template <typename Target>
struct Option {
    std::string_view keyword;
    int values; ///< the words after the keyword that it takes
    /// Sets `target` from the values, which begin at word `first`.
    int (*apply)(Target& target, const Words& words, int first);
};

/// How a word that is no keyword is passed over.
enum class Unknown : uint8_t {
    refuse = 0,    ///< not at all: the walk ends with kUnknownWord
    skip_word = 1, ///< alone
    skip_pair = 2, ///< with the word after it
};

/// Applies each keyword of `options` met from word `start` to the last. A keyword whose values would lie past
/// the last word is not applied, and ends the walk. Gives kGoOn, or the first other value an option gave.
template <typename Target, size_t Count>
int walk(const Words& words, int start, const Option<Target> (&options)[Count], Target& target, Unknown unknown)
{
    for (int index = start; index < words.count();) {
        const Option<Target>* option = nullptr;
        for (const Option<Target>& candidate : options) {
            if (words.is(index, candidate.keyword)) {
                option = &candidate;
                break;
            }
        }
        if (option == nullptr) {
            if (unknown == Unknown::refuse) {
                return kUnknownWord;
            }
            index += static_cast<int>(unknown);
            continue;
        }
        if (index + option->values >= words.count()) {
            return kGoOn;
        }
        if (const int status = option->apply(target, words, index + 1); status != kGoOn) {
            return status;
        }
        index += 1 + option->values;
    }
    return kGoOn;
}

} // namespace cli
