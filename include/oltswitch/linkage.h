/* Lets the public headers be compiled as C and as C++. */
#pragma once

#include <stdint.h>

/* clang-format off */
#ifdef __cplusplus
#define OLTSWITCH_BEGIN_DECLS extern "C" {
#define OLTSWITCH_END_DECLS }
#else
#define OLTSWITCH_BEGIN_DECLS
#define OLTSWITCH_END_DECLS
#endif
/* clang-format on */
