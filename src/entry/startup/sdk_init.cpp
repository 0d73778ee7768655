#include "entry/startup/sdk_init.h"

#include "base/gport.h"
#include "base/site.h"
#include "base/status.h"
#include "entry/startup/init_config.h"

#include <ctc/cli.h>
#include <ctc/error.h>
#include <ctc/init.h>

#include <cstdio>
#include <memory>
#include <new>

ctc_app_master_t g_ctc_app_master;

namespace {

constexpr int kMasterShell = 1;

/// Prints a failed step's line, whatever the debug mask, and passes its code on.
int step(const char* name, int status, Site site = Site::here())
{
    if (status != CTC_E_NONE) {
        std::printf("%s failed:%s@%d \n", name, site.function, site.line);
    }
    return status;
}

int start_chips(ctc_init_cfg_t* cfg, Site site = Site::here())
{
    if (g_ctc_app_master.ctcs_api_en == 0) {
        TRY(step("ctc_sdk_init", ctc_sdk_init(cfg), site));
        return ctc_master_cli(kMasterShell);
    }
    for (uint8_t lchip = 0; lchip < g_ctc_app_master.local_chip_num; ++lchip) {
        if (const int status = ctcs_sdk_init(lchip, cfg); status != CTC_E_NONE) {
            std::printf("ctcs_sdk_init(lchip:%d) failed:%s@%d \n", lchip, site.function, site.line);
            return status;
        }
    }
    return ctc_master_cli(kMasterShell);
}

} // namespace

int switch_ctc_app_sdk_init()
{
    // The parts live on the heap only for this call: the SDK copies what it keeps.
    const std::unique_ptr<InitParts> parts(new (std::nothrow) InitParts{});
    if (parts == nullptr) {
        return CTC_E_NO_MEMORY;
    }
    parts->link();
    ctc_wb_api_t warm_boot{};
    ctc_init_cfg_t* cfg = &parts->cfg;

    TRY(step("mem_mgr_init", mem_mgr_init()));
    TRY(step("ctc_debug_init", ctc_debug_init()));
    TRY(step("sal_init", ctc_sal_init()));
    TRY(step("ctc_wb_init", ctc_wb_init(kLocalChip, &warm_boot)));
    TRY(step("ctc_app_get_config", ctc_app_get_config(kLocalChip, cfg, nullptr)));

    g_ctc_app_master.local_chip_num = cfg->local_chip_num;
    g_ctc_app_master.gchip_id[0] = cfg->gchip[0];
    g_ctc_app_master.gchip_id[1] = cfg->gchip[1];
    return start_chips(cfg);
}
