/*
 * Keeps the settings of each port in chip::ports, keyed by gport. Most calls go through on_port,
 * which refuses a gport that is no port and then runs the call's own body on the port's entry;
 * reading an SCL property does its own checks and lookup. Setters replace what was there, except
 * for the port extender, which has to be disabled before another can be set.
 */
#include "chip/port.h"

#include "chip/gate.h"
#include "chip/gport.h"
#include "chip/vlan.h"

#include <ctc/bpe.h>
#include <ctc/port.h>
#include <ctc/scl.h>

namespace {

/// Gports with a chip field of 0 to 127 and a local port of 0 to 511, and trunks 0 to 31; the CPU is no port here.
bool is_port(uint32_t gport)
{
    constexpr uint32_t kTrunkGportBase = 0x1F00;
    constexpr uint32_t kTrunkCount = 32;
    // The trunk range is 0x1F00 to 0x1F1F; 0x1F20 is no trunk and is left to the chip port test.
    const bool trunk = gport >= kTrunkGportBase && gport < kTrunkGportBase + kTrunkCount;
    return trunk || chip::is_chip_port_gport(gport);
}

/// The body of a call on one port, in the name of the SDK function that calls it.
template <typename Action>
int on_port(uint32_t gport, Action action, const char* function = __builtin_FUNCTION())
{
    // As a default argument, __builtin_FUNCTION() takes the name of on_port's caller. It is passed
    // on explicitly because chip::call is invoked from here and not from the SDK function.
    return chip::call(
        [&]() -> int {
            // Comes before the table access, so a bad gport does not reach chip::ports.
            if (!is_port(gport)) {
                return CTC_E_INVALID_PARAM;
            }
            return action(chip::ports[gport]);
        },
        function);
}

constexpr uint8_t kMaxInternalPorts = 64;

/// Whether the property names one of a port's lookups in one direction.
bool is_lookup(const ctc_port_scl_property_t& prop)
{
    // Both fields index port.scl, so this test must come before each access to it.
    return prop.scl_id < CTC_PORT_SCL_LOOKUPS && prop.direction < chip::kSclDirections;
}

} // namespace

int ctc_port_set_scl_property(uint32_t gport, const ctc_port_scl_property_t* prop)
{
    return on_port(gport, [&](chip::Port& port) {
        if (!is_lookup(*prop)) {
            return CTC_E_INVALID_PARAM;
        }
        port.scl[prop->direction][prop->scl_id] = *prop;
        return CTC_E_NONE;
    });
}

int ctc_port_get_scl_property(uint32_t gport, ctc_port_scl_property_t* prop)
{
    return chip::call([&]() -> int {
        // `prop` is input as well as output: the caller fills in scl_id and direction to choose
        // the lookup.
        if (!is_port(gport) || !is_lookup(*prop)) {
            return CTC_E_INVALID_PARAM;
        }
        const chip::Port* port = chip::ports.find(gport);
        // If nothing was set for this lookup, the call still succeeds and leaves *prop as the
        // caller filled it.
        if (port != nullptr && port->scl[prop->direction][prop->scl_id]) {
            *prop = *port->scl[prop->direction][prop->scl_id];
        }
        return CTC_E_NONE;
    });
}

int ctc_port_set_property(uint32_t gport, ctc_port_property_t property, uint32_t value)
{
    return on_port(gport, [&](chip::Port& port) {
        port.properties[property] = value;
        return CTC_E_NONE;
    });
}

int ctc_port_get_property(uint32_t gport, ctc_port_property_t property, uint32_t* value)
{
    return on_port(gport, [&](chip::Port& port) {
        // A property that was never set reads as 0, with success.
        const auto found = port.properties.find(property);
        *value = found != port.properties.end() ? found->second : 0;
        return CTC_E_NONE;
    });
}

int ctc_port_set_default_vlan(uint32_t gport, uint16_t vid)
{
    return on_port(gport, [&](chip::Port& port) {
        if (vid == 0 || vid > chip::kLastVlan) {
            return CTC_E_INVALID_PARAM;
        }
        port.default_vlan = vid;
        return CTC_E_NONE;
    });
}

int ctc_port_get_default_vlan(uint32_t gport, uint16_t* vid)
{
    return on_port(gport, [&](chip::Port& port) {
        *vid = port.default_vlan;
        return CTC_E_NONE;
    });
}

int ctc_scl_set_default_action(const ctc_scl_default_action_t* action)
{
    return on_port(action->gport, [&](chip::Port& port) {
        // Each call rewrites both settings: an action without the discard flag turns discarding
        // off, and one without the VLAN pointer flag resets the pointer to 0.
        port.scl_default_discard = (action->ingress_action_flag & CTC_SCL_IGS_ACTION_FLAG_DISCARD) != 0;
        const bool gives_vlan_ptr = (action->ingress_action_flag & CTC_SCL_IGS_ACTION_FLAG_VLAN_PTR) != 0;
        port.scl_default_vlan_ptr = gives_vlan_ptr ? action->vlan_ptr : uint16_t{0};
        return CTC_E_NONE;
    });
}

int ctc_bpe_set_port_extender(uint32_t gport, const ctc_port_extender_t* extender)
{
    return on_port(gport, [&](chip::Port& port) {
        // Applies to disabling too: even then the mode must match and port_num must be from 1 to
        // 64.
        if (extender->mode != CTC_BPE_MUX_DEMUX_MODE || extender->port_num == 0 ||
            extender->port_num > kMaxInternalPorts) {
            return CTC_E_INVALID_PARAM;
        }
        if (extender->enable == 0) {
            if (!port.extender) {
                return CTC_E_ENTRY_NOT_EXIST;
            }
            port.extender.reset();
            return CTC_E_NONE;
        }
        // An enabled extender is not overwritten, even by an equal one; a new port_num takes a
        // disable first.
        if (port.extender) {
            return CTC_E_ENTRY_EXIST;
        }
        port.extender = *extender;
        return CTC_E_NONE;
    });
}
