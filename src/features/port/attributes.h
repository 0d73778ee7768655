// A logical port's physical attributes: MAC enable, auto-negotiation, speed, duplex, flow control, FEC and the link
// state. Setters act on every gport of the port, getters read the first one.
//
// Each is called under the driver lock. A port above 41 or of the other main card is done without action (a
// getter leaves its output unwritten), and so is a port whose gports cannot be told, unless the comment says
// otherwise. The MAC-enable and auto-negotiation settings are stored in the port's record even without gports,
// for the work mode to apply later.
#pragma once

#include "base/types.h"

#include <cstdint>

/// SDK port properties that the attributes and the work modes use.
enum switch_port_property : uint32_t {
    SWITCH_PORT_PROP_SPEED = 19,            ///< the speed code
    SWITCH_PORT_PROP_AUTONEG = 62,          ///< non-zero while auto-negotiating
    SWITCH_PORT_PROP_SERDES_INTERFACE = 63, ///< 0 SERDES, 2 SGMII
    SWITCH_PORT_PROP_FEC = 65,
};

/// A direction property that every front port and the FPGA port take set to 1 for ingress at start-up.
constexpr uint32_t SWITCH_PORT_DIR_PROP_SET_AT_START = 2127;

constexpr uint32_t kInterfaceSerdes = 0;
constexpr uint32_t kInterfaceSgmii = 2;

/// Stores the flag, then sets the MAC of each gport. -4 for a port below 1; a refusal ends the walk and is
/// returned, the gports before it keeping the new state.
int switch_ctc_set_port_enable(uint32_t unit, LogPort port, uint32_t enable);

/// For a port in work mode SERDES or SGMII: stores the flag and sets each gport; a refusal is reported and the
/// walk goes on. Other ports, negative ones too: 0 without action.
int switch_ctc_set_port_autoneg(uint32_t unit, LogPort port, uint32_t autoneg);

/// For an SGMII port: 10, 100 or 1000 Mb/s on each gport; 10000 is done without action; another speed goes to
/// the chip as no speed, to be refused. A refusal ends the walk and is returned.
int switch_ctc_set_port_speed(uint32_t unit, LogPort port, uint32_t speed);

/// The first gport's speed in Mb/s, 0 for a code without a number. -4 for a null output; the translation's or
/// the SDK's code, output unwritten.
int switch_ctc_get_port_speed(uint32_t unit, LogPort port, uint32_t* speed);

/// Ports are full duplex. Always 0.
int switch_ctc_set_port_duplex(uint32_t unit, LogPort port, uint32_t duplex);
/// Writes 1 for any port; -4 for a null output.
int switch_ctc_get_port_duplex(uint32_t unit, LogPort port, uint32_t* duplex);

/// Pause frames both ways on each gport. A refusal ends the walk and is returned.
int switch_ctc_set_port_flowcontrol(uint32_t unit, LogPort port, uint32_t enable);

/// FEC on each gport; a refusal is reported and the walk goes on. Always 0.
int switch_ctc_set_port_fec(uint32_t unit, LogPort port, uint32_t enable);
/// The first gport's FEC. -4 for a null output; the SDK's code, output unwritten.
int switch_ctc_get_port_fec(uint32_t unit, LogPort port, uint32_t* enable);

/// The first gport's MAC link, and on SGMII with auto-negotiation also its partner's. -4 for a null output
/// (tested first); the translation's code; the SDK's code when the link cannot be read, output unwritten.
int switch_ctc_get_port_link_status(uint32_t unit, LogPort port, uint32_t* status);

/// The partner's link bit of an SGMII configuration word.
constexpr uint32_t kSgmiiLinkBit = 1U << 15;

/// 1 when the gport auto-negotiates SGMII at 1 Gb/s or less, so that its partner's word counts.
bool switch_gport_reads_sgmii_partner(Gport gport, uint32_t* speed_code);
