// The internal loop ports of mirroring: an iloop port sends what it takes round the chip again through its iloop
// nexthop; an eloop port does so on egress. Callers hold the driver lock or run at start-up.
#pragma once

#include <cstdint>

/// An iloop port of chip `gchip` and its nexthop: the one allocator of core/model, under this name.
int switch_ctc_alloc_int_iloop_lport(uint8_t gchip, uint32_t* lport, uint32_t* nexthop);
/// Gives back both; failures are reported and passed over. Always 0.
int switch_ctc_free_int_iloop_lport(uint8_t gchip, uint32_t lport, uint32_t nexthop);

/// An eloop port of chip `gchip` that forwards to `nexthop`. -4 for a null output, else the SDK's code.
int switch_ctc_alloc_int_eloop_lport(uint8_t gchip, uint32_t nexthop, uint32_t* lport);
/// Gives an eloop port back; a failure is reported. Always 0.
int switch_ctc_free_int_eloop_lport(uint8_t gchip, uint32_t lport);
