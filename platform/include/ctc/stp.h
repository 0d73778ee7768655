// The chip SDK's spanning-tree states: one per port and STP instance, and the instance that each VLAN is bound to.
#pragma once

#include <cstdint>

/// The states of a port in one instance.
enum ctc_stp_state_e : uint8_t {
    CTC_STP_FORWARDING = 0,
    CTC_STP_BLOCKING = 1,
    CTC_STP_LEARNING = 2,
};

/// Instance 0 is the common spanning tree; the chip has 128.
constexpr uint8_t CTC_STP_INSTANCE_COUNT = 128;

extern "C" {
int ctc_stp_set_state(uint32_t gport, uint8_t stpid, uint8_t state);
int ctc_stp_get_state(uint32_t gport, uint8_t stpid, uint8_t* state);
int ctc_stp_set_vlan_stpid(uint16_t vlan_id, uint8_t stpid);
}
