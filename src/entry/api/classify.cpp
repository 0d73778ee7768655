// Entries of the rule engine.
#include "core/classify/rule_priority.h"
#include "entry/api/frame.h"

#include <oltswitch/classify.h>

int hw_dirver_set_entry_prio(uint32_t unit, uint32_t entry, uint32_t prio)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_entry_prio(unit, entry, prio); });
}
