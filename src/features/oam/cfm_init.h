// Ethernet CFM's start-up and the chip port of an OAM logical port.
#pragma once

#include "base/site.h"

#include <oltswitch/types.h>

#include <cstdint>

/// Start-up: the CCM and OAM-frame handler lists and their mutexes, defects raising RDI, OAM exceptions to the
/// CPU, and the source-MAC mismatch alarm off. Failures are reported; always 0.
int switch_ctc_ccm_init();

/// The first gport of an OAM logical port: 0 for a port of the other main card, or of an uplink card while this
/// card is the standby; -4 for a port that is no uplink of this card; the translation's code.
int switch_ctc_oam_get_gport(int32_t log_port);

/// switch_ctc_oam_get_gport with the warning that a result below 1 (no gport on this card) gets, in the name of
/// the caller.
int oam_logical_gport(int32_t log_port, Site site = Site::here());

/// The gport of an OAM port: trunk `port`'s for `port_type` 1, logical port `port`'s for 0 (below 1 when it has
/// none here, as oam_logical_gport), else `port` itself.
int oam_port_gport(uint32_t port_type, uint32_t port, Site site = Site::here());

/// Whether oam_port_gport's `gport` leaves the record without a port on this card: a logical port's 0 names
/// another card's port (gport 0 here would be this chip's FPGA port), and below 0 is a refusal.
inline bool oam_port_missing(uint32_t port_type, int gport)
{
    return port_type == SWITCH_PORT_TYPE_LOGIC && gport < 1;
}

/// 0 or the SDK's code.
int switch_ctc_oam_ctc_defect_to_rdi();
int switch_ctc_oam_ctc_exception_to_cpu();
/// Switches the chip's source-MAC mismatch alarm. Always 0.
int switch_ctc_set_mac_mismatch(uint32_t enable);
