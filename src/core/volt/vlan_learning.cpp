/*
 * Keeps two arrays indexed by VLAN, the wanted learning limit and the wanted enable, and pushes
 * them to the chip by FID number. A setter records first and then looks for vOLT 0's FID; without
 * one the setting waits in the array. When a FID is given to a VLAN,
 * switch_volt_fid_learning_apply replays what was recorded.
 */
#include "core/volt/vlan_learning.h"

#include "base/check.h"
#include "base/report.h"
#include "core/volt/fid_get.h"
#include "core/volt/used_fids.h"

#include <ctc/security.h>
#include <ctc/vlan.h>
#include <oltswitch/status.h>

#include <array>

// Zero, which reads as learning off, until switch_vlan_learn_en_init fills it, so that call must
// come before any FID takes its settings from here.
constinit std::array<uint32_t, kVlanCount> g_switch_vlan_learn_en{};

namespace {

constexpr uint32_t kFirstLimitAction = 1;
constexpr uint32_t kLastLimitAction = 3;
constexpr uint32_t kBadLimitAction = 0;
constexpr uint32_t kLearningOn = 1;

/// By VLAN: the recorded learning limit.
constinit std::array<uint32_t, kVlanCount> vlan_learn_limit{};

// The VLAN arrives signed, so a negative one is caught here before it is cast and used as an array
// index.
int check_vlan(int32_t vlan, Site site = Site::here())
{
    return check_range("vlan", vlan, 0, kLastVlan, site);
}

/// vOLT 0's FID of the VLAN when it has one that the chip's per-VLAN settings reach: 0 with no FID (nothing to
/// apply), -11 for a FID beyond them (reported at `level` in the name of the operation at `site`), 1 with `*fid`
/// set.
int applicable_fid(uint32_t unit, int32_t vlan, uint32_t* fid, Report level, Site site = Site::here())
{
    // The failure of this lookup is not an error to the setters: it becomes 0, which they turn
    // into success with the value merely recorded.
    const int status = switch_ctc_get_fid(unit, SWITCH_FID_TYPE_VLAN, 0, static_cast<uint32_t>(vlan), 0, fid);
    if (status != 0) {
        TRACE(param, "get fid fail rv %d, vlan not created, record limit\n\r", status);
        return 0;
    }
    TRACE(param, "fid %d\n\r", *fid);
    if (*fid >= kFidsWithVlanLearning) {
        REPORT_AT(site, level, "vlan %d fid %d over range\n\r", vlan, *fid);
        return SWITCH_E_FAIL;
    }
    return 1;
}

} // namespace

int switch_vlan_learn_en_init()
{
    g_switch_vlan_learn_en.fill(kLearningOn);
    return SWITCH_E_NONE;
}

int switch_ctc_set_vlan_learn_limit(uint32_t unit, uint32_t vlan, uint32_t limit, uint32_t action)
{
    TRACE(param, "unit=%d, vlan=%d, limit=%d action=%d\r\n", unit, vlan, limit, action);
    // A bad action does not end the call; it is reported and the limit is still sent, with action
    // 0.
    if (action < kFirstLimitAction || action > kLastLimitAction) {
        REPORT(error, "vlan %d limit %d bad action %d\n\r", vlan, limit, action);
        action = kBadLimitAction;
    }
    ctc_security_learn_limit_t learn_limit{};
    learn_limit.limit_type = CTC_SECURITY_LEARN_LIMIT_TYPE_VLAN;
    // The SDK field is named for a VLAN, but the callers here pass a FID number; the two share one
    // number space below 4096.
    learn_limit.vlan = static_cast<uint16_t>(vlan);
    // A recorded 0 means unlimited, so it is translated to the SDK's own no-limit constant instead
    // of being sent as a count.
    learn_limit.limit_num = limit == kNoLearnLimit ? CTC_SECURITY_LEARN_LIMIT_NONE : limit;
    learn_limit.limit_action = action;
    SDK_TRY(ctc_mac_security_set_learn_limit(&learn_limit));
    return SWITCH_E_NONE;
}

int switch_set_vlan_learn_limit(uint32_t unit, int32_t vlan, uint32_t limit)
{
    TRACE(param, "unit=%d, vlan=%d, limit=%d\r\n", unit, vlan, limit);
    TRY(check_vlan(vlan));
    vlan_learn_limit[static_cast<size_t>(vlan)] = limit;
    uint32_t fid = 0;
    const int applicable = applicable_fid(unit, vlan, &fid, Report::error);
    if (applicable > 0) {
        // The limit stays recorded, and reaches the FID again when it is made anew. A limit that the chip refused
        // is returned rather than reported as set.
        return switch_ctc_set_vlan_learn_limit(unit, fid, limit, kLearnLimitActionForward);
    }
    return applicable < 0 ? applicable : SWITCH_E_NONE;
}

int switch_get_vlan_learn_limit(uint32_t unit, int32_t vlan)
{
    TRACE(param, "unit=%d, vlan=%d\r\n", unit, vlan);
    TRY(check_vlan(vlan));
    return static_cast<int>(vlan_learn_limit[static_cast<size_t>(vlan)]);
}

int switch_set_vlan_learn_enable(uint32_t unit, int32_t vlan, uint32_t enable)
{
    TRACE(param, "unit=%d, vlan=%d, enable=%d\r\n", unit, vlan, enable);
    TRY(check_vlan(vlan));
    // Recorded ahead of the FID lookup, so the choice survives when the VLAN has no FID or the
    // chip refuses it.
    g_switch_vlan_learn_en[static_cast<size_t>(vlan)] = enable;
    uint32_t fid = 0;
    const int applicable = applicable_fid(unit, vlan, &fid, Report::warning);
    if (applicable > 0) {
        return ctc_vlan_set_learning_en(static_cast<uint16_t>(fid), enable != 0);
    }
    return applicable < 0 ? applicable : SWITCH_E_NONE;
}

int switch_get_vlan_learn_enable(uint32_t unit, int32_t vlan)
{
    TRACE(param, "unit=%d, vlan=%d\r\n", unit, vlan);
    TRY(check_vlan(vlan));
    return static_cast<int>(g_switch_vlan_learn_en[static_cast<size_t>(vlan)]);
}

void switch_volt_fid_learning_apply(uint16_t fid, uint32_t vid)
{
    const auto vlan = static_cast<int32_t>(vid);
    // A recorded 0 passes this test too and clears any limit on the FID number; a negative result,
    // as for a VLAN out of range, leaves the chip alone.
    if (const int limit = switch_get_vlan_learn_limit(0, vlan); limit >= 0) {
        switch_ctc_set_vlan_learn_limit(0, fid, static_cast<uint32_t>(limit), kLearnLimitActionForward);
    }
    // Only the off state is written, since switch_fid_free leaves a number with learning on. An
    // error code is not 0, so a bad VLAN does not switch learning off.
    if (switch_get_vlan_learn_enable(0, vlan) == 0) {
        ctc_vlan_set_learning_en(fid, false);
    }
}
