// Counters per VLAN and per (logical port, VLAN). The chip has no VLAN MAC counters, so each is a rule that
// matches the VLAN where its traffic enters and only counts; reading finds the rule again and reads its id.
//
// No lock of their own: callers hold the driver lock.
#pragma once

#include <oltswitch/stats.h>

#include <cstdint>

/// `enable` non-zero installs the VLAN's upstream rule (entering from the slots) and downstream rule (entering
/// from the uplinks), each with a statistics id of its own; 0 removes both, whatever they return. -4 for a unit
/// outside 0 to 1 or a VLAN above 4095. An upstream rule installed before the downstream one fails stays.
int switch_set_vlan_statis(uint32_t unit, uint32_t vid, uint32_t enable);

/// The VLAN's counters into four cells. -7 when a rule is missing (the upstream cells are written when only the
/// downstream rule is), -4 for a bad unit, VLAN or null cell, the SDK's code when a read fails.
int switch_get_vlan_statis(uint32_t unit, uint32_t vid, uint64_t* upPkts, uint64_t* upBytes, uint64_t* downPkts,
                           uint64_t* downBytes);

/// The receive (rx) or transmit (tx) counting rule of (port, VLAN): enable installs it with a new statistics
/// id, disable removes it (-7 when it is not installed), get reads it (-7 likewise, -4 for a null `stat`). -18
/// for a port outside the first line-card port to the last port of this card, before any other check.
int switch_rx_stat_on_port_vlan_enable(uint32_t log_port, uint32_t vid);
int switch_rx_stat_on_port_vlan_disable(uint32_t log_port, uint32_t vid);
int switch_rx_stat_on_port_vlan_get(uint32_t log_port, uint32_t vid, switch_stat_counter_t* stat);
int switch_tx_stat_on_port_vlan_enable(uint32_t log_port, uint32_t vid);
int switch_tx_stat_on_port_vlan_disable(uint32_t log_port, uint32_t vid);
int switch_tx_stat_on_port_vlan_get(uint32_t log_port, uint32_t vid, switch_stat_counter_t* stat);

/// The counters of any statistics id. -4 for a null `stat`, the SDK's code.
int switch_ctc_get_stat_by_stat_id(uint32_t stat_id, switch_stat_counter_t* stat);
