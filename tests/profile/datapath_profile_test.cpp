/*
 * Checks how the datapath reader turns columns of repeated keys into an array of lanes. The nth
 * row of a column belongs to lane n, and no column is taken further than the one before it,
 * starting with SERDES_ID. The fixture writes a text to a file and reads it into datapath_, which
 * is kept between reads.
 */
#include "profile/datapath_profile.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <gmock/gmock.h>

namespace {

// Makes one column with a line per row and rising values: lanes("SERDES_ID", 48, 0) counts from 0
// to 47.
std::string lanes(const char* column, int rows, int first_value = 1)
{
    std::string text;
    for (int row = 0; row < rows; ++row) {
        text += std::string("[") + column + "] = " + std::to_string(first_value + row) + "\n";
    }
    return text;
}

class DatapathProfile : public testing::Test {
protected:
    int read(const std::string& text)
    {
        // datapath_ is not cleared here, so a second read in a test shows whether the reader
        // clears it itself.
        return ctc_app_get_datapath_profile(dir_.write("datapath_cfg.txt", text).c_str(), &datapath_);
    }

    ProfileDir dir_;
    ctc_datapath_global_cfg_t datapath_{};
};

TEST_F(DatapathProfile, LanesAreTakenByPositionAndCappedByTheLaneIds)
{
    std::string text = "[CORE_PLLA] = 600\n[WLAN_ENABLE] = 1\n#{\n[SERDES_ITEM]\n" + lanes("SERDES_ID", 48, 0);
    for (const char* column :
         {"SERDES_MODE", "SERDES_RX_POLY", "SERDES_TX_POLY", "SERDES_SWITCH", "SERDES_GROUP", "SERDES_XPIPE"}) {
        text += lanes(column, 96);
    }
    // This 97th mode row lies beyond the 48 lane ids and must be dropped. Values start at 1, so
    // lane 47 ends up with 48 in its columns.
    ASSERT_EQ(read(text + "[SERDES_MODE] = 300\n#}\n"), 0);

    EXPECT_EQ(datapath_.core_frequency_a, 600);
    EXPECT_EQ(datapath_.core_frequency_b, 0);
    EXPECT_EQ(datapath_.wlan_enable, 1);
    EXPECT_EQ(datapath_.dot1ae_enable, 0);
    const ctc_datapath_serdes_prop_t& last = datapath_.serdes[47];
    EXPECT_EQ(last.serdes_mode, 48);
    EXPECT_EQ(last.rx_polarity, 48);
    EXPECT_EQ(last.is_xpipe, 48);
    for (int lane = 48; lane < CTC_DATAPATH_SERDES_NUM; ++lane) {
        EXPECT_EQ(datapath_.serdes[lane].serdes_mode, 0) << lane;
        EXPECT_EQ(datapath_.serdes[lane].serdes_group, 0) << lane;
    }
}

TEST_F(DatapathProfile, ValuesKeepTheirLowByteAndAFileWithoutLanesLeavesThemZero)
{
    // 300 is 256 + 44, so the byte that is kept holds 44.
    ASSERT_EQ(read("#{\n[SERDES_ITEM]\n[SERDES_ID] = 0\n[SERDES_MODE] = 300\n[SERDES_SWITCH] = 1\n#}\n"), 0);
    EXPECT_EQ(datapath_.serdes[0].serdes_mode, 44);
    EXPECT_EQ(datapath_.serdes[0].is_dynamic, 0); // the polarity columns before it have no row, nor may it

    // A second file shows nothing of the first.
    ASSERT_EQ(read("[CORE_PLLB] = 500\n"), 0);
    EXPECT_EQ(datapath_.serdes[0].serdes_mode, 0);
    EXPECT_EQ(datapath_.core_frequency_b, 500);
}

TEST_F(DatapathProfile, OnlyAFileThatCannotBeOpenedFails)
{
    EXPECT_EQ(ctc_app_get_datapath_profile((dir_.path() / "none.txt").c_str(), &datapath_), CTC_E_INVALID_PARAM);
    EXPECT_EQ(ctc_app_get_datapath_profile(nullptr, &datapath_), CTC_E_INVALID_PTR);
    EXPECT_EQ(read(std::string(5000, '#')), 0); // one long comment: 64 pieces after the first are not comments
}

} // namespace
