// What the PTP rule builders share: the rule shapes and their creation or removal.
#pragma once

#include "base/site.h"
#include "base/types.h"
#include "core/classify/rule.h"

#include <ctc/nexthop.h>

#include <cstdint>

constexpr uint32_t kPtpCreate = 1;
constexpr uint32_t kPtpDelete = 0;
/// The in-port mask that compares the whole in-port value.
constexpr uint32_t kFullPortMask = 0xFFFF;

/// A one-port ingress rule with priority 1 on `in_port`, its mask and, for a logical port, its bitmap bit.
fp_rule ptp_rule_on(uint32_t in_port, uint32_t in_port_mask, bool logical_port);

/// Creates (kPtpCreate) or deletes (kPtpDelete) the rule, any other value doing nothing; a failure is reported
/// as a noted step. The rule engine's code.
int ptp_apply_rule(uint32_t enable, fp_rule* rule, Site site = Site::here());

/// Makes a misc nexthop with a new id; the id is given back when the SDK refuses it.
int ptp_add_misc_nexthop(const ctc_misc_nh_param_t& param, uint32_t* nhid, Site site = Site::here());
/// Removes a misc nexthop and gives its id back.
void ptp_release_misc_nexthop(uint32_t nhid, Site site = Site::here());
