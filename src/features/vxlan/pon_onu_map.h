// PON/ONU mapping of a line-card slot: the port extender is switched off on the slot's gports, so that the card's
// PON/ONU traffic arrives whole, and the slot's first gport classifies frames with its default VLAN outside and
// VLAN 4089 inside into vOLT 0's VLAN 4089, and re-tags them on the way out. While any slot is in the mode, three
// rules on every port trap VLAN 4089's management frames to the CPU. No lock: callers hold the driver lock.
#pragma once

#include <cstdint>

/// 1 when slot logical port `port` is in the mode, else 0; -4, reported, for a port outside 1 to 18. Reads one
/// word: the packet paths ask it without the driver lock.
int switch_get_vxlan_pon_onu_map_en(int32_t port);

/// Whether logical port `port`, of any kind, is a slot port in the mode: what the packet paths ask, lockless.
bool is_pon_onu_mapped_slot(int32_t port);

/// Switches the slot port into (`enable` 1) or out of (0) the mode: its extender, then its rules. -4 for another
/// `enable` or a port that is not a slot, -1 for a gport without internal ports, -8 when switching in a slot that
/// is in the mode and -5 when switching out one that is not; else the failing step's code. The extenders come
/// first, gport by gport: a failure leaves the gports before it switched.
int switch_enable_vxlan_pon_onu_map(int32_t port, int32_t enable);

/// The slot's rules alone: its two entries, VLAN 4089 membership and direction property, and the shared trap
/// rules with the first slot in and the last one out. Codes as above; an enable that fails on its second entry
/// removes the first.
int switch_set_vxlan_wqt_when_pon_onu_map(int32_t port, int32_t enable);

/// Installs (1) or removes (0) the three shared trap rules. -4 for another value, the host's code when it gives no
/// device MAC (then no rule is touched); else 0, whatever the rules gave.
int switch_set_vxlan_wqt_acl(int32_t enable);
