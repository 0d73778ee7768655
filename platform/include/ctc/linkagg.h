// The chip SDK's link aggregation: the channel groups that bundle the chip ports of one line-card channel.
#pragma once

#include <layout.h>

#include <cstdint>

struct ctc_linkagg_group_t {
    uint8_t tid; ///< the group id
    uint8_t linkagg_mode;
    uint8_t reserved[6];
};
ASSERT_SIZE(ctc_linkagg_group_t, 8);

/// The ids that a channel group can have.
constexpr uint8_t CTC_CHANNEL_AGG_FIRST = 2;
constexpr uint8_t CTC_CHANNEL_AGG_LAST = 35;

extern "C" {
int sys_goldengate_linkagg_create_channel_agg(uint8_t lchip, ctc_linkagg_group_t* group);
int sys_goldengate_linkagg_add_channel(uint8_t lchip, uint8_t tid, uint16_t gport);
int sys_goldengate_linkagg_remove_channel(uint8_t lchip, uint8_t tid, uint16_t gport);
}
