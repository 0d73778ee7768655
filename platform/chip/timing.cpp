/*
 * Checks and stores timing settings, each write replacing the one before it for the same key.
 */
#include "chip/timing.h"

#include "chip/gate.h"

constexpr int kOneEngine = 0;
constexpr uint8_t kSyncEtherClocks = 4;

int ctc_ptp_set_device_type(ctc_ptp_device_type_t device_type)
{
    return chip::call([&]() -> int {
        // The index operator makes the engine's entry on the first write, so nothing has to create
        // it beforehand.
        chip::ptp[kOneEngine].device_type = device_type;
        return CTC_E_NONE;
    });
}

int ctc_ptp_set_adjust_delay(uint32_t gport, ctc_ptp_adjust_delay_type_t type, int64_t value)
{
    return chip::call([&]() -> int {
        if (type > CTC_PTP_ADJUST_DELAY_EGRESS_LATENCY) {
            return CTC_E_INVALID_PARAM;
        }
        // Each delay type has its own entry, so setting one leaves the port's others alone.
        return chip::ptp_delays.set({gport, type}, value);
    });
}

int ctc_sync_ether_set_cfg(uint8_t /*lchip*/, uint8_t sync_ether_clock_id, const ctc_sync_ether_cfg_t* cfg)
{
    return chip::call([&]() -> int {
        if (cfg == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // Valid clock ids are 0 to 3; 4 is refused.
        if (sync_ether_clock_id >= kSyncEtherClocks) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::sync_ether.set(sync_ether_clock_id, {*cfg});
    });
}
