// The SDK's init configuration, built from the profile files of the working directory and handed to the SDK.
#pragma once

#include <ctc/init.h>

#include <array>
#include <cstdint>

/// Every part of an init configuration, owned together. Zero-filled it is ready to be linked.
struct InitParts {
    ctc_init_cfg_t cfg;
    ctc_chip_global_cfg_t chip;
    std::array<ctc_datapath_global_cfg_t, CTC_MAX_LOCAL_CHIPS> datapath;
    ctc_nh_global_cfg_t nexthop;
    ctc_qos_global_cfg_t qos;
    ctc_pkt_global_cfg_t packet;
    ctc_l2_fdb_global_cfg_t l2_fdb;
    ctc_stats_global_cfg_t stats;
    ctc_ipuc_global_cfg_t ipuc;
    ctc_acl_global_cfg_t acl;
    ctc_oam_global_cfg_t oam;
    ctc_bpe_global_cfg_t bpe;
    ctc_intr_global_cfg_t intr;
    ctc_mpls_global_cfg_t mpls;
    ctc_dma_global_cfg_t dma;
    ctc_port_global_cfg_t port;
    std::array<ctc_ftm_key_info_t, CTC_FTM_KEY_INFO_NUM> ftm_keys;
    std::array<ctc_ftm_tbl_info_t, CTC_FTM_TBL_INFO_NUM> ftm_tables;

    /// Points `cfg` at the other parts. The parts must not move afterwards.
    void link();
};

/// Fills the linked configuration `cfg` for local chip `lchip` from the profile files, then copies `user_cfg` over
/// it when one is given. CTC_E_INVALID_PTR for a null `cfg`; else the first failure of the profiles or the mapping.
int ctc_app_get_config(uint8_t lchip, ctc_init_cfg_t* cfg, const ctc_init_cfg_t* user_cfg);

/// The interrupt-service hook of the bring-up. The card's interrupts are the SDK's own, so it has nothing to do:
/// it returns 0, and nothing calls it.
int ctc_app_isr_init();
