/*
 * Brings the SDK up from a private directory of profile files and checks what each file puts into
 * the configuration. Some cases call ctc_app_get_config through get_config() and read the filled
 * parts_; the others run switch_ctc_app_sdk_init whole and look at the call journal and the mask
 * of started chips. A case edits the profiles, the chassis or the planned failures first and calls
 * afterwards, since the files are read during the call.
 */
#include "chip/init.h"
#include "core/model/numbering.h"
#include "entry/startup/init_config.h"
#include "entry/startup/init_para.h"
#include "entry/startup/sdk_init.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <memory>

namespace {

/// The checkout's profiles in a directory of their own, and a configuration to fill from them.
class SdkBringUp : public testing::Test {
protected:
    // link() runs before the first get_config(), whose results the cases read through pointers
    // inside cfg such as nh_cfg and qos_cfg.
    void SetUp() override
    {
        g_device_type = SWITCH_DEVICE_TYPE_15;
        profiles_.enter();
        parts_->link();
    }

    /// Fills the configuration for the host's chassis and gives what was printed.
    std::string get_config(int expected_status = CTC_E_NONE)
    {
        // The status is checked inside the captured call, so a case that expects a failure passes
        // its code and still gets the printed text to compare.
        return console_of([&] { EXPECT_EQ(ctc_app_get_config(0, &parts_->cfg, nullptr), expected_status); });
    }

    // Both members live as long as the case. A second get_config() therefore fills the same
    // configuration again and sees the files as they have been changed since the first.
    ProfileDir profiles_{true};
    std::unique_ptr<InitParts> parts_ = std::make_unique<InitParts>();
};

// The name is put together from three inputs: chip 2 adds _slave, a mef3 card adds _mef3, and a
// board whose version ends in R2B right after the digits adds _no_ptp. Chip 2 with mef3 and 526R2B
// thus gives chip_profile_slave_mef3_no_ptp.cfg. The last two rows keep the plain name: 526R2B1
// has a character after R2B and 526TR2B one before it, so finding R2B somewhere in the text is not
// enough.
TEST_F(SdkBringUp, TheCardsSlotCfmVersionAndBoardChooseItsProfiles)
{
    const struct {
        bool mef3;
        int chip;
        const char* hardware_version;
        int slot;
        const char* chip_profile;
    } cases[] = {
        {false, 0, "PLM7.414.526R2A", 9, "./chip_profile.cfg"},
        {false, 0, "PLM7.414.526R2B", 9, "./chip_profile_no_ptp.cfg"},
        {false, 2, "PLM7.414.526R2A", 10, "./chip_profile_slave.cfg"},
        {false, 2, "PLM7.414.526R2B", 10, "./chip_profile_slave_no_ptp.cfg"},
        {true, 0, "PLM7.414.526R2A", 9, "./chip_profile_mef3.cfg"},
        {true, 0, "PLM7.414.526R2B", 9, "./chip_profile_mef3_no_ptp.cfg"},
        {true, 2, "PLM7.414.526R2A", 10, "./chip_profile_slave_mef3.cfg"},
        {true, 2, "PLM7.414.526R2B", 10, "./chip_profile_slave_mef3_no_ptp.cfg"},
        {false, 0, "PLM7.414.526R2B1", 9, "./chip_profile.cfg"},
        {false, 0, "PLM7.414.526TR2B", 9, "./chip_profile.cfg"},
    };
    for (const auto& c : cases) {
        // The assignment replaces the whole chassis, so no row inherits a value from the row
        // before it.
        host::chassis = {.chip = c.chip, .mef3 = c.mef3, .hardware_version = c.hardware_version};
        EXPECT_THAT(get_config(),
                    HasSubstr("loadbalance mode,slot(" + std::to_string(c.slot) + ") use " + c.chip_profile + "\r\n"))
            << c.chip_profile;
        // The id comes out of the chosen file, so a mix-up of main and slave profile shows here as
        // well as in the printed name.
        EXPECT_EQ(parts_->cfg.gchip[0], c.chip);
        // The memory profile of the mef3 cards gives OAM twice the entries.
        EXPECT_EQ(parts_->cfg.ftm_info.spec[8], c.mef3 ? 4096U : 2048U);
        EXPECT_EQ(parts_->cfg.ftm_info.profile_type, CTC_FTM_PROFILE_USER_DEFINE);
    }
}

TEST_F(SdkBringUp, ZeroSizesInTheChipProfileTakeTheDriversDefaults)
{
    // Two sizes are given as 0, while the tunnel, BFD, per-port queue and policer sizes are left
    // out altogether. Both ways lead to the defaults checked below.
    profiles_.write("chip_profile.cfg", "[Local chip_num] = 1\n[External Nexthop Number] = 0\n"
                                        "[QOS_CPU_QUEUE_NUM] = 0\n[CUT_THROUGH_SPEED] = 3\n[CUT_THROUGH_BITMAP] = 15\n"
                                        "[IRQ] = 40\n");
    get_config();
    // A reference, so the checks after the second get_config() see the refilled values.
    const ctc_init_cfg_t& cfg = parts_->cfg;
    EXPECT_EQ(cfg.nh_cfg->max_external_nhid, 16384U);
    EXPECT_EQ(cfg.nh_cfg->max_tunnel_id, 1024);
    EXPECT_EQ(cfg.oam_cfg->bfd_mep_num, 500);
    EXPECT_EQ(cfg.qos_cfg->queue_num_for_cpu_reason, 128);
    EXPECT_EQ(cfg.qos_cfg->queue_num_per_network_port, 16);
    EXPECT_EQ(cfg.qos_cfg->policer_num, 4096);
    // Speed 3 is enough to turn cut-through on, although the bitmap 15 of the same file is then
    // ignored.
    EXPECT_EQ(cfg.chip_global_cfg->cut_through_en, 1);
    EXPECT_EQ(cfg.chip_global_cfg->cut_through_speed_bitmap, 0U); // only a speed above 3 takes the bitmap
    EXPECT_EQ(cfg.intr_cfg->p_group, ctc_app_intr_group_config);
    // The profile's IRQ is written into the group table that p_group points to.
    EXPECT_EQ(ctc_app_intr_group_config[0].irq, 40U);
    EXPECT_EQ(cfg.feature_bitmap, kDefaultModules);

    // Speed 4 is the first above the limit, so bitmap 15 now counts. Interrupt mode 1 swaps both
    // the group table and the interrupt table for their MSI versions.
    profiles_.write("chip_profile.cfg", "[Local chip_num] = 1\n[CUT_THROUGH_SPEED] = 4\n[CUT_THROUGH_BITMAP] = 15\n"
                                        "[Interrupt_mode] = 1\n");
    get_config();
    EXPECT_EQ(cfg.chip_global_cfg->cut_through_speed_bitmap, 15U);
    EXPECT_EQ(cfg.intr_cfg->p_group, ctc_app_intr_group_config_msi);
    EXPECT_EQ(cfg.intr_cfg->p_intr, ctc_app_intr_config_msi.data());
    EXPECT_EQ(cfg.intr_cfg->intr_mode, 1);
}

// Two local chips are accepted elsewhere in these cases; three are refused. The text is compared
// whole, which also shows that no message about the memory or datapath profiles follows.
TEST_F(SdkBringUp, ABadChipProfileStopsTheChoiceWithItsCode)
{
    for (const bool mef3 : {false, true}) {
        host::chassis = {.mef3 = mef3};
        const std::string name = mef3 ? "chip_profile_mef3.cfg" : "chip_profile.cfg";
        profiles_.write(name, "[Local chip_num] = 3\n");
        // The mef3 cards report it at error level.
        EXPECT_EQ(get_config(CTC_E_INVALID_PARAM), "loadbalance mode,slot(9) use ./" + name + "\r\n" +
                                                       (mef3 ? "Error: _ctc_app_get_profile line,N\r\n" : "") +
                                                       "Failed to get chip cfg \r\n");
    }
}

TEST_F(SdkBringUp, MissingMemoryAndResourceProfilesFallBackToTheSdksOwn)
{
    get_config();
    // The first read leaves 12 tables in the configuration. Without them the 0 expected after the
    // second read would not prove that old entries are cleared.
    ASSERT_EQ(parts_->cfg.ftm_info.tbl_info_size, 12);

    profiles_.remove("mem_profile.cfg");
    profiles_.remove("resrc_profile.cfg");
    // The profile number matters once mem_profile.cfg is gone: 5 then names the SDK's own table
    // layout.
    profiles_.write("chip_profile.cfg", "[Local chip_num] = 1\n[FTM Profile] = 5\n");
    EXPECT_EQ(get_config(), "loadbalance mode,slot(9) use ./chip_profile.cfg\r\n"
                            "Use Profile :5 to initialize FTM \n"
                            "Use default resrc profile \n");
    EXPECT_EQ(parts_->cfg.ftm_info.profile_type, 5);
    EXPECT_EQ(parts_->cfg.ftm_info.tbl_info_size, 0);
    EXPECT_EQ(parts_->cfg.qos_cfg->resrc_pool.egs_pool_size[0], 0U);
    EXPECT_EQ(parts_->cfg.qos_cfg->priority_mode, 4);
}

// Local chip 0 reads datapath_cfg.txt and local chip 1 reads datapath_cfg1.txt. One missing file
// fails the whole configuration, with the same message for either chip.
TEST_F(SdkBringUp, EveryLocalChipNeedsItsDatapathProfile)
{
    profiles_.write("chip_profile.cfg", "[Local chip_num] = 2\n[Local chip0] = 0\n[Local chip1] = 2\n");
    EXPECT_THAT(get_config(CTC_E_ENTRY_NOT_EXIST), HasSubstr("Cannot find datapath_cfg.txt, failed to init SDK! \n"));

    // This file sets a single key. Chip 1 gets its 700 from it and keeps serdes mode 0, while chip
    // 0 still has the 600 of its own file.
    profiles_.write("datapath_cfg1.txt", "[CORE_PLLA] = 700\n");
    get_config();
    EXPECT_EQ(parts_->cfg.local_chip_num, 2);
    EXPECT_THAT(parts_->cfg.gchip, ElementsAre(0, 2));
    EXPECT_EQ(parts_->datapath[0].core_frequency_a, 600);
    EXPECT_EQ(parts_->datapath[1].core_frequency_a, 700);
    EXPECT_EQ(parts_->datapath[1].serdes[8].serdes_mode, 0);

    // Chip 1's file is still there, but it does not stand in for chip 0's.
    profiles_.remove("datapath_cfg.txt");
    EXPECT_EQ(get_config(CTC_E_ENTRY_NOT_EXIST), "loadbalance mode,slot(9) use ./chip_profile.cfg\r\n"
                                                 "Use user-defined profile to initialize FTM \n"
                                                 "Cannot find datapath_cfg.txt, failed to init SDK! \n");
}

TEST_F(SdkBringUp, AFailedStepStopsTheBringUpWithItsCode)
{
    const struct {
        const char* call;
        const char* line;
    } cases[] = {
        {"mem_mgr_init", "mem_mgr_init failed:switch_ctc_app_sdk_init@N \n"},
        {"ctc_debug_init", "ctc_debug_init failed:switch_ctc_app_sdk_init@N \n"},
        {"ctc_sal_init", "sal_init failed:switch_ctc_app_sdk_init@N \n"},
        {"ctc_wb_init", "ctc_wb_init failed:switch_ctc_app_sdk_init@N \n"},
        {"ctc_sdk_init", "ctc_sdk_init failed:switch_ctc_app_sdk_init@N \n"},
    };
    for (const auto& c : cases) {
        // The next row has to get past this call, so a planned failure must not outlast its round.
        chip::fail(c.call);
        chip::start_journal();
        EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_app_sdk_init(), CTC_E_HW_FAIL); }), HasSubstr(c.line));
        // The failed call is the last in the journal: nothing was started after it.
        EXPECT_EQ(chip::journal().back(), c.call);
        EXPECT_EQ(chip::sdk_config().started_chips, 0U);
    }

    // Here no SDK call fails. The configuration step's own code is what the bring-up returns.
    profiles_.remove("datapath_cfg.txt");
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_app_sdk_init(), CTC_E_ENTRY_NOT_EXIST); }),
                HasSubstr("ctc_app_get_config failed:switch_ctc_app_sdk_init@N \n"));
    EXPECT_EQ(chip::sdk_config().started_chips, 0U);
}

TEST_F(SdkBringUp, TheSdkIsStartedOnceAndThenItsCommandLine)
{
    // ElementsAre fixes order and number: each call comes once, and the command line follows the
    // started SDK.
    chip::start_journal();
    EXPECT_EQ(switch_ctc_app_sdk_init(), 0);
    EXPECT_THAT(chip::journal(), ElementsAre("mem_mgr_init", "ctc_debug_init", "ctc_sal_init", "ctc_wb_init",
                                             "ctc_sdk_init", "ctc_master_cli"));
    EXPECT_EQ(chip::sdk_config().master_cli_mode, 1);
    EXPECT_EQ(g_ctc_app_master.local_chip_num, 1);
    EXPECT_EQ(g_ctc_app_master.gchip_id[0], 0);
}

TEST_F(SdkBringUp, ADriverThatStartsChipsOneByOneStartsEach)
{
    profiles_.write("chip_profile.cfg", "[Local chip_num] = 2\n[Local chip0] = 0\n[Local chip1] = 2\n");
    profiles_.write("datapath_cfg1.txt", "[CORE_PLLA] = 700\n");
    g_ctc_app_master.ctcs_api_en = 1;
    // The third argument picks the second call, which is the one for local chip 1.
    chip::fail("ctcs_sdk_init", CTC_E_HW_FAIL, 2);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_app_sdk_init(), CTC_E_HW_FAIL); }),
                HasSubstr("ctcs_sdk_init(lchip:1) failed:switch_ctc_app_sdk_init@N \n"));
    // The mask has one bit per local chip. Chip 0 was started before the failure and stays so,
    // which gives 0x1.
    EXPECT_EQ(chip::sdk_config().started_chips, 0x1U);
    // The application's own chip table is filled for both chips even though the second did not
    // start.
    EXPECT_EQ(g_ctc_app_master.local_chip_num, 2);
    EXPECT_EQ(g_ctc_app_master.gchip_id[1], 2);
}

} // namespace
