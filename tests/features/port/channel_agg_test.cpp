#include "chip/gate.h"
#include "chip/linkagg.h"
#include "features/port/channel_agg.h"
#include "support/card.h"

namespace {

class ChannelGroups : public Card {};

TEST_F(ChannelGroups, RefusalsThatMeanDoneAreSuccessesAndSayNothing)
{
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_channel_agg_create(2), 0); }), "");
    EXPECT_EQ(switch_ctc_channel_agg_add_member(2, 0x10), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_channel_agg_add_member(2, 0x10), 0); }), "");
    EXPECT_THAT(chip::channel_groups.at(2), ElementsAre(0x10));
    EXPECT_EQ(switch_ctc_channel_agg_remove_member(2, 0x10), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_channel_agg_remove_member(2, 0x10), 0); }), "");

    chip::fail("sys_goldengate_linkagg_add_channel", CTC_E_CHANNEL_EXISTS);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_channel_agg_add_member(2, 0x11), CTC_E_CHANNEL_EXISTS); }),
              "Error: switch_ctc_channel_agg_add_member line,N\r\n"
              "sys_goldengate_linkagg_add_channel(0, id, gport)=-29598 Channel group exists\r\n");
}

TEST(ChannelStartup, TypeFifteenHasTwoGroupsForEachSlot)
{
    boot();
    EXPECT_EQ(chip::channel_groups.size(), 34U);
    EXPECT_TRUE(chip::channel_groups.contains(2));
    EXPECT_TRUE(chip::channel_groups.contains(35));
}

TEST(ChannelStartup, AnUnknownChassisCreatesNoGroup)
{
    boot({.device_type = 16});
    EXPECT_TRUE(chip::channel_groups.empty());
}

} // namespace
