// The chip SDK's hash tables. A table keeps pointers to records that its user owns.
#pragma once

#include <cstdint>

struct ctc_hash_t;

using ctc_hash_make_fn = uint32_t (*)(const void* record);
using ctc_hash_cmp_fn = int (*)(const void* a, const void* b); ///< 1 when the keys are equal
using ctc_hash_visit_fn = int (*)(void* record, void* user);

extern "C" {
/// These four give null on failure.
ctc_hash_t* ctc_hash_create(uint32_t blocks, uint32_t block_size, ctc_hash_make_fn make, ctc_hash_cmp_fn cmp);
void* ctc_hash_insert(ctc_hash_t* hash, void* record);
void* ctc_hash_remove(ctc_hash_t* hash, const void* key);
void* ctc_hash_lookup(ctc_hash_t* hash, const void* key);

int ctc_hash_traverse(ctc_hash_t* hash, ctc_hash_visit_fn visit, void* user);
}
