// IEEE 1588 through the timing FPGA on local port 0: the tag-MAC map of the ports whose PTP frames the FPGA
// handles, each port's VLAN setting, and the start-up that readies the ports for PTP. The steering rules are in
// ptp_tag_rules.h and ptp_vlan.h.
//
// Start-up runs before any other road; everything else runs under the driver lock.
#pragma once

#include "base/site.h"
#include "base/types.h"
#include "core/model/numbering.h"

#include <cstdint>

constexpr int kPtpMapRows = 24;
constexpr int kOwnRowsPerCard = 4;
constexpr int kFirstUplinkCardRow = 8;
constexpr int kUplinkCardRows = 8;
constexpr int kAllUplinkCardRows = 2 * kUplinkCardRows; ///< uplink cards A and B
constexpr uint16_t kPtpEthertype = 0x88F7;
constexpr uint8_t kPtpMinFrameSize = 40;
constexpr uint32_t kPtpCardCode = 2024; ///< the uplink card that takes part

/// Row i tags the port's frames with source MAC 00:00:00:00:00:(i + 1); the last row is zero and ends the map.
struct switch_ptp_smac2port_t {
    uint8_t mac[6];
    uint32_t log_port;
};

extern switch_ptp_smac2port_t g_ptp_smac2port_map[kPtpMapRows + 1];

/// A port's VLAN steering, as last set.
struct switch_1588_entry_t {
    uint32_t enable;
    uint32_t vlan;
    uint32_t vlan_strip_en; ///< an uplink: the VLAN goes off toward the port and on toward the FPGA
    uint32_t type;          ///< 0 PTP over Ethernet, 1 over UDP
};

/// By logical port 1 to 41.
extern switch_1588_entry_t g_switch_1588_table[kLogPortCount];

/// The rows of this card's own main-card ports: [first, first + count). None when this card's slot is neither
/// main slot, reported in the name of `site`.
struct PtpRows {
    int first;
    int count;
};
PtpRows switch_ptp_own_rows(Site site = Site::here());

/// Start-up: a 40-byte minimum frame size chip-wide, the map's ports, and PTP with 40-byte frames on this card's
/// main-card ports, every uplink-card port and the FPGA port. 0, or the code of the chip-wide size (then nothing
/// else is done).
int switch_ctc_1588_init();
/// Runs the start-up again; `enable` is only traced. Always 0.
int switch_ctc_1588_enable(uint32_t enable);
/// PTP on `gport` with the device type of `mode` (0 type 3, 1 type 4, any other type 5). Always 0.
int switch_ctc_set_ptp_cf(uint32_t unit, uint32_t gport, uint32_t mode);
/// PTP and a 40-byte minimum frame size on one gport; a refused size is reported in the name of `site`.
void switch_ptp_ready_gport(Gport gport, const char* size_call, Site site = Site::here());
