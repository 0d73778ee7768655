#include "chip/cli.h"

#include <ctc/cli.h>
#include <ctc/error.h>

#include <cstdarg>
#include <cstdio>

// The reader runs on a thread of its own, at its own pace: it passes by the gate, so that the journal and the
// planned failures stay those of the driver's calls.
int ctc_cli_read(int mode)
{
    if (mode != 1) {
        return CTC_E_INVALID_PARAM;
    }
    chip::cli_sessions.fetch_add(1);
    return CTC_E_NONE;
}

int ctc_cli_out(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vprintf(format, arguments);
    va_end(arguments);
    return length;
}
