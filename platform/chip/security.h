// The stand-in's storm control and port security: the last value of each.
#pragma once

#include "chip/table.h"

#include <ctc/security.h>

#include <optional>
#include <tuple>

namespace chip {

using StormKey = std::tuple<uint8_t, uint32_t, uint32_t>; ///< scope, gport or VLAN, storm type

inline auto& storm_limits = table<StormKey, ctc_security_stmctl_cfg_t>("storm limits");
inline auto& storm_global = setting<std::optional<ctc_security_stmctl_glb_cfg_t>>("storm global settings");
inline auto& port_security = table<uint32_t, bool>("port security");

/// The key of a limit as the record names it.
inline StormKey storm_key_of(const ctc_security_stmctl_cfg_t& cfg)
{
    const uint32_t where = cfg.op == CTC_SECURITY_STORM_CTL_OP_VLAN ? cfg.vlan_id : cfg.gport;
    return {cfg.op, where, cfg.type};
}

} // namespace chip
