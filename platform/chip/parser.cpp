/*
 * Holds the ECMP hash field selection as one struct. Set replaces the whole of it and get copies
 * it back, so a caller who wants to change one field must read, modify and write.
 */
#include "chip/gate.h"
#include "chip/table.h"

#include <ctc/parser.h>

namespace chip {

inline auto& ecmp_hash_fields = setting<ctc_parser_ecmp_hash_ctl_t>("ECMP hash fields");

} // namespace chip

int ctc_parser_set_ecmp_hash_field(const ctc_parser_ecmp_hash_ctl_t* hash_ctl)
{
    return chip::call([&]() -> int {
        if (hash_ctl == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        chip::ecmp_hash_fields = *hash_ctl;
        return CTC_E_NONE;
    });
}

int ctc_parser_get_ecmp_hash_field(ctc_parser_ecmp_hash_ctl_t* hash_ctl)
{
    return chip::call([&]() -> int {
        if (hash_ctl == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        *hash_ctl = chip::ecmp_hash_fields;
        return CTC_E_NONE;
    });
}
