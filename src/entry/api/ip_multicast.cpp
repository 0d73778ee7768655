// The IP multicast entries.
#include "features/l3/ip_multicast.h"

#include "entry/api/frame.h"
#include "features/l3/unknown_ip_multicast.h"

#include <oltswitch/l3.h>
#include <oltswitch/status.h>

int hw_driver_ipmc_group_set(uint32_t unit, switch_ipmc_group_info* p_group_info, uint32_t op_type)
{
    return api::locked(Report::error, [&] { return switch_ctc_ipmc_group_set(unit, p_group_info, op_type); });
}

int hw_driver_ipmc_member_set(uint32_t unit, switch_ipmc_group_info* p_group_info, uint32_t op_type)
{
    return api::locked(Report::error, [&] { return switch_ctc_ipmc_member_set(unit, p_group_info, op_type); });
}

int hw_driver_unknown_ipmc_to_cpu_set(uint32_t unit, uint32_t ip_type, uint32_t enable, uint32_t pir, uint32_t pbs,
                                      uint32_t* gid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_unknown_ipmc_to_cpu_set(unit, low8(ip_type), enable, pir, pbs, gid); });
}

int hw_driver_enable_ipmc(uint32_t /*unit*/, uint32_t /*enable*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_add_ipmc_l3_port(uint32_t /*unit*/, uint32_t /*word1*/, uint32_t /*word2*/, uint32_t /*word3*/, ...)
{
    return SWITCH_E_NONE;
}

int hw_driver_delete_ipmc_l3_port(uint32_t /*unit*/, uint32_t /*word1*/, uint32_t /*word2*/, uint32_t /*word3*/, ...)
{
    return SWITCH_E_NONE;
}
