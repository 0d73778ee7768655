#include "chip/init.h"

#include "chip/gate.h"
#include "chip/table.h"

#include <ctc/cli.h>
#include <ctc/sal.h>

#include <cstdarg>
#include <cstdio>

uint8_t g_error_on = 0;

namespace {

auto& s_config = chip::setting<chip::SdkConfig>("SDK configuration");

/// A copy of the `count` records at `records`, or none when there are none.
template <typename Record>
std::vector<Record> copy_of(const Record* records, size_t count)
{
    return records != nullptr ? std::vector<Record>(records, records + count) : std::vector<Record>{};
}

bool has_every_part(const ctc_init_cfg_t& cfg)
{
    return cfg.chip_global_cfg != nullptr && cfg.datapath_cfg != nullptr && cfg.nh_cfg != nullptr &&
           cfg.qos_cfg != nullptr && cfg.pkt_cfg != nullptr && cfg.l2_fdb_cfg != nullptr && cfg.stats_cfg != nullptr &&
           cfg.oam_cfg != nullptr && cfg.intr_cfg != nullptr && cfg.dma_cfg != nullptr;
}

void keep_interrupts(const ctc_intr_global_cfg_t& intr)
{
    s_config.intr = intr;
    s_config.intr.p_group = nullptr;
    s_config.intr.p_intr = nullptr;
    s_config.intr_groups = copy_of(intr.p_group, intr.group_count);
    s_config.intrs = copy_of(intr.p_intr, intr.intr_count);
}

void keep_ftm(const ctc_ftm_profile_info_t& ftm)
{
    s_config.ftm_keys = copy_of(ftm.key_info, ftm.key_info_size);
    s_config.ftm_tables = copy_of(ftm.tbl_info, ftm.tbl_info_size);
    s_config.cfg.ftm_info.key_info = nullptr;
    s_config.cfg.ftm_info.tbl_info = nullptr;
}

/// Copies everything that `cfg` points to, as a real SDK does before it returns.
void keep(const ctc_init_cfg_t& cfg)
{
    s_config.cfg = ctc_init_cfg_t{.feature_bitmap = cfg.feature_bitmap,
                                  .ftm_info = cfg.ftm_info,
                                  .gchip = {cfg.gchip[0], cfg.gchip[1]},
                                  .local_chip_num = cfg.local_chip_num};
    keep_ftm(cfg.ftm_info);
    s_config.chip = *cfg.chip_global_cfg;
    s_config.datapath = copy_of(cfg.datapath_cfg, cfg.local_chip_num);
    s_config.nexthop = *cfg.nh_cfg;
    s_config.qos = *cfg.qos_cfg;
    s_config.rx_cb = cfg.pkt_cfg->rx_cb;
    s_config.l2_fdb = *cfg.l2_fdb_cfg;
    s_config.stats = *cfg.stats_cfg;
    s_config.ipuc = cfg.ipuc_cfg != nullptr ? *cfg.ipuc_cfg : ctc_ipuc_global_cfg_t{};
    s_config.oam = *cfg.oam_cfg;
    s_config.bpe = cfg.bpe_cfg != nullptr ? *cfg.bpe_cfg : ctc_bpe_global_cfg_t{};
    keep_interrupts(*cfg.intr_cfg);
    s_config.dma = *cfg.dma_cfg;
}

/// Starts the chips of `chips` (a bit each), unless one of them runs already.
int start(const ctc_init_cfg_t* cfg, uint32_t chips)
{
    if (cfg == nullptr || !has_every_part(*cfg)) {
        return CTC_E_INVALID_PTR;
    }
    if (cfg->local_chip_num == 0 || cfg->local_chip_num > CTC_MAX_LOCAL_CHIPS || chips >= 1U << cfg->local_chip_num) {
        return CTC_E_INVALID_PARAM;
    }
    if ((s_config.started_chips & chips) != 0) {
        return CTC_E_IN_USE;
    }
    keep(*cfg);
    s_config.started_chips |= chips;
    return CTC_E_NONE;
}

int start_service()
{
    ++s_config.services_started;
    return CTC_E_NONE;
}

} // namespace

int mem_mgr_init()
{
    return chip::call(start_service);
}

int ctc_debug_init()
{
    return chip::call(start_service);
}

int ctc_sal_init()
{
    return chip::call(start_service);
}

int ctc_wb_init(uint8_t lchip, ctc_wb_api_t* wb_api)
{
    return chip::call([&] {
        if (wb_api == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (lchip >= CTC_MAX_LOCAL_CHIPS) {
            return CTC_E_INVALID_PARAM;
        }
        s_config.warm_boot = *wb_api;
        return CTC_E_NONE;
    });
}

int ctc_sdk_init(ctc_init_cfg_t* cfg)
{
    return chip::call([&] {
        // A count beyond the room for chips is refused by start() before any shift by it.
        const bool countable = cfg != nullptr && cfg->local_chip_num <= CTC_MAX_LOCAL_CHIPS;
        return start(cfg, countable ? (1U << cfg->local_chip_num) - 1 : 1U);
    });
}

int ctcs_sdk_init(uint8_t lchip, ctc_init_cfg_t* cfg)
{
    return chip::call([&] { return lchip < CTC_MAX_LOCAL_CHIPS ? start(cfg, 1U << lchip) : CTC_E_INVALID_PARAM; });
}

int ctc_master_cli(int ctc_shell_mode)
{
    return chip::call([&] {
        s_config.master_cli_mode = ctc_shell_mode;
        return CTC_E_NONE;
    });
}

int ctc_sal_print_func(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vprintf(format, arguments);
    va_end(arguments);
    return length;
}

const chip::SdkConfig& chip::sdk_config()
{
    return s_config;
}
