/*
 * Checks how the rows of a port table become one byte map for each local chip. The place of a chip
 * in the profile's gchip list picks the map; a local port indexes the bus number in it and, from
 * kPhyMapAddressBase on, the PHY address. Bytes that no row names hold 0xFF. The call allocates
 * the maps and the fixture frees them.
 */
#include "profile/phy_map.h"
#include "support/card.h"
#include "support/profile_dir.h"

#include <ctc/error.h>
#include <ctc/sal.h>

namespace {

// 0x0207 is port 7 of chip 2. The low byte gives the port, and the bits from bit 15 up add 256 for
// each step: 0x8003 is local port 259, 0x80FF is 511, 0x10000 is 512 and 0x30006 is 1542.
constexpr const char* kPhyTable = "#{\n"
                                  "[PHY_MAPPING_ITEM]\n"
                                  "[API_PORT] = 0x0005\n[MDIO_BUS] = 1\n[PHY_ADDR] = 16\n"
                                  "[API_PORT] = 0x0207\n[MDIO_BUS] = 2\n[PHY_ADDR] = 17\n"
                                  "[API_PORT] = 0x8003\n[MDIO_BUS] = 3\n[PHY_ADDR] = 18\n"
                                  "[API_PORT] = 0x0309\n[MDIO_BUS] = 4\n[PHY_ADDR] = 19\n"
                                  "[API_PORT] = 0x30006\n[MDIO_BUS] = 5\n[PHY_ADDR] = 20\n"
                                  "[API_PORT] = 0x80FF\n[MDIO_BUS] = 6\n[PHY_ADDR] = 21\n"
                                  "[API_PORT] = 0x10000\n[MDIO_BUS] = 7\n[PHY_ADDR] = 22\n"
                                  "#}\n";

class PhyMap : public testing::Test {
protected:
    void TearDown() override { release(); }

    void release()
    {
        // Taken by reference so that the null reaches maps_ itself: a test may release midway, and
        // TearDown runs this again.
        for (uint8_t*& map : maps_) {
            mem_mgr_free(map);
            map = nullptr;
        }
    }

    ProfileDir dir_;
    // Written while the fixture is built, which needs dir_ to be declared before it.
    std::string file_ = dir_.write("chip_profile.cfg", kPhyTable);
    // Chip 2 is the second local chip, so its map is maps_[1], not maps_[2].
    ctc_app_chip_profile profile_{.gchip = {0, 2}, .local_chip_num = 2, .port_phy_mapping_en = 1};
    PhyMaps maps_{};
};

TEST_F(PhyMap, EachRowOfALocalChipsPortFillsThatChipsMap)
{
    ASSERT_EQ(ctc_app_set_phy_mapping(file_.c_str(), &maps_, &profile_), 0);
    const uint8_t* chip0 = maps_[0];
    const uint8_t* chip2 = maps_[1];
    EXPECT_EQ(chip0[5], 1);
    EXPECT_EQ(chip0[kPhyMapAddressBase + 5], 16);
    EXPECT_EQ(chip0[259], 3); // the port of the second slice
    EXPECT_EQ(chip0[kPhyMapAddressBase + 259], 18);
    EXPECT_EQ(chip2[7], 2);
    EXPECT_EQ(chip2[kPhyMapAddressBase + 7], 17);
    EXPECT_EQ(chip0[7], 0xFF);
    EXPECT_EQ(chip0[9], 0xFF); // chip 3 is not local
    EXPECT_EQ(chip0[511], 6);  // the last local port of the map
    EXPECT_EQ(chip0[kPhyMapAddressBase + 511], 21);
    EXPECT_EQ(chip0[kPhyMapAddressBase], 0xFF); // local port 512, the first beyond it, reaches no byte
    // 1542 is 6 modulo 512 and 518 modulo 1024, so these two bytes would show a port number that
    // was wrapped instead of left out.
    EXPECT_EQ(chip0[6], 0xFF);                  // nor does local port 1542
    EXPECT_EQ(chip0[518], 0xFF);
}

TEST_F(PhyMap, TheFirstAndTheLastOfTheRowsAreTakenAndNoMore)
{
    std::string table = "#{\n[PHY_MAPPING_ITEM]\n";
    // Runs one row past the limit; that row names port kPhyMapRows, whose byte must stay 0xFF.
    for (int lport = 0; lport <= kPhyMapRows; ++lport) {
        table += "[API_PORT] = " + std::to_string(lport) + "\n[MDIO_BUS] = 1\n[PHY_ADDR] = 2\n";
    }
    const std::string file = dir_.write("rows.cfg", table + "#}\n");
    ASSERT_EQ(ctc_app_set_phy_mapping(file.c_str(), &maps_, &profile_), 0);
    EXPECT_EQ(maps_[0][0], 1);
    EXPECT_EQ(maps_[0][kPhyMapAddressBase], 2);
    EXPECT_EQ(maps_[0][kPhyMapRows - 1], 1);
    EXPECT_EQ(maps_[0][kPhyMapAddressBase + kPhyMapRows - 1], 2);
    EXPECT_EQ(maps_[0][kPhyMapRows], 0xFF);
}

TEST_F(PhyMap, WithoutPhyMappingTheMapsStayEmpty)
{
    profile_.port_phy_mapping_en = 0;
    ASSERT_EQ(ctc_app_set_phy_mapping(file_.c_str(), &maps_, &profile_), 0);
    // The maps are allocated and filled even when mapping is off.
    EXPECT_EQ(std::count(maps_[1], maps_[1] + kPhyMapSize, 0xFF), kPhyMapSize);

    profile_.port_phy_mapping_en = 1;
    // Frees the first call's maps, so that the second call starts from null pointers.
    release();
    const std::string missing = (dir_.path() / "none.cfg").string();
    EXPECT_EQ(ctc_app_set_phy_mapping(missing.c_str(), &maps_, &profile_), CTC_E_INVALID_PARAM);
}

TEST_F(PhyMap, NoMemoryForASecondMapLeavesNone)
{
    const chip::Snapshot before = chip::snapshot();
    // The second allocation fails, when the map of the first chip has already been made and has to
    // be given back.
    chip::fail("mem_mgr_malloc", CTC_E_NO_MEMORY, 2);
    EXPECT_EQ(ctc_app_set_phy_mapping(file_.c_str(), &maps_, &profile_), CTC_E_NO_MEMORY);
    EXPECT_THAT(maps_, ElementsAre(nullptr, nullptr));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
