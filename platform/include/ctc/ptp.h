// The chip SDK's time keeping: the PTP engine and the synchronous-Ethernet clock outputs.
#pragma once

#include <layout.h>

#include <cstdint>

/// How the PTP engine treats the frames of a port; the SDK numbers the kinds.
using ctc_ptp_device_type_t = uint8_t;

/// Which delay of a port the PTP engine compensates.
enum ctc_ptp_adjust_delay_type_t : uint8_t {
    CTC_PTP_ADJUST_DELAY_INGRESS_LATENCY = 0,
    CTC_PTP_ADJUST_DELAY_EGRESS_LATENCY = 1,
};

/// A SyncE clock output: the receive clock of a local port, divided.
struct ctc_sync_ether_cfg_t {
    uint16_t divider;
    uint8_t link_status_detect_en;
    uint8_t clock_output_en;
    uint16_t recovered_clock_lport;
};
ASSERT_SIZE(ctc_sync_ether_cfg_t, 6);
ASSERT_OFFSET(ctc_sync_ether_cfg_t, link_status_detect_en, 2);
ASSERT_OFFSET(ctc_sync_ether_cfg_t, clock_output_en, 3);
ASSERT_OFFSET(ctc_sync_ether_cfg_t, recovered_clock_lport, 4);

extern "C" {
int ctc_ptp_set_device_type(ctc_ptp_device_type_t device_type);
int ctc_ptp_set_adjust_delay(uint32_t gport, ctc_ptp_adjust_delay_type_t type, int64_t value);
int ctc_sync_ether_set_cfg(uint8_t lchip, uint8_t sync_ether_clock_id, const ctc_sync_ether_cfg_t* cfg);
}
