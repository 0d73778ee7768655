// PTP steering by tag MAC: frames that the FPGA sends with a port's tag MAC go to that port, and the port's PTP
// frames go to the FPGA through a nexthop that writes the tag MAC. An uplink card in an uplink slot gets the frames
// of its eight rows and sends its own to the FPGA unchanged.
//
// Every builder takes `enable` 1 to create and 0 to delete; any other value does nothing. Caller holds the driver
// lock. Rule failures are reported and, except where stated, do not change the result.
#pragma once

#include "base/types.h"

#include <cstdint>

/// Both directions of one main-card or uplink-card port, then PTP and 40-byte frames on its first gport (also
/// when disabling). -1 when the port has no gport.
int switch_ctc_1588_uplink_port_enable(LogPort log_port, uint32_t enable);
/// Both directions of the uplink card in `slot`; results ignored. Always 0.
int switch_ctc_1588_slot_enable(int32_t slot, uint32_t enable);

/// FPGA to the port, for the first row of the port. -1 when an uplink-card row's port does not translate.
int switch_ctc_1588_fpga_to_uplink_port(LogPort log_port, uint32_t enable);
/// The port to the FPGA. A nexthop that writes the tag MAC is made only for a rule that is really created, and
/// given back when creation fails or the rule is removed. The id pool's code when no nexthop id is free.
int switch_ctc_1588_uplink_port_to_fpga(LogPort log_port, uint32_t enable);
/// FPGA to the uplink card of an uplink slot (card code 2024 only), one rule per row. -1 for another slot.
int switch_ctc_1588_fpga_to_slot(int32_t slot, uint32_t enable);
/// The uplink card to the FPGA; the rule's failure is returned.
int switch_ctc_1588_slot_to_fpga(int32_t slot, uint32_t enable);

/// Every own and uplink-card row, as the per-port builders do for one. Always 0.
int switch_ctc_1588_fpga_to_uplink(uint32_t enable);
int switch_ctc_1588_uplink_to_fpga(uint32_t enable);
/// On the ports of rows 0 to 3: frames of EtherType 0x83F7 dropped and copied to the CPU. Always 0.
int switch_ctc_1588_uplink_0x83f7_to_cpu(uint32_t enable);
