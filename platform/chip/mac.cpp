/*
 * Answers the SDK's port calls from two tables: the MAC record of a gport, and the port properties
 * that hold speed and auto-negotiation. A port call passes the gport check first, through with_mac
 * if it writes and read_mac if it reads. Frame sizes take one step more: a port stores a profile
 * number, and the sizes lie in one array that the ports share.
 */
#include "chip/mac.h"

#include "chip/gate.h"
#include "chip/gport.h"
#include "chip/internal_port.h"
#include "chip/port.h"

#include <algorithm>

namespace {

constexpr uint32_t kPortsPerSlice = 48;

/// Runs `action` on the MAC of a port gport; anything else is refused.
template <typename Action>
int with_mac(uint32_t gport, Action action, const char* function = __builtin_FUNCTION())
{
    // The gport is checked before macs[gport], which makes a missing entry. The entry is made
    // before the action runs, so it stays even if the action then refuses its arguments.
    return chip::call(
        [&] { return chip::is_mac_gport(gport) ? static_cast<int>(action(chip::macs[gport])) : CTC_E_INVALID_PARAM; },
        function);
}

/// As with_mac, for a call that only reads, and so leaves an untouched port without an entry.
template <typename Action>
int read_mac(uint32_t gport, Action action, const char* function = __builtin_FUNCTION())
{
    return chip::call(
        [&] {
            // A port without an entry is answered from the defaults of chip::Mac, such as learning
            // on and the MAC disabled.
            return chip::is_mac_gport(gport) ? static_cast<int>(action(chip::macs.value_or(gport)))
                                             : CTC_E_INVALID_PARAM;
        },
        function);
}

// Gives 0 both for a port without an entry and for a property never set, and creates neither.
uint32_t property_of(uint32_t gport, uint32_t property)
{
    const chip::Port port = chip::ports.value_or(gport);
    const auto found = port.properties.find(property);
    return found != port.properties.end() ? found->second : 0;
}

/// Sets the ingress setting, the egress one or both, as `dir` names them.
int set_directed(uint32_t dir, bool on, bool& ingress, bool& egress)
{
    // The check comes before both writes, so a refused direction leaves the two settings as they
    // were.
    if (dir > CTC_BOTH_DIRECTION) {
        return CTC_E_INVALID_PARAM;
    }
    // Each test rules out the opposite direction only, so CTC_BOTH_DIRECTION passes both. A
    // direction that is not named keeps its old value.
    if (dir != CTC_EGRESS) {
        ingress = on;
    }
    if (dir != CTC_INGRESS) {
        egress = on;
    }
    return CTC_E_NONE;
}

} // namespace

namespace chip {

bool is_mac_gport(uint32_t gport)
{
    const uint32_t chip_id = chip_of(gport);
    const uint32_t port = gport & kPortInSliceMask;
    // The chip's internal ports (loopbacks) take the port settings as front ports do.
    const bool internal = port >= kFirstInternalPort && port < kFirstInternalPort + kInternalPortCount;
    // The masked port says nothing of the bits above it, so the whole gport is bounded too. Ports
    // 0 to 47 of a slice are front ports; 48 passes only if it falls in the internal range.
    return gport < kGportLimit && std::ranges::count(kCardChips, chip_id) != 0 && (port < kPortsPerSlice || internal);
}

} // namespace chip

int ctc_port_set_port_en(uint32_t gport, bool enable)
{
    return with_mac(gport, [&](chip::Mac& mac) { return (mac.port_enabled = enable, CTC_E_NONE); });
}

int ctc_port_set_mac_en(uint32_t gport, bool enable)
{
    return with_mac(gport, [&](chip::Mac& mac) { return (mac.mac_enabled = enable, CTC_E_NONE); });
}

int ctc_port_get_mac_en(uint32_t gport, bool* enable)
{
    return read_mac(gport, [&](const chip::Mac& mac) { return (*enable = mac.mac_enabled, CTC_E_NONE); });
}

int ctc_port_set_auto_neg(uint32_t gport, uint32_t enable)
{
    // with_mac serves for the gport check and the gate here; the value itself goes to the port's
    // properties, where property_of reads it.
    return with_mac(gport, [&](chip::Mac& /*mac*/) {
        chip::ports[gport].properties[chip::kAutonegProperty] = enable;
        return CTC_E_NONE;
    });
}

int ctc_port_set_speed(uint32_t gport, ctc_port_speed_t speed)
{
    return with_mac(gport, [&](chip::Mac& /*mac*/) {
        if (speed >= CTC_PORT_SPEED_MAX) {
            return CTC_E_INVALID_PARAM;
        }
        chip::ports[gport].properties[chip::kSpeedProperty] = speed;
        return CTC_E_NONE;
    });
}

int ctc_port_get_speed(uint32_t gport, ctc_port_speed_t* speed)
{
    // A port whose speed was never set gives the enumerator with value 0.
    return read_mac(gport, [&](const chip::Mac& /*mac*/) {
        *speed = static_cast<ctc_port_speed_t>(property_of(gport, chip::kSpeedProperty));
        return CTC_E_NONE;
    });
}

int ctc_port_set_flow_ctl_en(ctc_port_fc_prop_t* fc)
{
    return with_mac(
        fc->gport, [&](chip::Mac& mac) { return set_directed(fc->dir, fc->enable != 0, mac.pause_in, mac.pause_out); });
}

int ctc_port_set_vlan_filter_en(uint32_t gport, uint8_t dir, bool enable)
{
    return with_mac(gport, [&](chip::Mac& mac) { return set_directed(dir, enable, mac.filter_in, mac.filter_out); });
}

int ctc_port_set_learning_en(uint32_t gport, bool enable)
{
    return with_mac(gport, [&](chip::Mac& mac) { return (mac.learning = enable, CTC_E_NONE); });
}

int ctc_port_get_mac_link_up(uint32_t gport, uint32_t* is_up)
{
    // The link is up only with both the cable in and the MAC enabled; port_enabled has no say.
    return read_mac(gport,
                    [&](const chip::Mac& mac) { return (*is_up = mac.cable && mac.mac_enabled ? 1 : 0, CTC_E_NONE); });
}

int sys_goldengate_port_get_sgmii_remote_info(uint8_t lchip, uint16_t gport, uint32_t* word)
{
    return read_mac(gport, [&](const chip::Mac& mac) {
        // The gport has passed its check by now, and word is written only if the chip number
        // passes too.
        if (lchip != 0) {
            return CTC_E_INVALID_PARAM;
        }
        *word = mac.sgmii_partner;
        return CTC_E_NONE;
    });
}

int ctc_get_max_frame_size(uint32_t profile, uint16_t* size)
{
    return chip::call([&]() -> int {
        if (profile >= CTC_FRAME_SIZE_MAX) {
            return CTC_E_INVALID_PARAM;
        }
        *size = chip::frame_sizes[profile];
        return CTC_E_NONE;
    });
}

int ctc_set_max_frame_size(uint32_t profile, uint16_t size)
{
    return chip::call([&]() -> int {
        if (profile >= CTC_FRAME_SIZE_MAX) {
            return CTC_E_INVALID_PARAM;
        }
        // Ports hold the profile number and not the size, so this changes at once what
        // ctc_port_get_max_frame gives for the ports on this profile.
        chip::frame_sizes[profile] = size;
        return CTC_E_NONE;
    });
}

int ctc_port_set_max_frame(uint32_t gport, uint32_t length)
{
    return with_mac(gport, [&](chip::Mac& mac) {
        const auto& sizes = chip::frame_sizes;
        // The length must equal a profile's size exactly, and the first match wins. At the start
        // only 1536 is found, as profile 0; another length needs ctc_set_max_frame_size first.
        const auto profile = std::ranges::find(sizes, length);
        // Profiles not yet set hold 0, so a length of 0 would match one of them and has to be
        // refused by itself.
        if (length == 0 || profile == sizes.end()) {
            return CTC_E_INVALID_PARAM;
        }
        // The distance from the start is the profile number: with sizes 1536 and 9000 in front, a
        // length of 9000 stores 1.
        mac.frame_profile = static_cast<uint32_t>(profile - sizes.begin());
        return CTC_E_NONE;
    });
}

int ctc_port_get_max_frame(uint32_t gport, uint32_t* length)
{
    return read_mac(gport,
                    [&](const chip::Mac& mac) { return (*length = chip::frame_sizes[mac.frame_profile], CTC_E_NONE); });
}
