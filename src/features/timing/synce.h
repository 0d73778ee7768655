// The port-level timing settings beside PTP steering: the SyncE clock output taken from a port's receive clock,
// and the latency that the PTP engine compensates on a port. Both act on the first gport of an uplink; any other
// port is taken as gport 0. Caller holds the driver lock.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Clock output `clock_id` follows the receive clock of the port's local port. -1 when the SDK refuses.
int switch_sync_ether_set_cfg(uint8_t clock_id, LogPort log_port, uint8_t divider, uint8_t clock_output_en,
                              uint8_t link_status_detect_en);

/// The compensated ingress (egress) latency of the port, signed. -1 when the SDK refuses.
int switch_ptp_adjust_delay_ingress_latency(LogPort log_port, int32_t value);
int switch_ptp_adjust_delay_egress_latency(LogPort log_port, int32_t value);
