/*
 * Sorts logical ports into classes by range tests alone. Which main-card range counts as this
 * card's own and which as the peer's depends on g_switch_gchip_id, and the slot test reads
 * g_uplink_base, so answers are meaningful once start-up has set both. Validity joins the uplink
 * and slot tests, which leaves the peer's main ports out of it.
 */
#include "core/model/port_class.h"

#include "core/model/numbering.h"
#include "core/model/port_conversion.h"

#include <algorithm>

namespace {

bool on_chip_2()
{
    return g_switch_gchip_id == kChip2;
}

bool is_chip_0_main(LogPort port)
{
    return within(port, SWITCH_LOG_PORT_MASTER_MAIN_1, SWITCH_LOG_PORT_MASTER_MAIN_4);
}

bool is_chip_2_main(LogPort port)
{
    return within(port, SWITCH_LOG_PORT_SLAVE_MAIN_1, SWITCH_LOG_PORT_SLAVE_MAIN_4);
}

bool is_own_main(LogPort port)
{
    return on_chip_2() ? is_chip_2_main(port) : is_chip_0_main(port);
}

bool is_peer_main(LogPort port)
{
    return on_chip_2() ? is_chip_0_main(port) : is_chip_2_main(port);
}

constexpr uint32_t kGportHighBits = 0xFFFC0000;

} // namespace

int switch_log_port_is_slot(LogPort port)
{
    // The ports of slots 1 .. 19, read from the start-up numbering: the receive path asks this of every frame.
    return within(port, 1, g_uplink_base) ? 1 : 0;
}

int switch_log_port_is_uplink(LogPort port)
{
    return is_own_main(port) || switch_log_port_is_uplink_card_port(port) != 0 ? 1 : 0;
}

int switch_log_port_is_remote(LogPort port)
{
    return is_peer_main(port) ? 1 : 0;
}

int switch_log_port_is_remote_uplink(LogPort port)
{
    return switch_log_port_is_remote(port);
}

int switch_log_port_is_uplink_card_port(LogPort port)
{
    // A single range covers both uplink cards, so card B's eight ports must directly follow card
    // A's in the numbering.
    return within(port, SWITCH_LOG_PORT_UPLINK_A_1, SWITCH_LOG_PORT_UPLINK_B_8) ? 1 : 0;
}

int switch_log_port_is_valid(LogPort port)
{
    return switch_log_port_is_uplink(port) != 0 || switch_log_port_is_slot(port) != 0 ? 1 : 0;
}

int switch_log_port_is_main_card_uplink(LogPort port)
{
    return is_chip_0_main(port) || is_chip_2_main(port) ? 1 : 0;
}

int switch_gport_is_phy_port(uint32_t gport)
{
    // Both sides of the comparison get this card's chip, so the caller's chip field has no
    // influence. Bits 18 to 31 are dropped too.
    const uint32_t own = with_chip(gport, g_switch_gchip_id) & ~kGportHighBits;
    return std::ranges::any_of(g_switch_gport_id, [&](uint32_t port) { return on_own_chip(port) == own; }) ? 1 : 0;
}
