// The host's stream QoS rules as classification rules: the three packed buffers that describe a stream (its match
// items, its actions, the logical ports it is bound to) and their translation into a rule.
#pragma once

#include "core/classify/rule.h"

#include <layout.h>

#include <cstdint>

/// One match item of a stream buffer, which is a u16 count followed by the items, packed.
struct switch_stream_rule_item_t {
    uint16_t rule_field; ///< a stream_field
    uint16_t rule_opt;   ///< 1: the rule's L4 ports are ranges
    uint16_t rule_val1len;
    uint16_t rule_val2len;
    uint8_t rule_val1[32]; ///< the value, from its first byte
    uint8_t rule_val2[32]; ///< the mask, in the value's encoding
    uint8_t reserved[16];
};
ASSERT_SIZE(switch_stream_rule_item_t, 88);
ASSERT_OFFSET(switch_stream_rule_item_t, rule_val1, 8);
ASSERT_OFFSET(switch_stream_rule_item_t, rule_val2, 40);

/// One value slot of an action: an action is a u16 code, a u16 count of slots, then the slots, packed.
struct switch_stream_action_value_t {
    uint16_t act_vallen;
    uint8_t act_val[16];
};
ASSERT_SIZE(switch_stream_action_value_t, 18);
ASSERT_OFFSET(switch_stream_action_value_t, act_val, 2);

/// The head of one action: its code, then the number of value slots that follow it.
struct switch_stream_action_t {
    uint16_t act_field; ///< a stream_action
    uint16_t act_valitem;
};
ASSERT_SIZE(switch_stream_action_t, 4);

/// The head of a bind buffer, which `bind_item` logical ports of 16 bits follow.
struct switch_stream_bind_t {
    uint16_t bind_act; ///< traced only
    uint16_t bind_item;
};
ASSERT_SIZE(switch_stream_bind_t, 4);

/// The stream and action buffers open with their count of items (`rule_item`, `act_item`).
constexpr size_t kStreamCountBytes = sizeof(uint16_t);

/// A host buffer and its length in bytes; a length of 0 is not checked.
struct StreamBuffer {
    const uint8_t* bytes;
    uint32_t length;
};

/// The three buffers of a stream.
struct Stream {
    StreamBuffer match;
    StreamBuffer actions;
    StreamBuffer bind;
};

/// The stream that the host's three buffers describe.
Stream stream_of(const void* buf_stream, uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                 const void* buf_bind, uint32_t buf_bind_len);

/// What the translated rule is for: a builder takes a statistics id for the stat action, a search key does not,
/// so that a stream can still be found and removed while the statistics ids are all in use.
enum class StreamUse { install, search };

/// Translates `stream` into `rule`, prepared by switch_ctc_init_fp_rule. Of the stream's DSCP alternatives only
/// number `*query_index` is applied; `*query_index` becomes the next one's number, or 0 after the last. 0; -1 for
/// a field or IP version refused, buffers shorter than their counts, an action short of its values or no
/// statistics id; -4 for a mirror or redirect port that is not an uplink or does not translate. A statistics id
/// taken is given back on a refusal. Its reports name the translation.
int switch_ctc_stream_to_fp_rule(const Stream& stream, StreamUse use, fp_rule& rule, uint32_t& query_index);

/// The translation of the host's three buffers, for a builder.
int switch_ctc_stream_to_fp_rule(uint32_t unit, const void* buf_stream, uint32_t buf_stream_len, const void* buf_act,
                                 uint32_t buf_act_len, const void* buf_bind, uint32_t buf_bind_len, fp_rule* rule,
                                 uint32_t* query_index);
