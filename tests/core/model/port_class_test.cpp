/*
 * Checks how logical ports and gports are classified. The helper classes() sets the device type
 * and chip, then class_of() turns the predicates for one port into a letter and checks that they
 * agree with each other. The result is one string per chassis and chip, so a shifted boundary
 * shows up at the position of its port number.
 */
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"

#include <gtest/gtest.h>

namespace {

/// The classes, as letters: s slot, u own uplink, c uplink-card port, r remote, - none.
char class_of(LogPort port)
{
    // The sum counts the classes that claim the port, which works because the predicates answer 0
    // or 1. More than one claim fails the check, while none is allowed.
    const int classes =
        switch_log_port_is_slot(port) + switch_log_port_is_uplink(port) + switch_log_port_is_remote(port);
    EXPECT_LE(classes, 1) << port;
    EXPECT_EQ(switch_log_port_is_remote(port), switch_log_port_is_remote_uplink(port));
    EXPECT_EQ(switch_log_port_is_valid(port), switch_log_port_is_slot(port) | switch_log_port_is_uplink(port));
    // An uplink-card port is an uplink as well, so it has to be picked out first or it would be
    // written as 'u'.
    if (switch_log_port_is_uplink_card_port(port) != 0) {
        EXPECT_EQ(switch_log_port_is_uplink(port), 1) << port;
        return 'c';
    }
    return switch_log_port_is_slot(port) != 0     ? 's'
           : switch_log_port_is_uplink(port) != 0 ? 'u'
           : switch_log_port_is_remote(port) != 0 ? 'r'
                                                  : '-';
}

std::string classes(int device_type, uint8_t chip)
{
    // The device type goes in before switch_ctc_set_portno_base, which takes no argument and has
    // to find it in place.
    g_device_type = device_type;
    switch_ctc_set_portno_base();
    g_switch_gchip_id = chip;
    std::string text;
    // Port 41 is the last a chassis uses, on type 15, so 42 checks one step past the end.
    for (LogPort port = 0; port <= 42; ++port) {
        text += class_of(port);
    }
    return text;
}

TEST(PortClass, FollowTheChassisAndTheChip)
{
    //         ports 0 to 42
    EXPECT_EQ(classes(17, 0), "-sssssssuuuurrrrcccccccccccccccc-----------");
    // On chip 2 the own and remote uplinks change places: ports 8 to 11 turn from 'u' to 'r', and
    // 12 to 15 from 'r' to 'u'.
    EXPECT_EQ(classes(17, 2), "-sssssssrrrruuuucccccccccccccccc-----------");
    EXPECT_EQ(classes(18, 0), "-sssssssssssssssuuuurrrrcccccccccccccccc---");
    EXPECT_EQ(classes(18, 2), "-sssssssssssssssrrrruuuucccccccccccccccc---");
    EXPECT_EQ(classes(15, 0), "-sssssssssssssssssuuuuccccccccccccccccrrrr-");
    EXPECT_EQ(classes(15, 2), "-sssssssssssssssssrrrrccccccccccccccccuuuu-");
}

TEST(PortClass, AChipPortIsOneWhateverItsChipField)
{
    g_switch_gchip_id = 0;
    EXPECT_EQ(switch_gport_is_phy_port(0x0205), 1);
    EXPECT_EQ(switch_gport_is_phy_port(0x8005), 1);
    EXPECT_EQ(switch_gport_is_phy_port(0xFF05), 1);
    EXPECT_EQ(switch_gport_is_phy_port(0x40005), 1); // bits 18 and up do not count
    // Chip ports run from 0 to 0x2F, so 0x30 is the first number that is not one.
    EXPECT_EQ(switch_gport_is_phy_port(0x0030), 0);
    // Bit 16 does count, so 0x10005 is refused although 0x40005 passes.
    EXPECT_EQ(switch_gport_is_phy_port(0x10000 | 5), 0);
    EXPECT_EQ(switch_gport_is_phy_port(0x1F05), 1);
}

} // namespace
