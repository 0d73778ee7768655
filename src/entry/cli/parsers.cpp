#include "base/bytes.h"
#include "base/types.h"

#include <oltswitch/commands.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr int kNoDigit = -1;

bool second_is_x(const char* s)
{
    return s[0] != '\0' && (s[1] == 'x' || s[1] == 'X');
}

} // namespace

int char_to_val(uint8_t c)
{
    return hex_digit(static_cast<char>(c));
}

uint32_t str_to_ui(const char* s)
{
    constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
    const bool hexadecimal = s[0] == '0' && second_is_x(s);
    const int base = hexadecimal ? kHexadecimal : kDecimal;

    uint64_t value = 0;
    for (const char* c = hexadecimal ? s + 2 : s;; ++c) {
        const int digit = char_to_val(*c);
        if (digit == kNoDigit || digit >= base) {
            return static_cast<uint32_t>(value);
        }
        value = std::min(value * base + digit, kLargest);
    }
}

int str_to_mac(const char* s, uint8_t mac[6])
{
    std::fill_n(mac, kMacSize, 0);
    for (size_t i = 0; i < 2 * kMacSize && s[i] != '\0'; ++i) {
        const int digit = char_to_val(s[i]);
        if (digit == kNoDigit) {
            return -1;
        }
        mac[i / 2] |= low8(i % 2 == 0 ? digit * kHexadecimal : digit);
    }
    return 0;
}

int string_to_hex_dec(const char* s)
{
    if (s == nullptr) {
        return 0;
    }
    return static_cast<int>(std::strtol(s, nullptr, second_is_x(s) ? kHexadecimal : kDecimal));
}
