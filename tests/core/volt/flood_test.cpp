#include "base/debug.h"
#include "chip/l2.h"
#include "core/volt/flood.h"
#include "support/card.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/status.h>

namespace {

using Flood = Card;

constexpr uint16_t kFid = 2000;
constexpr uint32_t kGport = 0x0105; // a line-card port of this chip

TEST_F(Flood, TheUnknownMulticastDropTakesOnlyOffOrOn)
{
    const auto drop = [] {
        return chip::fid_settings.value_or(kFid).properties.at(CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST);
    };
    ASSERT_EQ(switch_ctc_l2_fid_drop_unknown_mcast_set(kFid, 1), 0);
    EXPECT_EQ(drop(), 1U);
    ASSERT_EQ(switch_ctc_l2_fid_drop_unknown_mcast_set(kFid, 0), 0);
    EXPECT_EQ(drop(), 0U);

    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(switch_ctc_l2_fid_drop_unknown_mcast_set(kFid, 2), SWITCH_E_PARAM);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(Flood, AFailedGportIsAnErrorWhenAddedAndAWarningWhenRemoved)
{
    chip::fail("ctc_l2_add_port_to_default_entry", CTC_E_HW_FAIL);
    const auto add = [] { EXPECT_EQ(switch_ctc_volt_l2_vlan_default_entry_port_set(kFid, kGport), CTC_E_HW_FAIL); };
    EXPECT_EQ(console_of(add), "Error: switch_ctc_volt_l2_vlan_default_entry_port_set line,N\r\n"
                               "ctc_l2_add_port_to_default_entry(fid=2000,port=0x0105) failed! rv=-29000\r\n");

    chip::fail("ctc_l2_remove_port_from_default_entry", CTC_E_HW_FAIL);
    EXPECT_EQ(console_of([] { switch_ctc_volt_l2_vlan_default_entry_port_del(kFid, kGport); }), "");
    g_switch_debug_flags |= debug_mask(Report::warning);
    chip::fail("ctc_l2_remove_port_from_default_entry", CTC_E_HW_FAIL);
    const auto remove = [] { EXPECT_EQ(switch_ctc_volt_l2_vlan_default_entry_port_del(kFid, kGport), CTC_E_HW_FAIL); };
    EXPECT_EQ(console_of(remove), "Waring: switch_ctc_volt_l2_vlan_default_entry_port_del line,N\r\n"
                                  "ctc_l2_remove_port_from_default_entry(fid=2000,port=0x0105) failed! rv=-29000\r\n");
}

} // namespace
