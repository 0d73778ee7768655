// Internal ports of the chip: local ports without a front port, for loopback paths.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_internal_port_type_t : uint32_t {
    CTC_INTERNAL_PORT_TYPE_ILOOP = 0,
    CTC_INTERNAL_PORT_TYPE_ELOOP = 1,
};

struct ctc_internal_port_assign_para_t {
    uint32_t type; ///< ctc_internal_port_type_t
    uint8_t gchip;
    uint8_t reserved;
    uint16_t inter_port; ///< the local port, answered by the allocation
    uint32_t nhid;       ///< the nexthop of an eloop port
    uint32_t fwd_gport;
};
ASSERT_SIZE(ctc_internal_port_assign_para_t, 16);
ASSERT_OFFSET(ctc_internal_port_assign_para_t, gchip, 4);
ASSERT_OFFSET(ctc_internal_port_assign_para_t, inter_port, 6);

extern "C" {
/// Hands out the lowest free internal local port of the chip.
int ctc_alloc_internal_port(ctc_internal_port_assign_para_t* port_assign);
int ctc_free_internal_port(const ctc_internal_port_assign_para_t* port_assign);
}
