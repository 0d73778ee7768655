// The chip SDK's offset pools: ranges of ids that are handed out and taken back.
#pragma once

#include <layout.h>

#include <cstdint>

/// Names one pool. The driver fills it afresh for each call.
struct ctc_opf_t {
    uint8_t pool_type;
    uint8_t pool_index;
    uint8_t reserved[2];
};
ASSERT_SIZE(ctc_opf_t, 4);
ASSERT_OFFSET(ctc_opf_t, pool_index, 1);

extern "C" {
int ctc_opf_init(uint8_t pool_type, uint8_t pool_count);
int ctc_opf_init_offset(const ctc_opf_t* opf, uint32_t first, uint32_t count);
int ctc_opf_alloc_offset(const ctc_opf_t* opf, uint32_t block_size, uint32_t* offset);
int ctc_opf_alloc_offset_from_position(const ctc_opf_t* opf, uint32_t block_size, uint32_t offset);
int ctc_opf_free_offset(const ctc_opf_t* opf, uint32_t block_size, uint32_t offset);
int ctc_opf_print_alloc_info(const ctc_opf_t* opf);
}
