#include "features/l3/tables.h"

#include "base/report.h"
#include "features/l3/ecmp_route_list.h"
#include "features/l3/gre_nexthop_list.h"
#include "features/l3/ip_nexthop_list.h"

#include <oltswitch/status.h>

namespace {

/// The report of a mutex that the SDK refuses: the position line twice around the text.
void report_mutex_failure(const char* text, Site site = Site::here())
{
    REPORT_AT(site, Report::error, "%s", text);
    REPORT_AT(site, Report::error, "%s:%d \r\n", site.function, site.line);
}

} // namespace

int switch_ctc_l3_init(int /*unit*/)
{
    if (!g_nh_ipuc_mutex.create()) {
        report_mutex_failure("g_nh_ipuc_mutex failed!\r");
        return SWITCH_E_NONE;
    }
    if (!g_ecmp_mutex.create()) {
        report_mutex_failure("g_ecmp_mutex failed!\r");
        return SWITCH_E_NONE;
    }
    g_switch_ctc_nh_ipuc_list.init();
    g_switch_ctc_ecmp_list.init();
    g_switch_ctc_nh_gre_list.init();
    return SWITCH_E_NONE;
}
