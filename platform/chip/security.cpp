/*
 * Keeps storm control limits, the global storm settings and each port's security switch, replacing
 * the old value on each set.
 */
#include "chip/security.h"

#include "chip/gate.h"
#include "chip/vlan.h"

namespace {

// The VLAN is checked for every scope, so a limit on a port must carry a vlan_id within range too,
// although storm_key_of then uses the gport.
bool is_valid(const ctc_security_stmctl_cfg_t& cfg)
{
    constexpr uint32_t kLastType = CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST;
    constexpr uint32_t kLastMode = CTC_SECURITY_STORM_CTL_MODE_KBPS;
    return cfg.type <= kLastType && cfg.mode <= kLastMode && cfg.op <= CTC_SECURITY_STORM_CTL_OP_VLAN &&
           cfg.vlan_id <= chip::kLastVlan;
}

} // namespace

int ctc_storm_ctl_set_cfg(const ctc_security_stmctl_cfg_t* stmctl_cfg)
{
    return chip::call([&]() -> int {
        return is_valid(*stmctl_cfg) ? chip::storm_limits.set(chip::storm_key_of(*stmctl_cfg), *stmctl_cfg)
                                     : CTC_E_INVALID_PARAM;
    });
}

int ctc_storm_ctl_set_global_cfg(const ctc_security_stmctl_glb_cfg_t* glb_cfg)
{
    return chip::call([&] {
        chip::storm_global = *glb_cfg;
        return CTC_E_NONE;
    });
}

int ctc_storm_ctl_get_global_cfg(ctc_security_stmctl_glb_cfg_t* glb_cfg)
{
    return chip::call([&] {
        *glb_cfg = chip::storm_global.value_or(ctc_security_stmctl_glb_cfg_t{});
        return CTC_E_NONE;
    });
}

int ctc_mac_security_set_port_security(uint32_t gport, bool enable)
{
    return chip::call([&] { return chip::port_security.set(gport, enable); });
}
