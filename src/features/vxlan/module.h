// The VXLAN overlay's start-up, its module-wide switches and the SDK logic ports of its interfaces. No lock of
// their own: start-up, diagnostic commands under the driver lock, and the overlay's operations under the vOLT lock.
#pragma once

#include <cstdint>

/// Start-up: empty records, every interface id free, NNI key type 1, no logic ports. Always 0.
int switch_vxlan_init();

/// Takes an SDK logic port into `*logic_port`: 0; -4 for a null pointer; -1 when none is free.
int switch_ctc_alloc_inner_logic_port(uint32_t* logic_port);
/// Gives one back: 0, or the pool's code, warned.
int switch_ctc_free_inner_logic_port(uint32_t logic_port);

/// 1 or 0 switches the use of logic ports for interfaces and bindings made from now on; else -4, unreported.
int switch_ctc_vxlan_use_logic_port(uint32_t enable);
uint32_t switch_ctc_get_vxlan_use_logic_port();

/// Initialises the SDK's overlay module with NNI tunnel key type `type` (1 destination address and VNI, 2 both
/// addresses and VNI); existing tunnel entries keep their keys. -4 for another type, unreported; the SDK's code,
/// with the type unchanged.
int switch_ctc_set_vxlan_nni_scl_type(uint32_t type);
uint32_t switch_ctc_get_vxlan_nni_scl_type();

/// Sets the chip's router MAC. -4 for a unit outside 0 to 1 or a null `mac`; else the SDK's result.
int switch_ctc_set_vxlan_vtep_mac(int32_t unit, const uint8_t* mac);
