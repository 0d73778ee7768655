// IP unicast routes and host entries in a VRF. The driver keeps no copy of them. Every caller holds the driver lock.
#pragma once

#include "base/types.h"
#include "features/l3/address.h"

/// `ip` in network order, 4 bytes for `ip_type` 1, 16 for 2. A mask covering the whole address is a host entry.
int switch_ctc_add_ip_entry(int unit, uint16_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint8_t mask_len,
                            uint32_t nhid);
int switch_ctc_del_ip_entry(int unit, uint16_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint8_t mask_len,
                            uint32_t nhid);

/// Kept for the host: it does nothing.
int switch_ctc_add_l3_static_mac(int unit, uint32_t word, VlanId vid, uint32_t other_word);
