// Where the port extender puts each line-card logical port: its channel aggregations and, per channel, the first
// of the nine internal local ports that carry vOLTs 0 to 8. One constant map for each chassis type.
#pragma once

#include <array>
#include <cstdint>

constexpr int kChannelCount = 4;
constexpr uint32_t SWITCH_VOLT_CNT = 8;            ///< the host's vOLTs, 0 to 7
constexpr uint32_t SWITCH_VOLT_EXTEND_VOLT_ID = 8; ///< the driver's own vOLT
constexpr uint32_t kLastHostVolt = SWITCH_VOLT_CNT - 1;
constexpr int kVoltIdCount = SWITCH_VOLT_EXTEND_VOLT_ID + 1;
constexpr int kPortMapRows = 41;

struct switch_volt_port_map_entry {
    uint32_t log_port; ///< 0 for an empty row
    uint32_t channel_agg[kChannelCount];
    uint32_t int_lport_base[kChannelCount];
};

using switch_volt_port_map = std::array<switch_volt_port_map_entry, kPortMapRows>;

/// Device type 15: two channels for each slot port.
inline constexpr switch_volt_port_map switch_ctc_volt_port_map = {{
    {1, {2, 3}, {48, 57}},
    {2, {4, 5}, {66, 75}},
    {3, {6, 7}, {84, 93}},
    {4, {8, 9}, {304, 313}},
    {5, {10, 11}, {322, 331}},
    {6, {12, 13}, {340, 349}},
    {7, {14, 15}, {358, 367}},
    {8, {16, 17}, {376, 385}},
    {9, {18, 19}, {394, 403}},
    {10, {20, 21}, {412, 421}},
    {11, {22, 23}, {430, 439}},
    {12, {24, 25}, {448, 457}},
    {13, {26, 27}, {466, 475}},
    {14, {28, 29}, {484, 493}},
    {15, {30, 31}, {102, 111}},
    {16, {32, 33}, {120, 129}},
    {17, {34, 35}, {138, 147}},
}};

/// Device type 17.
inline constexpr switch_volt_port_map switch_ctc_volt_port_map_07 = {{
    {1, {2, 3}, {48, 57}},
    {2, {4, 5, 6, 7}, {304, 313, 66, 75}},
    {3, {10, 11, 12, 13}, {322, 331, 84, 93}},
    {4, {14, 15, 16, 17}, {340, 349, 102, 111}},
    {5, {18, 19, 20, 21}, {358, 367, 120, 129}},
    {6, {22, 23, 24, 25}, {376, 385, 138, 147}},
    {7, {26, 27, 28, 29}, {394, 403, 156, 165}},
}};

/// Device type 18.
inline constexpr switch_volt_port_map switch_ctc_volt_port_map_15 = {{
    {1, {2, 3}, {48, 57}},
    {2, {4, 5}, {66, 75}},
    {3, {6, 7, 8, 9}, {304, 313, 147, 156}},
    {4, {10, 11}, {322, 331}},
    {5, {12, 13}, {340, 349}},
    {6, {14, 15}, {358, 367}},
    {7, {16, 17}, {376, 385}},
    {8, {18, 19}, {394, 412}},
    {9, {20, 21}, {421, 430}},
    {10, {22, 23}, {439, 448}},
    {11, {24, 25}, {457, 466}},
    {12, {26, 27}, {475, 484}},
    {13, {28, 29}, {93, 102}},
    {14, {30, 31}, {111, 120}},
    {15, {32, 33}, {129, 138}},
}};

/// The map of the chassis, or null for an unknown device type.
const switch_volt_port_map* switch_volt_port_map_of(int32_t device_type);
