// The chip SDK's APS bridges: a pair of ports, working and protecting, of which the bridge sends on one.
#pragma once

#include <layout.h>

#include <cstdint>

struct ctc_aps_bridge_group_t {
    uint32_t working_gport;
    uint32_t protection_gport;
    uint8_t reserved[20];
};
ASSERT_SIZE(ctc_aps_bridge_group_t, 28);
ASSERT_OFFSET(ctc_aps_bridge_group_t, protection_gport, 4);

extern "C" {
int ctc_aps_create_aps_bridge_group(uint16_t aps_bridge_group_id, const ctc_aps_bridge_group_t* aps_group);
int ctc_aps_destroy_aps_bridge_group(uint16_t aps_bridge_group_id);
/// `protect_en` true sends on the protecting port, false on the working one.
int ctc_aps_set_aps_bridge(uint16_t aps_bridge_group_id, bool protect_en);
}
