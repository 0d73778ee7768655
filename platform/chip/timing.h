// The stand-in's time keeping: the PTP device type, each port's compensated delays and the SyncE outputs, as
// last written.
#pragma once

#include "chip/table.h"

#include <ctc/ptp.h>

#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

namespace chip {

struct Ptp {
    std::optional<ctc_ptp_device_type_t> device_type;
    auto fields() const { return std::tie(device_type); }
};

inline auto& ptp = table<int, Ptp>("PTP engine");

using DelayKey = std::pair<uint32_t, uint8_t>; ///< gport, ctc_ptp_adjust_delay_type_t

inline auto& ptp_delays = table<DelayKey, int64_t>("PTP delays");

struct SyncEther {
    ctc_sync_ether_cfg_t cfg;
    auto fields() const
    {
        return std::tuple(cfg.divider, cfg.link_status_detect_en, cfg.clock_output_en, cfg.recovered_clock_lport);
    }
};

/// By clock output.
inline auto& sync_ether = table<uint8_t, SyncEther>("SyncE outputs");

} // namespace chip
