// FTN entries: an IP prefix sent into a label-switched path. Every caller holds the driver lock.
#pragma once

#include "features/mpls/records.h"

#include <oltswitch/mpls.h>

/// Adds the tunnel FTN or VPN FTN of `info`; `*nhid` and, for a tunnel FTN, `*tunnel_id` are id cells. A failure
/// leaves nothing taken. The caller's record is not changed.
int switch_ctc_mpls_ftn_add(int32_t unit, const switch_mpls_ftn_info* info, uint32_t* nhid, uint32_t* tunnel_id);

/// Deletes the FTN of the key of `info` with everything that its add took; 0 or the delete result.
int switch_ctc_mpls_ftn_del(int32_t unit, const switch_mpls_ftn_info* info);
