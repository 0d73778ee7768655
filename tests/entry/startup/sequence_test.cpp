/*
 * Runs the start-up from its first banner to its last line and compares the console text and the
 * recorded chip state. The successful cases go through boot(); the failing ones call switch_init()
 * directly to see its return code, and so have to choose the profile directory themselves. Flags,
 * planned failures and profiles are set before the call. The driver lock comes first, then the SDK
 * bring-up, then the remaining steps, and a failure in either of the first two ends the sequence
 * with its code.
 */
#include "base/debug.h"
#include "chip/init.h"
#include "chip/opf.h"
#include "core/classify/acl_groups.h"
#include "core/model/port_conversion.h"
#include "host/mutexes.h"
#include "support/card.h"
#include "support/paths.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <cstring>
#include <filesystem>

namespace {

// The text is compared whole, so an extra, missing or reordered message fails the case. It doubles
// as a record of the order of the steps: profiles, polling task, LED task, internal ports, command
// line.
TEST(StartUp, BringsTheSdkUpFromTheCardsProfiles)
{
    EXPECT_EQ(console_of([] { boot(); }), "init ctc8096\r\n"
                                          "loadbalance mode,slot(9) use ./chip_profile.cfg\r\n"
                                          "Use user-defined profile to initialize FTM \n"
                                          "switch_ctc_port_pooling_init ok..."
                                          "switch_ctc_soft_led_blink_init ok..."
                                          // the first eight of the chip's internal ports, 174 on
                                          "alloc ILOOP port(174) gport(0xae) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(175) gport(0xaf) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(176) gport(0xb0) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(177) gport(0xb1) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(178) gport(0xb2) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(179) gport(0xb3) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(180) gport(0xb4) for ETH TX packet!\r\n"
                                          "alloc ILOOP port(181) gport(0xb5) for ETH TX packet!\r\n"
                                          "========Create CTC CLI========\r\n"
                                          "========Create CTC CLI End========\r\n"
                                          "switch init done\r\n");
    // What the SDK was handed during the boot, kept for reading afterwards.
    const chip::SdkConfig& sdk = chip::sdk_config();
    EXPECT_EQ(sdk.started_chips, 0x1U);
    EXPECT_EQ(sdk.cfg.local_chip_num, 1);
    EXPECT_NE(sdk.rx_cb, nullptr);
    EXPECT_EQ(sdk.cfg.gchip[0], 0);
    // 0x27F is 0x7F plus 0x200: the seven lowest module bits and bit 9.
    EXPECT_EQ(sdk.cfg.feature_bitmap, 0x27FU); // MPLS to BPE, and OVERLAY
    EXPECT_EQ(sdk.cfg.ftm_info.profile_type, CTC_FTM_PROFILE_USER_DEFINE);
    ASSERT_EQ(sdk.ftm_tables.size(), 12U);
    EXPECT_EQ(sdk.ftm_tables[0].tbl_id, 1U); // NEXTHOP comes first among the names
    EXPECT_EQ(sdk.ftm_keys.size(), 9U);
    EXPECT_EQ(sdk.stats.stats_bitmap, 0x353); // every kind but VRF statistics
    EXPECT_EQ(sdk.l2_fdb.logic_port_num, 12288U);
    EXPECT_EQ(sdk.l2_fdb.max_fid_num, 11264);
    // The card's profile gives 1000; a profile without this size would leave the default of 500.
    EXPECT_EQ(sdk.oam.bfd_mep_num, 1000);
    EXPECT_EQ(sdk.ipuc.use_ipv6_tcam_prefix8, 1);
    EXPECT_EQ(sdk.chip.alpm_affinity_mask, 0x2U);
    ASSERT_EQ(sdk.datapath.size(), 1U);
    EXPECT_EQ(sdk.datapath[0].serdes[8].serdes_mode, 2);
    EXPECT_EQ(sdk.datapath[0].serdes[95].serdes_group, 23);
    EXPECT_EQ(sdk.datapath[0].serdes[95].tx_polarity, 1);
    EXPECT_EQ(sdk.qos.resrc_pool.egs_pool_size[2], 2048U);
    EXPECT_EQ(sdk.qos.resrc_pool.drop_profile[0].congest_level_num, 2);
    ASSERT_EQ(sdk.intrs.size(), 21U);
    // An interrupt may have no group, which the table marks with -1.
    EXPECT_EQ(sdk.intrs[2].group, -1);
    EXPECT_EQ(sdk.intr_groups.at(0).irq, 36U);
}

// Chip 2 picks the slave profile, and the id in that profile has to come back as the driver's own
// chip id.
TEST(StartUp, TheSecondMainCardRunsAsChip2)
{
    EXPECT_THAT(console_of([] { boot({.chip = 2}); }), HasSubstr("use ./chip_profile_slave.cfg\r\n"));
    EXPECT_EQ(chip::sdk_config().cfg.gchip[0], 2);
    EXPECT_EQ(g_switch_gchip_id, 2); // the SDK answers with the chip id of the card's profile
}

// The driver opens its profiles by names relative to the working directory, such as
// ./chip_profile.cfg, so a case that calls switch_init() itself has to go there first.
void start_in_checkout()
{
    std::filesystem::current_path(source_path("profiles"));
}

TEST(StartUp, StopsWithoutTheSdkWhenTheHostGivesNoDriverLock)
{
    start_in_checkout();
    host::fail_mutex_creation();
    // Started before the call, so that an empty journal means not even mem_mgr_init was reached.
    chip::start_journal();
    // The closing line "switch init done" is printed on failure too. The return code and the error
    // lines tell the outcome, not that line.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_init(), SWITCH_E_INTERNAL); }),
              "init ctc8096\r\n"
              "Error: switch_ctc_system_init line,N\r\n"
              "Error: g_sdk_lock=osal_semMCreate() failed!\r" // the host's console line ends with the banner's
              "switch init done\r\n");
    EXPECT_THAT(chip::journal(), IsEmpty());
}

TEST(StartUp, StopsWithTheCodeOfAFailedSdkBringUp)
{
    start_in_checkout();
    // The SDK's code passes through unchanged: switch_init() returns CTC_E_NO_MEMORY itself,
    // printed as -31987, and not a SWITCH_E value.
    chip::fail("ctc_sdk_init", CTC_E_NO_MEMORY);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_init(), CTC_E_NO_MEMORY); }),
                testing::EndsWith("ctc_sdk_init failed:switch_ctc_app_sdk_init@N \n"
                                  "switch_ctc_app_sdk_init failed, error code is -31987 \n"
                                  "switch init done\r\n"));
    EXPECT_EQ(chip::id_pools.size(), 0U); // the steps after the bring-up did not run
}

TEST(StartUp, AMissingDatapathProfileFailsTheBringUp)
{
    // The profile is removed from a copy, which leaves the checkout's own files as they are.
    const ProfileDir profiles(true);
    profiles.remove("datapath_cfg.txt");
    profiles.enter();
    // Three levels report in turn: the configuration reader, the bring-up and the start-up. The
    // code of the innermost one is what comes back.
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_init(), CTC_E_ENTRY_NOT_EXIST); }),
                testing::EndsWith("Cannot find datapath_cfg.txt, failed to init SDK! \n"
                                  "ctc_app_get_config failed:switch_ctc_app_sdk_init@N \n"
                                  "switch_ctc_app_sdk_init failed, error code is -31993 \n"
                                  "switch init done\r\n"));
    EXPECT_EQ(chip::sdk_config().started_chips, 0U);
}

TEST(StartUp, TracesTheGlobalAclGroupsItCreates)
{
    // Added to the flags already set, and before the boot, because the groups are created during
    // it.
    g_switch_debug_flags |= debug_mask(Report::param);
    // Nothing before them takes a group id: they are the pool's first two.
    EXPECT_THAT(console_of([] { boot(); }), HasSubstr("Params: switch_ctc_system_init line,N\r\n"
                                                      "global_ingress_group_id = 1\n"
                                                      "Params: switch_ctc_system_init line,N\r\n"
                                                      "global_egress_group_id = 2\n"));
    EXPECT_EQ(global_ingress_group_id, 1U);
    EXPECT_EQ(global_egress_group_id, 2U);
}

TEST(StartUp, TheVersionIsPrintedAsTheHostFilledIt)
{
    std::strcpy(g_switch_version, "V1.2");
    // The return value is the number of characters printed: four of the text and two of the line
    // end make 6.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_show_version(), 6); }), "V1.2\r\n");

    // The host may fill every byte: the text ends with the array.
    std::memset(g_switch_version, 'v', sizeof g_switch_version);
    // All 30 bytes are used and no terminator is left, so the print has to be bounded by the size
    // of the array.
    EXPECT_EQ(console_of([] { switch_show_version(); }), std::string(30, 'v') + "\r\n");
}

} // namespace
