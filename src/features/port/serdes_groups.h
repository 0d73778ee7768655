// A record of the two lane classes of each SERDES group and of each chip port's interface type, kept for the
// diagnostic dump alone: nothing programs the chip from it.
#pragma once

#include <cstdint>

constexpr int kSerdesGroupCount = 12;
constexpr int kLportProCount = 30;
constexpr int kLportProShown = 29;

struct switch_serdes_group_entry {
    uint32_t class1; ///< a switch_serdes_mode
    uint32_t class2;
};

/// A chip port's interface record; only its first word, a switch_intf_type, is ever read.
struct switch_lport_pro_entry {
    uint32_t intf_type;
    uint32_t reserved[3];
};
static_assert(sizeof(switch_lport_pro_entry) == 16);

extern switch_serdes_group_entry g_serdes_group[kSerdesGroupCount];
extern switch_lport_pro_entry g_lport_pro[kLportProCount];

/// Fills the group classes: XAUI for both, but SGMII first in group 0, XLG first in group 3 and second in
/// group 6. Always 0.
int switch_ctc_serdes_mode_mark();

/// Prints the group classes and the interface type of chip ports 0 to 28 on the console. Always 0.
int switch_ctc_serdes_mode_mark_dump();
