#include "features/fdb/flush.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/two_chip.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/fid_flush.h"
#include "features/fdb/snapshot.h"

#include <ctc/fdb.h>
#include <ctc/l2.h>

namespace {

/// The trunk ids whose entries the remote flush takes: one more than there are trunks.
constexpr uint32_t kRemoteFlushTrunks = kLastTrunk + 2;
constexpr uint8_t kHardwareFlushOn = 1;

ctc_l2_flush_fdb_t flush_of(uint8_t type, uint8_t entry_flag, uint16_t fid = 0, uint32_t gport = 0)
{
    return {.fid = fid, .gport = gport, .flush_flag = entry_flag, .flush_type = type};
}

/// The software flush of one gport, and for dynamic entries the chip's own flush too.
int flush_gport(uint32_t gport, uint32_t flags, bool hardware, Site site = Site::here())
{
    const ctc_l2_flush_fdb_t flush_fdb = flush_of(CTC_L2_FDB_FLUSH_BY_PORT, flush_entry_flag(flags), 0, gport);
    SDK_TRY_AT(site, ctc_l2_flush_fdb(&flush_fdb));
    if (hardware && flags != SWITCH_FLUSH_STATIC) {
        sys_goldengate_l2_flush_by_hw(0, &flush_fdb, kHardwareFlushOn);
    }
    return SWITCH_E_NONE;
}

int gports_of(uint32_t port, uint32_t port_type, uint32_t* gports, uint32_t* count)
{
    switch (port_type) {
    case SWITCH_PORT_TYPE_LOGIC:
        return switch_volt_port_logical_to_gport(0, static_cast<int32_t>(port), gports, count);
    case SWITCH_PORT_TYPE_TRUNK:
        gports[0] = trunk_gport(port);
        break;
    default:
        gports[0] = port;
        break;
    }
    *count = 1;
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_delete_mac_by_port(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t flags)
{
    TRACE(param, "unit=%d, port=%d, port_type=%d, flags=%d", static_cast<int32_t>(unit), static_cast<int32_t>(port),
          static_cast<int32_t>(port_type), static_cast<int32_t>(flags));
    CHECK_RANGE(flags, SWITCH_FLUSH_DYNAMIC, SWITCH_FLUSH_ALL);
    CHECK_RANGE(port_type, SWITCH_PORT_TYPE_LOGIC, SWITCH_PORT_TYPE_GPORT);
    const bool logical = port_type == SWITCH_PORT_TYPE_LOGIC;
    if (logical && port > static_cast<uint32_t>(kLastLogPort)) {
        return SWITCH_E_NONE;
    }
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    TRY(gports_of(port, port_type, gports, &count));
    const auto log_port = static_cast<LogPort>(port);
    const bool with_peer =
        logical && (switch_log_port_is_uplink_card_port(log_port) == 1 || switch_log_port_is_slot(log_port) == 1);
    for (uint32_t i = 0; i < count; ++i) {
        TRY(flush_gport(gports[i], flags, true));
        if (with_peer) {
            TRY(flush_gport(switch_ctc_gport_to_peer(unit, gports[i]), flags, false));
        }
    }
    return SWITCH_E_NONE;
}

int switch_delete_mac_by_vlan(uint32_t unit, uint32_t vid, uint32_t flags)
{
    TRACE(param, "unit=%d, vid=%d, flags=%d", static_cast<int32_t>(unit), static_cast<int32_t>(vid),
          static_cast<int32_t>(flags));
    CHECK_RANGE(vid, 0, kLastVlan);
    CHECK_RANGE(flags, SWITCH_FLUSH_DYNAMIC, SWITCH_FLUSH_ALL);
    Fid fid = 0;
    int status = 0;
    {
        const Guard lock(g_switch_mutex_volt);
        status = switch_volt_tab_fid_get(0, vid, &fid);
    }
    if (status != SWITCH_E_NONE) {
        REPORT(warning, "fid of volt 0 vlan %d not found rv %d\n\r", static_cast<int32_t>(vid), status);
        return SWITCH_E_NONE;
    }
    return switch_ctc_delete_mac_by_fid(unit, fid, flags);
}

int switch_delete_mac_all(uint32_t unit, uint32_t flags)
{
    TRACE(fdb, "unit %d flags %d\n\r", static_cast<int32_t>(unit), static_cast<int32_t>(flags));
    if (flags > SWITCH_FLUSH_ALL) {
        return SWITCH_E_PARAM;
    }
    const ctc_l2_flush_fdb_t flush_fdb = flush_of(CTC_L2_FDB_FLUSH_ALL, flush_entry_flag(flags));
    return ctc_l2_flush_fdb(&flush_fdb);
}

int switch_delete_static_mac_all(uint32_t unit)
{
    TRACE(fdb, "unit %d\n\r", static_cast<int32_t>(unit));
    const ctc_l2_flush_fdb_t flush_fdb = flush_of(CTC_L2_FDB_FLUSH_ALL, CTC_L2_FDB_ENTRY_STATIC);
    return ctc_l2_flush_fdb(&flush_fdb);
}

namespace {

void flush_if_any(uint32_t unit, uint32_t gport, Site site = Site::here())
{
    if (switch_ctc_get_fdb_count_by_gport(unit, gport) == 0) {
        return;
    }
    const ctc_l2_flush_fdb_t flush_fdb = flush_of(CTC_L2_FDB_FLUSH_BY_PORT, CTC_L2_FDB_ENTRY_ALL, 0, gport);
    SDK_NOTE_AT(site, warning, ctc_l2_flush_fdb(&flush_fdb));
}

} // namespace

int switch_delete_remote_mac_all(uint32_t unit)
{
    TRACE(fdb, "unit %d\n\r", static_cast<int32_t>(unit));
    for (uint32_t trunk = 0; trunk < kRemoteFlushTrunks; ++trunk) {
        flush_if_any(unit, trunk_gport(trunk));
    }
    const uint32_t peer = peer_chip_of(g_switch_gchip_id);
    for (Lport lport = 0; lport < kLportCount; ++lport) {
        flush_if_any(unit, gport_of(peer, lport));
    }
    return SWITCH_E_NONE;
}
