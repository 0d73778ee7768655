// The listing of the installed rules.
#pragma once

#include "base/terminal.h"

#include <cstdint>

/// One line per chip entry of every installed rule, in installation order, on `vty` or the console. Always 0.
int switch_ctc_show_fp_rule_detail(uint32_t unit, Terminal* vty);
