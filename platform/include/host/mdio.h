// The board's MDIO access to the PHYs beside the switch chip.
#pragma once

#include <cstdint>

extern "C" {
/// Reads register `reg` of device `device` into `*value`. Negative on failure, leaving `*value` as it was.
int qxdrv_kdrv_mdio_read(int bus, int phy, int device, int reg, uint32_t* value);
/// Writes `value` to register `reg` of device `device`. Negative on failure.
int qxdrv_kdrv_mdio_write(int bus, int phy, int device, int reg, uint32_t value);
}
