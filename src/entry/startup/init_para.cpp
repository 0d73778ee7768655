#include "entry/startup/init_para.h"

#include "base/status.h"
#include "features/packet/receive_path.h"
#include "profile/error.h"

#include <ctc/error.h>

#include <iterator>

namespace {

constexpr uint32_t kIntrGroupLimit = 8;
constexpr uint32_t kIntrLimit = 32;
constexpr uint8_t kMsiMode = 1;
constexpr int32_t kNoGroup = -1;

/// Interrupts 2, 6, 7 and 16 are not delivered.
constexpr IntrTable kInterrupts = {{
    {0, 0},        {0, 1},  {kNoGroup, 2}, {0, 3},         {0, 4},  {0, 5},  {kNoGroup, 6},
    {kNoGroup, 7}, {0, 9},  {0, 10},       {0, 11},        {0, 21}, {0, 17}, {0, 12},
    {0, 13},       {0, 14}, {0, 15},       {kNoGroup, 16}, {0, 20}, {0, 18}, {0, 22},
}};

} // namespace

ctc_intr_group_t ctc_app_intr_group_config[1] = {
    {.group = 0, .irq = 36, .prio = 100, .desc = "DMA and abnormal group"}};

const ctc_intr_group_t ctc_app_intr_group_config_msi[1] = {
    {.group = 0, .irq = 0, .prio = 120, .desc = "msi interrupt group"}};

const IntrTable ctc_app_intr_config = kInterrupts;
const IntrTable ctc_app_intr_config_msi = kInterrupts;

namespace {

/// `value`, or `fallback` where the profile leaves it 0.
template <typename T>
constexpr T or_else(T value, T fallback)
{
    return value != 0 ? value : fallback;
}

void fill_nexthop(ctc_nh_global_cfg_t& nexthop, const ctc_app_chip_profile& profile)
{
    nexthop = {.max_external_nhid = or_else(profile.external_nexthop_num, uint32_t{16384}),
               .local_nhid_num = 1024,
               .nh_edit_mode = profile.nh_edit_mode,
               .max_ecmp = 16,
               .max_tunnel_id = or_else(profile.mpls_tunnel_num, uint16_t{1024})};
}

void fill_oam(ctc_oam_global_cfg_t& oam, const ctc_app_chip_profile& profile)
{
    constexpr uint16_t kAchChannelType = 0x8902;
    oam = {.mep_index_alloc_mode = 3,
           .tp_y1731_ach_chan_type = kAchChannelType,
           .maid_len_format = 64,
           .settings = {1, 2, 7, 0, 1, 0, 0},
           .bfd_mep_num = or_else(profile.bfd_mep_num, uint16_t{500}),
           .bfd_vccv_with_ip_en = profile.bfd_vccv_with_ip_en};
}

int _ctc_app_get_intr_cfg(ctc_intr_global_cfg_t* intr, const ctc_app_chip_profile* profile)
{
    intr->group_count = std::size(ctc_app_intr_group_config);
    intr->intr_count = ctc_app_intr_config.size();
    if (intr->group_count > kIntrGroupLimit || intr->intr_count > kIntrLimit) {
        return CTC_E_INVALID_PARAM;
    }
    if (profile->interrupt_mode == kMsiMode) {
        intr->p_group = const_cast<ctc_intr_group_t*>(ctc_app_intr_group_config_msi);
        intr->p_intr = const_cast<ctc_intr_mapping_t*>(ctc_app_intr_config_msi.data());
    } else {
        if (profile->irq != 0) {
            ctc_app_intr_group_config[0].irq = profile->irq;
        }
        intr->p_group = ctc_app_intr_group_config;
        intr->p_intr = const_cast<ctc_intr_mapping_t*>(ctc_app_intr_config.data());
    }
    intr->intr_mode = profile->interrupt_mode;
    return CTC_E_NONE;
}

void fill_stats(ctc_stats_global_cfg_t& stats, const ctc_app_chip_profile& profile)
{
    const struct {
        uint8_t enabled;
        uint16_t bit;
    } kinds[] = {
        {profile.stats_queue_deq_en, CTC_STATS_QUEUE_DEQ_STATS},
        {profile.stats_queue_drop_en, CTC_STATS_QUEUE_DROP_STATS},
        {profile.stats_flow_policer_en, CTC_STATS_FLOW_POLICER_STATS},
        {profile.stats_vlan_en, CTC_STATS_VLAN_STATS},
        {profile.stats_vrf_en, CTC_STATS_VRF_STATS},
        {profile.stats_ecmp_en, CTC_STATS_ECMP_STATS},
        {profile.stats_port_en, CTC_STATS_PORT_STATS},
    };
    stats = {.policer_stats_num = profile.stats_policer_num};
    for (const auto& kind : kinds) {
        stats.stats_bitmap |= kind.enabled != 0 ? kind.bit : 0;
    }
}

void fill_l2(ctc_l2_fdb_global_cfg_t& l2, const ctc_app_chip_profile& profile)
{
    l2 = {.flush_fdb_cnt_per_loop = 0,
          .logic_port_num = profile.logic_port_num,
          .max_fid_num = profile.max_fid_num,
          .hw_learn_en = profile.fdb_hw_learning,
          .stp_mode = profile.stp_mode,
          .trie_sort_en = profile.trie_sort_en};
}

int _ctc_app_get_dma_cfg(ctc_dma_global_cfg_t* dma)
{
    if (dma == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    constexpr uint16_t kPriority = 120;
    constexpr int kLearningChannel = 1;
    constexpr int kFirstPacketChannel = 3;
    constexpr uint16_t kPacketChannels = 4;
    constexpr int kInfoChannel = 7;
    constexpr uint16_t kFunctions = 0x33;
    *dma = {};
    dma->chan[kLearningChannel] = {.desc_num = 128, .priority = kPriority};
    for (int channel = kFirstPacketChannel; channel < kFirstPacketChannel + kPacketChannels; ++channel) {
        dma->chan[channel] = {.desc_num = 1024, .priority = kPriority, .data_size = 256};
    }
    dma->chan[kInfoChannel] = {.desc_num = 32, .priority = kPriority};
    dma->pkt_rx_chan_num = kPacketChannels;
    dma->func_en_bitmap = kFunctions;
    return CTC_E_NONE;
}

void fill_chip(ctc_chip_global_cfg_t& chip, const ctc_app_chip_profile& profile)
{
    constexpr uint8_t kLastSpeedWithoutBitmap = 3;
    chip.reserved0 = 0;
    chip.lag_gb_gg_interconnect_en = profile.lag_gb_gg_interconnect_en;
    chip.cut_through_en = profile.cut_through_speed != 0 ? 1 : 0;
    chip.cut_through_speed = profile.cut_through_speed;
    if (profile.cut_through_speed > kLastSpeedWithoutBitmap) {
        chip.cut_through_speed_bitmap = profile.cut_through_bitmap;
    }
    chip.ecc_recover_en = profile.ecc_recover_en;
    chip.tcam_scan_en = profile.tcam_scan_en;
    chip.alpm_affinity_mask = profile.alpm_affinity_mask;
    chip.normal_affinity_mask = profile.normal_affinity_mask;
}

/// Leaves the resource pools, which the resource profile has filled.
void fill_qos(ctc_qos_global_cfg_t& qos, const ctc_app_chip_profile& profile)
{
    constexpr uint8_t kPriorityMode = 4;
    qos.queue_num_per_network_port = or_else(profile.queue_num_per_network_port, uint8_t{16});
    qos.queue_num_per_ext_port = profile.queue_num_per_ext_port;
    qos.queue_num_per_internal_port = 0;
    qos.policer_num = or_else(profile.policer_num, uint16_t{4096});
    qos.queue_num_for_cpu_reason = or_else(profile.queue_num_for_cpu_reason, uint8_t{128});
    qos.cpu_queue_shape_profile_num = profile.cpu_queue_shape_profile_num;
    qos.ingress_vlan_policer_num = profile.ingress_vlan_policer_num;
    qos.egress_vlan_policer_num = profile.egress_vlan_policer_num;
    qos.policer_merge_mode = profile.policer_merge_mode;
    qos.service_queue_mode = profile.service_queue_mode;
    qos.priority_mode = kPriorityMode;
}

void fill_bpe(ctc_bpe_global_cfg_t& bpe)
{
    bpe = {.switches = {1, 0, 0, 0, 1, 1}, .interval = 60, .mode = 1};
}

bool has_every_part(const ctc_init_cfg_t& cfg)
{
    return cfg.nh_cfg != nullptr && cfg.oam_cfg != nullptr && cfg.intr_cfg != nullptr && cfg.stats_cfg != nullptr &&
           cfg.l2_fdb_cfg != nullptr && cfg.chip_global_cfg != nullptr && cfg.bpe_cfg != nullptr;
}

} // namespace

int _ctc_app_get_init_para(uint8_t /*lchip*/, ctc_init_cfg_t* cfg, const ctc_app_chip_profile* profile)
{
    if (!has_every_part(*cfg)) {
        return CTC_E_INVALID_PTR;
    }
    fill_nexthop(*cfg->nh_cfg, *profile);
    fill_oam(*cfg->oam_cfg, *profile);
    TRY(_ctc_app_get_intr_cfg(cfg->intr_cfg, profile));
    fill_stats(*cfg->stats_cfg, *profile);
    fill_l2(*cfg->l2_fdb_cfg, *profile);
    TRY(noted_profile_error(_ctc_app_get_dma_cfg(cfg->dma_cfg)));
    cfg->pkt_cfg->rx_cb = switch_ctc_rx_handler;
    fill_chip(*cfg->chip_global_cfg, *profile);
    if (cfg->qos_cfg != nullptr) {
        fill_qos(*cfg->qos_cfg, *profile);
    }
    cfg->local_chip_num = profile->local_chip_num;
    cfg->gchip[0] = profile->gchip[0];
    cfg->gchip[1] = profile->gchip[1];
    cfg->feature_bitmap = profile->module_bitmap;
    fill_bpe(*cfg->bpe_cfg);
    return CTC_E_NONE;
}
