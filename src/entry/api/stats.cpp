// Entries of the counters: ports, VLANs, port VLANs, multicast groups in a VLAN and statistics ids.
#include "entry/api/frame.h"
#include "features/stats/mcast_vlan_stats.h"
#include "features/stats/port_stats.h"
#include "features/stats/vlan_stats.h"

#include <oltswitch/stats.h>
#include <oltswitch/status.h>

int hw_driver_get_port_stat(uint32_t unit, uint32_t port, switch_port_stat_t* portStat, uint32_t /*word*/)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_port_stat(unit, port, portStat); });
}

int hw_driver_clear_port_stat(uint32_t unit, uint32_t port)
{
    return api::locked(Report::error, [&] { return switch_ctc_clear_port_stat(unit, port); });
}

int hw_driver_set_vlan_statis(uint32_t unit, uint32_t vid, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_set_vlan_statis(unit, low16(vid), enable); });
}

int hw_driver_get_vlan_statis(uint32_t unit, uint32_t vid, uint64_t* upPkts, uint64_t* upBytes, uint64_t* downPkts,
                              uint64_t* downBytes)
{
    return api::locked(Report::error,
                       [&] { return switch_get_vlan_statis(unit, low16(vid), upPkts, upBytes, downPkts, downBytes); });
}

int hw_driver_enable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_enable_stat_on_mcast_vlan(unit, ip, low16(vid)); });
}

int hw_driver_get_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid, switch_mcast_vlan_stat_t* stat)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_stat_on_mcast_vlan(unit, ip, low16(vid), stat); });
}

int hw_driver_disable_stat_on_mcast_vlan(uint32_t unit, uint32_t ip, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_disable_stat_on_mcast_vlan(unit, ip, low16(vid)); });
}

int hw_driver_rx_stat_on_port_vlan_enable(uint32_t port, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_rx_stat_on_port_vlan_enable(port, low16(vid)); });
}

int hw_driver_rx_stat_on_port_vlan_disable(uint32_t port, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_rx_stat_on_port_vlan_disable(port, low16(vid)); });
}

int hw_driver_rx_stat_on_port_vlan_get(uint32_t port, uint32_t vid, switch_stat_counter_t* stat)
{
    return api::locked(Report::error, [&] { return switch_rx_stat_on_port_vlan_get(port, low16(vid), stat); });
}

int hw_driver_tx_stat_on_port_vlan_enable(uint32_t port, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_tx_stat_on_port_vlan_enable(port, low16(vid)); });
}

int hw_driver_tx_stat_on_port_vlan_disable(uint32_t port, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_tx_stat_on_port_vlan_disable(port, low16(vid)); });
}

int hw_driver_tx_stat_on_port_vlan_get(uint32_t port, uint32_t vid, switch_stat_counter_t* stat)
{
    return api::locked(Report::error, [&] { return switch_tx_stat_on_port_vlan_get(port, low16(vid), stat); });
}

int hw_driver_get_stat_by_stat_id(uint32_t stat_id, switch_stat_counter_t* stat)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_stat_by_stat_id(stat_id, stat); });
}

int hw_driver_add_stat(uint32_t /*word1*/, uint32_t /*word2*/, uint32_t /*word3*/, uint32_t /*word4*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_get_stat(uint32_t /*word1*/, uint32_t /*word2*/, uint32_t /*word3*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_delete_stat(uint32_t /*word1*/, uint32_t /*word2*/)
{
    return SWITCH_E_NONE;
}
