// ACL ids of host modules: each registered module has its own entry slots, and each slot holds the chip entry id
// of the rule installed from a host ACL entry. Ids live as long as the process. No lock of their own: callers
// hold the driver lock.
#pragma once

#include "base/terminal.h"
#include "core/classify/rule.h"

#include <layout.h>
#include <oltswitch/acl.h>

#include <cstdint>

ASSERT_SIZE(switch_host_acl_field_t, 84);
ASSERT_OFFSET(switch_host_acl_field_t, srcip, 12);
ASSERT_OFFSET(switch_host_acl_field_t, srcip6, 20);
ASSERT_OFFSET(switch_host_acl_field_t, vid, 52);
ASSERT_OFFSET(switch_host_acl_field_t, ivid, 56);
ASSERT_OFFSET(switch_host_acl_field_t, protocol, 60);
ASSERT_OFFSET(switch_host_acl_field_t, ttl, 66);
ASSERT_OFFSET(switch_host_acl_field_t, pktres, 68);
ASSERT_SIZE(switch_host_acl_entry_t, 680);
ASSERT_OFFSET(switch_host_acl_entry_t, acl_port, 4);
ASSERT_OFFSET(switch_host_acl_entry_t, field_bitmap, 240);
ASSERT_OFFSET(switch_host_acl_entry_t, value, 244);
ASSERT_OFFSET(switch_host_acl_entry_t, mask, 328);
ASSERT_OFFSET(switch_host_acl_entry_t, action_bitmap, 412);
ASSERT_OFFSET(switch_host_acl_entry_t, flow_meter_commit, 416);
ASSERT_OFFSET(switch_host_acl_entry_t, vlan_pri, 424);
ASSERT_OFFSET(switch_host_acl_entry_t, mirror_port, 428);
ASSERT_OFFSET(switch_host_acl_entry_t, redirect_port, 432);
ASSERT_OFFSET(switch_host_acl_entry_t, cpu_cosq, 668);
ASSERT_OFFSET(switch_host_acl_entry_t, new_dscp, 672);
ASSERT_OFFSET(switch_host_acl_entry_t, new_vlan, 676);

/// Registers a module with `acl_num` free slots; the new id, which is the number of ids registered before it.
/// -4 for a null name or a negative count; -2 without memory, with no id used up.
int switch_register_acl_id(const char* module_name, int32_t acl_num);

/// Installs `acl_entry` in slot `eid` of id `aid`. -4 for a bad unit, a null entry, a slot outside the id's or
/// an entry that the chip cannot hold; -7 for an id not registered; -8 for a slot in use; the translation's
/// refusal or the rule engine's code, with the slot left free.
int switch_add_acl_entry(uint32_t unit, uint32_t aid, int32_t eid, const switch_host_acl_entry_t* acl_entry);

/// Removes the rule of slot `eid` of id `aid`; every slot that held its entry id is then free. -4 for a bad unit
/// or slot; -7 for an id not registered or an empty slot; the removal's code, with the slots unchanged.
int switch_delete_acl_entry(uint32_t unit, uint32_t aid, int32_t eid);

/// Translates a host entry into `rule`, which switch_ctc_init_fp_rule has prepared. -1 for several redirect
/// ports or a redirect to a port bitmap; -4 for IPv6 addresses, a redirect with no own uplink, or a VLAN action
/// beside another action.
int switch_acl_entry_to_fp_rule(uint32_t unit, const switch_host_acl_entry_t* acl_entry, fp_rule* rule);

/// Removes the host ACL rule with chip entry id `entry`; -7 when there is none or it is another module's kind.
int switch_delete_acl_entry_by_eid(uint32_t unit, uint32_t entry);

/// Lists the registered ids in registration order. Always 0.
int switch_list_acl_id(Terminal* vty);

/// Self test: registers a module with five slots and fills slot `eid`. Always 0.
int switch_ctc_acl_test(int32_t eid);
