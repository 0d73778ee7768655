#include "chip/cli.h"

#include "chip/gate.h"

#include <ctc/cli.h>
#include <ctc/error.h>

#include <cstdarg>
#include <cstdio>

namespace {

constexpr int kReaderThread = 1;
constexpr int kCallersTask = 0;

/// A reader of mode 0 was set up and waits for its session. Under the gate's lock.
bool s_console_reader_ready = false;

} // namespace

// The reader thread runs at its own pace: it passes by the gate, so that the journal and the planned failures stay
// those of the driver's calls.
int ctc_cli_read(int mode)
{
    if (mode == kReaderThread) {
        chip::cli_sessions.fetch_add(1);
        return CTC_E_NONE;
    }
    return chip::call([&] {
        if (mode != kCallersTask) {
            return CTC_E_INVALID_PARAM;
        }
        s_console_reader_ready = true;
        return CTC_E_NONE;
    });
}

int ctc_cli_start(int mode)
{
    return chip::call([&] {
        if (mode != kCallersTask || !s_console_reader_ready) {
            return CTC_E_INVALID_PARAM;
        }
        s_console_reader_ready = false;
        chip::console_sessions.fetch_add(1);
        return CTC_E_NONE;
    });
}

int ctc_cli_out(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vprintf(format, arguments);
    va_end(arguments);
    return length;
}
