// The ERPS trap: one SCL entry in the global SCL group that sends ring-protection frames (destination MAC
// 01:19:A7:xx:xx:xx) to the CPU under the ERPS CPU reason. Its operations run one at a time, under the driver lock.
#pragma once

#include <cstdint>

/// The trap's entry id. The library never changes it.
extern "C" uint32_t g_erps_entry_id;

/// Adds and installs the trap; `rate` is only printed. 0 or the SDK's code; an entry that cannot be installed is
/// removed again.
int switch_ctc_enable_erps_to_cpu(uint32_t unit, uint32_t rate);
/// Uninstalls and removes it. 0 or the SDK's code.
int switch_ctc_disable_erps_to_cpu(uint32_t unit);
