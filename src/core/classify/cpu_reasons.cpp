#include "core/classify/cpu_reasons.h"

// clang-format off
const switch_cpu_queue_reason_t switch_cpu_queue_reason[kCpuReasonRows + 1] = {
    {256, 32000, 400, 256, "queue 0"},
    {257, 32001, 300, 128, "queue 1"},
    {258, 32002, 1, 128, "queue 2"},
    {259, 32003, 300, 128, "queue 3"},
    {260, 32004, 300, 128, "queue 4"},
    {261, 32005, 900, 256, "queue 5"},
    {262, 32006, 300, 128, "queue 6"},
    {263, 32007, 300, 128, "queue 7"},
    {264, 32008, 900, 256, "queue 8"},
    {265, 32009, 900, 256, "queue 9"},
    {266, 32010, 10, 64, "queue 10"},
    {267, 32011, 10, 64, "queue 11"},
    {268, 32012, 0, 0, nullptr},
};
// clang-format on
