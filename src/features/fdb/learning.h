// MAC aging for the whole chip and learning limits of ports. Callers hold the driver lock.
#pragma once

#include <cstdint>

/// The aging interval given at start-up, in seconds.
constexpr int32_t kStartUpAgeTime = 300;

/// Start-up: aging on, every kStartUpAgeTime seconds.
int switch_mac_aging_init();

/// A positive `time` becomes the interval in seconds; aging is on unless `time` is 0. The SDK's code.
int switch_ctc_set_age_time(uint32_t unit, int32_t time);

/// Limits the addresses learned on the first gport of an uplink of this card or an uplink-card port; a limit of 0
/// or below lifts it. 0 without action for a port above 41 or of the other main card; -4 below 1; -16 for a slot
/// port; -7 for an uplink without work mode; else the SDK's code.
int switch_ctc_set_port_learn_limit(uint32_t unit, int32_t port, int32_t limit);

/// Learning on (`learn` non-zero) or off on every gport of the logical port, in translation order. 0 without action
/// for a port above 41 or of the other main card; the translation's code; else the first SDK failure, the later
/// gports left as they were.
int switch_ctc_set_port_learn(uint32_t unit, int32_t port, uint32_t learn);
