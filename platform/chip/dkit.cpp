/*
 * Writes and reads chip table fields kept under table name, field name and entry index; both calls
 * take local chip 0 only and carry a single word, `value[0]`.
 */
#include "chip/dkit.h"

#include "chip/gate.h"

#include <ctc/dkit.h>

#include <cstring>

namespace {

bool is_name(const char* name)
{
    // The terminator must lie within CTC_DKIT_NAME_SIZE bytes, because the names become
    // std::string keys, which are read up to that terminator.
    return name != nullptr && name[0] != '\0' && std::memchr(name, '\0', CTC_DKIT_NAME_SIZE) != nullptr;
}

} // namespace

int ctc_dkit_write_table(uint8_t lchip, ctc_dkit_table_info* table_info)
{
    return chip::call([&]() -> int {
        if (lchip != 0 || table_info == nullptr || !is_name(table_info->table_name) ||
            !is_name(table_info->field_name)) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::table_fields.set({table_info->table_name, table_info->field_name, table_info->index},
                                      table_info->value[0]);
    });
}

int ctc_dkit_read_table(uint8_t lchip, ctc_dkit_table_info* table_info)
{
    return chip::call([&]() -> int {
        if (lchip != 0 || table_info == nullptr || !is_name(table_info->table_name) ||
            !is_name(table_info->field_name)) {
            return CTC_E_INVALID_PARAM;
        }
        // Reading a field that was never written is no error.
        table_info->value[0] =
            chip::table_fields.value_or({table_info->table_name, table_info->field_name, table_info->index});
        return CTC_E_NONE;
    });
}
