#include "features/l3/unknown_ip_multicast.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "core/classify/cpu_reasons.h"
#include "features/l3/route.h"

#include <ctc/ipmc.h>
#include <oltswitch/status.h>

uint32_t g_un_mc_group_id[2] = {};

namespace {

constexpr uint32_t kEnable = 1;

const char* version_name(uint8_t ip_type)
{
    return ip_type == SWITCH_IP_TYPE_V4 ? "IPV4" : "IPV6";
}

ctc_ipmc_group_info_t default_group(uint8_t ip_type, uint32_t group_id)
{
    ctc_ipmc_group_info_t group{};
    group.ip_version = ip_type == SWITCH_IP_TYPE_V6 ? CTC_IP_VER_6 : CTC_IP_VER_4;
    group.flag = CTC_IPMC_FLAG_DEFAULT_ENTRY;
    group.nhid = switch_cpu_queue_reason[CPU_REASON_ROW_UNKNOWN_IPMC].nexthop_id;
    group.group_id = group_id;
    return group;
}

/// Gives the id back after a failed enable, and clears the slot.
void release(uint32_t& slot, Site site)
{
    if (const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_IPMC_GROUPID, slot); status < 0) {
        REPORT_AT(site, Report::error, "free group id error!  groupid=%d, rv=%d \r\n", static_cast<int32_t>(slot),
                  status);
    }
    slot = 0;
}

int enable_default_group(uint8_t ip_type, uint32_t pir, uint32_t pbs, uint32_t* gid, Site site)
{
    uint32_t& slot = g_un_mc_group_id[ip_type - 1];
    if (slot != 0) {
        REPORT_AT(site, Report::error, "%s unknown multicast to cpu aleady enable! group id %d \r\n",
                  version_name(ip_type), static_cast<int32_t>(slot));
        return SWITCH_E_INTERNAL;
    }
    if (switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_IPMC_GROUPID, gid) < 0) {
        REPORT_AT(site, Report::warning, "get multicast group id failed!\n\r");
        return SWITCH_E_FULL;
    }
    slot = *gid;
    const ctc_ipmc_group_info_t group = default_group(ip_type, slot);
    if (const int status = ctc_ipmc_add_group(&group); status < 0) {
        REPORT_AT(site, Report::error, "ctc_ipmc_add_group error!  group_id=%d, rv=%d \r\n", static_cast<int32_t>(slot),
                  status);
        release(slot, site);
        return SWITCH_E_INTERNAL;
    }
    const uint32_t reason = switch_cpu_queue_reason[CPU_REASON_ROW_UNKNOWN_IPMC].reason;
    if (const int status = switch_ctc_set_cpu_queue_ratelimite(reason, pir, pbs); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_cpu_queue_ratelimite error!  group_id=%d, rv=%d \r\n",
                  static_cast<int32_t>(slot), status);
        if (const int removed = ctc_ipmc_remove_group(&group); removed < 0) {
            REPORT_AT(site, Report::error, "ctc_ipmc_remove_group error!  group_id=%d, rv=%d \r\n",
                      static_cast<int32_t>(slot), removed);
        }
        release(slot, site);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int disable_default_group(uint8_t ip_type, Site site)
{
    uint32_t& slot = g_un_mc_group_id[ip_type - 1];
    if (slot == 0) {
        REPORT_AT(site, Report::error, "%s unknown multicast to cpu is not enable! \r\n", version_name(ip_type));
    }
    const ctc_ipmc_group_info_t group = default_group(ip_type, slot);
    if (const int status = ctc_ipmc_remove_group(&group); status < 0) {
        REPORT_AT(site, Report::error, "ctc_ipmc_remove_group error!  group_id=%d, rv=%d \r\n",
                  static_cast<int32_t>(slot), status);
    }
    if (const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_IPMC_GROUPID, slot); status < 0) {
        REPORT_AT(site, Report::error, "free multicast group id error!  group_id=%d, rv=%d \r\n",
                  static_cast<int32_t>(slot), status);
        return SWITCH_E_INTERNAL;
    }
    slot = 0;
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_unknown_ipmc_to_cpu_set(int unit, uint8_t ip_type, uint32_t enable, uint32_t pir, uint32_t pbs,
                                       uint32_t* gid)
{
    REPORT(param, "unit=%d, ip_type=%d, enable=%d, pir=%d, pbs=%d, gid=%d\n", unit, ip_type,
           static_cast<int32_t>(enable), static_cast<int32_t>(pir), static_cast<int32_t>(pbs),
           static_cast<int32_t>(gid != nullptr ? *gid : 0));
    CHECK_UNIT(unit);
    CHECK_RANGE(ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6);
    if (enable != kEnable) {
        return disable_default_group(ip_type, Site::here());
    }
    CHECK_NOT_NULL(gid);
    return enable_default_group(ip_type, pir, pbs, gid, Site::here());
}
