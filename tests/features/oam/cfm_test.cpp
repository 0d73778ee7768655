/*
 * Takes CFM records through the driver calls and checks the chip's local and remote MEPs, port
 * settings, MAIDs, MIPs and bridge MAC. The records come from cfm_mep, and the fixture's key
 * repeats the VLAN and level written there, so the two must change together. Some calls handle
 * both MEPs of a record and others just one, and the tests check that the other MEP is left alone.
 * Further tests cover refusals, the order of trace and error lines, and the choice between
 * chip-addressed and plain calls.
 */
#include "base/debug.h"
#include "chip/gate.h"
#include "chip/oam.h"
#include "features/oam/cfm.h"
#include "features/oam/cfm_record.h"
#include "support/ported_card.h"

#include <ctc/error.h>
#include <oltswitch/oam.h>
#include <oltswitch/status.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class Cfm : public PortedCard {
protected:
    static switch_cfm_mep_t mep(uint32_t port_type, uint16_t lport) { return cfm_mep(port_type, lport); }

    // 300 and 5 are the VLAN and level of the record. The default flags belong to a record with
    // direction 1; the trunk record, with direction 2 and the other MEP type, needs 0.
    static chip::EthMepKey key(uint32_t gport, uint32_t mep_type = CTC_OAM_MEP_TYPE_ETH_Y1731, uint32_t flags = 0x04)
    {
        return {mep_type, flags, gport, 300, 5};
    }

    /// A local-MEP update of `type` to `value`; the other values are only traced.
    static switch_cfm_update_t update_of(uint32_t type, uint32_t value)
    {
        switch_cfm_update_t update{};
        update.lmep_update_type = type;
        update.update_value1 = value;
        return update;
    }
};

TEST_F(Cfm, BothMepsAreAddedOnTheRecordsPortAndTheRemoteIndexWrittenBack)
{
    switch_cfm_mep_t record = mep(0, kUplink);
    // A filler value that an index from the chip would overwrite.
    record.lmep_index = 0xA5A5A5A5;
    ASSERT_EQ(hw_driver_set_cfm_oam_para(0, &record), 0);
    const uint32_t gport = gports_of(kUplink)[0];
    const ctc_oam_lmep_t& lmep = chip::eth_lmeps.at(key(gport));
    EXPECT_EQ(lmep.eth.flags, 0x1001U);
    EXPECT_EQ(lmep.eth.mep_id, 11);
    EXPECT_EQ(lmep.eth.tx_mode, 3U);
    EXPECT_EQ(lmep.maid.mep_type, CTC_OAM_MEP_TYPE_ETH_Y1731);
    EXPECT_EQ(record.lmep_index, 0xA5A5A5A5U) << "the two-MEP add leaves the local index as the host gave it";
    const ctc_oam_rmep_t& rmep = chip::eth_rmeps.at({key(gport), 7});
    EXPECT_EQ(rmep.flags, 0x09U);
    EXPECT_EQ(record.rmep_index, rmep.rmep_index);

    EXPECT_EQ(hw_driver_cfm_local_mep_ccm_enable(0, 1, &record), 0);
    // The CCM switch travels as a local-MEP update of type 2 whose value is the enable flag.
    EXPECT_EQ(chip::mep_updates.at({1, CTC_OAM_MEP_TYPE_ETH_Y1731, gport, 300, 5, 0, 2}), std::vector<uint32_t>{1});
    const struct {
        uint32_t type;
        bool sent;
    } updates[] = {{0, false}, {1, true}, {22, true}, {23, false}, {24, true}, {25, false}};
    // Types that are not sent still answer 0, so the status says nothing about them and the chip's
    // record of updates has to be checked. Types 0, 23 and 25 are neighbours of the sent 1, 22 and
    // 24.
    for (const auto& c : updates) {
        // The value follows from the type, 122 for type 22 for example, so an update filed under
        // the wrong type is noticed.
        const uint32_t value = 100 + c.type;
        const switch_cfm_update_t update = update_of(c.type, value);
        EXPECT_EQ(hw_driver_cfm_lmep_update(0, &record, &update), 0) << c.type;
        const chip::MepUpdateKey sent{1, CTC_OAM_MEP_TYPE_ETH_Y1731, gport, 300, 5, 0, c.type};
        ASSERT_EQ(chip::mep_updates.contains(sent), c.sent) << c.type;
        if (c.sent) {
            EXPECT_EQ(chip::mep_updates.at(sent), std::vector<uint32_t>{value}) << c.type;
        }
    }

    EXPECT_EQ(hw_driver_del_cfm_oam_para(0, &record), 0);
    EXPECT_TRUE(chip::eth_lmeps.empty());
    EXPECT_TRUE(chip::eth_rmeps.empty());
    // The combined delete has already removed the local MEP, so deleting it again fails.
    EXPECT_EQ(hw_driver_del_cfm_lmep(0, &record), -1);
}

TEST_F(Cfm, TheRecordsPortTypeNamesTheGport)
{
    switch_cfm_mep_t trunk = mep(1, 3);
    // A MEP id of 0 stands for no MEP, so the combined add skips the local half and still
    // succeeds.
    trunk.mepID = 0; // only the remote MEP
    trunk.meptype = 1;
    trunk.direction = 2;
    ASSERT_EQ(hw_driver_set_cfm_oam_para(0, &trunk), 0);
    EXPECT_TRUE(chip::eth_rmeps.contains({key(0x1F03, CTC_OAM_MEP_TYPE_ETH_1AG, 0), 7}));
    EXPECT_TRUE(chip::eth_lmeps.empty());
    EXPECT_NE(trunk.rmep_index, 0U);

    // Port type 2 takes lport as the gport itself, so 261 is also the gport in the chip's key.
    switch_cfm_mep_t gport = mep(2, 261);
    gport.lmep_index = 0xA5A5A5A5;
    ASSERT_EQ(hw_driver_add_cfm_lmep(0, &gport), 0);
    EXPECT_EQ(gport.lmep_index, chip::eth_lmeps.at(key(261)).lmep_index);
    EXPECT_FALSE(chip::eth_rmeps.contains({key(261), 7})) << "each single-MEP entry does only its own MEP";
    ASSERT_EQ(hw_driver_add_cfm_rmep(0, &gport), 0);
    EXPECT_EQ(gport.rmep_index, chip::eth_rmeps.at({key(261), 7}).rmep_index);
    EXPECT_EQ(hw_driver_del_cfm_rmep(0, &gport), 0);
    EXPECT_FALSE(chip::eth_rmeps.contains({key(261), 7}));
    EXPECT_TRUE(chip::eth_lmeps.contains(key(261)));
    EXPECT_EQ(hw_driver_del_cfm_rmep(0, &gport), -1) << "the chip has no such MEP";
    // With the remote id at 0 both calls succeed without any work, although a delete with id 7 has
    // just failed on this port.
    gport.rmepID = 0;
    EXPECT_EQ(hw_driver_add_cfm_rmep(0, &gport), 0);
    EXPECT_EQ(hw_driver_del_cfm_rmep(0, &gport), 0);
    EXPECT_EQ(hw_driver_add_cfm_rmep(0, nullptr), -4);
}

TEST_F(Cfm, APortWithoutAnOamGportOrABadRecordChangesNothing)
{
    // One snapshot covers all the calls below, including the first, which answers 0 and still must
    // not touch the chip.
    const chip::Snapshot before = chip::snapshot();
    switch_cfm_mep_t remote = mep(0, kRemote);
    switch_cfm_mep_t slot = mep(0, kSlot);
    EXPECT_EQ(hw_driver_set_cfm_oam_para(0, &remote), 0) << "the other main card's port";
    EXPECT_EQ(hw_driver_set_cfm_oam_para(0, &slot), -4);
    EXPECT_EQ(hw_driver_set_cfm_oam_para(0, nullptr), -4);
    EXPECT_EQ(hw_driver_del_cfm_oam_para(0, nullptr), -4);
    EXPECT_EQ(hw_driver_cfm_set_maid(0, 0, nullptr, 10, 1), -4);
    EXPECT_EQ(hw_driver_cfm_local_mep_ccm_enable(0, 2, &remote), -4);
    EXPECT_EQ(hw_driver_cfm_local_mep_ccm_enable(0, 1, nullptr), -4);
    EXPECT_EQ(hw_driver_cfm_set_bridge_mac(0, nullptr), -4);
    // The array is longer than any length passed with it, so 49 is refused for the limit and not
    // for want of bytes.
    const uint8_t long_maid[64] = {};
    EXPECT_EQ(hw_driver_cfm_set_maid(0, 0, long_maid, 49, 1), -4) << "the MAID field holds 48 bytes";
    EXPECT_EQ(hw_driver_cfm_set_maid(0, 0, long_maid, 10, 2), -4);
    // Directions 1 to 3 are accepted, and 4 and 0 lie just outside them. Direction 1 in the third
    // call is good, so there the enable flag 2 is what is refused.
    EXPECT_EQ(hw_driver_cfm_port_enable(0, kUplink, 4, 1), -4);
    EXPECT_EQ(hw_driver_cfm_port_enable(0, kUplink, 0, 1), -4);
    EXPECT_EQ(hw_driver_cfm_port_enable(0, kUplink, 1, 2), -4);
    EXPECT_EQ(hw_driver_cfm_port_lm_enable(0, kUplink, 2), -4);
    EXPECT_EQ(hw_driver_set_cfm_oam_mip(0, kUplink, 300, 5, 0, 2), -4);
    EXPECT_EQ(hw_driver_set_cfm_oam_mip(2, kUplink, 300, 5, 0, 1), -4);
    // A null pointer gives -1 here, where the calls above answer -4.
    EXPECT_EQ(hw_driver_get_systime(0, nullptr), -1);
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(Cfm, EachOperationTracesItsArgumentsBeforeTheChecksThatFollowThem)
{
    g_switch_debug_flags |= debug_mask(Report::param);
    switch_cfm_mep_t record = mep(0, kUplink);
    const uint8_t maid[] = "MEG-ONE";
    // The argument refusals come after the trace, so the rejected value is seen in both lines. The
    // last row has good arguments but deletes MEPs that were never added, so it gets as far as the
    // remote MEP's removal before it fails.
    const struct {
        std::function<int()> call;
        std::vector<std::string> lines; ///< in the order printed
    } cases[] = {
        {[&] { return hw_driver_cfm_local_mep_ccm_enable(0, 2, &record); },
         {"Params: switch_ctc_oam_cfm_local_mep_ccm_enable line,N\r\nenable = 2, md_level = 5 \r\n",
          "Error: switch_ctc_oam_cfm_local_mep_ccm_enable line,N\r\ncfm_enable(2)>1(1)\r\n"}},
        {[&] { return hw_driver_cfm_set_maid(0, 0, maid, 7, 2); },
         {"Params: switch_ctc_oam_cfm_set_maid line,N\r\nmaid = MEG-ONE, megid_len = 7, addflag = 2 \r\n",
          "Error: switch_ctc_oam_cfm_set_maid line,N\r\naddflag(2)>1(1)\r\n"}},
        {[&] { return hw_driver_cfm_set_maid(0, 0, maid, 49, 2); }, // the flag is refused before the length
         {"megid_len = 49, addflag = 2 \r\n", "addflag(2)>1(1)\r\n"}},
        {[&] { return hw_driver_del_cfm_oam_para(0, &record); },
         {"Params: switch_ctc_del_cfm_oam_para line,N\r\nlport = 18, direction = 1, vlan = 300, chipID = 0 \r\n",
          "Params: switch_ctc_del_cfm_oam_para line,N\r\nlport=18 direction=1", "gport = 0x",
          "Error: switch_ctc_del_cfm_oam_para line,N\r\nrmep remove error!"}},
    };
    for (const auto& c : cases) {
        const std::string out = console_of([&] { EXPECT_LT(c.call(), 0); });
        size_t at = 0;
        for (const std::string& line : c.lines) {
            // Each search starts behind the previous hit, so the lines must appear in the listed
            // order and not just somewhere in the text.
            const size_t found = out.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\nin\n" << out;
            at = found + line.size();
        }
    }
}

TEST_F(Cfm, PortSettingsMaidsMipsAndTheBridgeMac)
{
    const uint32_t gport = gports_of(kUplink)[0];
    // The driver counts directions from 1 and the chip's property from 0, so direction 2 is looked
    // up at index 1.
    for (const uint32_t direction : {1U, 2U, 3U}) {
        const auto enable = static_cast<uint8_t>(direction % 2); // the neighbours differ
        EXPECT_EQ(hw_driver_cfm_port_enable(0, kUplink, direction, enable), 0) << direction;
        EXPECT_EQ(chip::oam_properties.at(
                      {1, CTC_OAM_Y1731_PRO_TYPE_PORT_OAM_EN, static_cast<uint8_t>(direction - 1), gport}),
                  enable)
            << direction;
    }
    // The loop left direction 1 enabled, so the 0 read back must come from this call, which writes
    // the same property at index 0.
    EXPECT_EQ(hw_driver_cfm_port_lm_enable(0, kUplink, 0), 0);
    EXPECT_EQ(chip::oam_properties.at({1, CTC_OAM_Y1731_PRO_TYPE_PORT_OAM_EN, 0, gport}), 0U);

    const uint8_t mac[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    EXPECT_EQ(hw_driver_cfm_set_bridge_mac(0, mac), 0);
    EXPECT_EQ(chip::oam_bridge_mac, (std::array<uint8_t, 6>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));

    // 48 is the longest MAID that fits. The bytes after the fourth are zeros and still count,
    // which is why the expected string is built from a range and not from a terminated string.
    const uint8_t maid[48] = {1, 32, 13, 'A'};
    EXPECT_EQ(hw_driver_cfm_set_maid(0, 0, maid, 48, 1), 0);
    EXPECT_TRUE(chip::maids.contains({CTC_OAM_MEP_TYPE_ETH_Y1731, std::string(maid, maid + 48)}));
    EXPECT_EQ(hw_driver_cfm_set_maid(0, 0, maid, 48, 1), -1) << "the chip has it";
    EXPECT_EQ(hw_driver_cfm_set_maid(0, 0, maid, 48, 0), 0);
    EXPECT_TRUE(chip::maids.empty());

    // The last argument chooses the action: 1 adds the MIP and 0 removes it.
    EXPECT_EQ(hw_driver_set_cfm_oam_mip(0, kUplink, 300, 5, 0, 1), 0);
    EXPECT_EQ(chip::mips.size(), 1U);
    EXPECT_EQ(hw_driver_set_cfm_oam_mip(0, kUplink, 300, 5, 0, 0), 0);
    EXPECT_TRUE(chip::mips.empty());
    EXPECT_EQ(hw_driver_oam_get_mep_info(0, nullptr), 0) << "a refusal is only traced";
}

TEST_F(Cfm, ARefusedPortSettingIsMinusOneAfterItsOwnMessage)
{
    g_switch_debug_flags |= debug_mask(Report::error);
    const uint8_t mac[6] = {0, 1, 2, 3, 4, 5};
    // All three settings reach the chip through ctc_oam_set_property, so one injected failure
    // suits every row and just the message differs.
    const struct {
        std::function<int()> set;
        const char* report;
    } cases[] = {
        {[] { return switch_ctc_oam_cfm_port_enable(0, kUplink, 1, 1); },
         "Error: switch_ctc_oam_cfm_port_enable line,N\r\nport enable error! ret = Invalid parameter \n"},
        {[] { return switch_ctc_oam_cfm_port_lm_enable(0, kUplink, 1); },
         "Error: switch_ctc_oam_cfm_port_lm_enable line,N\r\nport lm enable error! ret = Invalid parameter \n"},
        {[&] { return switch_ctc_oam_cfm_set_bridge_mac(0, mac); },
         "Error: switch_ctc_oam_cfm_set_bridge_mac line,N\r\nbridge_mac set error! ret = Invalid parameter \n"},
    };
    for (const auto& c : cases) {
        // The failure is set again for each row because the call it hits uses it up.
        chip::fail("ctc_oam_set_property", CTC_E_INVALID_PARAM);
        // The whole console text is compared, so a second message would fail the test. The chip's
        // error appears in words only, while the caller gets SWITCH_E_INTERNAL.
        EXPECT_EQ(console_of([&] { EXPECT_EQ(c.set(), SWITCH_E_INTERNAL); }), c.report);
    }
}

TEST_F(Cfm, TheChipAddressedCallsServeOnlyTheOperationsThatHaveThem)
{
    // This marks a call that passed no chip number: if the value is still there afterwards, the
    // plain form was used.
    constexpr uint8_t kUnaddressed = 0xEE;
    constexpr uint8_t kApiChip = 5;
    switch_cfm_mep_t record = mep(0, kUplink);
    // The MEPs are made before the switch to addressed calls, so the CCM switch and the update
    // below have a local MEP to work on.
    ASSERT_EQ(hw_driver_set_cfm_oam_para(0, &record), 0);
    const uint8_t mac[6] = {0, 1, 2, 3, 4, 5};
    const uint8_t maid[48] = {1, 32, 13, 'B'};
    // The order matters for the MAID: the row with flag 0 deletes what the row before it added.
    const std::function<int()> addressed[] = {
        [&] { return hw_driver_cfm_port_enable(0, kUplink, 1, 1); },
        [&] { return hw_driver_cfm_port_lm_enable(0, kUplink, 1); },
        [&] { return hw_driver_cfm_set_bridge_mac(0, mac); },
        [&] { return hw_driver_cfm_set_maid(0, 0, maid, 48, 1); },
        [&] { return hw_driver_cfm_set_maid(0, 0, maid, 48, 0); },
        [&] { return hw_driver_cfm_local_mep_ccm_enable(0, 1, &record); },
    };
    g_ctcs_api_en = 1;
    g_api_lchip = kApiChip;
    for (size_t i = 0; i < std::size(addressed); ++i) {
        // Reset before each call, since the number left by the previous one would otherwise pass
        // for this one's.
        chip::oam_lchip = kUnaddressed;
        EXPECT_EQ(addressed[i](), 0) << i;
        EXPECT_EQ(chip::oam_lchip, kApiChip) << i;
    }
    chip::oam_lchip = kUnaddressed;
    const switch_cfm_update_t update = update_of(2, 0);
    EXPECT_EQ(hw_driver_cfm_lmep_update(0, &record, &update), 0);
    EXPECT_EQ(chip::oam_lchip, kUnaddressed) << "the local-MEP update has no chip-addressed form";
    // Both are globals that outlast the test. The checks since they were set do not end the test
    // on failure, so the values are put back in that case too.
    g_ctcs_api_en = 0;
    g_api_lchip = 0;
}

TEST_F(Cfm, AnIccMegIdHoldsThirteenCharacters)
{
    ctc_oam_maid_t maid{};
    EXPECT_EQ(oam_cli_build_megid(&maid, "ABCDEFGHIJKLM"), 0);
    // Three bytes come before the MEG ID, so 13 characters give a length of 16 and the two of AB
    // give 5.
    EXPECT_EQ(maid.maid_len, 16U);
    EXPECT_EQ(maid.maid[0], 1);
    EXPECT_EQ(maid.maid[1], 32);
    EXPECT_EQ(maid.maid[3], 'A');
    // The same structure is used again, so the length left by the longer id has to be replaced.
    EXPECT_EQ(oam_cli_build_megid(&maid, "AB"), 0);
    EXPECT_EQ(maid.maid_len, 5U);
    EXPECT_EQ(maid.maid[2], 13) << "the field's room, not the MEG ID's length";
    // Fourteen characters are one too many, and the id is refused rather than cut short.
    EXPECT_EQ(oam_cli_build_megid(&maid, "ABCDEFGHIJKLMN"), -1);
    EXPECT_EQ(oam_cli_build_megid(nullptr, "A"), -4);
}

} // namespace
