/* The diagnostic commands, as records for the host's command-line framework, and their argument parsers. */
#pragma once

#include <oltswitch/linkage.h>

OLTSWITCH_BEGIN_DECLS

struct cl_terminal; /* the host's */
struct cl_cmd_record;

/* Runs in the host's command-line task. `argv` holds the words typed for the variable parts of the syntax. */
typedef int (*cl_cmd_handler_fn)(struct cl_cmd_record* record, struct cl_terminal* vty, int argc, char** argv);

typedef struct cl_cmd_record {
    const char* syntax;
    cl_cmd_handler_fn handler;
    const char* help;
    uint32_t framework_head[8]; /* zero; the framework may write these */
    const char* name;
    uint32_t framework_tail[4]; /* zero; the framework may write these */
} cl_cmd_record;

/* Installs the commands on node 10 with the host's install_element. Call it once, after switch_init. Returns 0. */
int switch_cmd_init(void);

/* The value of a hexadecimal digit, or -1. */
int char_to_val(uint8_t c);

/* A decimal number, or a hexadecimal one after "0x" or "0X". Never fails: it stops at the first character that is no
 * digit and gives 4294967295 for anything larger. */
uint32_t str_to_ui(const char* s);

/* A MAC address written as up to twelve hexadecimal digits without separators; missing digits are 0, further ones
 * are ignored. Returns 0, or -1 at a character that is no digit. */
int str_to_mac(const char* s, uint8_t mac[6]);

/* A signed number, hexadecimal when its second character is 'x' or 'X'. A null pointer gives 0. */
int string_to_hex_dec(const char* s);

/* The records that switch_cmd_init installs, in blocks by family; it installs them in an order of its own, the
 * one that docs/commands.md lists. First the debug switches, the FDB listings, the L2 multicast commands and the
 * expansion switches. */
extern cl_cmd_record cl_debug_cmd;
extern cl_cmd_record cl_debug_show_cmd;
extern cl_cmd_record cl_show_fp_rule_detail_cmd;
extern cl_cmd_record cl_set_debug_rx_cmd;
extern cl_cmd_record cl_show_fdb_entry_by_port_fdb_cmd;
extern cl_cmd_record cl_show_fdb_entry_by_vlan_fdb_cmd;
extern cl_cmd_record cl_show_fdb_entry_by_mac_fdb_cmd;
extern cl_cmd_record cl_show_fdb_entry_by_static_fdb_cmd;
extern cl_cmd_record cl_show_fdb_entry_by_port_vlan_fdb_cmd;
extern cl_cmd_record cl_show_fdb_entry_by_all_fdb_cmd;
extern cl_cmd_record cl_show_mcast_port_cmd;
extern cl_cmd_record cl_add_mcast_address_cmd;
extern cl_cmd_record cl_delete_mcast_address_cmd;
extern cl_cmd_record cl_add_mcast_port_cmd;
extern cl_cmd_record cl_delete_mcast_port_cmd;
extern cl_cmd_record cl_set_mcast_groupid_cmd;
extern cl_cmd_record cl_show_mcast_all_cmd;
extern cl_cmd_record cl_switch_set_fdb_expansion_en_cmd;
extern cl_cmd_record cl_switch_set_vlan_translate_expansion_en_cmd;

/* The vendor's command line, test transmits and trap rule tests */
extern cl_cmd_record cl_enter_ctc_cli_cmd;
extern cl_cmd_record cl_test_tx_ports_cmd;
extern cl_cmd_record cl_test_tx_vlan_cmd;
extern cl_cmd_record cl_test_tx_ether_pkt_cmd;
extern cl_cmd_record cl_test_tx_pkt_to_port_tag_cmd;
extern cl_cmd_record cl_test_tx_pkt_to_trunk_cmd;
extern cl_cmd_record cl_test_set_manage_vlan_rule_cmd;
extern cl_cmd_record cl_test_set_arp_rule_cmd;
extern cl_cmd_record cl_test_set_arp_mac_vlan_rule_cmd;

/* Port tests, work modes, rates and port listings */
extern cl_cmd_record cl_test_get_vlan_port_flag_cmd;
extern cl_cmd_record cl_test_get_port_link_status_cmd;
extern cl_cmd_record cl_test_get_port_speed_cmd;
extern cl_cmd_record cl_test_get_port_duplex_cmd;
extern cl_cmd_record cl_show_port_max_frame_len_cmd;
extern cl_cmd_record cl_show_max_frame_size_cmd;
extern cl_cmd_record cl_set_port_work_mode_cmd;
extern cl_cmd_record cl_set_vlan_flood_mode_cmd;
extern cl_cmd_record cl_set_port_ingress_rate_cmd;
extern cl_cmd_record cl_set_port_egress_rate_cmd;
extern cl_cmd_record cl_show_port_map_cmd;
extern cl_cmd_record cl_show_port_status_cmd;
extern cl_cmd_record cl_show_port_stat_cmd;
extern cl_cmd_record cl_clear_port_stat_cmd;
extern cl_cmd_record cl_port_stat_show_cmd;
extern cl_cmd_record cl_port_stat_clear_cmd;
extern cl_cmd_record cl_phy54616_read_cmd;
extern cl_cmd_record cl_phy54616_write_cmd;

/* Forwarding database */
extern cl_cmd_record cl_test_lookup_port_by_mac_vid_cmd;
extern cl_cmd_record cl_test_delete_mac_by_mac_vid_cmd;
extern cl_cmd_record cl_show_fdb_entry_count_cmd;

/* Classification rules, ACL groups and id pools */
extern cl_cmd_record cl_add_qos_cmd;
extern cl_cmd_record cl_del_qos_cmd;
extern cl_cmd_record cl_show_list_acl_id_cmd;
extern cl_cmd_record cl_show_acl_group_info_cmd;
extern cl_cmd_record cl_show_ctc_index_used_status_cmd;

/* L3 */
extern cl_cmd_record cl_switch_vlanif_config_cmd;
extern cl_cmd_record cl_switch_set_vlanif_vrfid_cmd;
extern cl_cmd_record cl_switch_vlanif_mpls_enable_cmd;
extern cl_cmd_record cl_switch_config_ip_nexthop_cmd;
extern cl_cmd_record cl_switch_del_ip_nexthop_cmd;
extern cl_cmd_record cl_switch_config_ip_entry_cmd;
extern cl_cmd_record cl_switch_add_ecmp_nexthop_cmd;
extern cl_cmd_record cl_switch_del_ecmp_nexthop_cmd;
extern cl_cmd_record cl_switch_update_ecmp_nexthop_cmd;
extern cl_cmd_record cl_switch_config_gre_nexthop_cmd;
extern cl_cmd_record cl_switch_del_gre_nexthop_cmd;
extern cl_cmd_record cl_switch_config_gre_tunnel_cmd;

/* Trunks and cards, ARP-proxy and multicast transmits, CPU packets, limits, statistics and chip tests */
extern cl_cmd_record cl_switch_show_trunk_cmd;
extern cl_cmd_record cl_switch_slot_mv2r_type_set_cmd;
extern cl_cmd_record cl_switch_card_type_show_cmd;
extern cl_cmd_record cl_test_tx_arp_proxy_cmd;
extern cl_cmd_record cl_test_tx_mcast_cmd;
extern cl_cmd_record cl_cpu_packet_rx_stat_cmd;
extern cl_cmd_record cl_cpu_packet_tx_stat_cmd;
extern cl_cmd_record cl_show_cpu_packet_stat_cmd;
extern cl_cmd_record cl_show_cpu_packet_stat_config_cmd;
extern cl_cmd_record cl_clear_cpu_packet_stat_cmd;
extern cl_cmd_record cl_disable_cpu_packet_stat_cmd;
extern cl_cmd_record cl_cpu_packet_rx_print_cmd;
extern cl_cmd_record cl_cpu_packet_tx_print_cmd;
extern cl_cmd_record cl_cpu_packet_print_all_cmd;
extern cl_cmd_record cl_show_cpu_packet_print_config_cmd;
extern cl_cmd_record cl_disable_cpu_packet_print_cmd;
extern cl_cmd_record cl_start_cpu_packet_print_cmd;
extern cl_cmd_record cl_set_pkt_limit_enable_cmd;
extern cl_cmd_record cl_set_qos_cpu_reason_cell_cmd;
extern cl_cmd_record cl_set_cpu_rate_limit_cmd;
extern cl_cmd_record cl_set_qos_cpu_limit_cmd;
extern cl_cmd_record cl_set_vlan_stat_cmd;
extern cl_cmd_record cl_show_vlan_stat_cmd;
extern cl_cmd_record cl_set_port_vlan_stat_cmd;
extern cl_cmd_record cl_show_port_vlan_stat_cmd;
extern cl_cmd_record cl_set_prbs_cmd;
extern cl_cmd_record cl_show_prbs_cmd;
extern cl_cmd_record cl_test_switch_database_cmd;
extern cl_cmd_record cl_test_switch_120g_cmd;

/* vOLT objects, port VLANs and the port and vOLT model listings */
extern cl_cmd_record cl_switch_volt_obj_set_cmd;
extern cl_cmd_record cl_switch_volt_obj_del_cmd;
extern cl_cmd_record cl_switch_volt_port_vlan_set_cmd;
extern cl_cmd_record cl_switch_volt_port_vlan_del_cmd;
extern cl_cmd_record cl_switch_volt_show_cmd;
extern cl_cmd_record cl_switch_volt_scl_show_cmd;
extern cl_cmd_record cl_switch_volt_used_fid_show_cmd;
extern cl_cmd_record cl_switch_phy_gport_show_cmd;
extern cl_cmd_record cl_switch_volt_used_int_gport_show_cmd;
extern cl_cmd_record cl_switch_log_port_show_cmd;
extern cl_cmd_record cl_switch_log_port_volt_share_show_cmd;
extern cl_cmd_record cl_switch_s_c_entry_show_cmd;

/* The VXLAN overlay, and the MAC add and delete with their VXLAN fields */
extern cl_cmd_record cl_switch_config_vxlan_cmd;
extern cl_cmd_record cl_add_vxlan_tunnel_mapping_cmd;
extern cl_cmd_record cl_delete_vxlan_tunnel_mapping_cmd;
extern cl_cmd_record cl_add_vxlan_vni_cmd;
extern cl_cmd_record cl_delete_vxlan_vni_cmd;
extern cl_cmd_record cl_switch_add_vxlan_nni_static_mac_cmd;
extern cl_cmd_record cl_switch_delete_vxlan_nni_static_mac_cmd;
extern cl_cmd_record cl_switch_add_vxlan_arp_rule_cmd;
extern cl_cmd_record cl_switch_delete_vxlan_arp_rule_cmd;
extern cl_cmd_record cl_switch_show_vxlan_intf_cmd;
extern cl_cmd_record cl_switch_show_vxlan_state_cmd;
extern cl_cmd_record cl_switch_set_vxlan_vtep_mac_cmd;
extern cl_cmd_record cl_switch_set_vxlan_use_logport_cmd;
extern cl_cmd_record cl_switch_set_vxlan_nni_scl_type_cmd;
extern cl_cmd_record cl_switch_add_vxlan_nni_bum_cmd;
extern cl_cmd_record cl_switch_delete_vxlan_nni_bum_cmd;
extern cl_cmd_record cl_switch_add_vxlan_nni_intf_cmd;
extern cl_cmd_record cl_switch_delete_vxlan_nni_intf_cmd;
extern cl_cmd_record cl_switch_add_vxlan_uni_scl_cmd;
extern cl_cmd_record cl_delete_vxlan_intf_cmd;
extern cl_cmd_record cl_set_vxlan_storm_ctrl_cmd;
extern cl_cmd_record cl_switch_show_vxlan_vni_stats_cmd;
extern cl_cmd_record cl_switch_clear_vxlan_vni_stats_cmd;
extern cl_cmd_record cl_set_vxlan_pon_onu_map_cmd;
extern cl_cmd_record cl_set_vxlan_show_wqt_cmd;
extern cl_cmd_record cl_vxlan_slot_port_specify_cmd;
extern cl_cmd_record cl_vxlan_nni_use_ipuc_cmd;
extern cl_cmd_record cl_switch_add_mac_cmd;
extern cl_cmd_record cl_switch_del_mac_cmd;

/* Link scan, load balance, colour, VLAN 0, PON-tag mirror, anti-attack, expansion, MAC-depth test and lookups */
extern cl_cmd_record cl_test_mac_depth_cmd;
extern cl_cmd_record cl_test_no_mac_depth_cmd;
extern cl_cmd_record cl_show_mac_depth_test_cmd;
extern cl_cmd_record cl_set_mac_number_cmd;
extern cl_cmd_record cl_set_linkscan_cmd;
extern cl_cmd_record cl_show_linkscan_cmd;
extern cl_cmd_record cl_set_loadbalance_wqt_compatible_cmd;
extern cl_cmd_record cl_set_color_green_higher_pri_cmd;
extern cl_cmd_record cl_set_cos_color_map_queue_cmd;
extern cl_cmd_record cl_show_cos_color_map_queue_cmd;
extern cl_cmd_record cl_show_cos_color_stat_cmd;
extern cl_cmd_record cl_set_vlan0_en_cmd;
extern cl_cmd_record cl_switch_set_ptag_mirror_cmd;
extern cl_cmd_record cl_switch_delete_ptag_mirror_cmd;
extern cl_cmd_record cl_switch_show_ptag_mirror_cmd;
extern cl_cmd_record cl_set_anti_attack_pkt_len_en_cmd;
extern cl_cmd_record cl_set_anti_attack_pkt_len_range_cmd;
extern cl_cmd_record cl_set_switch_volt_vlan_range_cmd;
extern cl_cmd_record cl_switch_show_volt_vlan_range_cmd;
extern cl_cmd_record cl_switch_set_mac_fake_vlan0_cmd;
extern cl_cmd_record cl_set_port_vlan_filter_cmd;
extern cl_cmd_record cl_switch_set_fdb_expansion_port_cmd;
extern cl_cmd_record cl_switch_set_mac_limit_fake_cmd;
extern cl_cmd_record cl_switch_set_port_vlan_mac_redirect_cmd;
extern cl_cmd_record cl_switch_get_port_by_mac_vid_cmd;
extern cl_cmd_record cl_show_mcat_vlan_stat_cmd;

/* MPLS, L2VPN, IP multicast, BFD, queue scheduling, trust, hashing and policers, and their load tests */
extern cl_cmd_record cl_switch_vlanif_ipmc_enable_cmd;
extern cl_cmd_record cl_ftn_config_cmd;
extern cl_cmd_record cl_ftn_show_cmd;
extern cl_cmd_record cl_ilm_config_cmd;
extern cl_cmd_record cl_ilm_show_cmd;
extern cl_cmd_record cl_switch_set_vpls_cmd;
extern cl_cmd_record cl_switch_set_port_scl_cmd;
extern cl_cmd_record cl_vpls_ac_config_cmd;
extern cl_cmd_record cl_vpls_pw_config_cmd;
extern cl_cmd_record cl_vpws_config_cmd;
extern cl_cmd_record cl_l2vpn_ac_show_cmd;
extern cl_cmd_record cl_l2vpn_pw_show_cmd;
extern cl_cmd_record cl_l2vpn_pw_switch_cmd;
extern cl_cmd_record cl_ipmc_group_config_cmd;
extern cl_cmd_record cl_ipmc_member_config_cmd;
extern cl_cmd_record cl_show_mpls_loop_info_cmd;
extern cl_cmd_record cl_get_int_subport_idx_cmd;
extern cl_cmd_record cl_test_nhid_capacity_cmd;
extern cl_cmd_record cl_switch_vlanif_capacity_cmd;
extern cl_cmd_record cl_unknown_ipmc_to_cpu_config_cmd;
extern cl_cmd_record cl_vpls_fdb_get_test_cmd;
extern cl_cmd_record cl_slot_cardtype_show_cmd;
extern cl_cmd_record cl_ip_bfd_lmep_add_cmd;
extern cl_cmd_record cl_mpls_bfd_lmep_add_cmd;
extern cl_cmd_record cl_bfd_lmep_del_cmd;
extern cl_cmd_record cl_bfd_lmep_update_cmd;
extern cl_cmd_record cl_bfd_rmep_add_cmd;
extern cl_cmd_record cl_bfd_rmep_del_cmd;
extern cl_cmd_record cl_bfd_rmep_update_cmd;
extern cl_cmd_record cl_switch_qos_mode_set_cmd;
extern cl_cmd_record cl_switch_qos_trust_set_cmd;
extern cl_cmd_record cl_set_lag_psc_cmd;
extern cl_cmd_record cl_set_ecmp_hash_ctl_cmd;
extern cl_cmd_record cl_show_cpu_iport_cmd;
extern cl_cmd_record cl_set_port_policer_cmd;
extern cl_cmd_record cl_vpws_test_config_cmd;

/* QinQ translation and the remote-mirror destination */
extern cl_cmd_record cl_set_qinq_2vlan_xlate_cmd;
extern cl_cmd_record cl_set_remote_mirror_config_cmd;
extern cl_cmd_record cl_show_remote_mirror_config_cmd;

/* Records that switch_cmd_init does not install; the host may install them itself */
extern cl_cmd_record cl_default_route_config_cmd;
extern cl_cmd_record cl_enter_bcm_cli_cmd;
extern cl_cmd_record cl_set_port_mirror_cmd;
extern cl_cmd_record cl_disable_port_mirror_cmd;
extern cl_cmd_record cl_disable_mirror_cmd;
extern cl_cmd_record cl_show_mirror_cmd;
extern cl_cmd_record cl_test_get_chip_temperature_cmd;
extern cl_cmd_record cl_switch_set_vxlan_use_logic_port_cmd;
extern cl_cmd_record cl_skip_ipuc_cmd;

OLTSWITCH_END_DECLS
