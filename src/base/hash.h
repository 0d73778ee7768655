// The hash function of the driver's hash tables.
#pragma once

#include <cstdint>

/// Jenkins' lookup3 over little-endian words, with neither the length nor a seed mixed in.
uint32_t switch_ctc_db_hash_make(const void* key, uint8_t length);
