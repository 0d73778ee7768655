#include "robo/switch_fixture.h"

#include <oltswitch/robo.h>

namespace {

TEST(PortMap, NoPortTranslatesBeforeTheTablesAreBuilt)
{
    uint32_t unit = 9;
    int32_t phy = 0;
    EXPECT_EQ(switch_port_l2p(0, 1, &unit, &phy), 0);
    EXPECT_EQ(phy, -1);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_duplex(0, 1, 1), -1); }),
              "Error: switch_set_port_duplex line,N\r\ntranslate logic port to phy port error \r");
    EXPECT_THAT(spi::device().frames, IsEmpty());
}

TEST(PortMap, TranslatesThroughTheBoardsColumn)
{
    EXPECT_EQ(switch_bcm_init(), 0);
    const struct {
        int32_t port;
        int status;
        int32_t phy;
    } to_physical[] = {
        {1, 0, 15},  {8, 0, 8},  {9, 0, 0},   {16, 0, 7},  {17, 0, 19},  {19, 0, 16},  {21, 0, 18},
        {25, 0, 25}, {0, 0, 24}, {26, 0, -1}, {27, 0, -1}, {28, -1, -1}, {-1, -1, -1},
    };
    for (const auto& c : to_physical) {
        uint32_t unit = 9;
        int32_t phy = 0;
        EXPECT_EQ(switch_port_l2p(0, c.port, &unit, &phy), c.status) << c.port;
        EXPECT_EQ(phy, c.phy) << c.port;
        EXPECT_EQ(unit, 0U);
    }
    const struct {
        int32_t phy;
        int status;
        int32_t port;
    } to_logical[] = {{0, 0, 9}, {24, 0, 0}, {16, 0, 19}, {25, 0, 25}, {26, 0, -1}, {27, 0, -1}, {28, -1, -1}};
    for (const auto& c : to_logical) {
        int32_t port = 0;
        EXPECT_EQ(switch_port_p2l(0, 0, c.phy, &port), c.status) << c.phy;
        EXPECT_EQ(port, c.port) << c.phy;
    }
    EXPECT_EQ(switch_bcm_init(), 0);
    for (int32_t port = 0; port <= 25; ++port) {
        EXPECT_EQ(switch_robo_port_p2l_map[switch_robo_port_l2p_map[port]], port);
    }
}

TEST(PortMap, APortWithoutPhysicalPortFailsAnOperation)
{
    switch_bcm_init();
    uint32_t link = 7;
    EXPECT_EQ(console_of([&] { EXPECT_EQ(switch_get_port_link_status(0, 26, &link), -1); }),
              "Error: switch_get_port_link_status line,N\r\ntranslate logic port to phy port error \r");
    EXPECT_EQ(link, 7U);
    EXPECT_EQ(switch_port_l2p(0, 1, nullptr, nullptr), -1);
}

} // namespace
