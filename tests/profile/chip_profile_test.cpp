/*
 * Feeds short profile texts to the chip profile reader and checks the fields that it fills. A test
 * writes its text to a file in a ProfileDir through read, and the reader puts its results in
 * profile_ and, by way of the pointer in cfg_, in ipuc_. The cases cover defaults, narrowing to
 * the field width, the permitted chip counts, and a file that does not exist. The last test covers
 * only the choice of the path.
 */
#include "profile/chip_profile.h"
#include "support/card.h"
#include "support/profile_dir.h"

#include <ctc/error.h>
#include <ctc/sal.h>

namespace {

class ChipProfile : public testing::Test {
protected:
    /// Reads `text` as the chip profile, into profile_ and ipuc_.
    int read(const std::string& text)
    {
        // Only profile_ starts afresh; ipuc_ keeps what an earlier read in the same test left in
        // it.
        profile_ = {};
        return ctc_app_get_chip_profile(dir_.write("chip_profile.cfg", text).c_str(), &cfg_, &profile_);
    }

    ProfileDir dir_;
    ctc_app_chip_profile profile_{};
    ctc_ipuc_global_cfg_t ipuc_{};
    ctc_init_cfg_t cfg_{.ipuc_cfg = &ipuc_};
};

constexpr const char* kOneChip = "[Local chip_num] = 1\n";

TEST_F(ChipProfile, ModulesAreOnUpToEfdUnlessTheFileSaysOtherwise)
{
    // 0x7FF is bits 0 to 10. In the second case FCOE adds bit 11 and MPLS clears bit 0, which
    // gives 0xFFE. In the third, DOT1AE sets bit 15, since 7 counts as on, and OAM clears bit 2,
    // which gives 0x87FB.
    const struct {
        std::string keys;
        uint32_t modules;
    } cases[] = {
        {"", 0x7FF},
        {"[FCOE_SUPPORT] = 1\n[MPLS_SUPPORT] = 0\n", 0xFFE},
        {"[DOT1AE_SUPPORT] = 7\n[OAM_SUPPORT]\n", 0x87FB}, // a key without a value counts as 0
    };
    for (const auto& c : cases) {
        ASSERT_EQ(read(kOneChip + c.keys), 0);
        EXPECT_EQ(profile_.module_bitmap, c.modules) << c.keys;
    }
}

TEST_F(ChipProfile, FieldsKeepTheirLowBitsAndFlagsBecomeOneOrZero)
{
    // 264 is 256 + 8 and keeps 8 in a byte, 0x10005 keeps 5 in sixteen bits, and the flag given as
    // 5 becomes 1.
    ASSERT_EQ(read("[Local chip_num] = 2\n[Local chip0] = 2\n[STATS_PORT_EN] = 5\n[QOS_PORT_QUEUE_NUM] = 264\n"
                   "[BFD_MEP_NUM] = 0x10005\n[STATS_ECMP_EN] = 0\n[ALPM_CPU_MASK] = 0xFFFFFFFF\n"
                   "[IPUC_TCAM_PREFIX_8] = 1\n"),
              0);
    EXPECT_EQ(profile_.local_chip_num, 2);
    EXPECT_EQ(profile_.gchip[0], 2);
    EXPECT_EQ(profile_.gchip[1], 0); // no indexed key for local chip 1
    EXPECT_EQ(profile_.stats_port_en, 1);
    EXPECT_EQ(profile_.queue_num_per_network_port, 8);
    EXPECT_EQ(profile_.bfd_mep_num, 5);
    EXPECT_EQ(profile_.stats_ecmp_en, 0);
    EXPECT_EQ(profile_.alpm_affinity_mask, 0xFFFFFFFFULL);
    EXPECT_EQ(ipuc_.use_ipv6_tcam_prefix8, 1);

    // A key that the file lacks leaves its field as the reader found it, except the ECMP statistics, on by default.
    ASSERT_EQ(read(kOneChip), 0);
    EXPECT_EQ(profile_.stats_ecmp_en, 1);
    EXPECT_EQ(profile_.stats_vlan_en, 0);
    EXPECT_EQ(profile_.logic_port_num, 0U);
}

TEST_F(ChipProfile, ALocalChipCountOtherThanOneOrTwoFails)
{
    // 258 would be 2 if cut to a byte, so the count has to be judged before it is narrowed. The
    // last text has no count at all and fails as well.
    for (const char* text :
         {"[Local chip_num] = 3\n", "[Local chip_num] = 0\n", "[Local chip_num] = 258\n", "[IRQ] = 36\n"}) {
        EXPECT_EQ(read(text), CTC_E_INVALID_PARAM) << text;
    }

    // A global switch, so it is set back to 0 below; the expectation between does not end the test
    // when it fails, and the reset is still reached.
    g_error_on = 1;
    EXPECT_EQ(console_of([&] { read("[Local chip_num] = 3\n"); }),
              "Error Happened!! Fun:ctc_app_get_chip_profile()  Line:N ret:-31998\n");
    g_error_on = 0;
}

TEST_F(ChipProfile, WithoutAFileTheBuiltInValuesApply)
{
    ipuc_.use_ipv6_tcam_prefix8 = 0;
    // A leftover value, to show that the built-in settings overwrite it with 0. An existing file
    // without module keys gives 0x7FF instead.
    profile_.module_bitmap = 0x5;
    const std::string name = (dir_.path() / "none.cfg").string();
    // Called directly because read would create the file. A missing file is a success here, unlike
    // in the datapath and FTM readers.
    ASSERT_EQ(ctc_app_get_chip_profile(name.c_str(), &cfg_, &profile_), 0);
    EXPECT_EQ(profile_.module_bitmap, 0U);
    EXPECT_EQ(profile_.local_chip_num, 1);
    EXPECT_EQ(profile_.gchip[0], 0);
    EXPECT_EQ(profile_.logic_port_num, 1024U);
    EXPECT_EQ(profile_.external_nexthop_num, 16384U);
    EXPECT_EQ(profile_.mpls_tunnel_num, 1024);
    EXPECT_THAT(profile_.mpls_entry_num, ElementsAre(1024, 1024, 1024, 1024));
    EXPECT_EQ(profile_.bfd_mep_num, 2002);
    EXPECT_EQ(profile_.stats_policer_num, 512);
    EXPECT_EQ(profile_.stats_port_en, 0);
    EXPECT_EQ(profile_.stats_vrf_en, 1);
    EXPECT_EQ(ipuc_.use_ipv6_tcam_prefix8, 0);
}

TEST_F(ChipProfile, AFileMissingHereIsLookedForInTheFlashDirectory)
{
    const ProfileDir flash;
    const ProfileDir here;
    here.enter();
    flash.write("chip_profile.cfg", "[Local chip_num] = 1\n[Local chip0] = 2\n");
    // The directory and the name are joined as they are, so the "./" stays in the middle of the
    // path.
    EXPECT_EQ(chip_profile_path("./chip_profile.cfg", flash.path().c_str()),
              flash.path().string() + "/./chip_profile.cfg");

    here.write("chip_profile.cfg", kOneChip);
    // The flash directory still has its copy, so this shows that the local file wins.
    EXPECT_EQ(chip_profile_path("./chip_profile.cfg", flash.path().c_str()), "./chip_profile.cfg");
}

} // namespace
