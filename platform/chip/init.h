// What the stand-in SDK was given when it was started, copied out of the driver's records.
#pragma once

#include <ctc/init.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace chip {

/// The parts of the init configuration, with the pointers of `cfg` cleared: the parts stand beside it.
struct SdkConfig {
    uint32_t started_chips = 0; ///< bit n: local chip n runs
    ctc_init_cfg_t cfg{};
    ctc_chip_global_cfg_t chip{};
    std::vector<ctc_datapath_global_cfg_t> datapath; ///< one per local chip
    ctc_nh_global_cfg_t nexthop{};
    ctc_qos_global_cfg_t qos{};
    ctc_pkt_rx_fn rx_cb = nullptr;
    ctc_l2_fdb_global_cfg_t l2_fdb{};
    ctc_stats_global_cfg_t stats{};
    ctc_ipuc_global_cfg_t ipuc{};
    ctc_oam_global_cfg_t oam{};
    ctc_bpe_global_cfg_t bpe{};
    ctc_intr_global_cfg_t intr{};
    std::vector<ctc_intr_group_t> intr_groups;
    std::vector<ctc_intr_mapping_t> intrs;
    ctc_dma_global_cfg_t dma{};
    std::vector<ctc_ftm_key_info_t> ftm_keys;   ///< as many as ftm_info.key_info_size says
    std::vector<ctc_ftm_tbl_info_t> ftm_tables; ///< as many as ftm_info.tbl_info_size says
    ctc_wb_api_t warm_boot{};
    int master_cli_mode = 0;
    int services_started = 0; ///< calls of mem_mgr_init, ctc_debug_init and ctc_sal_init

    auto fields() const
    {
        return std::tie(started_chips, cfg, chip, datapath, nexthop, qos, rx_cb, l2_fdb, stats, ipuc, oam, bpe, intr,
                        intr_groups, intrs, dma, ftm_keys, ftm_tables, warm_boot, master_cli_mode, services_started);
    }
};

/// Read it while no driver thread starts the SDK.
const SdkConfig& sdk_config();

} // namespace chip
