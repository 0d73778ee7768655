// A test hook for double-tagged services: a pair of rules that translates a (S-VLAN, C-VLAN) service of a line-card
// port into another one on an uplink and back. Callers hold the driver lock.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Sets up (`en` 1) or takes away (any other `en`) the two rules: frames of the UNI port tagged (uni_svlan,
/// uni_cvlan) leave tagged (nni_svlan, nni_cvlan) in the FID of (vOLT, nni_svlan), and frames of the NNI port so
/// tagged come back with the UNI tags. An NNI port of the other main card gets only the first rule. 0; -4 for a
/// vOLT outside 0..7, a UNI port that is not a slot port or an NNI port that is no uplink; then -7 when the NNI
/// S-VLAN has no FID in the vOLT (one outside 0..4095 has none); then -4 for another VLAN outside 0..4095; else the
/// rule engine's code.
int switch_2vlan_xlate_acl_test(VoltId volt_id, LogPort uni_port, LogPort nni_port, int32_t uni_svlan,
                                int32_t uni_cvlan, int32_t nni_svlan, int32_t nni_cvlan, int32_t en);
