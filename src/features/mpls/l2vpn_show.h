// Listings of the installed circuits and pseudowires for the command line, and the traces of the records that the
// host hands to the L2VPN operations.
#pragma once

#include "base/terminal.h"
#include "features/mpls/l2vpn_records.h"

#include <oltswitch/mpls.h>

/// The circuits in creation order. Filters: 1 `nhid`, 2 `port`, 3 `svid`, 4 `cvid`, 5 `service_type`; any other
/// shows all. Caller holds the driver lock.
int switch_ctc_show_ac_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint32_t port, uint16_t svid, uint16_t cvid,
                            uint32_t service_type, uint32_t filter, uint32_t brief);
int switch_ctc_show_ac_node(uint32_t unit, Terminal* vty, const switch_l2vpn_ac_node* node, uint32_t brief);

/// The pseudowires in creation order, by their working pseudowire. Filters: 1 `nhid`, 2 `tunnel_id`, 3 an IPv4
/// tunnel address of the 4 bytes at `ip`, 4 an IPv6 one of the 16 bytes at `ip`, 5 the incoming `label`, 6
/// `service_type`; any other shows all. `brief` leaves out the labels.
int switch_ctc_show_pw_list(uint32_t unit, Terminal* vty, uint32_t nhid, uint16_t tunnel_id, const uint8_t* ip,
                            uint32_t label, uint32_t service_type, uint32_t filter, uint32_t brief);
int switch_ctc_show_pw_node(uint32_t unit, Terminal* vty, const switch_l2vpn_pw_node* node, uint32_t brief);

/// Traces of a host record at the param level.
void switch_ctc_ac_param_print(const switch_l2vpn_ac_info* info);
void switch_ctc_pw_param_print(const switch_l2vpn_pw_info* info);
