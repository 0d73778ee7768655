#include "core/classify/erps_trap.h"

#include "base/report.h"
#include "base/rollback.h"
#include "base/types.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/scl_groups.h"

#include <ctc/scl.h>
#include <oltswitch/status.h>

#include <array>
#include <cstring>

uint32_t g_erps_entry_id;

namespace {

constexpr std::array<uint8_t, kMacSize> kErpsMac{0x01, 0x19, 0xA7, 0x00, 0x00, 0x01};
constexpr std::array<uint8_t, kMacSize> kErpsMacMask{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00};
constexpr uint8_t kErpsL2Type = 9;
constexpr uint8_t kErpsL2TypeMask = 15;

/// The record the trap is built in.
ctc_scl_entry_t s_scl_entry_tmp;

} // namespace

int switch_ctc_enable_erps_to_cpu(uint32_t /*unit*/, uint32_t rate)
{
    TRACE(param, "limit_rate = %d\n", static_cast<int32_t>(rate));
    s_scl_entry_tmp = {};
    s_scl_entry_tmp.entry_id = g_erps_entry_id;
    s_scl_entry_tmp.key_type = CTC_SCL_KEY_TCAM_MAC;
    ctc_scl_tcam_mac_key_t& key = s_scl_entry_tmp.key.tcam_mac;
    key.flag = CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_DA | CTC_SCL_TCAM_MAC_KEY_FLAG_L2_TYPE;
    key.key_mode = kSclTcamMacKeyMode;
    std::memcpy(key.mac_da, kErpsMac.data(), kErpsMac.size());
    std::memcpy(key.mac_da_mask, kErpsMacMask.data(), kErpsMacMask.size());
    key.l2_type = kErpsL2Type;
    key.l2_type_mask = kErpsL2TypeMask;
    s_scl_entry_tmp.action.flag = CTC_SCL_IGS_ACTION_FLAG_REDIRECT;
    s_scl_entry_tmp.action.nh_id = switch_cpu_queue_reason[CPU_REASON_ROW_ERPS].nexthop_id;

    SDK_TRY_AS("ctc_scl_add_entry(g_scl_group_id, scl_entry)", ctc_scl_add_entry(g_scl_group_id, &s_scl_entry_tmp));
    // An entry that cannot be installed is taken out again, or every retry would meet it as existing.
    Rollback rollback;
    rollback.add([] { ctc_scl_remove_entry(g_erps_entry_id); });
    SDK_TRY_AS("ctc_scl_install_entry(entry_id)", ctc_scl_install_entry(g_erps_entry_id));
    rollback.commit();
    return SWITCH_E_NONE;
}

int switch_ctc_disable_erps_to_cpu(uint32_t /*unit*/)
{
    SDK_TRY(ctc_scl_uninstall_entry(g_erps_entry_id));
    TRACE(scl, "scl: uninstall entry %d.\n", static_cast<int32_t>(g_erps_entry_id));
    SDK_TRY(ctc_scl_remove_entry(g_erps_entry_id));
    TRACE(scl, "scl: remove entry %d.\n", static_cast<int32_t>(g_erps_entry_id));
    return SWITCH_E_NONE;
}
