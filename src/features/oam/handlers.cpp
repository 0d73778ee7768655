#include "features/oam/handlers.h"

#include "base/check.h"
#include "base/gport.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"

#include <ctc/error.h>
#include <ctc/event.h>
#include <layout.h>

#include <algorithm>

ASSERT_SIZE(switch_ccm_event_t, 80);
ASSERT_OFFSET(switch_ccm_event_t, def, 56);
ASSERT_OFFSET(switch_ccm_event_t, vlan_id, 60);
ASSERT_OFFSET(switch_ccm_event_t, md_level, 64);
ASSERT_OFFSET(switch_ccm_event_t, port, 68);
ASSERT_OFFSET(switch_ccm_event_t, state, 72);
ASSERT_OFFSET(switch_ccm_event_t, entry_data, 76);

constinit HandlerList<switch_bfd_handler_fn> g_switch_ctc_bfd_handler_list;
constinit HandlerList<switch_ccm_handler_fn> g_switch_ctc_ccm_handler_list;
constinit HandlerList<switch_oam_pkt_handler_fn> g_switch_ctc_oam_to_cpu_handler_list;
constinit SdkMutex g_switch_ctc_bfd_mutex;
constinit SdkMutex g_switch_ctc_ccm_mutex;
constinit SdkMutex g_switch_ctc_oam_to_cpu_mutex;

namespace {

/// MEP types above this are BFD; those up to it Ethernet CFM.
constexpr uint32_t kLastCfmMepType = 2;
constexpr uint32_t kCcmDefectMask = 0x77C;

template <typename Handler>
int register_handler(HandlerList<Handler>& list, const SdkMutex& mutex, int32_t unit, Handler func,
                     Site site = Site::here())
{
    REPORT_AT(site, Report::param, "unit=%d, func=%p\r\n", unit, reinterpret_cast<void*>(func));
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("func", func, site));
    const Guard lock(mutex, site);
    // Handlers run in the order they came, so each goes behind those already listed.
    return list.add(func, 0, SWITCH_E_EXISTS, site);
}

/// How an event bitmap, masked, names its defect: by one exact pattern or by a bit that it has.
struct Defect {
    bool exact;
    uint32_t pattern;
    uint32_t code;
    const char* message;
};

/// Tested in this order; the first that fits wins.
constexpr Defect kDefects[] = {
    {true, 0x100, 1, "receive first pkt!\r"},
    {true, 0x500, 2, "connected!\r"},
    {false, 0x40, 3, "dloc!\r"},
    {true, 0x700, 4, "ccm disable!\r"},
    {false, 0x20, 5, "unexpected period!\r"},
    {false, 0x10, 6, "unexpected mep!\r"},
    {false, 0x08, 7, "unexpected level!\r"},
    {false, 0x04, 8, "unexpected maid!\r"},
};
constexpr Defect kNoDefect{true, 0, 0, "error!\r"};

const Defect& defect_of(uint32_t bitmap)
{
    const uint32_t m = bitmap & kCcmDefectMask;
    for (const Defect& defect : kDefects) {
        if (defect.exact ? m == defect.pattern : (m & defect.pattern) != 0) {
            return defect;
        }
    }
    return kNoDefect;
}

/// The report of an entry, but for its port.
switch_ccm_event_t ccm_report(const ctc_oam_event_entry_t& entry, uint32_t defect)
{
    switch_ccm_event_t report{};
    std::copy(std::begin(entry.maid), std::end(entry.maid), report.maid);
    report.lmep = entry.lmep_id;
    report.rmep = entry.rmep_id;
    report.is_remote = entry.is_remote;
    report.def = defect;
    report.state[0] = entry.local_state;
    report.state[1] = entry.local_diag;
    report.state[2] = entry.remote_state;
    report.state[3] = entry.remote_diag;
    report.vlan_id = entry.vlan_id;
    report.cvlan_id = entry.cvlan_id;
    report.md_level = entry.md_level;
    report.entry_data[0] = entry.entry_data[0];
    report.entry_data[1] = entry.entry_data[1];
    return report;
}

/// The MAID is no string: a trace shows at most its field.
constexpr int kShownMaid = CTC_OAM_MAID_LEN;

void notify_bfd(const ctc_oam_event_entry_t& entry, uint16_t index, Site site = Site::here())
{
    REPORT_AT(site, Report::param, "entry %u: my_disc=%u is_remote=%u state=%u/%u/%u/%u event=0x%x\r\n", index,
              entry.local_discr, entry.is_remote, entry.local_state, entry.local_diag, entry.remote_state,
              entry.remote_diag, entry.event_bmp);
    const Guard lock(g_switch_ctc_bfd_mutex);
    g_switch_ctc_bfd_handler_list.notify(entry.local_discr, entry.local_state, entry.local_diag);
}

} // namespace

int switch_ctc_register_bfd_handler(int32_t unit, switch_bfd_handler_fn func)
{
    return register_handler(g_switch_ctc_bfd_handler_list, g_switch_ctc_bfd_mutex, unit, func);
}

int switch_ctc_register_ccm_handler(int32_t unit, switch_ccm_handler_fn func)
{
    return register_handler(g_switch_ctc_ccm_handler_list, g_switch_ctc_ccm_mutex, unit, func);
}

int switch_ctc_register_oam_pkt_to_cpu_handler(int32_t unit, switch_oam_pkt_handler_fn func)
{
    return register_handler(g_switch_ctc_oam_to_cpu_handler_list, g_switch_ctc_oam_to_cpu_mutex, unit, func);
}

int switch_ctc_oam_event_register()
{
    return ctc_interrupt_register_event_cb(CTC_EVENT_OAM_STATUS_UPDATE, switch_ctc_oam_handler);
}

int switch_ctc_oam_handler(uint8_t gchip, void* event)
{
    if (event == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    const auto* record = static_cast<const ctc_oam_event_t*>(event);
    // The count is the chip's word: never past the record's room.
    const auto count = static_cast<uint16_t>(std::min<uint32_t>(record->valid_entry_num, CTC_OAM_EVENT_MAX_ENTRY_NUM));
    REPORT(param, "****** OamIsr Process(%d) start ******\r\n", count);
    for (uint16_t i = 0; i < count; ++i) {
        const ctc_oam_event_entry_t& entry = record->oam_event_entry[i];
        if (entry.mep_type > kLastCfmMepType) {
            notify_bfd(entry, i);
        } else {
            switch_ctc_cfm_handler(gchip, record, i);
        }
    }
    REPORT(param, "****** OamIsr Process(%d) end ******\r\n", count);
    return SWITCH_E_NONE;
}

int switch_ctc_cfm_handler(uint8_t /*gchip*/, const ctc_oam_event_t* event, uint16_t index)
{
    const ctc_oam_event_entry_t& entry = event->oam_event_entry[index];
    REPORT(param, "entry %d: lmep=%d rmep=%d maid=%.*s is_remote=%d vlan=%d/%d level=%d gport=0x%x event=0x%x\r\n",
           index, entry.lmep_id, entry.rmep_id, kShownMaid, reinterpret_cast<const char*>(entry.maid), entry.is_remote,
           entry.vlan_id, entry.cvlan_id, entry.md_level, entry.gport, entry.event_bmp);
    const Defect& defect = defect_of(entry.event_bmp);
    REPORT(warning, "%s", defect.message);
    switch_ccm_event_t report = ccm_report(entry, defect.code);
    {
        const Guard lock(g_switch_ctc_ccm_mutex);
        const bool is_trunk = is_trunk_source(entry.gport);
        if (is_trunk) {
            report.port = entry.gport & kPortInSliceMask;
        } else {
            int port = SWITCH_E_NONE;
            {
                const Guard volt_lock(g_switch_mutex_volt);
                port = switch_port_physical_to_logical(entry.gport);
            }
            if (port == SWITCH_E_NOT_FOUND) {
                REPORT(param, "lport num error!\r");
                return SWITCH_E_INTERNAL;
            }
            report.port = static_cast<uint32_t>(port);
        }
        g_switch_ctc_ccm_handler_list.notify(&report, is_trunk ? 1 : 0);
    }
    REPORT(warning, "maid=%.*s is_remote=%d vlan=%d/%d level=%d port=%d def=%d\r\n", kShownMaid,
           reinterpret_cast<const char*>(report.maid), report.is_remote, report.vlan_id, report.cvlan_id,
           report.md_level, static_cast<int>(report.port), static_cast<int>(report.def));
    return SWITCH_E_NONE;
}
