// Starting the chip SDK: the init configuration and the parts that it points to, and the calls that bring the SDK up.
// The SDK copies what it keeps before ctc_sdk_init returns, so every part may live on the caller's stack.
#pragma once

#include <layout.h>

#include <cstdint>

constexpr int CTC_MAX_LOCAL_CHIPS = 2;
constexpr int CTC_DATAPATH_SERDES_NUM = 96;
constexpr int CTC_FTM_MEM_NUM = 32;
constexpr int CTC_FTM_KEY_INFO_NUM = 108;
constexpr int CTC_FTM_TBL_INFO_NUM = 30;
constexpr int CTC_FTM_SPEC_NUM = 15;
constexpr int CTC_QOS_RESRC_POOL_NUM = 6;
constexpr int CTC_QOS_CONGEST_LEVEL_NUM = 8;

/// The chip-wide switches.
struct ctc_chip_global_cfg_t {
    uint8_t lchip;
    uint8_t reserved0; ///< the driver leaves it 0
    uint8_t lag_gb_gg_interconnect_en;
    uint8_t reserved1[41];
    uint8_t cut_through_en;
    uint8_t cut_through_speed;
    uint8_t reserved2[2];
    uint32_t cut_through_speed_bitmap;
    uint8_t ecc_recover_en;
    uint8_t tcam_scan_en;
    uint8_t reserved3[2];
    uint64_t alpm_affinity_mask;
    uint64_t normal_affinity_mask;
};
ASSERT_SIZE(ctc_chip_global_cfg_t, 72);
ASSERT_OFFSET(ctc_chip_global_cfg_t, lag_gb_gg_interconnect_en, 2);
ASSERT_OFFSET(ctc_chip_global_cfg_t, cut_through_en, 44);
ASSERT_OFFSET(ctc_chip_global_cfg_t, cut_through_speed_bitmap, 48);
ASSERT_OFFSET(ctc_chip_global_cfg_t, ecc_recover_en, 52);
ASSERT_OFFSET(ctc_chip_global_cfg_t, alpm_affinity_mask, 56);
ASSERT_OFFSET(ctc_chip_global_cfg_t, normal_affinity_mask, 64);

/// One SERDES lane. Each byte is the low byte of the profile's value.
struct ctc_datapath_serdes_prop_t {
    uint8_t serdes_mode;
    uint8_t is_dynamic;
    uint8_t rx_polarity;
    uint8_t tx_polarity;
    uint8_t serdes_group;
    uint8_t is_xpipe;
};
ASSERT_SIZE(ctc_datapath_serdes_prop_t, 6);

/// The clocks and lanes of one local chip.
struct ctc_datapath_global_cfg_t {
    uint16_t core_frequency_a;
    uint16_t core_frequency_b;
    ctc_datapath_serdes_prop_t serdes[CTC_DATAPATH_SERDES_NUM];
    uint8_t wlan_enable;
    uint8_t dot1ae_enable;
    uint8_t reserved[6];
};
ASSERT_SIZE(ctc_datapath_global_cfg_t, 588);
ASSERT_OFFSET(ctc_datapath_global_cfg_t, serdes, 4);
ASSERT_OFFSET(ctc_datapath_global_cfg_t, wlan_enable, 580);
ASSERT_OFFSET(ctc_datapath_global_cfg_t, dot1ae_enable, 581);

struct ctc_nh_global_cfg_t {
    uint32_t max_external_nhid;
    uint32_t local_nhid_num;
    uint32_t nh_edit_mode;
    uint16_t max_ecmp;
    uint16_t max_tunnel_id;
};
ASSERT_SIZE(ctc_nh_global_cfg_t, 16);
ASSERT_OFFSET(ctc_nh_global_cfg_t, max_ecmp, 12);
ASSERT_OFFSET(ctc_nh_global_cfg_t, max_tunnel_id, 14);

/// The thresholds of one congestion level.
struct ctc_qos_drop_thrd_t {
    uint16_t red;
    uint16_t yellow;
    uint16_t green;
    uint16_t critical;
};

struct ctc_qos_drop_level_t {
    ctc_qos_drop_thrd_t thrd;
    uint8_t reserved[40];
};
ASSERT_SIZE(ctc_qos_drop_level_t, 48);

/// The drop profile of an egress pool. Its last congestion level has no room for the reserved tail of the others.
struct ctc_qos_drop_profile_t {
    uint8_t congest_level_num;
    uint8_t reserved0;
    uint16_t congest_threshold[CTC_QOS_CONGEST_LEVEL_NUM];
    uint8_t reserved1[10];
    ctc_qos_drop_level_t level[CTC_QOS_CONGEST_LEVEL_NUM - 1];
    ctc_qos_drop_thrd_t last_level;
    uint8_t reserved2[28];

    ctc_qos_drop_thrd_t& thresholds_of(int level_index)
    {
        return level_index < CTC_QOS_CONGEST_LEVEL_NUM - 1 ? level[level_index].thrd : last_level;
    }
    const ctc_qos_drop_thrd_t& thresholds_of(int level_index) const
    {
        return level_index < CTC_QOS_CONGEST_LEVEL_NUM - 1 ? level[level_index].thrd : last_level;
    }
};
ASSERT_SIZE(ctc_qos_drop_profile_t, 400);
ASSERT_OFFSET(ctc_qos_drop_profile_t, congest_threshold, 2);
ASSERT_OFFSET(ctc_qos_drop_profile_t, level, 28);
ASSERT_OFFSET(ctc_qos_drop_profile_t, last_level, 28 + 48 * 7);

/// The packet buffer pools.
struct ctc_qos_resrc_pool_cfg_t {
    uint32_t igs_pool_size[CTC_QOS_RESRC_POOL_NUM];
    uint32_t egs_pool_size[CTC_QOS_RESRC_POOL_NUM];
    uint8_t igs_pool_mode;
    uint8_t egs_pool_mode;
    uint8_t reserved[2];
    ctc_qos_drop_profile_t drop_profile[CTC_QOS_RESRC_POOL_NUM];
};
ASSERT_SIZE(ctc_qos_resrc_pool_cfg_t, 2452);
ASSERT_OFFSET(ctc_qos_resrc_pool_cfg_t, egs_pool_size, 24);
ASSERT_OFFSET(ctc_qos_resrc_pool_cfg_t, igs_pool_mode, 48);
ASSERT_OFFSET(ctc_qos_resrc_pool_cfg_t, egs_pool_mode, 49);
ASSERT_OFFSET(ctc_qos_resrc_pool_cfg_t, drop_profile, 52);

struct ctc_qos_global_cfg_t {
    uint8_t queue_num_per_network_port;
    uint8_t queue_num_per_ext_port;
    uint8_t reserved0[2];
    uint8_t queue_num_per_internal_port;
    uint8_t reserved1;
    uint16_t policer_num;
    uint8_t queue_num_for_cpu_reason;
    uint8_t cpu_queue_shape_profile_num;
    uint16_t ingress_vlan_policer_num;
    uint16_t egress_vlan_policer_num;
    uint8_t reserved2[2];
    ctc_qos_resrc_pool_cfg_t resrc_pool;
    uint8_t policer_merge_mode;
    uint8_t service_queue_mode;
    uint8_t priority_mode;
    uint8_t reserved3[5];
};
ASSERT_SIZE(ctc_qos_global_cfg_t, 2476);
ASSERT_OFFSET(ctc_qos_global_cfg_t, queue_num_per_internal_port, 4);
ASSERT_OFFSET(ctc_qos_global_cfg_t, policer_num, 6);
ASSERT_OFFSET(ctc_qos_global_cfg_t, queue_num_for_cpu_reason, 8);
ASSERT_OFFSET(ctc_qos_global_cfg_t, ingress_vlan_policer_num, 10);
ASSERT_OFFSET(ctc_qos_global_cfg_t, egress_vlan_policer_num, 12);
ASSERT_OFFSET(ctc_qos_global_cfg_t, resrc_pool, 16);
ASSERT_OFFSET(ctc_qos_global_cfg_t, policer_merge_mode, 2468);
ASSERT_OFFSET(ctc_qos_global_cfg_t, priority_mode, 2470);

/// A packet that the chip sends to the CPU; its record belongs to the packet family.
struct ctc_pkt_rx_t;
/// Called on a thread of the SDK for every packet sent to the CPU.
using ctc_pkt_rx_fn = int (*)(ctc_pkt_rx_t* packet);

struct ctc_pkt_global_cfg_t {
    ctc_pkt_rx_fn rx_cb;
    uint8_t reserved[8];
};
ASSERT_SIZE_32(ctc_pkt_global_cfg_t, 12);

struct ctc_l2_fdb_global_cfg_t {
    uint32_t flush_fdb_cnt_per_loop;
    uint32_t logic_port_num;
    uint16_t max_fid_num;
    uint8_t hw_learn_en;
    uint8_t stp_mode;
    uint8_t reserved0;
    uint8_t trie_sort_en;
    uint8_t reserved1[2];
};
ASSERT_SIZE(ctc_l2_fdb_global_cfg_t, 16);
ASSERT_OFFSET(ctc_l2_fdb_global_cfg_t, max_fid_num, 8);
ASSERT_OFFSET(ctc_l2_fdb_global_cfg_t, hw_learn_en, 10);
ASSERT_OFFSET(ctc_l2_fdb_global_cfg_t, stp_mode, 11);
ASSERT_OFFSET(ctc_l2_fdb_global_cfg_t, trie_sort_en, 13);

/// Bits of `stats_bitmap`.
enum ctc_stats_type_bit : uint16_t {
    CTC_STATS_QUEUE_DEQ_STATS = 0x1,
    CTC_STATS_QUEUE_DROP_STATS = 0x2,
    CTC_STATS_FLOW_POLICER_STATS = 0x10,
    CTC_STATS_VLAN_STATS = 0x40,
    CTC_STATS_VRF_STATS = 0x80,
    CTC_STATS_ECMP_STATS = 0x100,
    CTC_STATS_PORT_STATS = 0x200,
};

struct ctc_stats_global_cfg_t {
    uint8_t reserved0[4];
    uint16_t stats_bitmap;
    uint16_t policer_stats_num;
    uint8_t reserved1[4];
};
ASSERT_SIZE(ctc_stats_global_cfg_t, 12);
ASSERT_OFFSET(ctc_stats_global_cfg_t, stats_bitmap, 4);

struct ctc_ipuc_global_cfg_t {
    uint8_t use_ipv6_tcam_prefix8;
    uint8_t reserved[11];
};
ASSERT_SIZE(ctc_ipuc_global_cfg_t, 12);

struct ctc_oam_global_cfg_t {
    uint8_t mep_index_alloc_mode;
    uint8_t reserved0;
    uint16_t tp_y1731_ach_chan_type;
    uint16_t maid_len_format;
    uint8_t settings[7];
    uint8_t reserved1;
    uint16_t bfd_mep_num;
    uint8_t bfd_vccv_with_ip_en;
    uint8_t reserved2;
};
ASSERT_SIZE(ctc_oam_global_cfg_t, 18);
ASSERT_OFFSET(ctc_oam_global_cfg_t, tp_y1731_ach_chan_type, 2);
ASSERT_OFFSET(ctc_oam_global_cfg_t, maid_len_format, 4);
ASSERT_OFFSET(ctc_oam_global_cfg_t, settings, 6);
ASSERT_OFFSET(ctc_oam_global_cfg_t, bfd_mep_num, 14);
ASSERT_OFFSET(ctc_oam_global_cfg_t, bfd_vccv_with_ip_en, 16);

/// The switches of the port extender and stacking side.
struct ctc_bpe_global_cfg_t {
    uint8_t switches[6];
    uint16_t interval;
    uint8_t mode;
    uint8_t reserved[7];
};
ASSERT_SIZE(ctc_bpe_global_cfg_t, 16);
ASSERT_OFFSET(ctc_bpe_global_cfg_t, interval, 6);
ASSERT_OFFSET(ctc_bpe_global_cfg_t, mode, 8);

struct ctc_intr_group_t {
    uint32_t group;
    uint32_t irq;
    uint32_t prio;
    char desc[32];
};
ASSERT_SIZE(ctc_intr_group_t, 44);

struct ctc_intr_mapping_t {
    int32_t group; ///< -1: the interrupt is not delivered
    uint32_t intr;
};
ASSERT_SIZE(ctc_intr_mapping_t, 8);

struct ctc_intr_global_cfg_t {
    uint32_t group_count;
    uint32_t intr_count;
    ctc_intr_group_t* p_group;
    ctc_intr_mapping_t* p_intr;
    uint8_t intr_mode; ///< 1: MSI
    uint8_t reserved[3];
};
ASSERT_SIZE_32(ctc_intr_global_cfg_t, 20);
ASSERT_OFFSET_32(ctc_intr_global_cfg_t, p_group, 8);
ASSERT_OFFSET_32(ctc_intr_global_cfg_t, p_intr, 12);
ASSERT_OFFSET_32(ctc_intr_global_cfg_t, intr_mode, 16);

struct ctc_dma_chan_cfg_t {
    uint32_t desc_num;
    uint16_t priority;
    uint8_t reserved0[2];
    uint16_t data_size;
    uint8_t reserved1[6];
};
ASSERT_SIZE(ctc_dma_chan_cfg_t, 16);

constexpr int CTC_DMA_CHAN_NUM = 12;

struct ctc_dma_global_cfg_t {
    ctc_dma_chan_cfg_t chan[CTC_DMA_CHAN_NUM];
    uint16_t pkt_rx_chan_num;
    uint8_t reserved0[8];
    uint16_t func_en_bitmap;
    uint8_t reserved1[8];
};
ASSERT_SIZE(ctc_dma_global_cfg_t, 212);
ASSERT_OFFSET(ctc_dma_global_cfg_t, pkt_rx_chan_num, 192);
ASSERT_OFFSET(ctc_dma_global_cfg_t, func_en_bitmap, 202);

/// Parts that the driver hands over zeroed.
struct ctc_acl_global_cfg_t {
    uint8_t bytes[516];
};
struct ctc_mpls_global_cfg_t {
    uint8_t bytes[60];
};
struct ctc_port_global_cfg_t {
    uint8_t bytes[8];
};

/// Where a lookup key lies in the shared table memories.
struct ctc_ftm_key_info_t {
    uint8_t key_size;
    uint8_t reserved0[3];
    uint32_t max_key_index;
    uint8_t key_media;
    uint8_t key_id;
    uint8_t reserved1[2];
    uint32_t tbl_bitmap; ///< bit m: memory m holds entries
    uint32_t tbl_offset[CTC_FTM_MEM_NUM];
    uint32_t tbl_entry_num[CTC_FTM_MEM_NUM];
};
ASSERT_SIZE(ctc_ftm_key_info_t, 272);
ASSERT_OFFSET(ctc_ftm_key_info_t, max_key_index, 4);
ASSERT_OFFSET(ctc_ftm_key_info_t, key_media, 8);
ASSERT_OFFSET(ctc_ftm_key_info_t, key_id, 9);
ASSERT_OFFSET(ctc_ftm_key_info_t, tbl_bitmap, 12);
ASSERT_OFFSET(ctc_ftm_key_info_t, tbl_offset, 16);
ASSERT_OFFSET(ctc_ftm_key_info_t, tbl_entry_num, 144);

/// Where a forwarding table lies in the shared table memories.
struct ctc_ftm_tbl_info_t {
    uint32_t tbl_id;
    uint32_t mem_bitmap;
    uint32_t mem_offset[CTC_FTM_MEM_NUM];
    uint32_t mem_entry_num[CTC_FTM_MEM_NUM];
};
ASSERT_SIZE(ctc_ftm_tbl_info_t, 264);
ASSERT_OFFSET(ctc_ftm_tbl_info_t, mem_offset, 8);
ASSERT_OFFSET(ctc_ftm_tbl_info_t, mem_entry_num, 136);

/// `flag` bit: the two pipelines share their memories.
constexpr uint32_t CTC_FTM_FLAG_COUPLE_MODE = 0x400;
/// `profile_type`: the memories are divided as key_info and tbl_info say.
constexpr uint8_t CTC_FTM_PROFILE_USER_DEFINE = 12;

struct ctc_ftm_profile_info_t {
    uint32_t flag;
    ctc_ftm_key_info_t* key_info;
    uint16_t key_info_size;
    uint8_t profile_type;
    uint8_t reserved0;
    ctc_ftm_tbl_info_t* tbl_info;
    uint16_t tbl_info_size;
    uint8_t reserved1[2];
    uint32_t glb_mcast_grp_num;
    uint32_t glb_nh_tbl_size;
    uint16_t vsi_number;
    uint16_t ecmp_number;
    uint32_t spec[CTC_FTM_SPEC_NUM]; ///< entry counts by feature
    uint8_t ip_route_mode;
    uint8_t scl_mode;
    uint8_t reserved2[2];
};
ASSERT_SIZE_32(ctc_ftm_profile_info_t, 96);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, key_info, 4);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, key_info_size, 8);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, profile_type, 10);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, tbl_info, 12);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, tbl_info_size, 16);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, glb_mcast_grp_num, 20);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, vsi_number, 28);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, spec, 32);
ASSERT_OFFSET_32(ctc_ftm_profile_info_t, ip_route_mode, 92);

/// Everything the SDK needs to start. `datapath` points to one record per local chip.
struct ctc_init_cfg_t {
    uint32_t feature_bitmap; ///< the optional modules wanted
    ctc_chip_global_cfg_t* chip_global_cfg;
    ctc_datapath_global_cfg_t* datapath_cfg;
    ctc_nh_global_cfg_t* nh_cfg;
    ctc_qos_global_cfg_t* qos_cfg;
    void* reserved0[5];
    ctc_pkt_global_cfg_t* pkt_cfg;
    ctc_l2_fdb_global_cfg_t* l2_fdb_cfg;
    ctc_stats_global_cfg_t* stats_cfg;
    void* reserved1;
    ctc_ipuc_global_cfg_t* ipuc_cfg;
    ctc_acl_global_cfg_t* acl_cfg;
    void* reserved2;
    ctc_oam_global_cfg_t* oam_cfg;
    ctc_bpe_global_cfg_t* bpe_cfg;
    ctc_intr_global_cfg_t* intr_cfg;
    ctc_mpls_global_cfg_t* mpls_cfg;
    ctc_dma_global_cfg_t* dma_cfg;
    ctc_port_global_cfg_t* port_cfg;
    void* reserved3[5];
    ctc_ftm_profile_info_t ftm_info;
    uint8_t gchip[CTC_MAX_LOCAL_CHIPS];
    uint8_t local_chip_num;
    uint8_t reserved4[5];
};
ASSERT_SIZE_32(ctc_init_cfg_t, 216);
ASSERT_OFFSET_32(ctc_init_cfg_t, chip_global_cfg, 4);
ASSERT_OFFSET_32(ctc_init_cfg_t, datapath_cfg, 8);
ASSERT_OFFSET_32(ctc_init_cfg_t, nh_cfg, 12);
ASSERT_OFFSET_32(ctc_init_cfg_t, qos_cfg, 16);
ASSERT_OFFSET_32(ctc_init_cfg_t, pkt_cfg, 40);
ASSERT_OFFSET_32(ctc_init_cfg_t, l2_fdb_cfg, 44);
ASSERT_OFFSET_32(ctc_init_cfg_t, stats_cfg, 48);
ASSERT_OFFSET_32(ctc_init_cfg_t, ipuc_cfg, 56);
ASSERT_OFFSET_32(ctc_init_cfg_t, acl_cfg, 60);
ASSERT_OFFSET_32(ctc_init_cfg_t, oam_cfg, 68);
ASSERT_OFFSET_32(ctc_init_cfg_t, bpe_cfg, 72);
ASSERT_OFFSET_32(ctc_init_cfg_t, intr_cfg, 76);
ASSERT_OFFSET_32(ctc_init_cfg_t, mpls_cfg, 80);
ASSERT_OFFSET_32(ctc_init_cfg_t, dma_cfg, 84);
ASSERT_OFFSET_32(ctc_init_cfg_t, port_cfg, 88);
ASSERT_OFFSET_32(ctc_init_cfg_t, ftm_info, 112);
ASSERT_OFFSET_32(ctc_init_cfg_t, gchip, 208);
ASSERT_OFFSET_32(ctc_init_cfg_t, local_chip_num, 210);

/// Warm boot; all zero is off.
struct ctc_wb_api_t {
    uint8_t enable;
    uint8_t reserved[27];
};
ASSERT_SIZE(ctc_wb_api_t, 28);

// The bring-up calls, in the order in which they are made. Each gives 0 or an SDK code.
extern "C" {
int mem_mgr_init();
int ctc_debug_init();
int ctc_sal_init();
int ctc_wb_init(uint8_t lchip, ctc_wb_api_t* wb_api);
/// Starts every local chip that `cfg` names.
int ctc_sdk_init(ctc_init_cfg_t* cfg);
/// Starts one local chip; for drivers that address the chips one at a time.
int ctcs_sdk_init(uint8_t lchip, ctc_init_cfg_t* cfg);
}
