#include "core/classify/remote_mirror.h"

#include <layout.h>

ASSERT_OFFSET(switch_remote_mirror_destination_info_t, smac, 36);
ASSERT_OFFSET(switch_remote_mirror_destination_info_t, dmac, 42);
ASSERT_OFFSET(switch_remote_mirror_destination_info_t, add_udp_header_nexthop, 48);
ASSERT_SIZE(switch_remote_mirror_destination_info_t, 64);

constinit switch_remote_mirror_destination_info_t g_switch_remote_mirror_destination_info{};
