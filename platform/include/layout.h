// Pins the layout of a record that crosses into the host or the chip SDK.
#pragma once

#include <cstddef>

#define ASSERT_SIZE(record, bytes) static_assert(sizeof(record) == (bytes))
#define ASSERT_OFFSET(record, field, bytes) static_assert(offsetof(record, field) == (bytes))

// For a record that holds a pointer, whose layout is binding on the 32-bit target only.
#define ASSERT_SIZE_32(record, bytes) static_assert(sizeof(void*) != 4 || sizeof(record) == (bytes))
#define ASSERT_OFFSET_32(record, field, bytes) static_assert(sizeof(void*) != 4 || offsetof(record, field) == (bytes))
