/*
 * Checks how storm limits requested by the host turn into SDK records, for ports, for VLANs and
 * for single VLANs on a port. A port limit is written to each gport behind the logical port, and a
 * VLAN limit to one record keyed by the VLAN. A limit on a port's VLAN needs more: an SCL entry
 * steers that traffic to a VLAN pointer, and the limit is placed on the pointer. The later tests
 * therefore follow the pointer, the entry id and the SCL group through enabling, failing and
 * disabling, and check that they are given back.
 */
#include "base/debug.h"
#include "chip/gate.h"
#include "chip/scl.h"
#include "chip/security.h"
#include "core/model/log_port_table.h"
#include "features/security/storm_control.h"
#include "support/card.h"
#include "support/faults.h"

#include <oltswitch/security.h>
#include <oltswitch/status.h>

namespace {

using StormControl = Card;

constexpr LogPort kUplink = 18; // device type 15, chip 0
constexpr uint32_t kUplinkGport = 0x8000;

// Port limits are keyed by gport, so a logical port with several gports has one record for each of
// them and type.
const ctc_security_stmctl_cfg_t& port_limit(uint32_t gport, uint32_t type)
{
    return chip::storm_limits.at({CTC_SECURITY_STORM_CTL_OP_PORT, gport, type});
}

// The key may be a real VLAN or a VLAN pointer. The tests on a port's VLAN pass the pointer,
// because that is where such a limit is stored.
const ctc_security_stmctl_cfg_t& vlan_limit(uint32_t vlan, uint32_t type)
{
    return chip::storm_limits.at({CTC_SECURITY_STORM_CTL_OP_VLAN, vlan, type});
}

TEST_F(StormControl, ASlotPortIsLimitedOnTheInternalPortsOfTheHostsVolts)
{
    // A speed is divided by 8 to get the threshold, so 1000 becomes 125. Eight vOLTs with two
    // gports each make the 16 records, and the exact count shows that vOLT 8 got none.
    ASSERT_EQ(hw_driver_set_port_bcast_limit_by_speed(0, 1, 0, 1000), 0);
    // Slot 1's vOLT v internal ports are 48 + v and 57 + v; vOLT 8's (56, 65) are left alone.
    EXPECT_EQ(chip::storm_limits.size(), 16U);
    for (uint32_t volt = 0; volt <= 7; ++volt) {
        for (const uint32_t gport : {48 + volt, 57 + volt}) {
            const ctc_security_stmctl_cfg_t& limit = port_limit(gport, CTC_SECURITY_STORM_CTL_BCAST);
            EXPECT_EQ(limit.mode, CTC_SECURITY_STORM_CTL_MODE_KBPS);
            EXPECT_EQ(limit.threshold, 125U);
            EXPECT_EQ(limit.storm_en, 1);
            EXPECT_EQ(limit.op, CTC_SECURITY_STORM_CTL_OP_PORT);
        }
    }
}

TEST_F(StormControl, AnUplinkIsLimitedOnItsGportsByNumberOrSpeed)
{
    switch_log_port_tab_used_phy_ports_cnt_set(kUplink, 1);
    // By number the threshold is the rate itself; by speed it is the rate divided by 8 and rounded
    // down, so 8001 gives 1000. A rate of 0 switches the limit off. That is decided on the rate
    // and not on the threshold: a speed of 7 gives threshold 0 but stays enabled.
    const struct {
        int (*entry)(uint32_t, int32_t, uint32_t, uint32_t);
        uint32_t rate;
        uint32_t type;
        uint32_t mode;
        uint32_t threshold;
        uint8_t enabled;
    } cases[] = {
        {hw_driver_set_port_dlf_limit_by_num, 3000, CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, 0, 3000, 1},
        {hw_driver_set_port_mcast_limit_by_num, 0, CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST, 0, 0, 0},
        {hw_driver_set_port_dlf_limit_by_speed, 7, CTC_SECURITY_STORM_CTL_UNKNOWN_UCAST, 3, 0, 1},
        {hw_driver_set_port_mcast_limit_by_speed, 8001, CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST, 3, 1000, 1},
        {hw_driver_set_port_bcast_limit_by_num, 10, CTC_SECURITY_STORM_CTL_BCAST, 0, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        ASSERT_EQ(c.entry(0, kUplink, 1, c.rate), 0);
        const ctc_security_stmctl_cfg_t& limit = port_limit(kUplinkGport, c.type);
        EXPECT_EQ(limit.mode, c.mode);
        EXPECT_EQ(limit.threshold, c.threshold);
        EXPECT_EQ(limit.storm_en, c.enabled);
    }
}

TEST_F(StormControl, TheOperatorCanSwitchTheHostsPortLimitsOff)
{
    switch_log_port_tab_used_phy_ports_cnt_set(kUplink, 1);
    // With the switch off a port request still succeeds and still writes its record, only with
    // storm_en 0, which also turns off a limit set earlier.
    g_set_pkt_limit_enable = 0;
    ASSERT_EQ(hw_driver_set_port_bcast_limit_by_num(0, kUplink, 0, 1000), 0);
    EXPECT_EQ(port_limit(kUplinkGport, CTC_SECURITY_STORM_CTL_BCAST).storm_en, 0);
    ASSERT_EQ(hw_driver_set_vlan_storm_control_by_num(0, 1, 100, 1, 1000), 0); // VLAN limits are not concerned
    EXPECT_EQ(vlan_limit(100, CTC_SECURITY_STORM_CTL_BCAST).threshold, 1000U);

    // The switch is consulted when a limit is requested, so the port limit is requested again
    // after it is switched back on.
    g_set_pkt_limit_enable = 1;
    ASSERT_EQ(hw_driver_set_port_bcast_limit_by_num(0, kUplink, 0, 1000), 0);
    EXPECT_EQ(port_limit(kUplinkGport, CTC_SECURITY_STORM_CTL_BCAST).threshold, 1000U);
}

TEST_F(StormControl, PortsThatAreNotLimitedHereAreRefusedOrPassedOver)
{
    chip::start_journal();
    // Three ports are passed over with a result of 0: 42 is beyond the last port, 38 belongs to
    // the other main card and 18 has no gports yet. Port 0 is an invalid parameter, and a third
    // argument of 3 is an unavailable feature.
    EXPECT_EQ(hw_driver_set_port_dlf_limit_by_num(0, 42, 0, 10), 0);
    EXPECT_EQ(hw_driver_set_port_dlf_limit_by_num(0, 38, 0, 10), 0);      // the other main card's uplink
    EXPECT_EQ(hw_driver_set_port_dlf_limit_by_num(0, kUplink, 0, 10), 0); // no work mode: nothing to limit
    EXPECT_EQ(hw_driver_set_port_dlf_limit_by_num(0, 0, 0, 10), -4);
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_set_port_dlf_limit_by_num(0, 1, 3, 10), -16); }),
              "Error: hw_driver_set_port_dlf_limit_by_num line,N\r\nrv=-16 Feature unavailable\r\n");
    EXPECT_THAT(chip::journal(), IsEmpty());
}

TEST_F(StormControl, TheFirstGportThatFailsEndsAPortLimit)
{
    // The third of the port's 16 gports fails. The walk ends there, returns the chip's code and
    // leaves the two limits already written in place, so a failed request can be partly in force.
    chip::fail("ctc_storm_ctl_set_cfg", CTC_E_HW_FAIL, 3);
    EXPECT_EQ(
        console_of([] { EXPECT_EQ(hw_driver_set_port_dlf_limit_by_num(0, 1, 0, 10), CTC_E_HW_FAIL); }),
        "Error: switch_ctc_set_port_dlf_limit_by_num line,N\r\n"
        "[switch_ctc_set_port_dlf_limit_by_num:N]ctc_storm_ctl_set_cfg(&stmctl_cfg) ret=-29000 Hardware failure\r\n"
        "Error: hw_driver_set_port_dlf_limit_by_num line,N\r\nrv=-29000 Unknown error\r\n");
    EXPECT_EQ(chip::storm_limits.size(), 2U);
}

TEST_F(StormControl, AVlanLimitMapsTheHostsTypeAndRefusesAnUnknownOne)
{
    // Indexed by the host's type: 0 becomes SDK type 5, 1 becomes 0, and 2 and 3 keep their
    // numbers. The speed of 800 is divided by 8 here too, giving 100.
    const uint32_t sdk_types[] = {5, 0, 2, 3};
    for (uint32_t type = 0; type <= 3; ++type) {
        ASSERT_EQ(hw_driver_set_vlan_storm_control_by_speed(0, type, 200, 1, 800), 0);
        const ctc_security_stmctl_cfg_t& limit = vlan_limit(200, sdk_types[type]);
        EXPECT_EQ(limit.threshold, 100U);
        EXPECT_EQ(limit.mode, CTC_SECURITY_STORM_CTL_MODE_KBPS);
        // The VLAN identifies the record, so the gport field has to stay 0.
        EXPECT_EQ(limit.gport, 0U);
    }
    chip::start_journal();
    EXPECT_EQ(hw_driver_set_vlan_storm_control_by_num(0, 4, 200, 1, 800), -4);
    EXPECT_THAT(chip::journal(), IsEmpty());

    // The loop above left a broadcast limit enabled on VLAN 200. Since the chip refuses to switch
    // it off, the caller gets the chip's code and the limit remains enabled.
    chip::fail("ctc_storm_ctl_set_cfg", CTC_E_INVALID_PARAM);
    EXPECT_EQ(hw_driver_set_vlan_storm_control_by_num(0, 1, 200, 0, 0), CTC_E_INVALID_PARAM);
    EXPECT_EQ(vlan_limit(200, CTC_SECURITY_STORM_CTL_BCAST).storm_en, 1);
}

TEST_F(StormControl, StartUpSetsTheGlobalRecordAndTheGranularityCanBeRewritten)
{
    ASSERT_TRUE(chip::storm_global.has_value());
    EXPECT_EQ(chip::storm_global->ipg_en, 0);
    EXPECT_EQ(chip::storm_global->ustorm_ctl_mode, 1);
    EXPECT_EQ(chip::storm_global->mstorm_ctl_mode, 1);
    // Rewriting the granularity must keep the other fields of the global record. A call that sent
    // a freshly cleared record would reset the modes that start-up had set to 1.
    ASSERT_EQ(switch_ctc_security_storm_ctl_set_global_granularity_mode(3), 0);
    EXPECT_EQ(chip::storm_global->granularity, 3);
    EXPECT_EQ(chip::storm_global->ustorm_ctl_mode, 1);
}

TEST_F(StormControl, APointerCanBeNamedBeforeAPortVlanLimitIsEnabled)
{
    // This request uses the upper end of each range at once: vOLT 7, port 41, VLAN 4095 and
    // pointer 4095. Each refused request below has just one argument out of range, so it shows
    // which check caught it.
    ASSERT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 7, 41, 4095, 4095), 0);
    EXPECT_EQ(port_vlan_storm_of(41, 4095).vlan_ptr, 4095U);
    EXPECT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 8, 1, 10, 5), -4);
    EXPECT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 0, 0, 10, 5), -4);
    EXPECT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 0, 1, 4096, 5), -4);
    EXPECT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 0, 1, 10, 4096), -4);
}

// Fixes the unit, vOLT and port so that the tests vary only the type, VLAN, enable and rate. The
// members are static, which lets lambdas without captures use them.
class StormOnPortVlan : public Card {
protected:
    static constexpr int32_t kSlotPort = 1;
    static constexpr uint32_t kBcast = 1;
    static constexpr uint32_t kUnknownMcast = 2;

    // The default of 500 packets per second is the threshold that the tests expect back when they
    // give no rate.
    static int set(uint32_t type, uint32_t vlan, uint32_t enable, uint32_t pps = 500)
    {
        return hw_driver_set_port_vlan_storm_control_by_num(0, type, 0, kSlotPort, vlan, enable, pps);
    }
};

TEST_F(StormOnPortVlan, APortsVlanIsSteeredToAPointerOfItsOwnThatCarriesTheLimit)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(set(kBcast, 0, 1), 0);
    // Kept as a copy, because the pointer and entry id from the moment of enabling are still
    // needed after the disable below has changed the driver's record.
    const PortVlanStorm entry = port_vlan_storm_of(kSlotPort, 4088); // VLAN 0 is kept as 4088
    EXPECT_EQ(entry.enabled, 1U);
    ASSERT_NE(entry.vlan_ptr, 0U);
    // The chain runs from port 1 to class 201, then from class 201 with VLAN 4088 to the SCL
    // entry, whose action sets the VLAN pointer. The limit is found under that pointer and not
    // under the VLAN.
    const chip::SclEntry& scl = chip::scl_entries.at(entry.scl_entry_id);
    EXPECT_TRUE(scl.installed);
    EXPECT_EQ(scl.class_id(), 201U); // the port's class: port + 200
    EXPECT_EQ(scl.svlan(), 4088);
    EXPECT_EQ(scl.entry.action.vlan_ptr, entry.vlan_ptr);
    EXPECT_EQ(vlan_limit(entry.vlan_ptr, CTC_SECURITY_STORM_CTL_BCAST).threshold, 500U);

    // A second type on the same pair shares its pointer and entry.
    ASSERT_EQ(set(kUnknownMcast, 4088, 1, 700), 0);
    // Asking for VLAN 0 finds the pair that was just set as 4088, so both numbers name the same
    // record.
    EXPECT_EQ(port_vlan_storm_of(kSlotPort, 0).scl_entry_id, entry.scl_entry_id);
    EXPECT_EQ(vlan_limit(entry.vlan_ptr, CTC_SECURITY_STORM_CTL_UNKNOWN_MCAST).threshold, 700U);
    EXPECT_EQ(set(4, 4088, 1), SWITCH_E_PARAM) << "an unknown type on an enabled pair";
    // A rate change that fails on an enabled pair must not tear it down: the old threshold of 500
    // stays in force.
    chip::fail("ctc_storm_ctl_set_cfg", CTC_E_HW_FAIL);
    EXPECT_EQ(set(kBcast, 4088, 1, 600), CTC_E_HW_FAIL) << "a new rate that the chip refuses";
    EXPECT_EQ(vlan_limit(entry.vlan_ptr, CTC_SECURITY_STORM_CTL_BCAST).threshold, 500U);

    // A disable names one type but ends the whole pair. Its pointer and entry are shared by the
    // types, so the limits of all four have to be off before the pointer can go to another pair.
    ASSERT_EQ(set(kBcast, 4088, 0), 0);
    for (const uint32_t sdk_type : {5U, 0U, 2U, 3U}) {
        EXPECT_EQ(vlan_limit(entry.vlan_ptr, sdk_type).storm_en, 0) << sdk_type;
    }
    EXPECT_EQ(port_vlan_storm_of(kSlotPort, 0).enabled, 0U);
    // The storm limit records remain in the chip with storm_en 0, so the state is not fully equal
    // to the start. Only the SCL entries and the id pools are required to match.
    const auto changed = chip::changed_since(before);
    EXPECT_THAT(changed, Not(Contains("SCL entries")));
    EXPECT_THAT(changed, Not(Contains("id pools")));
    EXPECT_EQ(set(kBcast, 4088, 0), 0); // not enabled: nothing to do
}

TEST_F(StormOnPortVlan, ARequestTracesItsArgumentsAloneBeforeAnythingElse)
{
    // Assigned and not or-ed, so that just these two kinds of report can print. The trace of the
    // arguments must come first, ahead of what the steps of the request print.
    g_switch_debug_flags = debug_mask(Report::param) | debug_mask(Report::task);
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(switch_ctc_set_port_vlan_storm_control_by_num(0, 1, 0, 1, 100, 1, 500, 0), 0); }),
        testing::StartsWith("unit 0 type 1 volt 0 port 1 vlan 100 en 1 pps 500 specify_vlan_ptr 0\n\r"));
}

TEST_F(StormOnPortVlan, RefusedOrFailedEnablesGiveBackWhatTheyTook)
{
    // The first six cases are refused for one bad argument each. The last two fail inside the
    // chip: at installing the entry, and at the limit, which is set when the entry is already
    // there and so has to be undone.
    const struct {
        uint32_t type;
        uint32_t volt;
        int32_t port;
        uint32_t vlan;
        uint32_t enable;
        const char* failing; ///< the SDK call made to fail, or null
        int status;
    } cases[] = {
        {4, 0, kSlotPort, 10, 1, nullptr, SWITCH_E_PARAM}, // no such type: nothing taken
        {1, 8, kSlotPort, 10, 1, nullptr, SWITCH_E_PARAM},
        {1, 0, 0, 10, 1, nullptr, SWITCH_E_PARAM},
        {1, 0, 42, 10, 1, nullptr, SWITCH_E_PARAM},
        {1, 0, kSlotPort, 4096, 1, nullptr, SWITCH_E_PARAM},
        {1, 0, kSlotPort, 10, 2, nullptr, SWITCH_E_PARAM},
        {1, 0, kSlotPort, 10, 1, "ctc_scl_install_entry", CTC_E_HW_FAIL},
        {1, 0, kSlotPort, 10, 1, "ctc_storm_ctl_set_cfg", CTC_E_HW_FAIL}, // the limit itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing != nullptr ? c.failing : "argument");
        // Taken anew for each case, so that something left behind by one case is not blamed on the
        // next.
        const chip::Snapshot before = chip::snapshot();
        if (c.failing != nullptr) {
            chip::fail(c.failing, CTC_E_HW_FAIL);
        }
        EXPECT_EQ(hw_driver_set_port_vlan_storm_control_by_num(0, c.type, c.volt, c.port, c.vlan, c.enable, 100),
                  c.status);
        // Removes a planned failure that was not met, which would otherwise strike in a later
        // case.
        chip::cancel_failures();
        const auto changed = chip::changed_since(before);
        EXPECT_THAT(changed, Not(Contains("SCL entries")));
        EXPECT_THAT(changed, Not(Contains("id pools")));
        EXPECT_THAT(changed, Not(Contains("storm limits")));
        // An enabled flag left behind would make the next enable take the pair for one that
        // already has a pointer and an entry.
        EXPECT_EQ(port_vlan_storm_of(kSlotPort, 10).enabled, 0U);
    }
}

TEST_F(StormOnPortVlan, TheLastTypeVoltVlanAndPointerAreTakenAndAPointerBeyondIsRefused)
{
    // The last argument names the pointer to use. 4096 is one too many, and 4095 is the highest
    // that is accepted, here together with the highest type, vOLT and VLAN.
    EXPECT_EQ(switch_ctc_set_port_vlan_storm_control_by_num(0, 3, 7, kSlotPort, 10, 1, 100, 4096), SWITCH_E_PARAM);
    ASSERT_EQ(switch_ctc_set_port_vlan_storm_control_by_num(0, 3, 7, kSlotPort, 4095, 1, 100, 4095), 0);
    EXPECT_EQ(port_vlan_storm_of(kSlotPort, 4095).vlan_ptr, 4095U);
    // Passing 0 names no pointer, which leaves the choice to the driver.
    EXPECT_EQ(switch_ctc_set_port_vlan_storm_control_by_num(0, 0, 0, 41, 10, 1, 100, 0), 0) << "the last port";
    EXPECT_EQ(chip::storm_limits.at({CTC_SECURITY_STORM_CTL_OP_VLAN, 4095, CTC_SECURITY_STORM_CTL_ALL_MCAST}).threshold,
              100U);
}

TEST_F(StormOnPortVlan, AnEntryThatTheChipKeptIsRemovedByTheNextEnable)
{
    // The baseline for both cases. They run on the same driver state, so each must bring the
    // number of free ids back to this value before the next one begins.
    const uint32_t free_ids = free_scl_entry_ids();
    const struct {
        const char* how;
        // A plain function pointer is enough because the lambdas capture nothing. An ASSERT inside
        // one leaves only that lambda and not the test.
        void (*leave)(); ///< leaves the entry of (port, VLAN 40) in the chip while its limit is off
    } cases[] = {
        {"an enable whose limit and undo fail",
         [] {
             // The limit fails first, and then so does the removal that should undo the entry. The
             // caller still gets an error, while the entry stays in the chip.
             chip::fail("ctc_storm_ctl_set_cfg");
             chip::fail("ctc_scl_remove_entry");
             EXPECT_EQ(set(kBcast, 40, 1), CTC_E_HW_FAIL);
         }},
        {"a disable whose removal fails",
         [] {
             ASSERT_EQ(set(kBcast, 40, 1), 0);
             // The disable reports success although the entry could not be removed, because the
             // limit itself is off. The driver has to remember the leftover entry for later.
             chip::fail("ctc_scl_remove_entry");
             EXPECT_EQ(set(kBcast, 40, 0), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.leave();
        // False means that no planned failure is left over, so the calls that were meant to fail
        // were really made.
        EXPECT_FALSE(chip::cancel_failures());
        EXPECT_EQ(chip::scl_entries.size(), 1U);
        EXPECT_EQ(free_scl_entry_ids(), free_ids - 1) << "the kept entry's id is not handed out again";
        // The pair counts as disabled, so a further disable does nothing and leaves the leftover
        // entry where it is.
        EXPECT_EQ(set(kBcast, 40, 0), 0);

        // The next enable clears away the leftover before adding its own entry. One entry in the
        // chip, under the id that the driver recorded, shows that there is neither a duplicate nor
        // an orphan.
        ASSERT_EQ(set(kBcast, 40, 1), 0);
        ASSERT_EQ(chip::scl_entries.size(), 1U);
        EXPECT_EQ(chip::scl_entries.begin()->first, port_vlan_storm_of(kSlotPort, 40).scl_entry_id);
        ASSERT_EQ(set(kBcast, 40, 0), 0);
        EXPECT_TRUE(chip::scl_entries.empty());
        EXPECT_EQ(free_scl_entry_ids(), free_ids);
    }
}

TEST_F(StormOnPortVlan, APointerNamedBeforeIsUsedOnceAndForgottenWhenTaken)
{
    // Naming a pointer only stores it for the pair, and the next enable picks it up. Once the pair
    // is enabled the pointer carries a live limit, so naming another one is refused with -1.
    ASSERT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 0, kSlotPort, 20, 3000), 0);
    ASSERT_EQ(set(kBcast, 20, 1), 0);
    EXPECT_EQ(port_vlan_storm_of(kSlotPort, 20).vlan_ptr, 3000U);
    EXPECT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 0, kSlotPort, 20, 5), -1); // enabled

    // Naming pointer 3000 a second time is accepted, because whether it is taken is checked only
    // on enabling. That enable fails with SWITCH_E_EXISTS and resets the stored pointer to 0, so
    // the pair does not stay bound to one that VLAN 20 is using.
    ASSERT_EQ(switch_ctc_pre_set_port_vlan_storm_control_vlan_ptr(0, 0, kSlotPort, 21, 3000), 0);
    EXPECT_EQ(set(kBcast, 21, 1), SWITCH_E_EXISTS);
    EXPECT_EQ(port_vlan_storm_of(kSlotPort, 21).vlan_ptr, 0U);
}

TEST_F(StormOnPortVlan, ATcamEntryGivesItsGroupBackOnDisable)
{
    const chip::Snapshot before = chip::snapshot();
    chip::fail("ctc_scl_add_entry", CTC_E_HASH_CONFLICT); // the hash has no room: a TCAM entry in its own group
    ASSERT_EQ(set(kBcast, 30, 1), 0);
    EXPECT_FALSE(chip::cancel_failures());
    // The new group is the sign that the fallback to a TCAM entry was taken. Without this check
    // the test could pass on an ordinary hash entry, which has no group to give back.
    EXPECT_THAT(chip::changed_since(before), Contains("SCL groups"));
    ASSERT_EQ(set(kBcast, 30, 0), 0);
    const auto changed = chip::changed_since(before);
    EXPECT_THAT(changed, Not(Contains("SCL groups")));
    EXPECT_THAT(changed, Not(Contains("SCL entries")));
    EXPECT_THAT(changed, Not(Contains("id pools")));
}

} // namespace
