/*
 * Turns a chip profile file into a ctc_app_chip_profile, or hands out built-in values when no file
 * opens. The module switches are read first, then the chip count and ids, then the plain keys,
 * which the kChipKeys table ties to their fields, and at the end one IPUC setting that goes into
 * the SDK configuration instead. A bad chip count stops the reading, with the module bitmap
 * already written. Failures after the open pass through noted_profile_error, which may print them
 * and hands the code back.
 */
#include "profile/chip_profile.h"

#include "base/status.h"
#include "profile/error.h"
#include "profile/keys.h"

#include <ctc/error.h>

#include <unistd.h>

namespace {

using ChipKey = PlainKey<ctc_app_chip_profile>;
using P = ctc_app_chip_profile;

// Ties a key of the file to the one bit of `module_bitmap` that it switches.
struct ModuleKey {
    const char* name;
    uint32_t bit;
};

// FCOE, TRILL, WLAN, NPM and DOT1AE lie outside kDefaultModules, so a profile gets them only
// through a non-zero value here. The other keys matter only when their value is 0. A new module
// bit needs a row in this table before a file can switch it.
constexpr ModuleKey kModuleKeys[] = {
    {"MPLS_SUPPORT", CTC_APP_MODULE_MPLS},       {"APS_SUPPORT", CTC_APP_MODULE_APS},
    {"OAM_SUPPORT", CTC_APP_MODULE_OAM},         {"PTP_SUPPORT", CTC_APP_MODULE_PTP},
    {"SYNCE_SUPPORT", CTC_APP_MODULE_SYNCE},     {"STACKING_SUPPORT", CTC_APP_MODULE_STACKING},
    {"BPE_SUPPORT", CTC_APP_MODULE_BPE},         {"IPFIX_SUPPORT", CTC_APP_MODULE_IPFIX},
    {"MONITOR_SUPPORT", CTC_APP_MODULE_MONITOR}, {"OVERLAY_SUPPORT", CTC_APP_MODULE_OVERLAY},
    {"EFD_SUPPORT", CTC_APP_MODULE_EFD},         {"FCOE_SUPPORT", CTC_APP_MODULE_FCOE},
    {"TRILL_SUPPORT", CTC_APP_MODULE_TRILL},     {"WLAN_SUPPORT", CTC_APP_MODULE_WLAN},
    {"NPM_SUPPORT", CTC_APP_MODULE_NPM},         {"DOT1AE_SUPPORT", CTC_APP_MODULE_DOT1AE},
};

/// Every plain key but the chip count and ids, in the order in which they are read.
constexpr ChipKey kChipKeys[] = {
    {"QOS_PORT_QUEUE_NUM", keep_low_bits<&P::queue_num_per_network_port>},
    {"QOS_PORT_EXT_QUEUE_NUM", keep_low_bits<&P::queue_num_per_ext_port>},
    {"FTM Profile", keep_low_bits<&P::ftm_profile>},
    {"Nexthop Edit Mode", keep_low_bits<&P::nh_edit_mode>},
    {"FDB Hw Learning", keep_flag<&P::fdb_hw_learning>},
    {"QOS_POLICER_MERGE_MODE", keep_low_bits<&P::policer_merge_mode>},
    {"QOS_SERVICE_QUEUE_MODE", keep_low_bits<&P::service_queue_mode>},
    {"QOS_POLICER_NUM", keep_low_bits<&P::policer_num>},
    {"QOS_INGRESS_VLAN_POLICER_NUM", keep_low_bits<&P::ingress_vlan_policer_num>},
    {"QOS_EGRESS_VLAN_POLICER_NUM", keep_low_bits<&P::egress_vlan_policer_num>},
    {"Logic Port Num", keep_low_bits<&P::logic_port_num>},
    {"External Nexthop Number", keep_low_bits<&P::external_nexthop_num>},
    {"MPLS Tunnel Number", keep_low_bits<&P::mpls_tunnel_num>},
    {"MPLS ENTRY FOR SPACE 0", [](P& profile, uint32_t value) { profile.mpls_entry_num[0] = value; }},
    {"MPLS ENTRY FOR SPACE 1", [](P& profile, uint32_t value) { profile.mpls_entry_num[1] = value; }},
    {"MPLS ENTRY FOR SPACE 2", [](P& profile, uint32_t value) { profile.mpls_entry_num[2] = value; }},
    {"MPLS ENTRY FOR SPACE 3", [](P& profile, uint32_t value) { profile.mpls_entry_num[3] = value; }},
    {"STATS_QUEUE_DEQ_EN", keep_flag<&P::stats_queue_deq_en>},
    {"STATS_QUEUE_DROP_EN", keep_flag<&P::stats_queue_drop_en>},
    {"STATS_FLOW_POLICER_EN", keep_flag<&P::stats_flow_policer_en>},
    {"STATS_VLAN_EN", keep_flag<&P::stats_vlan_en>},
    {"STATS_PORT_EN", keep_flag<&P::stats_port_en>},
    {"STATS_ECMP_EN", keep_flag<&P::stats_ecmp_en>},
    {"STATS_VRF_EN", keep_flag<&P::stats_vrf_en>},
    {"Port_phy_mapping", keep_low_bits<&P::port_phy_mapping_en>},
    {"CUT_THROUGH_SPEED", keep_low_bits<&P::cut_through_speed>},
    {"BFD_VCCV_WITH_IP_EN", keep_flag<&P::bfd_vccv_with_ip_en>},
    {"BFD_MEP_NUM", keep_low_bits<&P::bfd_mep_num>},
    {"STATS_POLICER_NUM", keep_low_bits<&P::stats_policer_num>},
    {"MAX_FID_NUM", keep_low_bits<&P::max_fid_num>},
    {"Interrupt_mode", keep_low_bits<&P::interrupt_mode>},
    {"BPE_BR_PORT_EXTENDER_EN", keep_low_bits<&P::bpe_port_extender_en>},
    {"BPE_BR_PORT_BASE", keep_low_bits<&P::bpe_port_base>},
    {"BPE_BR_UC_MAX_ECID", keep_low_bits<&P::bpe_uc_max_ecid>},
    {"BPE_BR_MC_MAX_ECID", keep_low_bits<&P::bpe_mc_max_ecid>},
    {"CPU_NETWORK_PORT_ID", keep_low_bits<&P::cpu_network_port_id>},
    {"CPU_NETWORK_PORT_EN", keep_low_bits<&P::cpu_network_port_en>},
    {"ECC_RECOVER_EN", keep_low_bits<&P::ecc_recover_en>},
    {"TCAM_SCAN_EN", keep_low_bits<&P::tcam_scan_en>},
    {"QOS_CPU_QUEUE_NUM", keep_low_bits<&P::queue_num_for_cpu_reason>},
    {"QOS_CPU_QUEUE_SHAPE_PROFILE_NUM", keep_low_bits<&P::cpu_queue_shape_profile_num>},
    {"STP MODE", keep_low_bits<&P::stp_mode>},
    {"FABRIC MODE", keep_low_bits<&P::fabric_mode>},
    {"STACKING VERSION", keep_low_bits<&P::stacking_version>},
    {"TRUNK_MODE", keep_low_bits<&P::trunk_mode>},
    {"TRIE_SORT_EN", keep_low_bits<&P::trie_sort_en>},
    {"LAG_GB_GG_INTERCONNECT_EN", keep_low_bits<&P::lag_gb_gg_interconnect_en>},
    {"IRQ", keep_low_bits<&P::irq>},
    {"STACKING_LEARN_MODE", keep_low_bits<&P::stacking_learn_mode>},
    {"CUT_THROUGH_BITMAP", keep_low_bits<&P::cut_through_bitmap>},
    {"ALPM_CPU_MASK", keep_low_bits<&P::alpm_affinity_mask>},
    {"NORMAL_CPU_MASK", keep_low_bits<&P::normal_affinity_mask>},
};

// One size for all four label spaces; a file can size each space on its own.
constexpr uint32_t kBuiltInMplsEntries = 1024;

/// What a card without a chip profile runs with.
constexpr ctc_app_chip_profile kBuiltInProfile{
    .local_chip_num = 1,
    .logic_port_num = 1024,
    .external_nexthop_num = 16384,
    .mpls_tunnel_num = 1024,
    .mpls_entry_num = {kBuiltInMplsEntries, kBuiltInMplsEntries, kBuiltInMplsEntries, kBuiltInMplsEntries},
    .stats_queue_deq_en = 1,
    .stats_queue_drop_en = 1,
    .stats_flow_policer_en = 1,
    .stats_vlan_en = 1,
    .stats_ecmp_en = 1,
    .stats_vrf_en = 1,
    .bfd_vccv_with_ip_en = 1,
    .bfd_mep_num = 2002,
    .stats_policer_num = 512,
};

// Starts from the default set and lets each key that is present set or clear its own bit, so the
// order of the keys does not matter.
int _do_parser_module_init(ProfileFile& file, ctc_app_chip_profile* profile)
{
    profile->module_bitmap = kDefaultModules;
    for (const ModuleKey& key : kModuleKeys) {
        uint32_t value = 0;
        if (file.read(key.name, &value) == 0) {
            // An absent key never gets here and keeps its default. From the default 0x7FF,
            // FCOE_SUPPORT = 1 adds bit 11 and gives 0xFFF, while MPLS_SUPPORT = 0 clears bit 0
            // and gives 0x7FE.
            profile->module_bitmap = value != 0 ? profile->module_bitmap | key.bit : profile->module_bitmap & ~key.bit;
        }
    }
    return CTC_E_NONE;
}

int _do_parser(ProfileFile& file, ctc_app_chip_profile* profile)
{
    // Starts at 0 so that a file without the key fails the check below like one that says 0.
    uint32_t chips = 0;
    file.read("Local chip_num", &chips);
    // The full 32-bit value is checked before it is narrowed to 8 bits; otherwise 257 would pass
    // as 1 chip.
    if (chips == 0 || chips > CTC_MAX_LOCAL_CHIPS) {
        return CTC_E_INVALID_PARAM;
    }
    profile->local_chip_num = static_cast<uint8_t>(chips);
    file.read_indexed("Local chip", profile->gchip);

    // A default that has to be set before the keys are read: STATS_ECMP_EN in the file then
    // overrides it, and a file without that key leaves it on.
    profile->stats_ecmp_en = 1;
    read_plain_keys<ctc_app_chip_profile>(file, *profile, kChipKeys);
    return CTC_E_NONE;
}

int _do_parser_ipuc(ProfileFile& file, ctc_ipuc_global_cfg_t* ipuc)
{
    uint32_t value = 0;
    // The pointer is null when the caller gave no configuration or one without an IPUC part; the
    // key is then not looked up. An absent key leaves the caller's setting alone.
    if (ipuc != nullptr && file.read("IPUC_TCAM_PREFIX_8", &value) == 0) {
        ipuc->use_ipv6_tcam_prefix8 = static_cast<uint8_t>(value);
    }
    return CTC_E_NONE;
}

} // namespace

std::string chip_profile_path(const char* name, const char* fallback_directory)
{
    // Tests that the file exists, not that it can be read. A file here that cannot be opened
    // therefore still hides the one in the fallback directory.
    if (access(name, F_OK) == 0) {
        return name;
    }
    // Not checked for existence: the open that follows finds out. A name "x.cfg" with the default
    // directory gives "/mnt/flash/x.cfg".
    return std::string(fallback_directory) + "/" + name;
}

int ctc_app_get_chip_profile(const char* name, ctc_init_cfg_t* cfg, ctc_app_chip_profile* profile)
{
    ProfileFile file;
    // Any failure to open counts as having no profile, and it is not printed.
    if (file.open(chip_profile_path(name).c_str()) != CTC_E_NONE) {
        *profile = kBuiltInProfile;
        // The whole record has been replaced, so earlier contents are gone and fields that the
        // built-in profile does not name are 0. `cfg` is left untouched.
        return CTC_E_NONE;
    }
    _do_parser_module_init(file, profile);
    // A refused chip count returns here, before the IPUC setting is read, so `cfg` stays as the
    // caller passed it.
    TRY(noted_profile_error(_do_parser(file, profile)));
    _do_parser_ipuc(file, cfg != nullptr ? cfg->ipuc_cfg : nullptr);
    // With everything read, the result is that of closing the file.
    return noted_profile_error(file.close());
}
