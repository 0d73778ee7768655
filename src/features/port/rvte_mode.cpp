/*
 * Switches a slot between two card types and refuses a slot whose current card is neither. The
 * slot, card and no-change tests come before the vOLT lock is taken, so only a real change holds
 * it.
 */
#include "features/port/rvte_mode.h"

#include "base/check.h"
#include "base/lock.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/model/volt_lock.h"
#include "features/security/isolation.h"
#include "features/security/mac_move.h"

#include <oltswitch/status.h>
#include <oltswitch/types.h>

int switch_set_rvte_work_mode(uint32_t unit, int32_t slot, int32_t mode)
{
    REPORT(param, "unit %d slot %d mode %d\n\r", unit, slot, mode);
    CHECK_RANGE(mode, 0, 1);
    const LogPort port = switch_slot_id_to_log_port_id(slot);
    if (port < 0) {
        REPORT(error, "slot %d to log port failed rv %d\n\r", slot, port);
        return SWITCH_E_PARAM;
    }
    const int current = switch_card_type_get(slot);
    if (current != SWITCH_CARD_TYPE_MV2R_V51 && current != SWITCH_CARD_TYPE_RVTE_UPLINK) {
        REPORT(error, "slot %d current card type %d error\n\r", slot, current);
        return SWITCH_E_CONFIG;
    }
    const uint32_t wanted = mode == 0 ? SWITCH_CARD_TYPE_MV2R_V51 : SWITCH_CARD_TYPE_RVTE_UPLINK;
    // Mode 0 on a slot of type 4 ends here; mode 1 on that slot goes on and stores type 5.
    if (static_cast<uint32_t>(current) == wanted) {
        return SWITCH_E_NONE;
    }
    const Guard lock(g_switch_mutex_volt);
    // The new type is in place before the isolation and MAC-move calls, and the lock covers all
    // three steps.
    g_switch_card_type[slot] = wanted;
    switch_ctc_log_port_add_isolation_id(unit, port);
    switch_ctc_port_l2_move_detect(port, SWITCH_PORT_TYPE_LOGIC);
    return SWITCH_E_NONE;
}
