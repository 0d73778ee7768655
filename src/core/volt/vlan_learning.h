// MAC learning per VLAN: the limit and the enable that the host records for each VLAN 0 to 4095, which reach the
// chip through vOLT 0's FID of the VLAN, and the chip's limit of one FID number. No lock of their own: callers hold
// the driver lock.
#pragma once

#include "base/types.h"

#include <array>
#include <cstdint>

/// By VLAN: the recorded learning enable, 1 for every VLAN from start-up on.
extern std::array<uint32_t, kVlanCount> g_switch_vlan_learn_en;

/// A limit of 0 is none.
constexpr uint32_t kNoLearnLimit = 0;
/// What the chip does with a new address beyond the limit; the vOLT model always asks for this one.
constexpr uint32_t kLearnLimitActionForward = 1;

/// Start-up: learning on for every VLAN. 0.
int switch_vlan_learn_en_init();

/// Sets the chip's learning limit of FID (or VLAN) number `vlan`: 0 is none; an action outside 1 to 3 is reported
/// and sent as 0. 0 or the SDK's code.
int switch_ctc_set_vlan_learn_limit(uint32_t unit, uint32_t vlan, uint32_t limit, uint32_t action);

/// Records the limit and applies it to vOLT 0's FID of the VLAN when there is one. -4 for a VLAN outside 0 to
/// 4095; -11 for a FID of 4096 or more, or the chip's code (the limit stays recorded).
int switch_set_vlan_learn_limit(uint32_t unit, int32_t vlan, uint32_t limit);
/// The recorded limit, or -4.
int switch_get_vlan_learn_limit(uint32_t unit, int32_t vlan);
/// As the limit, with the learning enable; the chip's result when it is applied.
int switch_set_vlan_learn_enable(uint32_t unit, int32_t vlan, uint32_t enable);
/// The recorded enable (1 from start-up), or -4.
int switch_get_vlan_learn_enable(uint32_t unit, int32_t vlan);

/// Gives FID `fid` the learning settings recorded for VLAN `vid`: its limit when one is recorded, and learning off
/// when it is off.
void switch_volt_fid_learning_apply(uint16_t fid, uint32_t vid);
