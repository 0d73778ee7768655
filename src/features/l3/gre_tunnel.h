// GRE tunnel terminations: packets from a remote address to a local one (with the key, when there is one) are
// decapsulated and routed in a VRF. They live in the chip alone. Every caller holds the driver lock.
#pragma once

#include "base/types.h"

/// `sip` is the local address, `dip` the remote one, 4 bytes in network order; a negative key is none.
/// `gre_checksum_en` has no effect.
int switch_add_gre_tunnel(int unit, uint16_t vrf_id, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                          uint32_t gre_checksum_en);

int switch_del_gre_tunnel(int unit, const uint8_t* sip, const uint8_t* dip, int32_t gre_key);
