// The defaults of the chip's front ports and of the FPGA port, once the SDK is up and the port model exists.
#pragma once

/// Every front chip port off until it has a work mode, in the default VLAN, filtering VLANs, with a port hash
/// record; then the FPGA port and the channel groups, and from then on the host converts chip ports. 0, or -2
/// when a hash record cannot be had (the ports after it keep the chip's defaults, and nothing after the loop
/// runs).
int switch_ctc_port_init(int unit);
