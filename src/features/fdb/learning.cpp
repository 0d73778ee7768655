#include "features/fdb/learning.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_gports.h"
#include "core/model/port_translation.h"

#include <ctc/fdb.h>
#include <ctc/mac.h>
#include <ctc/security.h>
#include <oltswitch/status.h>

namespace {

/// What the chip does with a source address beyond the limit: the SDK's action number.
constexpr uint32_t kLimitActionDiscard = 2;
constexpr uint32_t kLimitActionNone = 0;

} // namespace

int switch_ctc_set_age_time(uint32_t unit, int32_t time)
{
    TRACE(param, "unit=%d, time=%d\r\n", static_cast<int32_t>(unit), time);
    if (time > 0) {
        SDK_TRY_AS("ctc_aging_set_property(tbl_type, type, time)",
                   ctc_aging_set_property(CTC_AGING_TBL_MAC, CTC_AGING_PROP_INTERVAL, static_cast<uint32_t>(time)));
    }
    SDK_TRY_AS("ctc_aging_set_property(tbl_type, type, value)",
               ctc_aging_set_property(CTC_AGING_TBL_MAC, CTC_AGING_PROP_AGING_SCAN_EN, time != 0 ? 1 : 0));
    return SWITCH_E_NONE;
}

int switch_mac_aging_init()
{
    return switch_ctc_set_age_time(0, kStartUpAgeTime);
}

int switch_ctc_set_port_learn_limit(uint32_t unit, int32_t port, int32_t limit)
{
    TRACE(param, "unit=%d, port=%d, limit=%d\r\n", static_cast<int32_t>(unit), port, limit);
    if (port > kLastLogPort || switch_log_port_is_remote(port) == 1) {
        return SWITCH_E_NONE;
    }
    CHECK_MIN(port, 1);
    if (switch_log_port_is_slot(port) == 1) {
        return SWITCH_E_UNAVAIL;
    }
    const uint32_t gport = switch_ctc_logic_to_gport_map(static_cast<uint32_t>(port));
    TRACE(port, "unit=%d,port=%d => phy_port=0x%x\r\n", static_cast<int32_t>(unit), port, gport);
    if (gport == 0) {
        return SWITCH_E_NOT_FOUND;
    }
    const ctc_security_learn_limit_t learn_limit{
        .limit_type = CTC_SECURITY_LEARN_LIMIT_TYPE_PORT,
        .gport = gport,
        .limit_num = static_cast<uint32_t>(limit),
        .limit_action = limit > 0 ? kLimitActionDiscard : kLimitActionNone,
    };
    SDK_TRY(ctc_mac_security_set_learn_limit(&learn_limit));
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_learn(uint32_t unit, int32_t port, uint32_t learn)
{
    TRACE(param, "unit=%d, port=%d, learn=%d\r\n", static_cast<int32_t>(unit), port, static_cast<int32_t>(learn));
    if (port > kLastLogPort || switch_log_port_is_remote(port) == 1) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    for (const Gport gport : gports) {
        SDK_TRY_AS("ctc_port_set_learning_en(phy_gport_id_lst[i], learning_en)",
                   ctc_port_set_learning_en(gport, learn != 0));
    }
    return SWITCH_E_NONE;
}
