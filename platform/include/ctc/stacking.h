// The chip SDK's stacking: the trunk of local ports that joins this chip to its peer, and the peer's properties.
#pragma once

#include <layout.h>

#include <cstdint>

/// A stacking trunk, its member port or its remote chip, as each call wants.
struct ctc_stacking_trunk_t {
    uint8_t trunk_id;
    uint8_t reserved1[2];
    uint8_t remote_gchip; ///< for ctc_stacking_add_trunk_rchip
    uint32_t gport;       ///< for ctc_stacking_add_trunk_port
    uint8_t reserved2[56];
};
ASSERT_SIZE(ctc_stacking_trunk_t, 64);
ASSERT_OFFSET(ctc_stacking_trunk_t, remote_gchip, 3);
ASSERT_OFFSET(ctc_stacking_trunk_t, gport, 4);

/// The local ports, as a bitmap of all 512, from which the remote chip is reached.
constexpr uint32_t CTC_STACKING_PROP_RCHIP_PORT_EN = 6;
constexpr uint32_t CTC_STACKING_PORT_BITMAP_WORDS = 16;

struct ctc_stacking_rchip_port_t {
    uint8_t rchip;
    uint8_t reserved[3];
    uint32_t pbm[CTC_STACKING_PORT_BITMAP_WORDS];
};
ASSERT_SIZE(ctc_stacking_rchip_port_t, 68);
ASSERT_OFFSET(ctc_stacking_rchip_port_t, pbm, 4);

struct ctc_stacking_property_t {
    uint32_t prop_type; ///< CTC_STACKING_PROP_*
    uint32_t reserved1;
    void* p_value; ///< the property's record
    uint8_t reserved2[64];
};
ASSERT_SIZE_32(ctc_stacking_property_t, 76);
ASSERT_OFFSET_32(ctc_stacking_property_t, p_value, 8);

extern "C" {
int ctc_stacking_create_trunk(ctc_stacking_trunk_t* trunk);
int ctc_stacking_add_trunk_port(ctc_stacking_trunk_t* trunk);
int ctc_stacking_add_trunk_rchip(ctc_stacking_trunk_t* trunk);
int ctc_stacking_set_property(ctc_stacking_property_t* property);
}
