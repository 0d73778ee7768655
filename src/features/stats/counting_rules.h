// What the VLAN, port-VLAN and multicast-VLAN counters share: a counting rule takes a statistics id, and its
// counters are read through the installed copy's id.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include "base/site.h"
#include "core/classify/rule.h"

#include <ctc/stats.h>

#include <cstdint>

/// Takes a statistics id into `rule`; `call` names the take in the report of a failure.
int take_stat_id(fp_rule& rule, const char* call, Site site = Site::here());

/// The installed rule equal to `rule`, or null after "entry not found" at error level.
const fp_rule* find_counting_rule(const fp_rule& rule, Site site = Site::here());

/// The counters of statistics id `stat_id`; `call` names the read in the report of a failure.
int read_stat_id(uint32_t stat_id, ctc_stats_basic_t* stats, const char* call, Site site = Site::here());
