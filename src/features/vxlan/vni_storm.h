// Storm control of a VNI: the unknown-unicast, broadcast and multicast limits of its UNIs (upstream, direction 0)
// or of its NNIs' outer VLANs (downstream, 1). Written to the chip only. No lock of its own: caller holds the
// driver lock.
#pragma once

#include <cstdint>

/// Sets the VLAN's limits of unknown unicast, broadcast and multicast; the chip's answers are not used.
void switch_vxlan_set_vlan_storm(uint32_t unit, uint32_t vlan, uint32_t enable, uint32_t pps);

/// Enables (`enable` non-zero) the limit of `pps` packets a second, or disables it: a VLAN mapping's S-VLAN, a port
/// mapping's port, an NNI's outer VLAN. Always 0; the chip's answers are not used.
int switch_set_vxlan_vni_storm_ctrl(uint32_t unit, uint32_t vni, int32_t direction, int32_t enable, int32_t pps);
