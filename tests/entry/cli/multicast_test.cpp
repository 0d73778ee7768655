/*
 * Adds, moves, lists and deletes multicast members by command and compares the echoed text, line
 * ends included. The commands that name a port or a group take a VLAN, from which the driver finds
 * the FID, while "add mcast_address" and its delete take the FID itself. A group id of 0 leaves
 * the choice of the id to the driver.
 */
#include "chip/l2mcast.h"
#include "support/card.h"
#include "support/fdb.h"

#include <string>

namespace {

using McastCommands = FdbCard;

TEST_F(McastCommands, AMemberJoinsLeavesAndIsListed)
{
    EXPECT_EQ(command("add mcast_address_port 0 01005e000009 100 0x0201 0"),
              "mac=01:00:5e:00:00:09 volt=0 vlan=100 gport=0x201\n\radd mcast port sucess rv=9501\r\n");
    EXPECT_EQ(command("show mcast_port 01005e000009 100 0"),
              "\n\rport_count 1 fid " + std::to_string(fid) + " group id 9501\n\rmemports:\n\r0x0201 \r\n");
    EXPECT_EQ(command("show mcast_all"), "\n\rmac 01005e000009\n\rport_count 1 fid " + std::to_string(fid) +
                                             " group id 9501\n\rmemports:\n\r0x0201 \n\rOK\r\n");
    EXPECT_EQ(command("delete mcast_address_port 0 01005e000009 100 0x0201"),
              "mac=01:00:5e:00:00:09 volt=0 vlan=100 gport=0x201\n\radd mcast port sucess\r\n");
    // The last member has left, so the address is gone from the listing too and OK stands alone.
    EXPECT_EQ(command("show mcast_all"), "OK\r\n");
}

TEST_F(McastCommands, AGroupIdIsTakenWhenOneIsGiven)
{
    EXPECT_EQ(command("add mcast_address_port 0 01005e000009 100 0x0201 12000"),
              "mac=01:00:5e:00:00:09 volt=0 vlan=100 gport=0x201\n\radd mcast port sucess rv=12000\r\n");
    // The set command moves the same address from group 12000 to 12001. The id 2000 is refused
    // with -11, and the add on VLAN 101 with -1.
    EXPECT_EQ(command("set mcast_address 01005e000009 100 0 12001"),
              "mac=01:00:5e:00:00:09 volt=0 vlan=100 group=12001\n\radd mcast port sucess\r\n");
    EXPECT_EQ(command("set mcast_address 01005e000009 100 0 2000"),
              "mac=01:00:5e:00:00:09 volt=0 vlan=100 group=2000\n\radd mcast port fail rv=-11\r\n");
    EXPECT_EQ(command("add mcast_address_port 0 01005e000009 101 0x0201 0"),
              "mac=01:00:5e:00:00:09 volt=0 vlan=101 gport=0x201\n\radd mcast port fail rv=-1\r\n");
}

TEST_F(McastCommands, AddressesOnAFidAndBadMacs)
{
    EXPECT_EQ(command("add mcast_address 01005e00000a 3000"), "mac=01:00:5e:00:00:0a vlan=3000\r\n");
    {
        // The table is read under the chip lock, and the braces release it before the delete
        // command runs. The key holds 3000 unchanged, so the number is used as the FID although
        // the echo calls it vlan.
        const chip::Lock lock;
        EXPECT_TRUE(chip::mcast_addresses.contains({{0x01, 0x00, 0x5e, 0x00, 0x00, 0x0a}, 3000}));
    }
    EXPECT_EQ(command("delete mcast_address 01005e00000a 3000"), "mac=01:00:5e:00:00:0a vlan=3000\r\n");
    EXPECT_TRUE(chip::mcast_addresses.empty());
    for (const char* line : {"add mcast_address 01zz 3000", "show mcast_port 01zz 100 0",
                             "set mcast_address 01zz 100 0 12000", "delete mcast_address_port 0 01zz 100 1"}) {
        EXPECT_EQ(command(line), "invalid mac address\r\n\r\n") << line;
    }
}

TEST_F(McastCommands, AVlanBeyondTheVoltTableHasNoGroupToShow)
{
    // The group must exist on VLAN 100 first. Otherwise 4196, which is 4096 + 100, would show
    // nothing even if the number did wrap.
    ASSERT_THAT(command("add mcast_address_port 0 01005e000009 100 0x0201 0"), HasSubstr("sucess"));
    // A VLAN past 4095 finds no FID: neither one read past the vOLT table nor VLAN 100's, which 4196 wraps to.
    EXPECT_EQ(command("show mcast_port 01005e000009 40000 0"), "\r\n");
    EXPECT_EQ(command("show mcast_port 01005e000009 4196 0"), "\r\n");
}

} // namespace
