/*
 * Checks how the memory profile reader fills a list of tables, a list of keys and a set of global
 * sizes. Blocks in the file become entries in the two arrays that the caller supplies, and plain
 * keys become fields of info_. Within a block, rows of different columns belong together by
 * position. The fixture clears both arrays and info_ before a read, so the counts and flags come
 * from that one file.
 */
#include "profile/ftm_profile.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <array>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Wraps rows in the markers of a block, with its name on the first line inside.
std::string block(const std::string& name, const std::string& rows)
{
    return "#{\n[" + name + "]\n" + rows + "#}\n";
}

class FtmProfile : public testing::Test {
protected:
    int read(const std::string& text)
    {
        keys_ = {};
        tables_ = {};
        // info_ only points at the fixture's arrays, so they must outlive it and be large enough
        // for all the entries that the reader may store.
        info_ = {.key_info = keys_.data(), .tbl_info = tables_.data()};
        return ctc_app_read_ftm_profile(dir_.write("mem_profile.cfg", text).c_str(), &info_);
    }

    ProfileDir dir_;
    std::array<ctc_ftm_key_info_t, CTC_FTM_KEY_INFO_NUM> keys_{};
    std::array<ctc_ftm_tbl_info_t, CTC_FTM_TBL_INFO_NUM> tables_{};
    ctc_ftm_profile_info_t info_{};
};

TEST_F(FtmProfile, ATableBlockPlacesItsEntriesInItsMemories)
{
    // The first rows put 4096 entries at offset 0 in memory 3, the second rows do so in memory 5,
    // and bits 3 and 5 make 0x28.
    ASSERT_EQ(read(block("FWD", "[ENTRY_SIZE] = 4096\n[ENTRY_SIZE] = 4096\n[ENTRY_OFFSET] = 0\n[ENTRY_OFFSET] = 0\n"
                                "[TBL_MEM_ID] = 3\n[TBL_MEM_ID] = 5\n") +
                   block("LM_STATS", "[ENTRY_SIZE] = 64\n[ENTRY_OFFSET] = 16\n[TBL_MEM_ID] = 40\n")),
              0);
    // The LM_STATS block counts as a table even though its only memory is refused.
    ASSERT_EQ(info_.tbl_info_size, 2);
    const ctc_ftm_tbl_info_t& fwd = tables_[0];
    EXPECT_EQ(fwd.tbl_id, 2U);
    EXPECT_EQ(fwd.mem_bitmap, 0x28U);
    EXPECT_EQ(fwd.mem_entry_num[3], 4096U);
    EXPECT_EQ(fwd.mem_entry_num[5], 4096U);
    EXPECT_EQ(fwd.mem_offset[5], 0U);
    EXPECT_EQ(tables_[1].tbl_id, 7U);
    EXPECT_EQ(tables_[1].mem_bitmap, 0U); // memory 40 does not exist
}

TEST_F(FtmProfile, NoColumnIsReadFurtherThanTheOneBeforeIt)
{
    // There are twelve sizes and twelve memory ids but only four offsets. The ids are read after
    // the offsets, so four are left: memories 0 to 3, bitmap 0xF, the last at offset 30. That
    // sizes and ids alternate in the file makes no difference.
    std::string rows;
    for (int row = 0; row < 12; ++row) {
        rows += "[ENTRY_SIZE] = 100\n[TBL_MEM_ID] = " + std::to_string(row) + "\n";
    }
    for (int row = 0; row < 4; ++row) {
        rows += "[ENTRY_OFFSET] = " + std::to_string(10 * row) + "\n";
    }
    ASSERT_EQ(read(block("NEXTHOP", rows)), 0);
    EXPECT_EQ(tables_[0].mem_bitmap, 0xFU);
    EXPECT_EQ(tables_[0].mem_offset[3], 30U);
}

TEST_F(FtmProfile, BlocksBeyondTheRoomForThirtyTablesAreIgnored)
{
    // These are 33 names for 30 places, so MPLS, LM_STATS and L2_EDIT find no room.
    constexpr const char* kNames[] = {
        "LPM_PIPE0",     "LPM_PIPE1",     "NEXTHOP",
        "FWD",           "MET",           "EDIT",
        "OAM_MEP",       "STATS",         "LM",
        "SCL_HASH_KEY",  "SCL_HASH_AD",   "SCL1_HASH_KEY",
        "SCL1_HASH_AD",  "FIB0_HASH_KEY", "DSMAC_AD",
        "FIB1_HASH_KEY", "DSIP_AD",       "XCOAM_HASH_KEY",
        "FLOW_HASH_KEY", "FLOW_AD",       "IPFIX_HASH_KEY",
        "IPFIX_AD",      "OAM_APS",       "FIB_HASH_AD",
        "LPM_LKP_KEY1",  "LPM_LKP_KEY2",  "LPM_LKP_KEY0",
        "LPM_LKP_KEY3",  "LPM_HASH_KEY",  "FIB_HASH_KEY",
        "MPLS",          "LM_STATS",      "L2_EDIT",
    };
    std::string text;
    for (const char* name : kNames) {
        text += block(name, "[ENTRY_SIZE] = 8\n[ENTRY_OFFSET] = 0\n[TBL_MEM_ID] = 1\n");
    }
    ASSERT_EQ(read(text), 0);
    // Stopping at this count keeps the reader from writing past the end of the caller's array.
    EXPECT_EQ(info_.tbl_info_size, CTC_FTM_TBL_INFO_NUM);
    EXPECT_EQ(tables_.back().tbl_id, 10U); // FIB_HASH_KEY, the thirtieth name
}

TEST_F(FtmProfile, AKeyTakesItsSizeFromTheFileOrFromItsName)
{
    const std::string rows = "[ENTRY_SIZE] = 512\n[ENTRY_OFFSET] = 64\n[TBL_MEM_ID] = 2\n";
    // SCL0_320 gives no KEY_SIZE, so the 320 in its name yields 4. For ACL0_EPE_640 the second
    // KEY_SIZE row, 1, does not replace the 8. MAC_KEY has a size in neither place and gets 0, but
    // still counts as a key.
    ASSERT_EQ(read(block("SCL0_320", rows) + block("ACL0_EPE_640", rows + "[KEY_SIZE] = 8\n[KEY_SIZE] = 1\n") +
                   block("MAC_KEY", rows)),
              0);
    ASSERT_EQ(info_.key_info_size, 3);
    EXPECT_EQ(keys_[0].key_id, 2);
    EXPECT_EQ(keys_[0].key_size, 4);
    EXPECT_EQ(keys_[0].max_key_index, 512U);
    // Bit 2 stands for memory 2, and the offset and entry count below are stored under that same
    // number.
    EXPECT_EQ(keys_[0].tbl_bitmap, 0x4U);
    EXPECT_EQ(keys_[0].tbl_offset[2], 64U);
    EXPECT_EQ(keys_[0].tbl_entry_num[2], 512U);
    EXPECT_EQ(keys_[1].key_id, 8);
    EXPECT_EQ(keys_[1].key_size, 8);
    EXPECT_EQ(keys_[2].key_id, 15);
    EXPECT_EQ(keys_[2].key_size, 0);
}

TEST_F(FtmProfile, GlobalSizesAndFeatureCountsAreReadWhereTheFileHasThem)
{
    // 257 is 256 + 1, so SCL_MODE keeps 1. COUPLE_MODE is present but 0, which leaves its flag
    // clear, and the absent VSI_NUM leaves 0.
    ASSERT_EQ(read("[ECMP_NUM] = 1024\n[GLB_NH_TBL_SIZE] = 0x8000\n[SCL_MODE] = 257\n[COUPLE_MODE] = 0\n"
                   "[MAC] = 65536\n[NAPT] = 7\n"),
              0);
    EXPECT_EQ(info_.flag, 0U);
    EXPECT_EQ(info_.vsi_number, 0);
    EXPECT_EQ(info_.ecmp_number, 1024);
    EXPECT_EQ(info_.glb_nh_tbl_size, 0x8000U);
    EXPECT_EQ(info_.scl_mode, 1);
    EXPECT_EQ(info_.spec[1], 65536U);
    EXPECT_EQ(info_.spec[14], 7U);
    EXPECT_EQ(info_.key_info_size, 0);
    EXPECT_EQ(info_.tbl_info_size, 0);

    // The value 2 sets the flag, so it need not be exactly 1.
    ASSERT_EQ(read("[COUPLE_MODE] = 2\n"), 0);
    EXPECT_EQ(info_.flag, CTC_FTM_FLAG_COUPLE_MODE);
}

TEST_F(FtmProfile, OnlyAFileThatCannotBeOpenedFails)
{
    // An existing but empty file and a missing one give different error codes.
    EXPECT_EQ(read(""), CTC_E_NO_MEMORY);
    EXPECT_EQ(ctc_app_read_ftm_profile((dir_.path() / "none.cfg").c_str(), &info_), CTC_E_INVALID_PARAM);
    EXPECT_EQ(ctc_app_read_ftm_profile("mem_profile.cfg", nullptr), CTC_E_INVALID_PTR);
}

} // namespace
