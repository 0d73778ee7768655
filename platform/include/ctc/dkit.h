// The diagnostic kit's table write: one field of one entry of a chip table, named as the chip names it.
#pragma once

#include <layout.h>

#include <cstddef>
#include <cstdint>

constexpr size_t CTC_DKIT_VALUE_WORDS = 256;
constexpr size_t CTC_DKIT_NAME_SIZE = 128;

struct ctc_dkit_table_info {
    char* table_name; ///< NUL-terminated
    char* field_name;
    uint32_t index;
    uint32_t value[CTC_DKIT_VALUE_WORDS];
};
ASSERT_SIZE_32(ctc_dkit_table_info, 1036);
ASSERT_OFFSET_32(ctc_dkit_table_info, field_name, 4);
ASSERT_OFFSET_32(ctc_dkit_table_info, index, 8);
ASSERT_OFFSET_32(ctc_dkit_table_info, value, 12);

extern "C" {
/// Writes the first value word into the field.
int ctc_dkit_write_table(uint8_t lchip, ctc_dkit_table_info* table_info);
}

extern "C" {
/// Reads the field into the first value word; a field never written reads 0.
int ctc_dkit_read_table(uint8_t lchip, ctc_dkit_table_info* table_info);
}
