// Chip behaviours without an SDK call of their own, set by writing one field of one entry of a named chip table.
// No lock of their own: start-up writes run before any host request, the others under the caller's locks.
#pragma once

#include <cstdint>

/// Switches the STP check of a local port on (1) or off (any other value). Reports failed writes; always 0.
int switch_ctc_set_lport_stp_en(uint32_t unit, uint32_t lport, uint32_t enable);
/// Disables (1) or allows (0) S-tag operations toward a local port; -4 for another value.
int switch_ctc_set_lport_stag_operation_dis(uint32_t unit, uint32_t lport, uint32_t disable);
/// Makes an internal local port add its mux VLAN on egress (1) or not (0); -4 for another value.
int switch_ctc_set_int_lport_egress_add_mux_vlan_en(uint32_t unit, uint32_t lport, uint32_t enable);
/// The two writes that PIM transmission needs; always 0.
int switch_ctc_pim_tx_fix();
/// Which layer-4 length errors the parser ignores; the value is written unchanged.
int switch_ctc_set_pkt_len_check_ignore(uint32_t value);
/// Forwards packets with IP header errors (1) or discards them (any other value).
int switch_set_ip_head_error_forward(uint32_t enable);
/// Switches learning on (1) or off (0) for the whole chip; -4 for another value.
int switch_ctc_set_global_learn_enable(uint32_t unit, uint32_t enable);
