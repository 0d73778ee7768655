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

/* A decimal number, or a hexadecimal one after "0x". Never fails: it stops at the first character that is no digit
 * and gives 4294967295 for anything larger. */
uint32_t str_to_ui(const char* s);

/* A MAC address written as up to twelve hexadecimal digits without separators; missing digits are 0, further ones
 * are ignored. Returns 0, or -1 at a character that is no digit. */
int str_to_mac(const char* s, uint8_t mac[6]);

/* A signed number, hexadecimal when its second character is 'x' or 'X'. A null pointer gives 0. */
int string_to_hex_dec(const char* s);

/* The records that switch_cmd_init installs, in its order. */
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

OLTSWITCH_END_DECLS
