// Installing, removing and finding the host's stream QoS rules. A stream exists only as its rules in the rule
// list: one rule, or one per DSCP alternative. No lock of its own: callers hold the driver lock.
#pragma once

#include <cstdint>

/// Installs the stream of vOLT `volt_id` (0 to 7) with priority `option`; `*entry` gets the first rule's entry
/// id. Each rule is made from a fresh record, so each owns its policer, session and statistics id. -1 for a vOLT
/// out of range or a stream refused; the installation's code, with the earlier rules left installed.
int switch_ctc_add_stream_item(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                               const void* buf_act, uint32_t buf_act_len, const void* buf_bind, uint32_t buf_bind_len,
                               uint32_t option, uint32_t* entry);

// The host's operations: -4 for a unit outside 0 to 1 or a null buffer or output, -1 for a stream refused.

int switch_ctc_set_stream_qos_item(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                   const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                   uint32_t buf_bind_len, uint32_t option);
/// Removes every rule of the stream; the first that fails (-7 when not installed) ends it with its code.
int switch_ctc_delete_qos_item_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream,
                                         uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                                         const void* buf_bind, uint32_t buf_bind_len, uint32_t option);
/// Removes the stream rule with entry id `entry`; -7 when there is none or it is not a stream rule.
int switch_ctc_delete_qos_item_by_entry(uint32_t unit, uint32_t entry);
/// The same; `port` is only traced, and the rule goes from every port.
int switch_ctc_delete_qos_item_by_entry_port(uint32_t unit, uint32_t entry, int32_t port);
/// The entry id of the stream's first rule; -7 when it is not installed.
int switch_ctc_lookup_entry_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                      const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                      uint32_t buf_bind_len, uint32_t* entry);
/// The statistics id of the stream's first rule; -7 when it is not installed, -4 when it counts nothing.
int switch_ctc_lookup_stat_id_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream,
                                        uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                                        const void* buf_bind, uint32_t buf_bind_len, uint32_t* stat_id);
/// The statistics id of any installed rule with entry id `entry`; -4 when it counts nothing, -7 when none.
int switch_ctc_get_stat_id_by_entry(uint32_t unit, uint32_t entry);
