// Ethernet CFM's start-up and the chip port of an OAM logical port.
#pragma once

#include <cstdint>

/// Start-up: the CCM and OAM-frame handler lists and their mutexes, defects raising RDI, OAM exceptions to the
/// CPU, and the source-MAC mismatch alarm off. Failures are reported; always 0.
int switch_ctc_ccm_init();

/// The first gport of an OAM logical port: 0 for a port of the other main card, or of an uplink card while this
/// card is the standby; -4 for a port that is no uplink of this card; the translation's code.
int switch_ctc_oam_get_gport(int32_t log_port);

/// 0 or the SDK's code.
int switch_ctc_oam_ctc_defect_to_rdi();
int switch_ctc_oam_ctc_exception_to_cpu();
/// Switches the chip's source-MAC mismatch alarm. Always 0.
int switch_ctc_set_mac_mismatch(uint32_t enable);
