// The host's OAM handlers: BFD state changes, CCM events and OAM frames, each kind in its own list under its own
// SDK mutex, which is held while the handlers run. The SDK's OAM event callback hands events to them.
#pragma once

#include "base/handler_list.h"
#include "base/lock.h"

#include <ctc/oam.h>
#include <oltswitch/oam.h>

#include <cstdint>

extern HandlerList<switch_bfd_handler_fn> g_switch_ctc_bfd_handler_list;
extern HandlerList<switch_ccm_handler_fn> g_switch_ctc_ccm_handler_list;
extern HandlerList<switch_oam_pkt_handler_fn> g_switch_ctc_oam_to_cpu_handler_list;
extern SdkMutex g_switch_ctc_bfd_mutex;
extern SdkMutex g_switch_ctc_ccm_mutex;
extern SdkMutex g_switch_ctc_oam_to_cpu_mutex;

/// Append `func` under the list's mutex: -8 when it is listed, -4 for a unit outside 0 to 1 or a null `func`, -2.
/// Caller holds the driver lock.
int switch_ctc_register_bfd_handler(int32_t unit, switch_bfd_handler_fn func);
int switch_ctc_register_ccm_handler(int32_t unit, switch_ccm_handler_fn func);
int switch_ctc_register_oam_pkt_to_cpu_handler(int32_t unit, switch_oam_pkt_handler_fn func);

/// Start-up: hands switch_ctc_oam_handler to the SDK for OAM events. The SDK's result.
int switch_ctc_oam_event_register();

/// The SDK's OAM event callback, on its own thread without the driver lock: each entry goes to the BFD or the CCM
/// handlers. -32000 for a null record, else 0. The entry count is bounded by the record's room.
int switch_ctc_oam_handler(uint8_t gchip, void* event);

/// The CCM report of one entry to the CCM handlers. 0, or -1 when the entry's gport has no logical port.
int switch_ctc_cfm_handler(uint8_t gchip, const ctc_oam_event_t* event, uint16_t index);
