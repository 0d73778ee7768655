// The one core of every transmission from the CPU: the transmit lock, the record, the length bounds, the placement
// of the frame with or without its VLAN tag, the diagnostics and counters, and the SDK's transmit. Each path
// states only what differs, in a TxPath.
#pragma once

#include "base/lock.h"
#include "base/report.h"
#include "base/types.h"
#include "features/packet/cpu_counters.h"

#include <ctc/packet.h>

#include <cstdint>

/// Serialises every transmission: one transmit record is in flight at a time. Taken after the driver lock, never
/// together with the vOLT lock.
inline constinit HostMutex g_switch_mutex_tx;

/// Start-up: 0, or -1 when the host gives no mutex.
int switch_mutex_tx_init();

/// Always 0. Prefer `const Guard lock(g_switch_mutex_tx);`.
int switch_mutex_tx_lock(Site site = Site::here());
int switch_mutex_tx_unlock(Site site = Site::here());

constexpr int32_t kShortestTxFrame = 16;
/// Frames that the CPU sends to a port or trunk go at the top priority.
constexpr uint8_t kPortTxPriority = 15;
constexpr int32_t kLongestTxFrame = 9640;

/// The length refusal and the SDK refusal that the paths report, but for the multicast send's own short-frame and
/// refusal messages.
constexpr const char* kTxLengthMessage = "packet length=%d\r\n";
constexpr const char* kTxRefusalMessage = "%% ret = %d, %s \n";

/// What differs between the transmit paths.
struct TxPath {
    int32_t shortest;          ///< below: SWITCH_E_TX_SHORT
    int32_t longest;           ///< above: SWITCH_E_TX_LONG; the buffer's room bounds every path as well
    const char* short_message; ///< reported at error level with the length of a frame below `shortest`
    CounterPair counters;      ///< the path's own pair, beside tx_pkts and tx_bytes
    bool whole;                ///< the frame keeps its tag whatever the tag decision
    bool refusal_is_internal;  ///< an SDK refusal gives SWITCH_E_INTERNAL instead of the SDK's code
    const char* refusal_message;
    /// Prints the heading of a frame that the print filter shows.
    void (*label)(int32_t subject, Gport gport, int32_t length);
    const char* long_message = kTxLengthMessage; ///< the same for a frame that is too long
};

/// One frame for one destination. `info` holds what the path writes into tx_info; the core marks it critical.
struct TxFrame {
    const uint8_t* data;
    int32_t length;
    bool tagged;     ///< false leaves the frame's bytes 12 to 15, its VLAN tag, out
    int32_t subject; ///< the port, trunk or vOLT that the label names
    ctc_pkt_info_t info;
};

/// The heading of a frame for a port, as the print filter shows it.
void print_tx_port_label(int32_t port, Gport gport, int32_t length);

/// Statuses of the transmit paths beside the driver's own.
constexpr int SWITCH_E_TX_SHORT = -1000;
constexpr int SWITCH_E_TX_LONG = -1001;

/// Sends one frame under the transmit lock. The SDK's code, or the path's refusal; the bounds' statuses.
int transmit(const TxPath& path, const TxFrame& frame, Site site = Site::here());

/// As transmit, for a caller that holds the transmit lock across several frames.
int transmit_locked(const TxPath& path, const TxFrame& frame, Site site = Site::here());

/// The gport send's path: 16 to 9640 bytes, counted as port frames.
extern const TxPath kPortTxPath;
/// The trunk send's path.
extern const TxPath kTrunkTxPath;

/// Sends one frame to one chip gport, with its tag (`tag` non-zero) or without. `log_port` names the port in the
/// print. -4 for a null `data`. Caller holds the driver lock or nothing; takes the transmit lock.
int switch_ctc_send_pkt_to_gport_tag(uint32_t unit, int32_t log_port, Gport gport, const uint8_t* data, int32_t length,
                                     uint32_t tag, uint32_t vlan);

/// A parameter trace of the transmit paths, in the name of `site` (HERE in the operation itself): printed when the
/// levels param and verbose are both on.
#define TX_PARAMS(site, ...) (reporting(Report::verbose) ? REPORT_AT(site, Report::param, __VA_ARGS__) : void())
