#include "core/model/port_conversion.h"
#include "core/model/volt_table.h"
#include "support/card.h"

#include <oltswitch/status.h>

#include <vector>

namespace {

std::vector<uint32_t> members(uint32_t volt)
{
    uint32_t ports[kLogPortCount] = {};
    uint32_t count = 0;
    switch_volt_tab_member_get(volt, ports, &count);
    return {ports, ports + count};
}

TEST(VoltTable, StartsWithClassesAndNoMembers)
{
    boot({.device_type = 15, .chip = 0});
    EXPECT_EQ(switch_volt_tab_class_id_get(0), 10U);
    EXPECT_EQ(switch_volt_tab_class_id_get(7), 17U);
    EXPECT_EQ(switch_volt_tab_class_id_get(8), 0U);
    EXPECT_THAT(members(0), IsEmpty());
}

TEST(VoltTable, MembersAreListedUpToThisCardsLastPort)
{
    boot({.device_type = 15, .chip = 0});
    for (uint32_t port : {0U, 1U, 17U, 37U, 38U, 41U}) {
        switch_volt_tab_member_set(3, port);
    }
    EXPECT_THAT(members(3), ElementsAre(1, 17, 37)); // 38 to 41 are the other main card's
    g_switch_gchip_id = 2;
    EXPECT_THAT(members(3), ElementsAre(1, 17, 37, 38, 41));
    switch_volt_tab_member_del(3, 17);
    EXPECT_EQ(switch_volt_tab_port_is_member(3, 17), 0);

    switch_volt_tab_member_set(5, 17);
    switch_volt_tab_member_set(8, 17);
    switch_volt_tab_member_set(0, 17);
    uint32_t volts[kVoltIdCount] = {};
    uint32_t count = 0;
    switch_volt_log_port_volt_get(17, volts, &count);
    EXPECT_THAT(std::vector<uint32_t>(volts, volts + count), ElementsAre(0, 5));
}

TEST(VoltTable, TheFidGetterRefusesNumbersOutsideTheTable)
{
    boot({.device_type = 17, .chip = 0});
    uint16_t fid = 7;
    EXPECT_EQ(switch_volt_tab_fid_get(2, 100, &fid), SWITCH_E_NOT_FOUND);
    switch_volt_tab_fid_set(2, 100, 1025);
    switch_volt_tab_scl_entry_id_set(2, 100, 12);
    EXPECT_EQ(switch_volt_tab_fid_get(2, 100, &fid), 0);
    EXPECT_EQ(fid, 1025);
    EXPECT_EQ(switch_volt_tab_scl_entry_id_get(2, 100), 12U);
    fid = 7;
    EXPECT_EQ(switch_volt_tab_fid_get(9, 100, &fid), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_tab_fid_get(2, 4096, &fid), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(switch_volt_tab_fid_get(UINT32_MAX, 100, &fid), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(fid, 7);
    switch_volt_tab_fid_del(2, 100);
    EXPECT_EQ(switch_volt_tab_fid_get(2, 100, &fid), SWITCH_E_NOT_FOUND);
}

} // namespace
