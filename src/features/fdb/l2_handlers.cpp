#include "features/fdb/l2_handlers.h"

#include "base/check.h"
#include "base/handler_list.h"
#include "base/lock.h"
#include "base/report.h"
#include "base/types.h"
#include "features/fdb/reports.h"
#include "features/fdb/snapshot.h"

#include <ctc/event.h>

namespace {

constinit HostMutex s_switch_l2_mutex;
constinit HandlerList<switch_l2_handler_fn> g_switch_l2_handler_list;

void hook_event(ctc_event_t event, ctc_event_fn callback, const char* call, Site site = Site::here())
{
    noted_if_failed(Report::error, ctc_interrupt_register_event_cb(event, callback), call, site);
}

} // namespace

int switch_l2_handler_init()
{
    if (!s_switch_l2_mutex.create()) {
        REPORT(error, "Error: s_switch_l2_mutex=osal_semMCreate() failed!\r");
        return SWITCH_E_INTERNAL;
    }
    g_switch_l2_handler_list.init();
    hook_event(CTC_EVENT_L2_SW_LEARNING, switch_ctc_sw_learning_handler,
               "ctc_interrupt_register_event_cb( CTC_EVENT_L2_SW_LEARNING, switch_ctc_sw_learning_handler)");
    hook_event(CTC_EVENT_L2_SW_AGING, switch_ctc_sw_aging_handler,
               "ctc_interrupt_register_event_cb( CTC_EVENT_L2_SW_AGING, switch_ctc_sw_aging_handler)");
    switch_ctc_mac_fake_vlan0_clear();
    return SWITCH_E_NONE;
}

int switch_register_l2_handler(uint32_t unit, switch_l2_handler_fn handler, uint8_t priority, uint32_t enable)
{
    TRACE(param, "unit=%d, func=%p, priority=%d, enable=%d\r\n", static_cast<int32_t>(unit),
          reinterpret_cast<void*>(handler), priority, static_cast<int32_t>(enable));
    CHECK_UNIT(unit);
    TRY(check_not_null("func", handler));
    const Guard lock(s_switch_l2_mutex);
    if (enable == 1) {
        return g_switch_l2_handler_list.add(handler, priority);
    }
    const int status = g_switch_l2_handler_list.remove(handler);
    if (status == SWITCH_E_NOT_FOUND) {
        REPORT(error, "the handler is not existed!");
    }
    return status;
}

void switch_l2_handlers_notify(switch_mac_info* records, int count)
{
    const Guard lock(s_switch_l2_mutex);
    g_switch_l2_handler_list.notify(0, records, count);
}

int switch_l2_handler_test(int /*unit*/, switch_mac_info* records, int /*count*/)
{
    TRY(check_not_null("mac_info", records));
    const switch_mac_info& record = records[0];
    std::printf(
        "l2_handler_test: log_port %d l2_status %d tgid %d mac_flag %d vid %d modid %d phyport 0x%x volt %d\n\r",
        static_cast<int32_t>(record.log_port), static_cast<int32_t>(record.l2_status),
        static_cast<int32_t>(record.tgid), static_cast<int32_t>(record.mac_flag), record.vid,
        static_cast<int32_t>(record.modid), record.phyport, static_cast<int32_t>(record.volt));
    std::printf("mac %02x%02x%02x%02x%02x%02x\n\r", MAC_BYTES(record.mac));
    return SWITCH_E_NONE;
}

int switch_register_l2_handler_test(uint8_t priority, uint32_t enable)
{
    switch_register_l2_handler(0, switch_l2_handler_test, priority, enable);
    return SWITCH_E_NONE;
}
