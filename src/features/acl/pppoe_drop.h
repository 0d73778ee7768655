// A rule per uplink that drops broadcast PPPoE discovery frames on their way out.
//
// No lock of its own: callers hold the driver lock.
#pragma once

#include "core/model/numbering.h"

#include <cstdint>

/// The entry id of each logical port's drop rule; 0 for none.
extern uint32_t g_ppp_trust_entry[kLogPortCount];

/// Installs the drop rule on uplink `log_port` of this card and remembers its entry id. Any other port, or one
/// that has the rule, gives 0 unchanged; -1 when the rule cannot be installed, with nothing remembered.
int switch_add_port_pppoe_drop_acl(uint32_t unit, uint32_t log_port);

/// Removes the remembered drop rule of uplink `log_port` and forgets it. 0 for any other port or one without the
/// rule, and when the rule is already gone; else the removal's failure, with the id kept for another try.
int switch_del_port_pppoe_drop_acl(uint32_t unit, uint32_t log_port);
