// Giving back what an installed rule holds besides its chip entries.
#pragma once

#include "core/classify/rule.h"

/// Undoes in the SDK what the rule created and returns to their pools the ids taken for it: its policer and meter
/// id, its flow-mirror session and session id, its statistics id, and its redirect-pbmp nexthop and group. Every
/// step runs; what is given back is forgotten, so that a second call gives back only what the first could not.
/// The first failure, else 0.
int switch_ctc_acl_free_source(fp_rule* rule);
