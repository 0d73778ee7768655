/*
 * Checks how the pool blocks of a profile fill the sizes and drop profiles of a
 * ctc_qos_resrc_pool_cfg_t. Each test builds its text from block and rows, and read hands it to
 * the reader with a cleared record. A block's name picks the pool's index, and the nth rows of the
 * threshold columns together make the nth congestion level. The number of levels depends on how
 * many rows each column has.
 */
#include "profile/resrc_profile.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::string block(const std::string& name, const std::string& rows)
{
    return "#{\n[" + name + "]\n" + rows + "#}\n";
}

// Writes a single column; joining several calls gives a block with its columns one after another,
// or interleaved when they are joined level by level.
std::string rows(const char* column, std::initializer_list<uint32_t> values)
{
    std::string text;
    for (const uint32_t value : values) {
        text += std::string("[") + column + "] = " + std::to_string(value) + "\n";
    }
    return text;
}

class ResrcProfile : public testing::Test {
protected:
    int read(const std::string& text)
    {
        // Cleared so that a field the text does not mention reads as 0.
        pools_ = {};
        return ctc_app_get_resrc_profile(dir_.write("resrc_profile.cfg", text).c_str(), &pools_);
    }

    ProfileDir dir_;
    ctc_qos_resrc_pool_cfg_t pools_{};
};

TEST_F(ResrcProfile, AnEgressPoolGetsItsSizeAndALevelForEachCriticalThreshold)
{
    ASSERT_EQ(read(block("EGS_SPAN_POOL", rows("POOL_SIZE", {2048}) + rows("CONGEST_THRD", {100, 200, 300}) +
                                              rows("G_THRD", {11, 12, 13}) + rows("Y_THRD", {21, 22, 23}) +
                                              rows("R_THRD", {31, 32, 70000}) + rows("C_THRD", {41, 42, 43}))),
              0);
    EXPECT_EQ(pools_.egs_pool_size[2], 2048U);
    const ctc_qos_drop_profile_t& drop = pools_.drop_profile[2];
    EXPECT_EQ(drop.congest_level_num, 3);
    EXPECT_THAT(drop.congest_threshold, ElementsAre(100, 200, 300, 0, 0, 0, 0, 0));
    EXPECT_EQ(drop.level[0].thrd.green, 11);
    EXPECT_EQ(drop.level[1].thrd.yellow, 22);
    // 70000 does not fit the 16-bit field and becomes 4464.
    EXPECT_EQ(drop.level[2].thrd.red, 70000 - 65536); // the low 16 bits
    EXPECT_EQ(drop.level[2].thrd.critical, 43);
}

TEST_F(ResrcProfile, TheLevelsAreCappedByEachColumnBeforeTheLast)
{
    // These eight levels leave out the green column, so each block below decides by its own rows
    // how many levels can be complete.
    std::string eight;
    for (uint32_t level = 1; level <= 8; ++level) {
        eight +=
            rows("CONGEST_THRD", {level}) + rows("R_THRD", {level}) + rows("Y_THRD", {level}) + rows("C_THRD", {level});
    }
    ASSERT_EQ(read(block("EGS_DEFAULT_POOL", eight + rows("G_THRD", {5, 6})) + block("EGS_C2C_POOL", eight) +
                   block("EGS_CONTROL_POOL", rows("CONGEST_THRD", {1, 2}) + rows("G_THRD", {1, 2}) +
                                                 rows("Y_THRD", {1, 2}) + rows("R_THRD", {1, 2}))),
              0);
    // Eight rows in the other columns, but two green ones, make two levels.
    EXPECT_EQ(pools_.drop_profile[0].congest_level_num, 2);
    EXPECT_EQ(pools_.drop_profile[0].level[1].thrd.green, 6);
    EXPECT_EQ(pools_.drop_profile[5].congest_level_num, 0); // no green rows: no level can be read
    EXPECT_EQ(pools_.drop_profile[3].congest_level_num, 0); // no critical rows
    // The two CONGEST_THRD rows of this block are not stored either, since no level came of them.
    EXPECT_EQ(pools_.drop_profile[3].congest_threshold[0], 0);
}

TEST_F(ResrcProfile, AllEightLevelsFitTheDropProfile)
{
    std::string eight;
    for (uint32_t level = 1; level <= 8; ++level) {
        eight += rows("CONGEST_THRD", {level}) + rows("G_THRD", {level}) + rows("Y_THRD", {level}) +
                 rows("R_THRD", {level}) + rows("C_THRD", {10 * level});
    }
    // The ninth critical row, 90, must be left out; taken in place of the eighth, it would turn
    // the 80 below into 90.
    ASSERT_EQ(read(block("EGS_NON_DROP_POOL", eight + rows("C_THRD", {90}))), 0);
    const ctc_qos_drop_profile_t& drop = pools_.drop_profile[1];
    EXPECT_EQ(drop.congest_level_num, 8);
    // The eighth level is reached both as last_level and through thresholds_of(7), and the two
    // must agree.
    EXPECT_EQ(drop.last_level.critical, 80);
    EXPECT_EQ(drop.thresholds_of(7).critical, 80);
}

TEST_F(ResrcProfile, IngressPoolsAndModesAreReadWhereTheFileHasThem)
{
    // The second size, 5, is ignored, and a pool name that the reader does not know is passed over
    // without an error.
    ASSERT_EQ(read("[IGS_POOL_MODE] = 1\n" + block("IGS_CONTROL_POOL", rows("POOL_SIZE", {1024, 5})) +
                   block("EGS_NO_SUCH_POOL", rows("POOL_SIZE", {9}))),
              0);
    EXPECT_EQ(pools_.igs_pool_mode, 1);
    EXPECT_EQ(pools_.egs_pool_mode, 0);
    // The ingress control pool has index 5, while the egress one in the test above has index 3.
    EXPECT_THAT(pools_.igs_pool_size, ElementsAre(0, 0, 0, 0, 0, 1024));
    EXPECT_THAT(pools_.egs_pool_size, ElementsAre(0, 0, 0, 0, 0, 0));

    EXPECT_EQ(ctc_app_get_resrc_profile((dir_.path() / "none.cfg").c_str(), &pools_), CTC_E_INVALID_PARAM);
}

} // namespace
