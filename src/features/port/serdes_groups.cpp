/*
 * Fills the table of SERDES group classes that the diagnostic dump prints.
 */
#include "features/port/serdes_groups.h"

#include "features/port/serdes.h"

switch_serdes_group_entry g_serdes_group[kSerdesGroupCount];
// Zeroed at program start, and 0 reads as SERDES in the dump until a record is set.
switch_lport_pro_entry g_lport_pro[kLportProCount];

namespace {

constexpr int kSgmiiGroup = 0;
constexpr int kXlgFirstGroup = 3;
constexpr int kXlgSecondGroup = 6;

} // namespace

int switch_ctc_serdes_mode_mark()
{
    // Must run before the three exceptions below, which overwrite single classes of this fill.
    for (switch_serdes_group_entry& group : g_serdes_group) {
        group = {SWITCH_SERDES_MODE_XAUI, SWITCH_SERDES_MODE_XAUI};
    }
    g_serdes_group[kSgmiiGroup].class1 = SWITCH_SERDES_MODE_SGMII;
    g_serdes_group[kXlgFirstGroup].class1 = SWITCH_SERDES_MODE_XLG;
    g_serdes_group[kXlgSecondGroup].class2 = SWITCH_SERDES_MODE_XLG;
    return 0;
}
