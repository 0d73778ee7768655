// The card's wiring between logical ports and chip ports, as the host knows it. A chip port carries the slice in
// bit 15 and its index, 0 to 95, in the low bits. A negative result is a failure.
#pragma once

extern "C" {
int ddRunGetSwitchChipLogicPortFromPhyPort(int port, int* log_port);
int ddRunGetSwitchChipPhyPortFromLogicPort(int log_port, int* port);
}
