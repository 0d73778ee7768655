#include "base/debug.h"
#include "features/port/upbak.h"
#include "support/card.h"

#include <functional>

namespace {

/// Chip 0 of a device type 17: logical ports 16 to 31 are the uplink cards', 12 to 15 the other main card's.
class UplinkBackup : public testing::Test {
protected:
    void SetUp() override { boot({.device_type = 17, .chip = 0}); }

    static std::pair<int32_t, int32_t> info(uint32_t group)
    {
        uint32_t active = 99;
        uint32_t backup = 99;
        EXPECT_EQ(hw_driver_get_upbak_info(0, group, &active, &backup), 0);
        return {static_cast<int32_t>(active), static_cast<int32_t>(backup)};
    }

    static std::vector<int32_t> ports(int32_t group)
    {
        int32_t listed[2] = {99, 99};
        uint32_t count = 99;
        EXPECT_EQ(switch_ctc_get_upbakgroup_ports(0, group, listed, &count), 0);
        return {listed, listed + count};
    }
};

TEST_F(UplinkBackup, TheFirstPortIsActiveAndTheSecondTheBackup)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_create_upbakGroup(0, 1), 0);
    EXPECT_EQ(info(1), std::make_pair(-1, -1));
    EXPECT_THAT(ports(1), IsEmpty());

    EXPECT_EQ(hw_driver_add_upbakGroup_port(0, 1, 16), 0);
    EXPECT_EQ(hw_driver_add_upbakGroup_port(0, 1, 12), 0); // the other main card's uplink
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_add_upbakgroup_port(0, 1, 18), -6); }),
              "Error: switch_ctc_add_upbakgroup_port line,N\r\ngroup=1 already has ports\r\n");
    EXPECT_EQ(info(1), std::make_pair(16, 12));
    EXPECT_THAT(ports(1), ElementsAre(16, 12));

    EXPECT_EQ(hw_driver_create_upbakGroup(0, 128), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_add_upbakgroup_port(0, 128, 12), -8); }),
              "Error: switch_ctc_add_upbakgroup_port line,N\r\nport=12 already added to group=1\r\n");
    EXPECT_EQ(hw_driver_set_upbakGroup_mode(0, 1, 1), 0);
    EXPECT_EQ(g_switch_upbak_group[0].mode, 1U);

    // Destroying hands the backup port the state that sets nothing; a new group starts empty again.
    EXPECT_EQ(hw_driver_destroy_upbakGroup(0, 1), 0);
    EXPECT_EQ(hw_driver_create_upbakGroup(0, 1), 0);
    EXPECT_EQ(info(1), std::make_pair(-1, -1));
    EXPECT_EQ(g_switch_upbak_group[0].mode, 0U);
    EXPECT_EQ(hw_driver_add_upbakGroup_port(0, 128, 12), 0);
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(UplinkBackup, RefusalsChangeNothing)
{
    EXPECT_EQ(hw_driver_create_upbakGroup(0, 5), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_create_upbakgroup(0, 5), -8); }),
              "Error: switch_ctc_create_upbakgroup line,N\r\ngroup=5 exists\r\n");
    for (const int32_t group : {0, 129}) {
        int32_t listed[2] = {99, 99};
        uint32_t count = 99;
        uint32_t active = 99;
        EXPECT_EQ(switch_ctc_create_upbakgroup(0, group), -4);
        EXPECT_EQ(switch_ctc_destroy_upbakgroup(0, group), -4);
        EXPECT_EQ(switch_ctc_add_upbakgroup_port(0, group, 16), -4);
        EXPECT_EQ(switch_ctc_set_upbakgroup_mode(0, group, 0), -4);
        EXPECT_EQ(hw_driver_get_upbak_info(0, group, &active, &active), -4);
        EXPECT_EQ(switch_ctc_get_upbakgroup_ports(0, group, listed, &count), -4);
        EXPECT_EQ(count, 99U);
    }
    const struct {
        std::function<int()> operation;
        const char* line;
    } refused[] = {
        {[] { return switch_ctc_create_upbakgroup(2, 6); }, "unit(2)>1(1)"},
        {[] { return switch_ctc_create_upbakgroup(-1, 6); }, "unit(-1)<0(0)"},
        {[] { return switch_ctc_set_upbakgroup_mode(0, 5, 2); }, "mode(2)>1(1)"},
        {[] { return switch_ctc_set_upbakgroup_mode(0, 5, -1); }, "mode(-1)<0(0)"},
    };
    for (const auto& r : refused) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(r.operation(), -4) << r.line; }), HasSubstr(r.line));
    }
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_add_upbakgroup_port(0, 5, 3), -4); }), ""); // a slot port

    for (const auto& operation : std::vector<std::function<int()>>{
             [] { return switch_ctc_destroy_upbakgroup(0, 6); },
             [] { return switch_ctc_add_upbakgroup_port(0, 6, 16); },
             [] { return switch_ctc_set_upbakgroup_mode(0, 6, 1); },
         }) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(operation(), -7); }), HasSubstr("group=6 not found\r\n"));
    }
    uint32_t active = 99;
    EXPECT_EQ(hw_driver_get_upbak_info(0, 6, &active, &active), -7);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_get_upbak_info(0, 5, &active, nullptr), -4); }),
                HasSubstr("backup_port(0)==NULL(0)"));
    uint32_t count = 99;
    EXPECT_EQ(switch_ctc_get_upbakgroup_ports(0, 5, nullptr, &count), -4);
    EXPECT_EQ(active, 99U);
    EXPECT_EQ(count, 99U);
    EXPECT_EQ(info(5), std::make_pair(-1, -1));

    // The last unit, the last uplink-card port, and a mode back to 0.
    EXPECT_EQ(hw_driver_add_upbakGroup_port(1, 5, 31), 0);
    EXPECT_EQ(hw_driver_set_upbakGroup_mode(1, 5, 1), 0);
    EXPECT_EQ(hw_driver_set_upbakGroup_mode(0, 5, 0), 0);
    EXPECT_EQ(g_switch_upbak_group[4].mode, 0U);
    EXPECT_EQ(info(5), std::make_pair(31, -1));
    EXPECT_EQ(locks_held(), 0);
}

/// A port, and what adding it to a fresh group of its own returns.
struct PortRow {
    int32_t port;
    int status;
};

/// Gives each row a group, ids from 1 up, and adds the row's port to it: a taken port is the group's active port,
/// a refused one leaves the group empty.
void expect_ports_taken(std::initializer_list<PortRow> rows)
{
    int32_t group = 0;
    for (const PortRow& row : rows) {
        ++group;
        ASSERT_EQ(hw_driver_create_upbakGroup(0, static_cast<uint32_t>(group)), 0);
        EXPECT_EQ(hw_driver_add_upbakGroup_port(0, static_cast<uint32_t>(group), static_cast<uint32_t>(row.port)),
                  row.status)
            << row.port;
        EXPECT_EQ(g_switch_upbak_group[group - 1].active_port, row.status == 0 ? row.port : -1) << row.port;
    }
}

TEST_F(UplinkBackup, EveryUplinkOfTheChassisIsTakenAndNoOtherPort)
{
    expect_ports_taken({
        {0, -4},
        {7, -4}, // the last slot port
        {8, 0},  // this card's first uplink
        {11, 0},
        {12, 0}, // the other main card's
        {15, 0},
        {16, 0}, // the uplink cards'
        {31, 0},
        {32, -4}, // beyond the chassis
    });
}

TEST_F(UplinkBackup, AGroupOfTheLastIdHoldsItsPortsAgainstTheFirst)
{
    ASSERT_EQ(hw_driver_create_upbakGroup(0, 128), 0);
    ASSERT_EQ(hw_driver_add_upbakGroup_port(0, 128, 8), 0);
    ASSERT_EQ(hw_driver_add_upbakGroup_port(0, 128, 31), 0);
    ASSERT_EQ(hw_driver_create_upbakGroup(0, 1), 0);
    for (const uint32_t port : {8, 31}) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_add_upbakgroup_port(0, 1, port), -8); }),
                    HasSubstr("port=" + std::to_string(port) + " already added to group=128\r\n"));
    }
    EXPECT_EQ(info(128), std::make_pair(8, 31));
}

} // namespace

namespace {

TEST(UplinkBackupOfTheLargestChassis, TheOtherMainCardsPortsAreTheLastTaken)
{
    boot({.device_type = 15, .chip = 0}); // 18 to 37 this card's and the uplink cards', 38 to 41 the other card's
    expect_ports_taken({{17, -4}, {18, 0}, {37, 0}, {38, 0}, {41, 0}, {42, -4}});
}

TEST(UplinkBackupOfTheMiddleChassis, TheSlotsEndAtFifteenAndThePortsAtThirtyNine)
{
    boot({.device_type = 18, .chip = 2}); // 20 to 23 this card's main ports
    expect_ports_taken({{15, -4}, {16, 0}, {23, 0}, {39, 0}, {40, -4}});
}

} // namespace
