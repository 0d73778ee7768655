/*
 * Records a spanning-tree state per port and instance, and the instance of each VLAN. The two
 * tables are written independently: neither setter consults the other's table. Reading a state
 * that was never set gives forwarding and stores nothing.
 */
#include "chip/stp.h"

#include "chip/gate.h"
#include "chip/mac.h"
#include "chip/vlan.h"

#include <ctc/stp.h>

namespace {

/// A port of chip 0 or 2 and an instance that the chip has.
bool is_request(uint32_t gport, uint8_t stpid)
{
    return chip::is_mac_gport(gport) && stpid < CTC_STP_INSTANCE_COUNT;
}

} // namespace

int ctc_stp_set_state(uint32_t gport, uint8_t stpid, uint8_t state)
{
    return chip::call([&]() -> int {
        // CTC_STP_LEARNING is the highest state accepted, so a larger number never reaches the
        // table.
        if (!is_request(gport, stpid) || state > CTC_STP_LEARNING) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::stp_states.set({gport, stpid}, state);
    });
}

int ctc_stp_get_state(uint32_t gport, uint8_t stpid, uint8_t* state)
{
    return chip::call([&]() -> int {
        if (!is_request(gport, stpid) || state == nullptr) {
            return CTC_E_INVALID_PARAM;
        }
        *state = chip::stp_states.value_or({gport, stpid}, CTC_STP_FORWARDING);
        return CTC_E_NONE;
    });
}

int ctc_stp_set_vlan_stpid(uint16_t vlan_id, uint8_t stpid)
{
    return chip::call([&]() -> int {
        // Only the ranges are checked: a VLAN can be bound here before it is created.
        if (vlan_id > chip::kLastVlan || stpid >= CTC_STP_INSTANCE_COUNT) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::vlan_stp_instances.set(vlan_id, stpid);
    });
}
