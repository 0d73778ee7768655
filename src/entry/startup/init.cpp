// The host's start-up entry.
#include "base/status.h"
#include "entry/startup/sequence.h"

#include <oltswitch/startup.h>
#include <oltswitch/status.h>

#include <cstdio>

char g_switch_version[30];

namespace {

/// The hook for modules that start after the driver. There are none.
int switch_init_module()
{
    return SWITCH_E_NONE;
}

} // namespace

int switch_init()
{
    std::puts("init ctc8096\r");
    // The start-up's failure is passed on rather than answered with 0: a driver without its lock or its SDK must
    // not be taken for one that runs.
    const int status = without_exceptions(switch_ctc_system_init);
    switch_init_module();
    std::puts("switch init done\r");
    return status;
}

int switch_show_version()
{
    // The host may have filled the text to its last byte.
    return std::printf("%.*s\r\n", static_cast<int>(sizeof g_switch_version), g_switch_version);
}
