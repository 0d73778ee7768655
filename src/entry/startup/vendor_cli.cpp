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
    // Nothing waits for the reader; detached, its thread gives its resources back by itself when the reader ends,
    // instead of lingering for the life of the card.
    pthread_detach(thread);
    std::puts("========Create CTC CLI End========\r");
    return SWITCH_E_NONE;
}
