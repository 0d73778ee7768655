#include "robo/access.h"

#include "base/bytes.h"
#include "base/report.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

namespace robo {

namespace {

constexpr uint8_t kSwitchChip = 0;

} // namespace

uint64_t word_of(const Bytes& bytes)
{
    uint64_t word = 0;
    for (size_t at = bytes.size(); at-- > 0;) {
        word = word << kBitsPerByte | bytes[at];
    }
    return word;
}

Bytes bytes_of(uint64_t word)
{
    Bytes bytes{};
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(word);
        word >>= kBitsPerByte;
    }
    return bytes;
}

int read(Register reg, Bytes* bytes)
{
    Bytes value{};
    TRY(robo_rreg(kSwitchChip, reg.page, reg.offset, value.data(), reg.size));
    *bytes = value;
    return SWITCH_E_NONE;
}

int write(Register reg, const Bytes& bytes)
{
    Bytes value = bytes;
    return robo_wreg(kSwitchChip, reg.page, reg.offset, value.data(), reg.size);
}

int read(Register reg, uint64_t* value)
{
    Bytes bytes{};
    TRY(read(reg, &bytes));
    *value = word_of(bytes);
    return SWITCH_E_NONE;
}

int write(Register reg, uint64_t value)
{
    return write(reg, bytes_of(value));
}

int start_and_wait(const Command& command, uint8_t* last)
{
    TRY(write(command.control, command.start));
    for (int attempt = 0; attempt < command.attempts; ++attempt) {
        uint64_t value = 0;
        TRY(read(command.control, &value));
        *last = static_cast<uint8_t>(value);
        if (*last == command.done) {
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_TIMEOUT;
}

int run(const Command& command, const char* failure, Site site)
{
    uint8_t last = 0;
    const int status = start_and_wait(command, &last);
    if (status == SWITCH_E_TIMEOUT) {
        REPORT_AT(site, Report::error, "last reg value 0x%02x\r\n%s", last, failure);
    }
    return status < 0 ? SWITCH_E_INTERNAL : SWITCH_E_NONE;
}

} // namespace robo
