#include "features/mpls/module.h"

#include "base/report.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/ilm_list.h"
#include "features/mpls/l2vpn_records.h"
#include "features/mpls/loop_port.h"

#include <oltswitch/status.h>

namespace {

struct ListMutex {
    SdkMutex* mutex;
    const char* failure;
};

const ListMutex kListMutexes[] = {
    {&g_switch_ctc_ftn_list_mutex, "create g_switch_ctc_ftn_list_mutex  failed!\r"},
    {&g_switch_ctc_ilm_list_mutex, "create g_switch_ctc_ilm_list_mutex  failed!\r"},
    {&g_switch_ctc_ac_list_mutex, "create g_switch_ctc_ac_list_mutex  failed!\r"},
    {&g_switch_ctc_pw_list_mutex, "create g_switch_ctc_pw_list_mutex  failed!\r"},
    {&g_switch_vpls_map_mutex, "create g_switch_vpls_map_mutex  failed!\r"},
};

bool create_list_mutexes(Site site = Site::here())
{
    for (const ListMutex& list_mutex : kListMutexes) {
        if (!list_mutex.mutex->create()) {
            REPORT_AT(site, Report::error, "%s", list_mutex.failure);
            REPORT_AT(site, Report::error, "%s:%d \r\n", site.function, site.line);
            return false;
        }
    }
    return true;
}

} // namespace

int switch_ctc_mpls_module_init()
{
    if (!create_list_mutexes()) {
        return SWITCH_E_NONE;
    }
    g_switch_ctc_ftn_tunnel_list.init();
    g_switch_ctc_ftn_vpn_list.init();
    g_switch_ctc_ilm_list.init();
    g_switch_ctc_ac_list.init();
    g_switch_ctc_pw_list.init();
    SDK_NOTE(error, switch_ctc_mpls_loop_port_init());
    return SWITCH_E_NONE;
}
