// The chip profile: how many local chips there are and their chip ids, the optional SDK modules, and how the chip's
// resources are sized. The bring-up builds the SDK's init configuration from it.
#pragma once

#include <ctc/init.h>
#include <layout.h>

#include <cstdint>
#include <string>

/// Bits of `module_bitmap`.
enum ctc_app_module : uint32_t {
    CTC_APP_MODULE_MPLS = 1U << 0,
    CTC_APP_MODULE_APS = 1U << 1,
    CTC_APP_MODULE_OAM = 1U << 2,
    CTC_APP_MODULE_PTP = 1U << 3,
    CTC_APP_MODULE_SYNCE = 1U << 4,
    CTC_APP_MODULE_STACKING = 1U << 5,
    CTC_APP_MODULE_BPE = 1U << 6,
    CTC_APP_MODULE_IPFIX = 1U << 7,
    CTC_APP_MODULE_MONITOR = 1U << 8,
    CTC_APP_MODULE_OVERLAY = 1U << 9,
    CTC_APP_MODULE_EFD = 1U << 10,
    CTC_APP_MODULE_FCOE = 1U << 11,
    CTC_APP_MODULE_TRILL = 1U << 12,
    CTC_APP_MODULE_WLAN = 1U << 13,
    CTC_APP_MODULE_NPM = 1U << 14,
    CTC_APP_MODULE_DOT1AE = 1U << 15,
};

/// The modules that a profile has unless it switches them off: MPLS to EFD.
constexpr uint32_t kDefaultModules = (CTC_APP_MODULE_EFD << 1) - 1;

/// The values of a chip profile file. Zero it before reading.
struct ctc_app_chip_profile {
    uint8_t gchip[CTC_MAX_LOCAL_CHIPS];
    uint8_t local_chip_num;
    uint8_t queue_num_per_network_port;
    uint8_t queue_num_per_ext_port;
    uint8_t ftm_profile;
    uint8_t nh_edit_mode;
    uint8_t fdb_hw_learning;
    uint8_t policer_merge_mode;
    uint8_t service_queue_mode;
    uint16_t policer_num;
    uint16_t ingress_vlan_policer_num;
    uint16_t egress_vlan_policer_num;
    uint32_t logic_port_num;
    uint32_t external_nexthop_num;
    uint16_t mpls_tunnel_num;
    uint32_t mpls_entry_num[4]; ///< by label space
    uint8_t stats_queue_deq_en;
    uint8_t stats_queue_drop_en;
    uint8_t stats_flow_policer_en;
    uint8_t stats_vlan_en;
    uint8_t stats_port_en;
    uint8_t stats_ecmp_en;
    uint8_t stats_vrf_en;
    uint8_t port_phy_mapping_en;
    uint8_t cut_through_speed;
    uint8_t bfd_vccv_with_ip_en;
    uint16_t bfd_mep_num;
    uint16_t stats_policer_num;
    uint16_t max_fid_num;
    uint8_t interrupt_mode;
    uint8_t bpe_port_extender_en;
    uint16_t bpe_port_base;
    uint16_t bpe_uc_max_ecid;
    uint16_t bpe_mc_max_ecid;
    uint16_t cpu_network_port_id;
    uint8_t cpu_network_port_en;
    uint8_t ecc_recover_en;
    uint8_t tcam_scan_en;
    uint8_t queue_num_for_cpu_reason;
    uint8_t cpu_queue_shape_profile_num;
    uint8_t stp_mode;
    uint8_t fabric_mode;
    uint8_t stacking_version;
    uint8_t trunk_mode;
    uint8_t trie_sort_en;
    uint8_t lag_gb_gg_interconnect_en;
    uint32_t irq;
    uint8_t stacking_learn_mode;
    uint32_t module_bitmap; ///< of ctc_app_module
    uint32_t cut_through_bitmap;
    uint64_t alpm_affinity_mask;
    uint64_t normal_affinity_mask;
};
ASSERT_SIZE(ctc_app_chip_profile, 120);

/// Reads the chip profile `name`, or the file of that name in the card's flash directory when there is none here,
/// into `profile`, and "IPUC_TCAM_PREFIX_8" into the IPUC part of `cfg`. Without either file `profile` gets the
/// built-in values and the result is 0. CTC_E_INVALID_PARAM when "Local chip_num" is absent, 0 or above 2.
int ctc_app_get_chip_profile(const char* name, ctc_init_cfg_t* cfg, ctc_app_chip_profile* profile);

/// Where a card keeps the profiles that it has not been given in its working directory.
inline constexpr const char* kFlashDirectory = "/mnt/flash";

/// Where the chip profile `name` is read from: the name itself when that file exists, else the file of that name
/// in `fallback_directory`.
std::string chip_profile_path(const char* name, const char* fallback_directory = kFlashDirectory);
