/*
 * Serves MDIO reads and writes from the map host::mdio_registers and appends each access, failed
 * reads included, to host::mdio_accesses.
 */
#include "host/mdio_bus.h"

#include <host/mdio.h>

namespace {

constexpr int kNoSuchRegister = -1;

} // namespace

int qxdrv_kdrv_mdio_read(int bus, int phy, int device, int reg, uint32_t* value)
{
    const host::MdioRegister where{bus, phy, device, reg};
    const auto found = host::mdio_registers.find(where);
    if (found == host::mdio_registers.end()) {
        // A failed read is logged with value 0, and the caller's value stays unwritten.
        host::mdio_accesses.push_back({.write = false, .where = where, .value = 0});
        return kNoSuchRegister;
    }
    *value = found->second;
    host::mdio_accesses.push_back({.write = false, .where = where, .value = found->second});
    return 0;
}

int qxdrv_kdrv_mdio_write(int bus, int phy, int device, int reg, uint32_t value)
{
    const host::MdioRegister where{bus, phy, device, reg};
    // Writing creates the entry if needed, which is what makes the register readable afterwards.
    host::mdio_registers[where] = value;
    host::mdio_accesses.push_back({.write = true, .where = where, .value = value});
    return 0;
}
