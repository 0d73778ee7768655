// The chip's port extender: internal ports that share one chip port, told apart by VLAN.
#pragma once

#include <layout.h>

#include <cstdint>

constexpr uint8_t CTC_BPE_MUX_DEMUX_MODE = 0;

struct ctc_port_extender_t {
    uint8_t mode;       ///< CTC_BPE_MUX_DEMUX_MODE
    uint8_t port_num;   ///< internal ports
    uint16_t vlan_base; ///< internal port i carries VLAN vlan_base + i
    uint16_t port_base; ///< the first internal local port
    uint8_t enable;
};
ASSERT_SIZE(ctc_port_extender_t, 8);
ASSERT_OFFSET(ctc_port_extender_t, vlan_base, 2);
ASSERT_OFFSET(ctc_port_extender_t, port_base, 4);
ASSERT_OFFSET(ctc_port_extender_t, enable, 6);

extern "C" {
/// Switches the extender of a chip port on or off.
int ctc_bpe_set_port_extender(uint32_t gport, const ctc_port_extender_t* extender);
}
