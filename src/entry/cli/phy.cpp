// Commands that read and write a register of the card's PHY through the board's MDIO access.
#include "entry/cli/command.h"

#include <host/mdio.h>
#include <oltswitch/commands.h>

namespace {

/// The bus and PHY that the board's access serves the switch card's PHY on.
constexpr int kPhyBus = 1;
constexpr int kPhyNumber = 1;

} // namespace

COMMAND(cl_phy54616_read_cmd, cl_phy54616_read_func, "read phy54616 device_address <2-3> phy_address <0-0xffff>",
        "read register\r\nread phy register\r\ndevice_address\r\ndevice_address value\r\n"
        "phy_address\r\nphy_address value\r\n")
{
    const uint32_t device = words.number(0);
    const uint32_t reg = words.number(1);
    uint32_t value = 0;
    print_to(vty, "\r\n");
    qxdrv_kdrv_mdio_read(kPhyBus, kPhyNumber, static_cast<int>(device), static_cast<int>(reg), &value);
    print_to(vty, "qxdrv_kdrv_mdio_read device_id=%d phy_address=0x%x val=0x%x\r\n", static_cast<int>(device), reg,
             value);
    return cli::kDone;
}

COMMAND(cl_phy54616_write_cmd, cl_phy54616_write_func,
        "write phy54616 device_address <2-3> phy_address <0-0xffff> reg_value <0-0xffff>",
        "write register\r\nwrite phy register\r\ndevice_address\r\ndevice_address value\r\n"
        "phy_address\r\nphy_address value\r\nreg_value\r\nreg_value value\r\n")
{
    const uint32_t device = words.number(0);
    const uint32_t reg = words.number(1);
    const uint32_t value = words.number(2);
    print_to(vty, "\r\n");
    qxdrv_kdrv_mdio_write(kPhyBus, kPhyNumber, static_cast<int>(device), static_cast<int>(reg), value);
    print_to(vty, "qxdrv_kdrv_mdio_write device_id=%d phy_address=0x%x reg_value=0x%x\r\n", static_cast<int>(device),
             reg, value);
    return cli::kDone;
}
