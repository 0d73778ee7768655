// The chip SDK's chip-wide switches.
#pragma once

#include <cstdint>

/// The switches are numbered by the SDK; the driver names each one it uses.
using ctc_global_control_type_t = uint32_t;

constexpr ctc_global_control_type_t CTC_GLOBAL_DISCARD_SAME_MACDASA_PKT = 0;
constexpr ctc_global_control_type_t CTC_GLOBAL_DISCARD_SAME_IPDASA_PKT = 1;
constexpr ctc_global_control_type_t CTC_GLOBAL_DISCARD_TCP_NULL_PKT = 5;
constexpr ctc_global_control_type_t CTC_GLOBAL_DISCARD_TCP_XMAS_PKT = 6;
constexpr ctc_global_control_type_t CTC_GLOBAL_DISCARD_TCP_SYN_FIN_PKT = 7;
constexpr ctc_global_control_type_t CTC_GLOBAL_DISCARD_ICMP_FRAG_PKT = 9;

extern "C" {
/// `value` points to the switch's u32 value.
int ctc_global_ctl_set(ctc_global_control_type_t type, void* value);
}
