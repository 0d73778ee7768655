#include "entry/startup/init_config.h"

#include "base/status.h"
#include "entry/startup/init_para.h"
#include "entry/startup/profile_choice.h"
#include "profile/error.h"

#include <ctc/error.h>

#include <algorithm>

namespace {

/// Zeroes what `cfg` points to and its memory profile, and keeps the pointers.
void zero_parts(ctc_init_cfg_t& cfg)
{
    const auto zero = [](auto* part, size_t count = 1) {
        if (part != nullptr) {
            std::fill_n(part, count, std::remove_pointer_t<decltype(part)>{});
        }
    };
    zero(cfg.chip_global_cfg);
    zero(cfg.datapath_cfg, CTC_MAX_LOCAL_CHIPS);
    zero(cfg.nh_cfg);
    zero(cfg.qos_cfg);
    zero(cfg.pkt_cfg);
    zero(cfg.l2_fdb_cfg);
    zero(cfg.stats_cfg);
    zero(cfg.ipuc_cfg);
    zero(cfg.acl_cfg);
    zero(cfg.oam_cfg);
    zero(cfg.bpe_cfg);
    zero(cfg.intr_cfg);
    zero(cfg.mpls_cfg);
    zero(cfg.dma_cfg);
    zero(cfg.port_cfg);
    zero(cfg.ftm_info.key_info, CTC_FTM_KEY_INFO_NUM);
    zero(cfg.ftm_info.tbl_info, CTC_FTM_TBL_INFO_NUM);
    cfg.ftm_info = {.key_info = cfg.ftm_info.key_info, .tbl_info = cfg.ftm_info.tbl_info};
}

} // namespace

void InitParts::link()
{
    cfg.chip_global_cfg = &chip;
    cfg.datapath_cfg = datapath.data();
    cfg.nh_cfg = &nexthop;
    cfg.qos_cfg = &qos;
    cfg.pkt_cfg = &packet;
    cfg.l2_fdb_cfg = &l2_fdb;
    cfg.stats_cfg = &stats;
    cfg.ipuc_cfg = &ipuc;
    cfg.acl_cfg = &acl;
    cfg.oam_cfg = &oam;
    cfg.bpe_cfg = &bpe;
    cfg.intr_cfg = &intr;
    cfg.mpls_cfg = &mpls;
    cfg.dma_cfg = &dma;
    cfg.port_cfg = &port;
    cfg.ftm_info.key_info = ftm_keys.data();
    cfg.ftm_info.tbl_info = ftm_tables.data();
}

int ctc_app_get_config(uint8_t lchip, ctc_init_cfg_t* cfg, const ctc_init_cfg_t* user_cfg)
{
    if (cfg == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    ctc_app_chip_profile profile{};
    zero_parts(*cfg);
    TRY(noted_profile_error(_ctc_app_get_profile(lchip, cfg, &profile)));
    TRY(noted_profile_error(_ctc_app_get_init_para(lchip, cfg, &profile)));
    if (user_cfg != nullptr) {
        *cfg = *user_cfg;
    }
    return CTC_E_NONE;
}

int ctc_app_isr_init()
{
    return CTC_E_NONE;
}
