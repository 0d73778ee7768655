// Start-up on every card the driver runs on: each chassis type, in either main slot, as master or as standby.
// A step that fails reports it and the sequence goes on, so a clean start shows in the console text and in what the
// last steps leave in the chip.
#include "chip/dkit.h"
#include "chip/event.h"
#include "chip/isolation.h"
#include "chip/overlay_tunnel.h"
#include "chip/sal.h"
#include "chip/vlan.h"
#include "core/model/port_conversion.h"
#include "support/card.h"

#include <ctc/oam.h>

#include <tuple>

namespace {

using CardKind = std::tuple<int, int, bool>; ///< device type, chip, master

class EveryCard : public testing::TestWithParam<CardKind> {
protected:
    void SetUp() override
    {
        const auto [device_type, chip, master] = GetParam();
        host::is_master = master;
        console_ = console_of([&] { boot({.device_type = device_type, .chip = chip}); });
    }

    std::string console_;
};

uint32_t table_field(const char* table, const char* name)
{
    return chip::table_fields.at({table, name, 0});
}

TEST_P(EveryCard, StartsWithoutAFailureReport)
{
    EXPECT_TRUE(console_.starts_with("init ctc8096\r\n")) << console_;
    EXPECT_TRUE(console_.ends_with("========Create CTC CLI End========\r\nswitch init done\r\n")) << console_;
    for (const char* failure : {"Error", "error", "fail", "ret="}) {
        EXPECT_THAT(console_, Not(HasSubstr(failure))) << console_;
    }
}

TEST_P(EveryCard, EveryStepLeavesItsMark)
{
    EXPECT_EQ(chip::vlans.size(), 4095U) << "VLANs 1 to 4095";
    EXPECT_EQ(g_switch_ctc_default_port_conversion, 1) << "the chip ports' defaults ran to their end";
    EXPECT_THAT(chip::task_names(), testing::IsSupersetOf({"qxPortPolling", "qxSoftLedBlink"}));
    EXPECT_EQ(chip::overlay_mode.inits, 1) << "the VXLAN key type";
    EXPECT_EQ(table_field("ParserLayer4AppCtl", "layer4ParserLengthErrorIgnore"), 0xFFFFU);
    EXPECT_EQ(table_field("IpeIntfMapperCtl", "ipHeaderErrorDiscard"), 0U);
    EXPECT_EQ(table_field("IpeLkupMgrReserved2", "reserved"), 0U) << "the PIM writes";
    EXPECT_TRUE(chip::reflective_nexthops) << "the last step";
    EXPECT_GT(chip::isolations.size(), 0U);

    // An empty report reaches a registered handler, which finds nothing to do.
    ctc_learning_cache_t learned{};
    EXPECT_EQ(chip::raise_event(CTC_EVENT_L2_SW_LEARNING, &learned), 0);
    ctc_aging_fifo_info_t aged{};
    EXPECT_EQ(chip::raise_event(CTC_EVENT_L2_SW_AGING, &aged), 0);
    ctc_oam_event_t oam{};
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, &oam), 0);
    EXPECT_EQ(locks_held(), 0);
}

std::string name_of(const testing::TestParamInfo<CardKind>& info)
{
    const auto [device_type, chip, master] = info.param;
    return "Type" + std::to_string(device_type) + "Chip" + std::to_string(chip) + (master ? "Master" : "Standby");
}

INSTANTIATE_TEST_SUITE_P(StartUp, EveryCard,
                         testing::Combine(testing::Values(15, 17, 18), testing::Values(0, 2), testing::Bool()),
                         name_of);

} // namespace
