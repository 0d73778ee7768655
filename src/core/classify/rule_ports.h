// The logical ports that the rule engine walks for rules bound to ports: the line-card ports up to this card's
// last own port (switch_last_own_log_port).
#pragma once

#include "core/classify/rule.h"

/// Whether an IPv6 port-bitmap rule names every port of the walk that this card owns: it is then bound to all
/// ports.
bool fp_rule_covers_every_port(const fp_rule& rule);
