/*
 * Turns a failed argument check into one printed line.
 */
#include "base/check.h"

#include <cinttypes>

void report_argument(const char* name, int64_t value, const char* relation, Bound bound, Site site)
{
    // Sized by the longest int64_t, its minimum: 20 characters and the terminator.
    char digits[sizeof "-9223372036854775808"];
    std::snprintf(digits, sizeof digits, "%" PRId64, bound.value);
    REPORT_AT(site, Report::error, "%s(%d)%s%s(%d)\r\n", name, static_cast<int>(value), relation,
              bound.text != nullptr ? bound.text : digits, static_cast<int>(bound.value));
}
