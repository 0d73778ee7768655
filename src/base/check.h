// Argument checks. One that fails prints the argument line at error level and returns SWITCH_E_PARAM.
#pragma once

#include "base/report.h"

#include <cstdint>

// Each names the function that it stands in, also inside a lambda.
#define CHECK_NOT_NULL(pointer) TRY(check_not_null(#pointer, pointer, HERE))
#define CHECK_MIN(value, lowest) TRY(check_min(#value, value, lowest, HERE))
#define CHECK_MAX(value, highest) TRY(check_max(#value, value, highest, HERE))
#define CHECK_RANGE(value, lowest, highest) TRY(check_range(#value, value, lowest, highest, HERE))
#define CHECK_UNIT(unit) TRY(check_range("unit", unit, 0, kLastUnit, HERE))

constexpr int kLastUnit = 1;

/// A limit. The argument line shows it as a text and as a number; the text is the number unless one is given.
struct Bound {
    constexpr Bound(int64_t limit, const char* shown_as = nullptr) : value(limit), text(shown_as) {}

    int64_t value;
    const char* text;
};

[[gnu::cold]] void report_argument(const char* name, int64_t value, const char* relation, Bound bound, Site site);

// The checks as functions, for an argument whose line shows another name: `TRY(check_max("vid", key.svlan, 4095))`.

inline int check_that(bool holds, const char* name, int64_t value, const char* relation, Bound bound,
                      Site site = Site::here())
{
    if (holds) {
        return SWITCH_E_NONE;
    }
    report_argument(name, value, relation, bound, site);
    return SWITCH_E_PARAM;
}

template <typename Pointer>
int check_not_null(const char* name, Pointer pointer, Site site = Site::here())
{
    return check_that(pointer != nullptr, name, 0, "==", {0, "NULL"}, site);
}

inline int check_min(const char* name, int64_t value, Bound lowest, Site site = Site::here())
{
    return check_that(value >= lowest.value, name, value, "<", lowest, site);
}

inline int check_max(const char* name, int64_t value, Bound highest, Site site = Site::here())
{
    return check_that(value <= highest.value, name, value, ">", highest, site);
}

inline int check_range(const char* name, int64_t value, Bound lowest, Bound highest, Site site = Site::here())
{
    TRY(check_min(name, value, lowest, site));
    return check_max(name, value, highest, site);
}
