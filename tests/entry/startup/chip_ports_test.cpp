#include "base/database.h"
#include "base/gport.h"
#include "chip/cli.h"
#include "chip/l2.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "chip/port_direction.h"
#include "chip/vlan.h"
#include "core/classify/acl_groups.h"
#include "core/model/port_conversion.h"
#include "core/volt/membership.h"
#include "features/port/fpga_port.h"
#include "features/port/port_status.h"
#include "support/card.h"

#include <oltswitch/port.h>
#include <oltswitch/volt.h>

#include <thread>

namespace {

constexpr uint32_t kFpgaPort = 0x0000;

class ChipPorts : public Card {};

TEST_F(ChipPorts, EveryFrontPortWaitsForItsWorkMode)
{
    for (int index = kFirstFrontChipPort; index < kChipPortCount; ++index) {
        const uint32_t gport = g_switch_gport_id[index];
        const chip::Mac mac = chip::macs.at(gport);
        EXPECT_FALSE(mac.port_enabled || mac.mac_enabled) << gport;
        EXPECT_TRUE(mac.filter_in && mac.filter_out) << gport;
        const chip::Port& port = chip::ports.at(gport);
        EXPECT_EQ(port.default_vlan, 4088) << gport;
        EXPECT_TRUE(chip::has_port(chip::vlans.at(4088).members, lport_of(gport))) << gport;
        EXPECT_FALSE(chip::has_port(chip::vlans.at(4088).tagged, lport_of(gport))) << gport;
        EXPECT_EQ(port.properties.at(5), 0U) << gport;
        EXPECT_EQ(port.properties.at(66), 1U) << gport;
        EXPECT_EQ(port.properties.at(75), 1U) << gport;
        EXPECT_EQ(chip::port_directions.at({gport, 2127, CTC_INGRESS}), 1U) << gport;

        const switch_db_port_entry key{.gport = gport, .igs_acl_group_id = 0, .egs_acl_group_id = 0};
        const switch_db_port_entry* record = g_switch_ctc_db.port.lkup(&key);
        ASSERT_NE(record, nullptr) << gport;
        EXPECT_EQ(record->igs_acl_group_id, 0U);
        EXPECT_EQ(record->egs_acl_group_id, 0U);
    }
    EXPECT_EQ(g_switch_ctc_default_port_conversion, 1);
    for (const switch_port_status_entry& status : g_switch_port_status) {
        EXPECT_EQ(status.linkup_count + status.linkdown_count + status.interface, 0U);
    }
}

// No FID of vOLT 0 exists for the default VLAN at start-up, so the FPGA port keeps learning.
TEST_F(ChipPorts, TheFpgaPortIsOnAndStillLearns)
{
    const chip::Mac mac = chip::macs.at(kFpgaPort);
    EXPECT_TRUE(mac.port_enabled && mac.mac_enabled);
    EXPECT_TRUE(mac.learning);
    EXPECT_EQ(chip::ports.at(kFpgaPort).default_vlan, 4088);
    EXPECT_NE(g_switch_fpga_port_group_id, 0U);
    EXPECT_EQ(chip::port_directions.at({kFpgaPort, 2110, CTC_INGRESS}), 5U);
    EXPECT_EQ(chip::port_directions.at({kFpgaPort, 2119, CTC_INGRESS}), 1U);
    EXPECT_NE(chip::port_directions.at({kFpgaPort, 2111, CTC_INGRESS}), 0U);
    EXPECT_EQ(chip::port_directions.at({kFpgaPort, 2127, CTC_INGRESS}), 1U);
    EXPECT_TRUE(chip::has_port(chip::vlans.at(4088).members, kFpgaPort));
    EXPECT_FALSE(chip::has_port(chip::vlans.at(4088).tagged, kFpgaPort));
    // Auto-negotiation is left as the chip has it, but on the board whose FPGA link is fixed.
    EXPECT_FALSE(chip::ports.at(kFpgaPort).properties.contains(chip::kAutonegProperty));
}

TEST(FpgaPort, RunsWithoutAutonegotiationOnTheBoardWhoseLinkIsFixed)
{
    boot({.hardware_version = "PLM7.414.526TR2B"});
    EXPECT_EQ(chip::ports.at(kFpgaPort).properties.at(chip::kAutonegProperty), 0U);
}

// Once the default VLAN of vOLT 0 has a FID, the FPGA port floods in it and stops learning.
TEST_F(ChipPorts, TheFpgaPortJoinsTheDefaultVlanOnceItHasAFid)
{
    constexpr LogPort kUplink = 18;
    ASSERT_EQ(hw_driver_set_port_work_mode(0, kUplink, 0, SWITCH_WORK_MODE_XFI, 1), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kUplink, 4088), 0);
    uint32_t fid = 0;
    ASSERT_EQ(hw_driver_get_fid(0, 0, 0, 4088, 0, &fid), 0);
    EXPECT_EQ(switch_ctc_fpga_port_init(), 0);
    EXPECT_THAT(chip::flood_entries.at(static_cast<uint16_t>(fid)).gports, Contains(kFpgaPort));
    EXPECT_FALSE(chip::macs.at(kFpgaPort).learning);
}

TEST(VendorCli, StartsItsReaderOnAThreadOfItsOwn)
{
    const std::string console = console_of([] { boot(); });
    EXPECT_THAT(console, HasSubstr("========Create CTC CLI========\r\n========Create CTC CLI End========\r\n"));
    while (chip::cli_sessions.load() == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(chip::cli_sessions.load(), 1);
}

} // namespace
