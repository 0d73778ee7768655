// The chip's event records: a learning cache, an aging FIFO or a batch of OAM events, as the SDK hands them to the
// driver's callbacks, on a started card with an L2, a BFD and a CCM handler registered and every report and trace
// on. Each handler reads every byte that it is given and checks that it runs with its list's lock alone; after the
// event no lock is held.
//
// Input: a byte that chooses the event, the chip it comes from (a byte), then the event's record, laid over a
// zeroed one of its own size.
#include "chip/event.h"
#include "input.h"
#include "quiet.h"
#include "support/boot.h"
#include "support/entry_forms.h"
#include "support/locks.h"

#include <ctc/event.h>
#include <ctc/oam.h>
#include <oltswitch/debug.h>
#include <oltswitch/fdb.h>
#include <oltswitch/oam.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

/// A handler runs with the lock of its own list, and no other.
constexpr int kHandlerLocks = 1;

void check_handler_locks(const char* handler)
{
    if (locks_held() != kHandlerLocks) {
        std::fprintf(stderr, "the %s handler ran with %d locks held\n", handler, locks_held());
        std::abort();
    }
}

/// Sums every byte of `bytes`, so that a read past what the driver owns shows.
void read_all(const void* bytes, size_t size)
{
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < size; ++i) {
        sum = static_cast<uint8_t>(sum + static_cast<const uint8_t*>(bytes)[i]);
    }
}

int on_addresses(int /*unit*/, switch_mac_info* records, int count)
{
    check_handler_locks("L2");
    if (count < 0 || count > static_cast<int>(CTC_L2_EVENT_MAX_ENTRIES) || (count > 0 && records == nullptr)) {
        std::fprintf(stderr, "the L2 handler was given %d records at %p\n", count, static_cast<void*>(records));
        std::abort();
    }
    read_all(records, sizeof *records * static_cast<size_t>(count));
    return 0;
}

int on_bfd(uint32_t /*my_disc*/, uint8_t /*local_state*/, uint8_t /*local_diag*/)
{
    check_handler_locks("BFD");
    return 0;
}

int on_ccm(switch_ccm_event_t* report, int /*is_trunk*/)
{
    check_handler_locks("CCM");
    read_all(report, sizeof *report);
    return 0;
}

/// One kind of event: which it is, and the size of its record.
struct Event {
    ctc_event_t event;
    size_t size;
};

constexpr Event kEvents[] = {
    {CTC_EVENT_L2_SW_LEARNING, sizeof(ctc_learning_cache_t)},
    {CTC_EVENT_L2_SW_AGING, sizeof(ctc_aging_fifo_info_t)},
    {CTC_EVENT_OAM_STATUS_UPDATE, sizeof(ctc_oam_event_t)},
};

constexpr uint32_t kHandlerPriority = 1;
constexpr uint32_t kAdd = 1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    boot();
    if (entries::prepare_card() != 0 || hw_driver_register_l2_handler(0, on_addresses, kHandlerPriority, kAdd) != 0 ||
        hw_driver_register_bfd_handler(0, on_bfd) != 0 || hw_driver_register_ccm_handler(0, on_ccm) != 0) {
        std::abort();
    }
    g_switch_debug_flags = entries::kEveryDebugFlag;
    drop_console_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    const Event& kind = kEvents[input.take<uint8_t>() % std::size(kEvents)];
    const auto gchip = input.take<uint8_t>();
    // A buffer of the record's own size, so that a read past it shows; new aligns it for any record.
    std::vector<std::byte> record(kind.size);
    const std::span<const uint8_t> bytes = input.take_bytes(kind.size);
    std::memcpy(record.data(), bytes.data(), bytes.size());
    chip::raise_event(kind.event, record.data(), gchip);
    if (locks_held() != 0) {
        std::fprintf(stderr, "event %u kept %d locks\n", static_cast<unsigned>(kind.event), locks_held());
        std::abort();
    }
    return 0;
}
