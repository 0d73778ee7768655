#include "base/gport.h"

#include <gtest/gtest.h>

namespace {

TEST(Gport, LocalPortsOfBothSlicesRoundTrip)
{
    EXPECT_EQ(gport_of(2, 5), 0x0205U);
    EXPECT_EQ(gport_of(2, 256 + 3), 0x8203U);
    EXPECT_EQ(gport_of(0, 511), 0x80FFU);
    EXPECT_EQ(lport_of(0x8203), 259);
    EXPECT_EQ(lport_of(gport_of(0, 511)), 511);
    EXPECT_EQ(chip_of(0x8203), 2U);
    EXPECT_EQ(with_chip(0x10000000, 2), 0x10000200U);
    EXPECT_EQ(with_chip(0x8203, 0), 0x8003U);
}

TEST(Gport, TrunksAreKnownByTheirChipFieldAlone)
{
    EXPECT_TRUE(is_trunk_gport(trunk_gport(5)));
    EXPECT_TRUE(is_trunk_gport(0x9F05)); // the slice bits do not matter
    EXPECT_FALSE(is_trunk_gport(gport_of(2, 31)));
    EXPECT_FALSE(is_trunk_gport(0x1E05));
    EXPECT_EQ(without_chip(0x8205), 0x8005U);
}

// The chip names a frame's or an event's trunk source by bits 8 to 15: a slice bit makes it a port.
TEST(Gport, ATrunkSourceHasNoSliceBit)
{
    EXPECT_TRUE(is_trunk_source(trunk_gport(31)));
    EXPECT_FALSE(is_trunk_source(0x9F05));
    EXPECT_FALSE(is_trunk_source(0x1E05));
    EXPECT_TRUE(is_trunk_source(0x11F05)); // bits above the gport's 16 take no part
}

} // namespace
