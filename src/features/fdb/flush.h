// Flushes of many forwarding-database entries at once: by port, trunk or gport, by VLAN of vOLT 0, all of them,
// and those on trunks and on the other main card's chip. `flags` is a switch_flush_flag. Callers hold the driver
// lock; only the flush by VLAN takes the vOLT lock, around its FID lookup.
#pragma once

#include <cstdint>

/// Flushes each gport of the port: a logical port's in vOLT 0 (a slot or uplink-card port's peer gports too), a
/// trunk or a gport (`port_type` 0, 1, 2). 0 without action for a logical port above 41; -4; the translation's or
/// the SDK's code.
int switch_ctc_delete_mac_by_port(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t flags);
/// Flushes the FID of (vOLT 0, vid); 0 when there is none. -4 for a VLAN above 4095 or bad flags.
int switch_delete_mac_by_vlan(uint32_t unit, uint32_t vid, uint32_t flags);
/// Flushes the whole FDB. -4 for bad flags, else the SDK's result.
int switch_delete_mac_all(uint32_t unit, uint32_t flags);
/// Flushes every static entry. The SDK's result.
int switch_delete_static_mac_all(uint32_t unit);
/// Flushes every entry on a trunk and on the other chip's ports, each gport that has any. Failures are reported
/// and passed over: always 0.
int switch_delete_remote_mac_all(uint32_t unit);
