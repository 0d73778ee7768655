/*
 * Answers questions about the pair of main chips: whose chip a gport is on, and what the same port
 * is called on the other one. Conversions change only the chip number and keep the local port. The
 * local and remote tests compare with g_switch_gchip_id, so their results depend on the card they
 * run on; the peer, compare and slot functions look only at the gports given and answer alike on
 * both cards.
 */
#include "core/model/two_chip.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/port_conversion.h"

#include <oltswitch/status.h>

namespace {

// The wide signed parameter takes both the unsigned chip number and the signed copy in
// switch_ctc_gport_compare without changing its value.
constexpr bool is_main_chip(int64_t chip)
{
    return chip == kChip0 || chip == kChip2;
}

// Local ports 256 to 259 are S(0) to S(3) of the port map, where the main uplinks are bound.
constexpr Lport kPeerMainUplinkFirst = 256;
constexpr Lport kPeerMainUplinkLast = 259;

constexpr int kMainSlotOfChip0 = 9;
constexpr int kMainSlotOfChip2 = 10;

} // namespace

uint32_t switch_ctc_gport_to_peer(uint32_t /*unit*/, uint32_t gport)
{
    const uint32_t chip = chip_of(gport);
    if (!is_main_chip(chip)) {
        // The error comes back through an unsigned result: -4 reads as 0xFFFFFFFC, so callers must
        // compare with the cast code and not test for a negative value.
        return static_cast<uint32_t>(SWITCH_E_PARAM);
    }
    return gport_of(peer_chip_of(chip), lport_of(gport));
}

int switch_ctc_is_gport_local(uint32_t /*unit*/, uint32_t gport)
{
    const uint32_t chip = chip_of(gport);
    if (chip == g_switch_gchip_id) {
        return 1;
    }
    // Three answers: 1 for this chip, 0 for the peer and -1 for any other. Callers must compare
    // with the exact value, since -1 is also true in a condition.
    return chip == peer_chip_of(g_switch_gchip_id) ? 0 : -1;
}

int switch_ctc_is_gport_local_include_maincard_uplink_port(uint32_t unit, uint32_t gport)
{
    const int local = switch_ctc_is_gport_local(unit, gport);
    if (local == 0 && lport_of(gport) >= kPeerMainUplinkFirst && lport_of(gport) <= kPeerMainUplinkLast) {
        return 1;
    }
    return local;
}

int switch_ctc_gport_local_to_remote(uint32_t unit, uint32_t gport, uint32_t* remote_gport)
{
    CHECK_NOT_NULL(remote_gport);
    // Refuses a gport already on the peer as well as a foreign one, and then leaves the output
    // unwritten.
    if (switch_ctc_is_gport_local(unit, gport) != 1) {
        return SWITCH_E_PARAM;
    }
    *remote_gport = with_chip(gport, peer_chip_of(g_switch_gchip_id));
    return SWITCH_E_NONE;
}

int switch_ctc_gport_remote_to_local(uint32_t unit, uint32_t gport, uint32_t* local_gport)
{
    CHECK_NOT_NULL(local_gport);
    if (switch_ctc_is_gport_local(unit, gport) != 0) {
        return SWITCH_E_PARAM;
    }
    *local_gport = with_chip(gport, g_switch_gchip_id);
    return SWITCH_E_NONE;
}

int switch_ctc_gport_compare(uint32_t unit, uint32_t gport1, uint32_t gport2)
{
    REPORT(param, "unit %d gport1 0x%x gport2 0x%x\n\r", static_cast<int32_t>(unit), gport1, gport2);
    const auto chip1 = static_cast<int32_t>(chip_of(gport1));
    const auto chip2 = static_cast<int32_t>(chip_of(gport2));
    // Two gports on one chip are an error even when they are equal; the comparison is only defined
    // across the pair.
    if (chip1 == chip2) {
        REPORT(error, "gports are on the same gchip %d\n\r", chip1);
        return SWITCH_E_PARAM;
    }
    if (!is_main_chip(chip1)) {
        REPORT(error, "gchip1 %d is neither local nor remote\n\r", chip1);
        return SWITCH_E_PARAM;
    }
    if (!is_main_chip(chip2)) {
        REPORT(error, "gchip2 %d is neither local nor remote\n\r", chip2);
        return SWITCH_E_PARAM;
    }
    const Lport lport1 = lport_of(gport1);
    const Lport lport2 = lport_of(gport2);
    REPORT(param, "lport1 %d lport2 %d\n\r", lport1, lport2);
    return lport1 == lport2 ? 1 : 0;
}

int switch_ctc_gport_to_maincard_slot(uint32_t /*unit*/, uint32_t gport)
{
    switch (chip_of(gport)) {
    case kChip0:
        return kMainSlotOfChip0;
    case kChip2:
        return kMainSlotOfChip2;
    default:
        REPORT(error, "wrong gport id 0x%x\n\r", gport);
        return SWITCH_E_PARAM;
    }
}
