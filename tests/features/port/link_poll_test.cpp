#include "chip/led.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "chip/sal.h"
#include "core/model/log_port_table.h"
#include "core/model/port_conversion.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "features/port/led.h"
#include "features/port/link_poll.h"
#include "features/port/port_status.h"
#include "host/mutexes.h"
#include "support/card.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> s_calls;

template <char name, int answer = 0>
int handler(int unit, int port, int link)
{
    s_calls.push_back(std::string(1, name) + " " + std::to_string(unit) + " " + std::to_string(port) + " " +
                      std::to_string(link));
    return answer;
}

/// Chip 0 of a device type 15: logical port 18 is an uplink, 3 a slot port, both bound by start-up.
class LinkPolling : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        s_calls.clear();
        uplink = g_switch_log_port_tab[kUplink].phy_ports[0];
        slot = g_switch_log_port_tab[kSlot].phy_ports[0];
    }

    static void plug(Gport gport, bool cable)
    {
        chip::macs[gport].cable = cable;
        chip::macs[gport].mac_enabled = true;
    }

    static void pass(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            switch_ctc_polling_port_maclink(0);
        }
    }

    static constexpr LogPort kUplink = 18;
    static constexpr LogPort kSlot = 3;
    Gport uplink = 0;
    Gport slot = 0;
};

TEST_F(LinkPolling, HandlersHearEachChangeByDescendingPriority)
{
    EXPECT_EQ(hw_driver_register_link_handler(0, handler<'a'>, 5), 0);
    EXPECT_EQ(hw_driver_register_link_handler(0, handler<'b'>, 0x109), 0); // only the low eight bits count
    EXPECT_EQ(hw_driver_register_link_handler(0, handler<'c'>, 5), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_register_link_handler(0, handler<'a'>, 7), -8); }),
              "Error: switch_ctc_register_link_handler line,N\r\nthe handler already exists"
              "Error: hw_driver_register_link_handler line,N\r\nrv=-8 Entry exists\r\n");
    const unsigned takes = host::mutex_takes();
    for (const uint32_t unit : {1U, 2U}) { // only unit 0 reaches the list
        EXPECT_EQ(hw_driver_register_link_handler(unit, handler<'d'>, 9), 0) << unit;
    }
    EXPECT_EQ(host::mutex_takes(), takes);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_register_link_handler(0, nullptr, 1), -4); }),
                HasSubstr("func(0)==NULL(0)"));
    // Below the entry the last unit is taken, the next refused.
    EXPECT_EQ(switch_ctc_register_link_handler(1, handler<'e'>, 1), 0);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_register_link_handler(2, handler<'d'>, 1), -4); }),
                HasSubstr("unit(2)>1(1)"));

    plug(uplink, true);
    pass();
    EXPECT_THAT(s_calls, ElementsAre("b 0 18 1", "a 0 18 1", "c 0 18 1", "e 0 18 1"));
    EXPECT_TRUE(chip::macs.at(uplink).port_enabled);
    EXPECT_EQ(g_switch_port_status[kUplink].linkup_count, 1U);

    s_calls.clear();
    pass();
    EXPECT_THAT(s_calls, IsEmpty());

    plug(uplink, false);
    pass();
    EXPECT_THAT(s_calls, ElementsAre("b 0 18 0", "a 0 18 0", "c 0 18 0", "e 0 18 0"));
    EXPECT_FALSE(chip::macs.at(uplink).port_enabled);
    EXPECT_EQ(g_switch_port_status[kUplink].linkdown_count, 1U);
}

TEST_F(LinkPolling, AHandlerThatTakesTheChangeHidesItFromTheRest)
{
    hw_driver_register_link_handler(0, handler<'a', SWITCH_HANDLED>, 9);
    hw_driver_register_link_handler(0, handler<'b'>, 1);
    plug(uplink, true);
    pass();
    EXPECT_THAT(s_calls, ElementsAre("a 0 18 1"));
}

TEST_F(LinkPolling, TheLedShowsTheLink)
{
    const uint16_t mac = static_cast<uint16_t>(switch_gport_id_to_mac_id(static_cast<int32_t>(uplink)));
    const uint8_t slice = (uplink & 0x8000) != 0 ? 1 : 0;
    plug(uplink, true);
    pass();
    EXPECT_EQ(chip::led_modes.at({slice, mac}), 2U);
    plug(uplink, false);
    pass();
    EXPECT_EQ(chip::led_modes.at({slice, mac}), 9U);
}

TEST_F(LinkPolling, LineCardPortsArePolledOnEverySlowPass)
{
    hw_driver_register_link_handler(0, handler<'a'>, 1);
    plug(slot, true);
    pass(49);
    EXPECT_THAT(s_calls, IsEmpty());
    pass();
    EXPECT_THAT(s_calls, ElementsAre("a 0 3 1"));

    switch_set_slow_port_polling_multiple(1);
    plug(slot, false);
    pass();
    EXPECT_THAT(s_calls, ElementsAre("a 0 3 1", "a 0 3 0"));
}

TEST_F(LinkPolling, AnSgmiiPortFollowsItsPartner)
{
    hw_driver_register_link_handler(0, handler<'a'>, 1);
    auto& properties = chip::ports[uplink].properties;
    properties[62] = 1; // auto-negotiating
    properties[19] = 0; // 1 Gb/s
    properties[63] = 2; // SGMII
    constexpr uint32_t kPartnerUp = 1U << 15;
    constexpr uint32_t kPartner100 = 1U << 10;
    constexpr uint32_t kPartnerReserved = 3U << 10;

    plug(uplink, true);
    chip::macs[uplink].sgmii_partner = kPartner100; // the partner has no link
    pass();
    EXPECT_THAT(s_calls, IsEmpty());
    EXPECT_EQ(properties[19], 0U);

    chip::macs[uplink].sgmii_partner = kPartnerUp | kPartner100;
    pass();
    EXPECT_THAT(s_calls, ElementsAre("a 0 18 1"));
    EXPECT_EQ(properties[19], 1U);

    chip::macs[uplink].sgmii_partner = kPartnerUp | kPartnerReserved;
    pass();
    EXPECT_EQ(properties[19], 1U);

    chip::macs[uplink].sgmii_partner = kPartner100;
    pass();
    EXPECT_THAT(s_calls, ElementsAre("a 0 18 1", "a 0 18 0"));
}

TEST_F(LinkPolling, AnUnboundChipPortReportsNothing)
{
    // Unbinding keeps the chip port's role and record, which then reads as logical port 0, the CPU's.
    {
        const Guard lock(g_switch_mutex_volt);
        switch_port_map_del(kSlot);
    }
    ASSERT_EQ(switch_port_physical_to_logical(slot), 0);
    switch_set_slow_port_polling_multiple(1);
    hw_driver_register_link_handler(0, handler<'a'>, 1);
    plug(slot, true);
    pass();
    EXPECT_THAT(s_calls, IsEmpty());
    EXPECT_EQ(g_switch_port_status[0].linkup_count, 0U);
    EXPECT_EQ(g_old_link_status[lport_of(slot)], 1U);
}

TEST_F(LinkPolling, ManualReportsCompareWithTheLastReport)
{
    hw_driver_register_link_handler(0, handler<'a'>, 1);
    for (const LogPort port : {0, 42}) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_link_handle_manually(0, port, 1), -4); }),
                    HasSubstr("log_port"));
    }
    EXPECT_EQ(switch_ctc_link_handle_manually(0, 5, 0), 0);
    EXPECT_EQ(switch_ctc_link_handle_manually(0, 5, 1), 0);
    EXPECT_EQ(switch_ctc_link_handle_manually(0, 5, 1), 0);
    EXPECT_EQ(switch_ctc_link_handle_manually(0, 1, 1), 0);  // the first port
    EXPECT_EQ(switch_ctc_link_handle_manually(0, 41, 1), 0); // and the last
    EXPECT_THAT(s_calls, ElementsAre("a 0 5 1", "a 0 1 1", "a 0 41 1"));
    EXPECT_EQ(switch_ctc_link_handler(0, nullptr, nullptr), -4);
}

TEST_F(LinkPolling, APassWalksFromTheFirstLocalPortToTheLast)
{
    constexpr Lport kEnds[] = {0, kLportCount - 1};
    for (const Lport lport : kEnds) {
        g_switch_lport_type[lport] = SWITCH_LPORT_TYPE_UPLINK;
        plug(gport_of(0, lport), true);
    }
    pass();
    for (const Lport lport : kEnds) {
        EXPECT_EQ(g_old_link_status[lport], 1U) << lport;
        EXPECT_TRUE(chip::macs.at(gport_of(0, lport)).port_enabled) << lport;
    }
    switch_ctc_set_lport_link_status_manually(0, kLportCount - 1, 0); // the last that it takes
    EXPECT_EQ(g_old_link_status[kLportCount - 1], 0U);
}

TEST_F(LinkPolling, AForgottenPollIsTakenAgainOnTheNextPass)
{
    plug(uplink, true);
    pass();
    chip::macs[uplink].port_enabled = false;
    switch_ctc_set_lport_link_status_manually(0, lport_of(uplink), 0);
    switch_ctc_set_lport_link_status_manually(0, kLportCount, 1); // ignored
    pass();
    EXPECT_TRUE(chip::macs.at(uplink).port_enabled);
    EXPECT_EQ(g_switch_port_status[kUplink].linkup_count, 1U); // the logical port was up all along
}

TEST_F(LinkPolling, HandlersRunUnderTheListsLockAlone)
{
    static int held = -1;
    hw_driver_register_link_handler(0, [](int, int, int) { return held = locks_held(), 0; }, 1);
    plug(uplink, true);
    pass();
    EXPECT_EQ(held, 1);
}

TEST_F(LinkPolling, APassWithoutAChangeTakesNoLockOfTheDriver)
{
    plug(uplink, true);
    pass();
    const unsigned takes = host::mutex_takes();
    pass(50);
    EXPECT_EQ(host::mutex_takes(), takes);
}

TEST_F(LinkPolling, TheTasksSleepTheirIntervalsAndNeverSpin)
{
    EXPECT_THAT(chip::task_names(), Contains("qxPortPolling"));
    EXPECT_EQ(chip::step_task("qxPortPolling"), 10U);
    switch_ctc_set_link_scan_interval(0);
    EXPECT_EQ(switch_ctc_get_link_scan_interval(), 0U);
    EXPECT_EQ(chip::step_task("qxPortPolling"), 1U);

    // The blink task turns the marked LEDs off and on by turns. Local port 260 is MAC 4 of the second slice.
    lport_led_blink_flags[260] = 1;
    EXPECT_EQ(chip::step_task("qxSoftLedBlink"), 200U);
    EXPECT_EQ(chip::led_modes.at({1, 4}), 9U);
    switch_ctc_set_soft_led_blink_interval(0);
    EXPECT_EQ(chip::step_task("qxSoftLedBlink"), 1U);
    EXPECT_EQ(chip::led_modes.at({1, 4}), 8U);
}

} // namespace
