/*
 * Carries the host's spanning-tree requests to the chip, for uplink ports and for VLANs tied to an
 * instance. The port operations share one path: first_uplink_gport picks the gport or ends the
 * request, program_of turns a host state into chip states, and host_state_of turns a chip state
 * back. The VLAN operations move a VLAN between the common tree and an instance; removal also
 * opens the instance on this card's uplinks. No state is kept here, so a read asks the chip each
 * time.
 */
#include "features/port/stp.h"

#include "base/check.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/volt/vlans.h"
#include "features/port/port_reach.h"

#include <ctc/stp.h>
#include <oltswitch/status.h>
#include <oltswitch/stp.h>

#include <optional>

namespace {

// The common tree's id on the chip. Port-wide states are set on it, and a VLAN removed from its
// instance returns to it.
constexpr uint8_t kCist = 0;

/// What a host state programs in the common tree and in an instance, and how a refusal names each call.
struct StateProgram {
    // The two states differ only for learning-or-blocking; the call texts are what a refused SDK
    // call is reported as.
    ctc_stp_state_e cist;
    ctc_stp_state_e instance;
    const char* cist_call;
    const char* instance_call;
};

constexpr StateProgram kBlocking{CTC_STP_BLOCKING, CTC_STP_BLOCKING, "ctc_stp_set_state(phy_port, 0 ,CTC_STP_BLOCKING)",
                                 "ctc_stp_set_state(phy_port, instance ,CTC_STP_BLOCKING)"};
constexpr StateProgram kLearning{CTC_STP_LEARNING, CTC_STP_LEARNING, "ctc_stp_set_state(phy_port, 0 ,CTC_STP_LEARNING)",
                                 "ctc_stp_set_state(phy_port, instance ,CTC_STP_LEARNING)"};
// Learning in the common tree but blocking in an instance. It borrows its call texts from the two
// programs above, so it must be defined after them.
constexpr StateProgram kLearningOrBlocking{CTC_STP_LEARNING, CTC_STP_BLOCKING, kLearning.cist_call,
                                           kBlocking.instance_call};
constexpr StateProgram kForwarding{CTC_STP_FORWARDING, CTC_STP_FORWARDING,
                                   "ctc_stp_set_state(phy_port, 0 ,CTC_STP_FORWARDING)",
                                   "ctc_stp_set_state(phy_port, instance ,CTC_STP_FORWARDING)"};

/// By host state; states without an entry program nothing.
const StateProgram* program_of(int32_t stp_state)
{
    switch (stp_state) {
    case SWITCH_STP_BLOCKING:
        return &kBlocking;
    case SWITCH_STP_LEARNING:
        return &kLearning;
    case SWITCH_STP_LEARNING_OR_BLOCKING:
        return &kLearningOrBlocking;
    case SWITCH_STP_FORWARDING:
        return &kForwarding;
    // The callers take a null program as nothing to do and answer success, not an error.
    default:
        return nullptr;
    }
}

/// The host state that a chip state reads as; none for a state that the chip should not hold.
std::optional<uint32_t> host_state_of(uint8_t ctc_state)
{
    switch (ctc_state) {
    case CTC_STP_BLOCKING:
        return SWITCH_STP_BLOCKING;
    case CTC_STP_LEARNING:
        return SWITCH_STP_LEARNING;
    case CTC_STP_FORWARDING:
        return SWITCH_STP_FORWARDING;
    // Left to the callers, which differ: the port read answers SWITCH_STP_OTHER, the instance read
    // leaves its output alone.
    default:
        return std::nullopt;
    }
}

/// The port tests of the port operations. On success `gport` holds the port's first gport, or nothing when the
/// operation is done without action: a port above 41 or of the other main card.
int first_uplink_gport(LogPort port, std::optional<Gport>* gport)
{
    // Cleared first, so that an empty gport together with success means "done without action".
    // Port 42 gives that, while a local port that is not an uplink gives SWITCH_E_PARAM.
    gport->reset();
    if (port > kLastLogPort || switch_log_port_is_remote_uplink(port) != 0) {
        return SWITCH_E_NONE;
    }
    if (switch_log_port_is_uplink(port) == 0) {
        return SWITCH_E_PARAM;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    *gport = gports.front();
    return SWITCH_E_NONE;
}

int check_instance(int32_t instance, Site site = Site::here())
{
    return check_range("instance", instance, 0, kLastStpInstance, site);
}

int check_vlan_and_instance(int32_t instance, int32_t vid, Site site = Site::here())
{
    TRY(check_range("vid", vid, 0, kLastVlan, site));
    return check_instance(instance, site);
}

uint8_t stp_id(int32_t instance)
{
    // Narrows to the SDK's 8-bit id, so the instance must have passed check_instance before.
    return static_cast<uint8_t>(instance);
}

/// The uplinks of this card lie in one run of logical ports, which on chip 0 of types 17 and 18 also holds the
/// other main card's.
LogPort first_uplink()
{
    // With four main ports per card, chip 2 starts at base + 5, past the other card's four, and
    // any other chip starts at base + 1.
    return g_uplink_base + (g_switch_gchip_id == kChip2 ? kMainPortsPerCard : 0) + 1;
}

LogPort last_uplink()
{
    constexpr int32_t kUplinkRun = 2 * kMainPortsPerCard + 2 * kUplinkCardPorts;
    // On type 15 the run is cut by four at its upper end unless this is chip 2, which skips four
    // at the lower end instead.
    const bool peer_above = g_device_type == SWITCH_DEVICE_TYPE_15 && g_switch_gchip_id != kChip2;
    return g_uplink_base + kUplinkRun - (peer_above ? kMainPortsPerCard : 0);
}

/// Sets `instance` forwarding on every gport of the port; a port without gports has none to set.
int open_instance_on(LogPort port, int32_t instance, Site site = Site::here())
{
    for (const Gport gport : gports_of(port)) {
        // The first refusal ends the walk, and gports set before it stay forwarding.
        TRY(fatal_if_failed(ctc_stp_set_state(gport, stp_id(instance), CTC_STP_FORWARDING),
                            "ctc_stp_set_state(phy_port, instance, CTC_STP_FORWARDING)", site));
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_set_port_stp(int32_t unit, LogPort port, int32_t stp_state)
{
    REPORT(param, "unit=%d, port=%d, stp_state=%d\r\n", unit, port, stp_state);
    // The state is tested before the port, so one out of range is refused even for a port that
    // would be left alone.
    TRY(check_min("stp_state", stp_state, {CTC_STP_FORWARDING, "CTC_STP_FORWARDING"}));
    TRY(check_max("stp_state", stp_state, SWITCH_STP_FORWARDING));
    std::optional<Gport> gport;
    TRY(first_uplink_gport(port, &gport));
    const StateProgram* program = program_of(stp_state);
    // Either case ends in success without touching the chip: a port out of reach, or a state in
    // range that has no program.
    if (!gport || program == nullptr) {
        return SWITCH_E_NONE;
    }
    SDK_TRY_AS(program->cist_call, ctc_stp_set_state(*gport, kCist, program->cist));
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_stp(int32_t unit, LogPort port, uint32_t* stp_state)
{
    REPORT(param, "unit=%d, port=%d\r\n", unit, port);
    CHECK_NOT_NULL(stp_state);
    std::optional<Gport> gport;
    TRY(first_uplink_gport(port, &gport));
    // *stp_state is not written for a port out of reach.
    if (!gport) {
        return SWITCH_E_NONE;
    }
    uint8_t ctc_state = 0;
    if (const int status = ctc_stp_get_state(*gport, kCist, &ctc_state); status != SWITCH_E_NONE) {
        REPORT(error, "get port %d phyport 0x%x stp err %d\n\r", port, *gport, status);
        return status;
    }
    *stp_state = host_state_of(ctc_state).value_or(SWITCH_STP_OTHER);
    return SWITCH_E_NONE;
}

int switch_ctc_add_inst_vlan(int32_t unit, int32_t instance, int32_t vid)
{
    REPORT(param, "unit=%d, instance=%d, vid=%d\r\n", unit, instance, vid);
    // Both values are tested before anything is created, so a bad instance leaves no new VLAN
    // behind.
    TRY(check_vlan_and_instance(instance, vid));
    // The VLAN is created before it is tied to the instance; if the second call fails, the VLAN is
    // not removed again.
    SDK_TRY_AS("switch_ctc_create_vlan(unit, vid)",
               switch_ctc_create_vlan(static_cast<uint32_t>(unit), static_cast<VlanId>(vid)));
    SDK_TRY_AS("ctc_stp_set_vlan_stpid(vid, instance)",
               ctc_stp_set_vlan_stpid(static_cast<VlanId>(vid), stp_id(instance)));
    return SWITCH_E_NONE;
}

int switch_ctc_remove_inst_vlan(int32_t unit, int32_t instance, int32_t vid)
{
    REPORT(param, "unit=%d, instance=%d, vid=%d\r\n", unit, instance, vid);
    TRY(check_vlan_and_instance(instance, vid));
    // The VLAN leaves the instance before the instance is opened. In the other order its traffic
    // would follow the forwarding state being set below while still tied to the instance.
    SDK_TRY_AS("ctc_stp_set_vlan_stpid(vid, 0)", ctc_stp_set_vlan_stpid(static_cast<VlanId>(vid), kCist));
    for (LogPort port = first_uplink(); port <= last_uplink(); ++port) {
        // The other main card's uplinks are bound to the peer chip's gports, which are its to set.
        if (switch_log_port_is_remote(port) == 0) {
            // A refusal returns at once, with the VLAN already moved and the earlier ports already
            // open.
            TRY(open_instance_on(port, instance));
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_inst_state(int32_t unit, LogPort port, int32_t instance, int32_t stp_state)
{
    REPORT(param, "unit=%d, port=%d, instance=%d, stp_state=%d\r\n", unit, port, instance, stp_state);
    std::optional<Gport> gport;
    TRY(first_uplink_gport(port, &gport));
    if (!gport) {
        return SWITCH_E_NONE;
    }
    // Tested after the port, so a bad instance on a port out of reach still answers 0.
    TRY(check_instance(instance));
    // The state has no range test here: a value without a program changes nothing and answers 0.
    if (const StateProgram* program = program_of(stp_state); program != nullptr) {
        SDK_TRY_AS(program->instance_call, ctc_stp_set_state(*gport, stp_id(instance), program->instance));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_inst_state(int32_t unit, LogPort port, int32_t instance, uint32_t* stp_state)
{
    REPORT(param, "unit=%d, port=%d, instance=%d, stp_state=%p\r\n", unit, port, instance,
           static_cast<void*>(stp_state));
    CHECK_NOT_NULL(stp_state);
    std::optional<Gport> gport;
    TRY(first_uplink_gport(port, &gport));
    if (!gport) {
        return SWITCH_E_NONE;
    }
    TRY(check_instance(instance));
    uint8_t ctc_state = 0;
    SDK_TRY_AS("ctc_stp_get_state(phy_port, instance, &ctc_state)",
               ctc_stp_get_state(*gport, stp_id(instance), &ctc_state));
    // For a chip state with no host counterpart the output keeps the caller's value, which the
    // report below then prints, so the caller should set it beforehand.
    if (const std::optional<uint32_t> state = host_state_of(ctc_state)) {
        *stp_state = *state;
    }
    REPORT(param, "stp_state = %d\r\n", *stp_state);
    return SWITCH_E_NONE;
}
