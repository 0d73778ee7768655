// The start-up of routing: the locks and the software tables beside the chip's own.
#pragma once

/// Creates g_nh_ipuc_mutex and g_ecmp_mutex and empties the IP nexthop, ECMP route and GRE nexthop lists. A mutex
/// that cannot be created is reported and leaves the later steps undone. Always 0.
int switch_ctc_l3_init(int unit);
