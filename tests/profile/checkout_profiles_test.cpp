// The profile files that come with the driver name every key that their readers look for, on either main card, so
// that no value of a card rests on a reader's default by accident.
#include "profile/parser.h"
#include "support/paths.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// File names relative to the profiles directory of the source tree. A chip profile that is not
// listed here is not checked.
constexpr const char* kChipProfiles[] = {
    "chip_profile.cfg",
    "chip_profile_no_ptp.cfg",
    "chip_profile_mef3.cfg",
    "chip_profile_mef3_no_ptp.cfg",
    "chip_profile_slave.cfg",
    "chip_profile_slave_no_ptp.cfg",
    "chip_profile_slave_mef3.cfg",
    "chip_profile_slave_mef3_no_ptp.cfg",
};

// Plain keys only, spelled as they stand between the brackets in the file, spaces included. The
// numbered "Local chip" keys are not in this list, because how many are needed depends on "Local
// chip_num"; the test reads them separately. A key that the reader newly looks for has to be added
// here, or its absence from a profile goes unnoticed.
constexpr const char* kChipKeys[] = {
    "Local chip_num",
    "MPLS_SUPPORT",
    "APS_SUPPORT",
    "OAM_SUPPORT",
    "PTP_SUPPORT",
    "SYNCE_SUPPORT",
    "STACKING_SUPPORT",
    "BPE_SUPPORT",
    "IPFIX_SUPPORT",
    "MONITOR_SUPPORT",
    "OVERLAY_SUPPORT",
    "EFD_SUPPORT",
    "FCOE_SUPPORT",
    "TRILL_SUPPORT",
    "WLAN_SUPPORT",
    "NPM_SUPPORT",
    "DOT1AE_SUPPORT",
    "QOS_PORT_QUEUE_NUM",
    "QOS_PORT_EXT_QUEUE_NUM",
    "FTM Profile",
    "Nexthop Edit Mode",
    "FDB Hw Learning",
    "QOS_POLICER_MERGE_MODE",
    "QOS_SERVICE_QUEUE_MODE",
    "QOS_POLICER_NUM",
    "QOS_INGRESS_VLAN_POLICER_NUM",
    "QOS_EGRESS_VLAN_POLICER_NUM",
    "Logic Port Num",
    "External Nexthop Number",
    "MPLS Tunnel Number",
    "MPLS ENTRY FOR SPACE 0",
    "MPLS ENTRY FOR SPACE 1",
    "MPLS ENTRY FOR SPACE 2",
    "MPLS ENTRY FOR SPACE 3",
    "STATS_QUEUE_DEQ_EN",
    "STATS_QUEUE_DROP_EN",
    "STATS_FLOW_POLICER_EN",
    "STATS_VLAN_EN",
    "STATS_PORT_EN",
    "STATS_ECMP_EN",
    "STATS_VRF_EN",
    "Port_phy_mapping",
    "CUT_THROUGH_SPEED",
    "BFD_VCCV_WITH_IP_EN",
    "BFD_MEP_NUM",
    "STATS_POLICER_NUM",
    "MAX_FID_NUM",
    "Interrupt_mode",
    "BPE_BR_PORT_EXTENDER_EN",
    "BPE_BR_PORT_BASE",
    "BPE_BR_UC_MAX_ECID",
    "BPE_BR_MC_MAX_ECID",
    "CPU_NETWORK_PORT_ID",
    "CPU_NETWORK_PORT_EN",
    "ECC_RECOVER_EN",
    "TCAM_SCAN_EN",
    "QOS_CPU_QUEUE_NUM",
    "QOS_CPU_QUEUE_SHAPE_PROFILE_NUM",
    "STP MODE",
    "FABRIC MODE",
    "STACKING VERSION",
    "TRUNK_MODE",
    "TRIE_SORT_EN",
    "LAG_GB_GG_INTERCONNECT_EN",
    "IRQ",
    "STACKING_LEARN_MODE",
    "CUT_THROUGH_BITMAP",
    "ALPM_CPU_MASK",
    "NORMAL_CPU_MASK",
    "IPUC_TCAM_PREFIX_8",
};

/// Whether the file names `key` as a plain key.
bool has_key(ProfileFile& file, const char* key)
{
    // The number read is thrown away and only the return code counts, so a key that is set to 0 is
    // still present.
    uint32_t value = 0;
    return file.read(key, &value) == 0;
}

// Opens each chip profile in turn, looks up the whole key list in it, and then reads as many chip
// ids as the file itself says it has.
TEST(CheckoutProfiles, EveryChipProfileNamesEveryKeyAndEachLocalChip)
{
    for (const char* name : kChipProfiles) {
        // A new object for each profile, so a key found in one file cannot hide its absence from
        // the next.
        ProfileFile file;
        // Stops the test if the file does not open, since the key checks after it would then say
        // nothing about the profile. The path is a temporary string that lives until open returns.
        ASSERT_EQ(file.open(source_path(std::string("profiles/") + name).c_str()), 0) << name;
        for (const char* key : kChipKeys) {
            // An expectation rather than an assertion, so that one run reports all the missing
            // keys together with their files.
            EXPECT_TRUE(has_key(file, key)) << name << ": " << key;
        }
        // The return code can be ignored, because the loop above has already reported a missing
        // "Local chip_num".
        uint32_t chips = 0;
        file.read("Local chip_num", &chips);
        // Has to stop the test: ids holds two entries, and taking the first three of a span of two
        // is undefined behaviour.
        ASSERT_LE(chips, 2U) << name;
        std::array<uint8_t, 2> ids{};
        // The span is cut to the chip count, so with a count of 1 a single id is asked for, and
        // with 2 both must be there.
        EXPECT_EQ(file.read_indexed("Local chip", std::span(ids).first(chips)), 0) << name;
    }
}

/// Whether the file has the block `table`, with at least one row of `subkey`.
bool has_rows(ProfileFile& file, const char* table, const char* subkey)
{
    // There is room for one value only, so found can show that a row exists but not how many there
    // are.
    uint32_t value = 0;
    uint8_t found = 0;
    // Both conditions are needed, so that a read that succeeds without finding a row also counts
    // as a missing column.
    return file.read_rows(table, subkey, std::span(&value, 1), &found) == 0 && found == 1;
}

// Does for the remaining profiles what the test above does for the chip profiles, and also checks
// columns inside blocks. Each profile brings its own lists, so a new file or key needs only a new
// entry in the table.
TEST(CheckoutProfiles, TheOtherProfilesNameEveryKeyOfTheirReaders)
{
    // Shared by the two memory profiles, which must therefore offer the same plain keys.
    const std::vector<const char*> memory_keys = {"GLB_MULT_GRP_NUM",
                                                  "GLB_NH_TBL_SIZE",
                                                  "VSI_NUM",
                                                  "ECMP_NUM",
                                                  "IP_ROUTE_MODE",
                                                  "SCL_MODE",
                                                  "COUPLE_MODE",
                                                  "MAC",
                                                  "IP_HOST",
                                                  "IP_LPM",
                                                  "IPMC",
                                                  "ACL",
                                                  "Scl_Flow",
                                                  "Acl_Flow",
                                                  "Oam",
                                                  "Scl",
                                                  "Tunnel_Decp",
                                                  "Mpls",
                                                  "L2Mcast",
                                                  "Ipfix",
                                                  "NAPT"};
    const struct {
        const char* name;
        std::vector<const char*> keys;
        // One pair per column, so the seven SERDES_ITEM entries are seven separate checks. A
        // column without rows matters beyond itself: the datapath reader takes no column further
        // than the one before it, so a missing SERDES_RX_POLY would leave the later columns
        // unread.
        std::vector<std::pair<const char*, const char*>> blocks; ///< table, subkey
    } files[] = {
        {"datapath_cfg.txt",
         {"WLAN_ENABLE", "DOT1AE_ENABLE", "CORE_PLLA", "CORE_PLLB"},
         {{"SERDES_ITEM", "SERDES_ID"},
          {"SERDES_ITEM", "SERDES_MODE"},
          {"SERDES_ITEM", "SERDES_RX_POLY"},
          {"SERDES_ITEM", "SERDES_TX_POLY"},
          {"SERDES_ITEM", "SERDES_SWITCH"},
          {"SERDES_ITEM", "SERDES_GROUP"},
          {"SERDES_ITEM", "SERDES_XPIPE"}}},
        {"mem_profile.cfg", memory_keys, {}},
        {"mem_profile_mef3.cfg", memory_keys, {}},
        {"resrc_profile.cfg",
         {"IGS_POOL_MODE", "EGS_POOL_MODE"},
         {{"IGS_DEFAULT_POOL", "POOL_SIZE"},
          {"IGS_NON_DROP_POOL", "POOL_SIZE"},
          {"IGS_MIN_POOL", "POOL_SIZE"},
          {"IGS_C2C_POOL", "POOL_SIZE"},
          {"IGS_ROUND_TRIP_POOL", "POOL_SIZE"},
          {"IGS_CONTROL_POOL", "POOL_SIZE"},
          {"EGS_DEFAULT_POOL", "POOL_SIZE"},
          {"EGS_NON_DROP_POOL", "POOL_SIZE"},
          {"EGS_SPAN_POOL", "POOL_SIZE"},
          {"EGS_CONTROL_POOL", "POOL_SIZE"},
          {"EGS_C2C_POOL", "POOL_SIZE"}}},
    };
    for (const auto& f : files) {
        ProfileFile file;
        ASSERT_EQ(file.open(source_path(std::string("profiles/") + f.name).c_str()), 0) << f.name;
        for (const char* key : f.keys) {
            EXPECT_TRUE(has_key(file, key)) << f.name << ": " << key;
        }
        // Skipped when blocks is empty, as for the memory profiles, which are checked by their
        // plain keys alone.
        for (const auto& [table, subkey] : f.blocks) {
            EXPECT_TRUE(has_rows(file, table, subkey)) << f.name << ": " << table << " " << subkey;
        }
    }
}

} // namespace
