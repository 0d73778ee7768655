#include "base/debug.h"
#include "core/model/port_conversion.h"
#include "core/model/two_chip.h"
#include "support/card.h"

#include <oltswitch/debug.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

namespace {

/// Chip 0 of the default chassis; the helpers read only the own chip id, which a test may change.
class TwoChips : public Card {};

TEST_F(TwoChips, PeersShareTheLocalPort)
{
    EXPECT_EQ(switch_ctc_gport_to_peer(0, 0x8003), 0x8203U);
    EXPECT_EQ(switch_ctc_gport_to_peer(0, 0x0205), 0x0005U);
    EXPECT_EQ(switch_ctc_gport_to_peer(0, 0x1F05), static_cast<uint32_t>(SWITCH_E_PARAM));

    EXPECT_EQ(hw_driver_is_gport_local(0, 0x0010), 1);
    EXPECT_EQ(hw_driver_is_gport_local(0, 0x8210), 0);
    EXPECT_EQ(hw_driver_gport_to_maincard_slot(0, 0x0203), 10);
    EXPECT_EQ(hw_driver_gport_to_maincard_slot(0, 0x0003), 9);

    g_switch_gchip_id = 2;
    EXPECT_EQ(hw_driver_is_gport_local(0, 0x0210), 1);
    EXPECT_EQ(hw_driver_is_gport_local(0, 0x0010), 0);
    EXPECT_EQ(switch_ctc_is_gport_local(0, 0x1F01), -1);
}

TEST_F(TwoChips, ThePeersMainUplinksCountAsLocal)
{
    EXPECT_EQ(switch_ctc_is_gport_local_include_maincard_uplink_port(0, gport_of(2, 257)), 1);
    EXPECT_EQ(switch_ctc_is_gport_local_include_maincard_uplink_port(0, gport_of(2, 260)), 0);
    EXPECT_EQ(switch_ctc_is_gport_local_include_maincard_uplink_port(0, gport_of(0, 260)), 1);
    EXPECT_EQ(switch_ctc_is_gport_local_include_maincard_uplink_port(0, gport_of(1, 257)), -1);
}

TEST_F(TwoChips, MovingBetweenChipsKeepsEveryOtherBit)
{
    uint32_t moved = 7;
    EXPECT_EQ(hw_driver_gport_local_to_remote(0, 0x10000000, &moved), 0);
    EXPECT_EQ(moved, 0x10000200U);
    EXPECT_EQ(hw_driver_gport_remote_to_local(0, 0x18205, &moved), 0);
    EXPECT_EQ(moved, 0x18005U);

    moved = 7;
    EXPECT_EQ(hw_driver_gport_remote_to_local(0, 0x0005, &moved), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_gport_local_to_remote(0, 0x0205, &moved), SWITCH_E_PARAM);
    EXPECT_EQ(moved, 7U);

    // A null output is refused before the gport is looked at, even one that would move.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_gport_local_to_remote(0, 0x0005, nullptr), SWITCH_E_PARAM); }),
              "Error: switch_ctc_gport_local_to_remote line,N\r\nremote_gport(0)==NULL(0)\r\n");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_gport_remote_to_local(0, 0x0205, nullptr), SWITCH_E_PARAM); }),
              "Error: switch_ctc_gport_remote_to_local line,N\r\nlocal_gport(0)==NULL(0)\r\n");
}

TEST_F(TwoChips, CompareNeedsOneGportOnEachChip)
{
    EXPECT_EQ(hw_driver_gport_compare(0, 0x0005, 0x0205), 1);
    EXPECT_EQ(hw_driver_gport_compare(0, 0x0005, 0x0206), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_gport_compare(0, 0x0005, 0x0010), SWITCH_E_PARAM); }),
              "Error: switch_ctc_gport_compare line,N\r\ngports are on the same gchip 0\n\r"
              "Error: hw_driver_gport_compare line,N\r\nrv=-4 Invalid parameter\r\n");
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_gport_compare(0, 0x0105, 0x0205), SWITCH_E_PARAM); }),
                HasSubstr("gchip1 1 is neither local nor remote\n\r"));
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_gport_compare(0, 0x0205, 0x0305), SWITCH_E_PARAM); }),
                HasSubstr("gchip2 3 is neither local nor remote\n\r"));
}

TEST_F(TwoChips, AFailedLocalityQueryIsReportedAtWarningLevelOnly)
{
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_is_gport_local(0, 0x1F01), -1); }), "");
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_is_gport_local(0, 0x1F01), -1); }),
              "Waring: hw_driver_is_gport_local line,N\r\nrv=-1 Internal error\r\n");
}

} // namespace
