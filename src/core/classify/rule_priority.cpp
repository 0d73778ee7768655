/*
 * Changes the chip priority of a rule that is already installed. The rule is looked up by its
 * entry id, and its binding then tells whether it has one chip entry, whose id is that same entry
 * id, or one per port.
 */
#include "core/classify/rule_priority.h"

#include "base/check.h"
#include "base/report.h"
#include "core/classify/rule_list.h"

#include <ctc/acl.h>
#include <oltswitch/status.h>

int switch_ctc_set_entry_prio(uint32_t unit, uint32_t entry, uint32_t prio)
{
    CHECK_UNIT(unit);
    const fp_rule* found = g_switch_ctc_fp_rule_list.find_by_entry(entry);
    if (found == nullptr) {
        REPORT(error, "entry not found\r");
        return SWITCH_E_NOT_FOUND;
    }
    switch (found->entry_list.flag) {
    case PORT_ONE:
    case PORT_GLOBAL:
    case PORT_UPLINK:
    case PORT_SLOT:
        SDK_TRY(ctc_acl_set_entry_priority(entry, prio));
        TRACE(fp, "set fp priority: entry %d\r\n", static_cast<int32_t>(entry));
        return SWITCH_E_NONE;
    case PORT_RANDOM:
        for (const fp_port_entry& port : found->entry_list.entry_info) {
            // An id of 0 marks a port without an entry.
            if (port.entry_id > 0) {
                TRACE(fp, "set fp priority: entry %d\r\n", static_cast<int32_t>(port.entry_id));
                // A failure returns at once, and ports handled before it keep the new priority.
                SDK_TRY_AS("ctc_acl_set_entry_priority(fp_find->entry_list.entry_info[idx].entry_id, prio)",
                           ctc_acl_set_entry_priority(port.entry_id, prio));
            }
        }
        return SWITCH_E_NONE;
    default:
        return SWITCH_E_NONE; // a rule in its builder's own group keeps the chip's default priority
    }
}
