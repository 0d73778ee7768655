// Every reader given text that no profile should hold: each still gives its usual result, and no record is
// written beyond its room (the sanitizer builds see any stray write).
#include "profile/chip_profile.h"
#include "profile/datapath_profile.h"
#include "profile/ftm_profile.h"
#include "profile/resrc_profile.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <array>
#include <gtest/gtest.h>

namespace {

std::string rows(const std::string& subkey, int count, int first = 0)
{
    std::string text;
    for (int row = 0; row < count; ++row) {
        text += "[" + subkey + "] = " + std::to_string(first + row) + "\n";
    }
    return text;
}

/// Every byte value, NUL, CR and a lone '#' among them.
std::string every_byte()
{
    std::string text;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int byte = 0; byte < 256; ++byte) {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

/// Far more rows than any record has room for; at the end, blocks that never close.
std::string overfull_blocks()
{
    return "#{\n[SERDES_ITEM]\n" + rows("SERDES_ID", 300) + rows("SERDES_MODE", 300) + "#}\n" +
           "#{\n[EGS_DEFAULT_POOL]\n" + rows("POOL_SIZE", 300, 4096) + rows("CONGEST_THRD", 300) + rows("G_THRD", 300) +
           rows("Y_THRD", 300) + rows("R_THRD", 300) + rows("C_THRD", 300, 70000) + "#}\n" + "#{\n[FWD]\n" +
           rows("ENTRY_SIZE", 300) + rows("ENTRY_OFFSET", 300) + rows("TBL_MEM_ID", 300, 25) + "#}\n" +
           "#{\n[SCL0_160]\n" + rows("ENTRY_SIZE", 300) + rows("ENTRY_OFFSET", 300) + rows("TBL_MEM_ID", 300) +
           rows("KEY_SIZE", 300) + "#}\n" + "#{\n[UNKNOWN]\n" + rows("ENTRY_SIZE", 300) + "#{\n";
}

/// Keys and indexes that are cut short, far too long or out of range.
std::string odd_lines()
{
    return "[Local chip255] = 7\n[Local chip4294967296] = 9\n[Local chip] = 5\n[Local chip1\n"
           "[QOS_POLICER_NUM] = 0x\n[IRQ] = -\n[BFD_MEP_NUM] =\n[\n]\n[]\n= 5\n#}\n#}\n#{\n#{\n[\n" +
           std::string(65536, 'k') + "\n[" + std::string(70, 'Q') + "] = 1\n";
}

struct Readers {
    ProfileDir dir;
    ctc_app_chip_profile chip{};
    ctc_ipuc_global_cfg_t ipuc{};
    ctc_init_cfg_t cfg{.ipuc_cfg = &ipuc};
    ctc_datapath_global_cfg_t datapath{};
    ctc_qos_resrc_pool_cfg_t pools{};
    std::array<ctc_ftm_key_info_t, CTC_FTM_KEY_INFO_NUM> keys{};
    std::array<ctc_ftm_tbl_info_t, CTC_FTM_TBL_INFO_NUM> tables{};
    ctc_ftm_profile_info_t ftm{.key_info = keys.data(), .tbl_info = tables.data()};
};

TEST(MalformedProfile, EachReaderKeepsItsResultAndItsRecordsBounds)
{
    for (const std::string& text : {every_byte(), overfull_blocks(), odd_lines(), every_byte() + overfull_blocks()}) {
        Readers r;
        const std::string path = r.dir.write("profile.cfg", text);
        EXPECT_EQ(ctc_app_get_chip_profile(path.c_str(), &r.cfg, &r.chip), CTC_E_INVALID_PARAM); // no chip count
        EXPECT_EQ(ctc_app_get_datapath_profile(path.c_str(), &r.datapath), 0);
        EXPECT_EQ(ctc_app_get_resrc_profile(path.c_str(), &r.pools), 0);
        EXPECT_EQ(ctc_app_read_ftm_profile(path.c_str(), &r.ftm), 0);
        EXPECT_LE(r.pools.drop_profile[0].congest_level_num, CTC_QOS_CONGEST_LEVEL_NUM);
        EXPECT_LE(r.ftm.tbl_info_size, CTC_FTM_TBL_INFO_NUM);
        EXPECT_LE(r.ftm.key_info_size, CTC_FTM_KEY_INFO_NUM);

        const std::string counted = r.dir.write("counted.cfg", "[Local chip_num] = 2\n" + text);
        EXPECT_EQ(ctc_app_get_chip_profile(counted.c_str(), &r.cfg, &r.chip), 0);
        EXPECT_EQ(r.chip.local_chip_num, 2);
    }
}

TEST(MalformedProfile, OverfullBlocksFillTheirRecordsToTheBrimAndNoFurther)
{
    Readers r;
    const std::string path = r.dir.write("profile.cfg", overfull_blocks());
    ASSERT_EQ(ctc_app_get_datapath_profile(path.c_str(), &r.datapath), 0);
    EXPECT_EQ(r.datapath.serdes[95].serdes_mode, 95); // the lane ids allow 96 rows of each column
    EXPECT_EQ(r.datapath.wlan_enable, 0);

    ASSERT_EQ(ctc_app_get_resrc_profile(path.c_str(), &r.pools), 0);
    const ctc_qos_drop_profile_t& drop = r.pools.drop_profile[0];
    EXPECT_EQ(r.pools.egs_pool_size[0], 4096U); // the first row
    EXPECT_EQ(drop.congest_level_num, CTC_QOS_CONGEST_LEVEL_NUM);
    EXPECT_EQ(drop.congest_threshold[7], 7);
    EXPECT_EQ(drop.thresholds_of(7).critical, 70007 - 65536); // the low 16 bits

    ASSERT_EQ(ctc_app_read_ftm_profile(path.c_str(), &r.ftm), 0);
    ASSERT_EQ(r.ftm.tbl_info_size, 1);
    // Twelve rows at most, naming memories 25 to 36: those above 31 are left out.
    EXPECT_EQ(r.tables[0].mem_bitmap, 0xFE000000U);
    EXPECT_EQ(r.tables[0].mem_entry_num[31], 6U);
    ASSERT_EQ(r.ftm.key_info_size, 1);
    EXPECT_EQ(r.keys[0].tbl_bitmap, 0xFFFU);
}

} // namespace
