/*
 * Turns the command-line words into an Options, which starts from its defaults and is changed by
 * one word or pair at a time. The loop splits each word at an equals sign, then a chain of names
 * picks the field. Options with a value fetch it through one lambda, plain switches go through
 * another, and both refuse the wrong form. Every refusal is a std::invalid_argument whose text
 * names the option. A repeated option overwrites the earlier value.
 */
#include "options.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace console {
namespace {

constexpr std::array kDeviceTypes = {15, 17, 18};
constexpr std::array kChips = {0, 2};

/// One of `allowed`, written in decimal.
template <size_t Count>
int one_of(const std::string& option, const std::string& text, const std::array<int, Count>& allowed)
{
    // The comparison is on text, not on numbers, so "015" or "0xF" is refused although it would
    // mean 15.
    const auto value = std::ranges::find_if(allowed, [&](int candidate) { return std::to_string(candidate) == text; });
    if (value == allowed.end()) {
        throw std::invalid_argument(option + " cannot be \"" + text + "\"");
    }
    return *value;
}

} // namespace

const char* const kUsage = R"(Usage: oltswitch-console [OPTION]...
Starts the switch driver on the stand-in chip and reads diagnostic commands from standard input: with a prompt on
a terminal, plainly from a pipe or a file.

  --device-type 15|17|18   the chassis (15)
  --chip 0|2               the chip of this main card (0)
  --standby                this card is the standby card, not the master
  --profiles DIR           where the chip profile files lie (the checkout's profiles/)
  --trace                  print each call of the chip SDK
  --help                   print this and stop

A word that begins with # starts a comment. "?" lists every command, "WORDS ?" those that begin with WORDS.
Exit status: 0; 1 when a line read from a pipe or a file ran no command; 2 for bad options; 3 when the driver
did not start.
)";

Options parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        std::string name = *argument;
        std::optional<std::string> value;
        // Only the first equals sign splits, so "--profiles=a=b" gives the value "a=b". "--chip="
        // gives an empty value, which still counts as given and does not reach for the next word.
        if (const size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto value_of = [&] {
            if (!value && std::next(argument) != arguments.end()) {
                // This moves the loop's own iterator, so that the loop does not read the value
                // again as an option. The next word is taken even when it begins with dashes.
                value = *++argument;
            }
            if (!value) {
                throw std::invalid_argument(name + " needs a value");
            }
            return *value;
        };
        const auto flag = [&](bool& setting) {
            if (value) {
                throw std::invalid_argument(name + " takes no value");
            }
            setting = true;
        };

        if (name == "--device-type") {
            options.device_type = one_of(name, value_of(), kDeviceTypes);
        } else if (name == "--chip") {
            options.chip = one_of(name, value_of(), kChips);
        } else if (name == "--profiles") {
            options.profiles = value_of();
        } else if (name == "--standby") {
            flag(options.standby);
        } else if (name == "--trace") {
            flag(options.trace);
        } else if (name == "--help") {
            flag(options.help);
        } else {
            throw std::invalid_argument("unknown option \"" + *argument + "\"");
        }
    }
    return options;
}

} // namespace console
