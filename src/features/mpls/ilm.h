// ILM entries: what the chip does with an incoming label. Every caller holds the driver lock.
#pragma once

#include "features/mpls/records.h"

#include <oltswitch/mpls.h>

/// Adds the pop, pop-and-look-up, push or swap entry of `info`; `*nhid` (all but a pop that looks up again) and
/// `*tunnel_id` (push and swap) are id cells. A failure leaves nothing taken; the caller's record is not changed.
int switch_ctc_mpls_ilm_add(int32_t unit, const switch_mpls_ilm_info* info, uint32_t* nhid, uint32_t* tunnel_id);

/// Deletes the entry of the two incoming labels of `info` with everything that its add took.
int switch_ctc_mpls_ilm_del(int32_t unit, const switch_mpls_ilm_info* info);
