#include "entry/startup/vendor_cli.h"

#include "base/status.h"

#include <ctc/cli.h>
#include <oltswitch/status.h>

#include <cstdio>
#include <pthread.h>

namespace {

constexpr int kInteractive = 1;

} // namespace

void* switch_ctc_cli_process(void* /*argument*/)
{
    ctc_cli_read(kInteractive);
    return nullptr;
}

int switch_ctc_cli_init()
{
    std::puts("========Create CTC CLI========\r");
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, switch_ctc_cli_process, nullptr) != 0) {
        std::puts("Cli thread fail");
        return SWITCH_E_INTERNAL;
    }
    std::puts("========Create CTC CLI End========\r");
    return SWITCH_E_NONE;
}
