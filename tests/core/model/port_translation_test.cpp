/*
 * Checks the translation from logical ports to gports and serdes, and back. A port translates when
 * it has bound gports and a work mode, which is the number of gports in use, and the mode picks
 * fixed positions from the bound list. Toggle flags can move the pick within a group of four. The
 * tests boot a chassis, set modes through set_work_mode, and read the result or the error status
 * through physical().
 */
#include "base/debug.h"
#include "core/model/log_port_table.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "support/card.h"

#include <oltswitch/debug.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

// Sets count and toggles together, so toggles left by an earlier case cannot affect the next one.
// Bit 0 acts on the first four bound gports and bit 1 on the next four.
void set_work_mode(int32_t log_port, uint32_t used, uint32_t toggles = 0)
{
    switch_log_port_tab_used_phy_ports_cnt_set(log_port, used);
    g_log_port_phy_sequence_toggle_flag[log_port] = toggles;
}

/// The entry's list, or its status as the only element.
std::vector<int64_t> physical(uint32_t port)
{
    uint32_t gports[12] = {};
    uint32_t count = 99;
    const int status = hw_driver_get_port_physical_list(0, port, gports, &count);
    // A failure becomes a one-element list. The elements are 64 bits wide, so a negative status
    // cannot be mistaken for an unsigned gport.
    if (status != 0) {
        return {status};
    }
    return {gports, gports + count};
}

struct UsedCase {
    uint32_t used;
    uint32_t toggles;
    std::vector<int64_t> gports;
};

TEST(PortTranslation, WorkModesPickTheirGportsFromTheBoundList)
{
    boot({.device_type = 17, .chip = 0});
    // Slot 1 is bound to 35, 34, 33, 32, 27, 26, 25, 24.
    const UsedCase cases[] = {
        {1, 0, {35}},
        {1, 1, {32}},
        {2, 0, {35, 27}},
        {2, 3, {32, 24}},
        {2, 2, {35, 24}},
        {4, 3, {35, 34, 33, 32}},
        {8, 3, {35, 34, 27, 26, 33, 32, 25, 24}},
        {3, 0, {SWITCH_E_INTERNAL}},
        {12, 0, {SWITCH_E_INTERNAL}}, // only eight are bound
    };
    for (const UsedCase& c : cases) {
        set_work_mode(1, c.used, c.toggles);
        EXPECT_EQ(physical(1), c.gports) << "used " << c.used << " toggles " << c.toggles;
    }

    // Adds entries 8 to 11 behind the eight that boot has bound, which makes the twelve-port mode
    // possible.
    for (uint32_t extra : {40U, 41U, 42U, 43U}) {
        switch_port_map_set(1, extra);
    }
    set_work_mode(1, 12);
    // The entries are read in the order 0, 1, 4, 5, 8, 10, then 2, 3, 6, 7, 9, 11. The first half
    // takes 40 and 42 from the added ports and the second half 41 and 43.
    EXPECT_EQ(physical(1), (std::vector<int64_t>{35, 34, 27, 26, 40, 42, 33, 32, 25, 24, 41, 43}));
}

TEST(PortTranslation, AWorkModeWiderThanTheBoundPortsIsRefused)
{
    boot({.device_type = 18, .chip = 0});
    set_work_mode(4, 2); // slot 4 has four gports: the second of two would be the fifth
    // Two reports are expected, first from the translation and then from its caller, which passes
    // the status on.
    EXPECT_EQ(console_of([] { EXPECT_EQ(physical(4), std::vector<int64_t>{SWITCH_E_INTERNAL}); }),
              "Error: switch_port_logical_to_physical line,N\r\n"
              "error! port is set uncorrectly. log_port_id=4, used_phy_gport_id_cnt=2\r\n"
              "Error: hw_driver_get_port_physical_list line,N\r\nrv=-1 Internal error\r\n");
    // Four in use takes entries 0 to 3, which all exist, so the larger mode works on this slot
    // where two in use does not.
    set_work_mode(4, 4);
    EXPECT_EQ(physical(4), (std::vector<int64_t>{0x801C, 0x801D, 0x801E, 0x801F}));
}

TEST(PortTranslation, PortsWithoutCardOrWorkModeOrClassDoNotTranslate)
{
    boot({.device_type = 18, .chip = 0});
    g_switch_debug_flags |= debug_mask(Report::warning);
    // Port 14 has no bound gports after boot on type 18, and that is reported as a missing card
    // type. Port 1 below is bound and lacks only its work mode.
    EXPECT_THAT(console_of([] { EXPECT_EQ(physical(14), std::vector<int64_t>{SWITCH_E_NOT_FOUND}); }),
                HasSubstr("error! card type is not set. log_port_id=14\r\n"));
    EXPECT_THAT(console_of([] { EXPECT_EQ(physical(1), std::vector<int64_t>{SWITCH_E_NOT_FOUND}); }),
                HasSubstr("error! port work mode is not set. log_port_id=1\r\n"));
    // Port 0 has a bound gport, yet it is outside the range that translates, just like 42.
    EXPECT_EQ(physical(0), std::vector<int64_t>{SWITCH_E_PARAM});
    EXPECT_EQ(physical(42), std::vector<int64_t>{SWITCH_E_PARAM});
    EXPECT_EQ(physical(UINT32_MAX), std::vector<int64_t>{SWITCH_E_PARAM});
    // The refusals above must have released the lock on their way out, or later calls would be
    // left waiting for it.
    EXPECT_EQ(locks_held(), 0);
}

TEST(PortTranslation, UplinkCardPortsUseTheMastersChip)
{
    boot({.device_type = 17, .chip = 2});
    for (uint32_t port : {44U, 45U, 46U, 47U}) {
        switch_port_map_set(16, port); // an uplink-card port, as card insertion binds it
    }
    set_work_mode(16, 4);
    set_work_mode(12, 1);
    host::is_master = false;
    uint32_t gports[12] = {};
    uint32_t count = 0;
    EXPECT_EQ(switch_port_logical_to_physical_in_use(16, gports, &count), 0);
    EXPECT_THAT(std::vector<uint32_t>(gports, gports + count), ElementsAre(0x002C, 0x022D, 0x022E, 0x022F));
    // Port 12 is this card's own uplink, so it keeps chip 2 although the card is not master.
    EXPECT_EQ(switch_port_logical_to_physical_in_use(12, gports, &count), 0);
    EXPECT_THAT(std::vector<uint32_t>(gports, gports + count), ElementsAre(0x8200));

    uint8_t serdes[12] = {};
    // No work mode was set for port 3, and its eight bound lanes are listed all the same.
    EXPECT_EQ(switch_port_logical_to_serdes(3, serdes, &count), 0);
    EXPECT_THAT(std::vector<uint8_t>(serdes, serdes + count), ElementsAre(76, 77, 78, 79, 23, 22, 21, 20));
}

TEST(PortTranslation, PhysicalGportsOfEitherChipFindTheirPort)
{
    boot({.device_type = 17, .chip = 0});
    EXPECT_EQ(switch_port_physical_to_logical(0x0023), 1);
    // A slot's gport is found under chip 2 as well as chip 0, but not under chip 1, as 0x0123
    // shows below.
    EXPECT_EQ(switch_port_physical_to_logical(0x0223), 1);
    // For uplinks the chip decides the port: 0x8003 is this card's fourth uplink, port 11, and
    // 0x8203 is the other card's, port 15.
    EXPECT_EQ(switch_port_physical_to_logical(0x8003), 11);
    EXPECT_EQ(switch_port_physical_to_logical(0x8203), 15); // the other main card's, bound to its chip
    EXPECT_EQ(switch_port_physical_to_logical(0x0005), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_port_physical_to_logical(0x0123), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_port_internal_to_logical(0x0032), 1); // slot 1's internal port of vOLT 2
    EXPECT_EQ(switch_port_internal_to_logical(0x0005), SWITCH_E_EXISTS) << "a chip port owns no internal port";
    // The slice bit 0x8000 and the low six bits, 0x3F, remain, while bits 6 to 11 are cleared.
    EXPECT_EQ(switch_gport_to_vlan_gport(0x8FFF), 0x803FU);
}

} // namespace
