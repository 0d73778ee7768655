#include "chip/snapshot.h"
#include "core/model/port_translation.h"
#include "core/volt/used_fids.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/ported_card.h"
#include "support/volt.h"

#include <cstdio>
#include <string>

namespace {

using VoltCommands = FdbCard;

std::string fid_line(int fid)
{
    return "fid " + std::to_string(fid) + ": ";
}

TEST_F(VoltCommands, APortVlanJoinsAndLeavesOneVolt)
{
    EXPECT_EQ(command("set volt-port-vlan volt-id 0 port-id 8 vlan-id 300"), "");
    const int joined = fid_of(0, 300);
    ASSERT_GT(joined, 0);
    EXPECT_EQ(command("show volt-fid fid " + std::to_string(joined)),
              "\r\n" + fid_line(joined) +
                  "used, volt_id: 0, vlan: 300, vni: 0, sync_flag 0, type: volt\r\nmember ports:\r\n8  \r\n\r\n");

    EXPECT_EQ(command("no volt-port-vlan volt-id 0 port-id 8 vlan-id 300"), "");
    EXPECT_LT(fid_of(0, 300), 0);
    EXPECT_EQ(command("show volt-fid fid " + std::to_string(joined)),
              "\r\n" + fid_line(joined) + "not used or invalid fid\r\n\r\n");
}

// However large the count, the walk ends with the pool's last FID, which is shown with its owner.
TEST_F(VoltCommands, TheFidWalkEndsWithThePoolsLastFid)
{
    ASSERT_EQ(switch_fid_occupy(SWITCH_FID_TYPE_VXLAN, 0, 0, 70000, kLastFid), 0);
    const std::string reaching = command("show volt-fid fid 9499 count 2");
    EXPECT_EQ(reaching, "\r\n" + fid_line(9499) + "not used or invalid fid\r\n" + fid_line(kLastFid) +
                            "used, volt_id: 0, vlan: 0, vni: 70000, sync_flag 0, type: vxlan\r\nmember ports:\r\n \r\n"
                            "\r\n");
    for (const char* count : {"3", "65536", "2147483647"}) {
        EXPECT_EQ(command(std::string("show volt-fid fid 9499 count ") + count), reaching) << count;
    }
}

TEST_F(VoltCommands, ARefusedPortVlanChangesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    for (const char* line :
         {"set volt-port-vlan volt-id 8 port-id 8 vlan-id 300", "no volt-port-vlan volt-id 0 port-id 8 vlan-id 4096",
          "no volt-port-vlan volt-id 2 port-id 42 vlan-id 200"}) {
        EXPECT_EQ(command(line), "error, return -4!\r\n") << line;
    }
    EXPECT_EQ(chip::snapshot(), before);
    EXPECT_EQ(fid_of(2, 200), slot_fid);
}

TEST_F(VoltCommands, TheSclShowListsTheVlansOfOneVolt)
{
    for (const char* vid : {"1", "4095"}) {
        EXPECT_EQ(command(std::string("set volt-port-vlan volt-id 0 port-id 8 vlan-id ") + vid), "");
    }
    const std::string volt_0 = command("show volt-scl volt-id 0");
    EXPECT_THAT(volt_0,
                HasSubstr("  class id: 10\r\n  vlan id: 1 -> fid: " + std::to_string(fid_of(0, 1)) + ", entry id: "));
    EXPECT_THAT(volt_0, HasSubstr("  vlan id: 100 -> fid: " + std::to_string(fid) + ", entry id: "));
    EXPECT_THAT(volt_0, HasSubstr("  vlan id: 4095 -> fid: " + std::to_string(fid_of(0, 4095)) + ", entry id: "));
    EXPECT_THAT(volt_0, Not(HasSubstr("vlan id: 200 ")));
    EXPECT_THAT(command("show volt-scl volt-id 2 vlan-id 200"),
                HasSubstr("  class id: 12\r\n  vlan id: 200 -> fid: " + std::to_string(slot_fid) + ", entry id: "));
}

TEST_F(VoltCommands, TheVoltShowListsEveryVoltWithItsMembers)
{
    const std::string shown = command("show volt");
    EXPECT_THAT(shown, testing::StartsWith("\r\n--------- VOLT 0 ---------\r\n  class id: 10\r\n"));
    char uplink_line[96];
    std::snprintf(uplink_line, sizeof uplink_line,
                  "    member port 8:\r\n      physical port: 0x%04x, internal port: disable\r\n", uplink_gport);
    EXPECT_THAT(shown, HasSubstr(uplink_line)) << "an uplink has no internal ports";
    EXPECT_THAT(shown, HasSubstr("--------- VOLT 2 ---------\r\n  class id: 12\r\n  member port count: 1\r\n"
                                 "    member port 1:\r\n"));
    PortGports slot_gports;
    ASSERT_EQ(switch_port_gports(kSlot, &slot_gports), 0);
    ASSERT_EQ(slot_gports.size(), 2U);
    for (const Gport gport : slot_gports) {
        char slot_line[64];
        std::snprintf(slot_line, sizeof slot_line, "      physical port: 0x%04x, internal port: ", gport);
        EXPECT_THAT(shown, HasSubstr(slot_line)) << "each gport of a slot port";
    }
    EXPECT_THAT(shown, testing::EndsWith("--------- VOLT 7 ---------\r\n  class id: 17\r\n  member port count: 0\r\n"
                                         "\r\n\r\n"));
}

using PortTableCommands = PortedCard;

TEST_F(PortTableCommands, OnePortShowsItsModeByNameAndItsChannels)
{
    const std::string alone = command("show log-port port-id 3");
    EXPECT_THAT(alone, HasSubstr("--------- LOGICAL PORT 3 ---------\r\nwork_mode         : XAUI\r\n"));
    EXPECT_THAT(alone, HasSubstr("channel agg      : "));
    EXPECT_THAT(alone, HasSubstr("phy_port_cnt: 4\r\n  phy_gport_id: 0x0023"));
    for (const uint32_t gport : gports_of(3)) {
        char line[40];
        std::snprintf(line, sizeof line, "  phy_gport_id: 0x%04x\r\n", gport);
        EXPECT_THAT(alone, HasSubstr(line)) << "each of the port's four gports";
    }

    const std::string all = command("show log-port");
    EXPECT_THAT(all, HasSubstr("--------- LOGICAL PORT 1 ---------\r\n"));
    EXPECT_THAT(all, Not(HasSubstr("LOGICAL PORT 0 ")));
    EXPECT_THAT(all, HasSubstr("--------- LOGICAL PORT 3 ---------\r\nwork_mode         : 1\r\n"));
    EXPECT_THAT(all, HasSubstr("--------- LOGICAL PORT 37 ---------\r\n"));
    EXPECT_THAT(all, Not(HasSubstr("LOGICAL PORT 38 ")));
    EXPECT_THAT(all, Not(HasSubstr("channel agg")));
    EXPECT_THAT(command("show log-port port-id 38"), HasSubstr("--------- LOGICAL PORT 38 ---------\r\n"));
}

TEST_F(PortTableCommands, ASlotGportShowsTheInternalPortOfEachVolt)
{
    const std::string shown = command("show phy-port gport-id 35");
    EXPECT_THAT(shown, HasSubstr("--------- PHYSICAL PORT 0x0023 ---------\r\n"));
    EXPECT_THAT(shown, HasSubstr("log_port_id: 3\r\ninternal port: enable\r\n  volt_0 internal_port: 0x"));
    EXPECT_THAT(shown, HasSubstr("  volt_7 internal_port: 0x"));
    EXPECT_THAT(command("show volt-int-port-used"), HasSubstr("LOG_PORT=3 CHANNEL AGG="));
}

} // namespace
