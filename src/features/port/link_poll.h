// Link polling and the host's link handlers. The chip raises no interrupt for a link change: a task reads the MAC
// link of every local port that has a role, uplinks on every pass and line-card ports on every slow pass, and
// turns each change into the port enabled or disabled, its LED, its link counter and a call of every handler.
//
// Locks: a pass takes none of the driver's until it meets a change; a report then takes the vOLT lock around the
// port lookup and, after releasing it, the link mutex around the counters and the handlers. Handlers run with the
// link mutex held, so they must not call the driver API or register a handler.
#pragma once

#include "base/gport.h"
#include "base/handler_list.h"
#include "base/lock.h"
#include "base/types.h"
#include "core/model/numbering.h"

#include <oltswitch/link.h>

#include <atomic>
#include <cstdint>

/// Guards the handler list and the last reported state of each logical port.
inline constinit SdkMutex g_switch_ctc_link_mutex;
/// In descending priority, equal ones in registration order.
extern HandlerList<switch_link_handler_fn> g_switch_ctc_link_handler_list;

/// By local port: the last polled link. Written by other threads too, a word at a time.
extern std::atomic<uint32_t> g_old_link_status[kLportCount];
/// By logical port: the last reported link. Under the link mutex.
extern uint32_t g_logport_old_link_status[kLogPortCount];

/// Milliseconds between two passes, 10 from start-up.
extern std::atomic<uint32_t> g_switch_port_polling_interval;
/// Line-card ports are polled on every this many passes, 50 from start-up; 1 or less polls them on every pass.
extern std::atomic<uint32_t> g_switch_slow_port_polling_multiple;
/// The passes since the last slow one.
extern std::atomic<uint32_t> g_switch_slow_port_polling_cnt;

/// Start-up: the link mutex and the handler list. Always 0; without a mutex it prints so and goes on.
int switch_ctc_led_module_init(int32_t unit);

/// Adds a handler. -4 for a unit outside 0 to 1 or a null handler; -8 when it is registered already, whatever its
/// priority; -2 without memory. Takes the link mutex; the caller holds no other lock of the driver.
int switch_ctc_register_link_handler(int32_t unit, switch_link_handler_fn handler, uint8_t priority);

/// Start-up: the polling task, then the LED blink task. Always 0.
int switch_ctc_link_start(int32_t unit);
/// Starts the polling task; -1 when the SDK cannot.
int switch_ctc_port_pooling_init();
/// The polling task: a pass over local chip 0, then a sleep of the interval, for ever.
void switch_ctc_port_pooling_func(void* argument);

/// One pass over the local ports of local chip `lchip`. Always 0.
int switch_ctc_polling_port_maclink(uint8_t lchip);

/// Reports a polled change of `*gport` (of global chip `gchip`) to `*link`: enables a port that comes up, counts
/// the change and calls the handlers when the logical port's last report differs. A gport without a logical port
/// reports nothing. -4 for a null gport.
int switch_ctc_link_handler(uint8_t gchip, const uint16_t* gport, const uint32_t* link);

/// Reports `link` for a logical port as if polled, without enabling the port or touching its polled state. -4 for
/// a port outside 1 to 41. Caller holds the driver lock.
int switch_ctc_link_handle_manually(int32_t unit, LogPort port, uint32_t link);

/// Overwrites the last polled state of a local port 0 to 511, so that its next pass compares with `link`; other
/// ports are ignored. Always 0.
int switch_ctc_set_lport_link_status_manually(int32_t unit, uint32_t lport, uint32_t link);

int switch_ctc_set_link_scan_interval(uint32_t milliseconds);
uint32_t switch_ctc_get_link_scan_interval();
int switch_set_slow_port_polling_multiple(uint32_t count);
