// The chip SDK's event callbacks, which it calls on threads of its own.
#pragma once

#include <layout.h>

#include <cstdint>

/// The most addresses that one learning or aging event carries.
constexpr uint32_t CTC_L2_EVENT_MAX_ENTRIES = 32;

/// One address that the chip learned.
struct ctc_learning_cache_entry_t {
    uint32_t mac_sa_0to31; ///< FIFO mode: MAC bytes 2 to 5, byte 2 the most significant
    uint32_t reserved0;
    uint16_t mac_sa_32to47; ///< FIFO mode: MAC bytes 0 and 1, byte 0 the high one
    uint16_t reserved1;
    uint8_t mac[6]; ///< DMA mode: the MAC in byte order
    uint16_t logic_port;
    uint16_t fid;
    uint8_t reserved2[6];
    uint32_t global_src_port;
    uint8_t is_logic_port;
    uint8_t is_oam;
    uint8_t reserved3;
    uint8_t is_hw_learning;
};
ASSERT_SIZE(ctc_learning_cache_entry_t, 36);
ASSERT_OFFSET(ctc_learning_cache_entry_t, mac_sa_32to47, 8);
ASSERT_OFFSET(ctc_learning_cache_entry_t, mac, 12);
ASSERT_OFFSET(ctc_learning_cache_entry_t, logic_port, 18);
ASSERT_OFFSET(ctc_learning_cache_entry_t, fid, 20);
ASSERT_OFFSET(ctc_learning_cache_entry_t, global_src_port, 28);
ASSERT_OFFSET(ctc_learning_cache_entry_t, is_logic_port, 32);
ASSERT_OFFSET(ctc_learning_cache_entry_t, is_oam, 33);
ASSERT_OFFSET(ctc_learning_cache_entry_t, is_hw_learning, 35);

/// The data of a CTC_EVENT_L2_SW_LEARNING event.
struct ctc_learning_cache_t {
    ctc_learning_cache_entry_t learning_entry[CTC_L2_EVENT_MAX_ENTRIES];
    uint32_t entry_num;
    uint32_t sync_mode; ///< 0 FIFO, else DMA
};
ASSERT_SIZE(ctc_learning_cache_t, 1160);
ASSERT_OFFSET(ctc_learning_cache_t, entry_num, 1152);
ASSERT_OFFSET(ctc_learning_cache_t, sync_mode, 1156);

// Kinds of aged entry.
constexpr uint8_t CTC_AGING_TYPE_MAC = 0;
constexpr uint8_t CTC_AGING_TYPE_IPV4 = 1;
constexpr uint8_t CTC_AGING_TYPE_IPV6 = 2;

/// One entry that aged out.
struct ctc_aging_info_entry_t {
    uint8_t mac[6];
    uint16_t fid;
    uint8_t reserved0[20];
    uint8_t aging_type; ///< CTC_AGING_TYPE_*
    uint8_t reserved1[7];
};
ASSERT_SIZE(ctc_aging_info_entry_t, 36);
ASSERT_OFFSET(ctc_aging_info_entry_t, fid, 6);
ASSERT_OFFSET(ctc_aging_info_entry_t, aging_type, 28);

/// The data of a CTC_EVENT_L2_SW_AGING event.
struct ctc_aging_fifo_info_t {
    uint8_t reserved0[128];
    uint8_t fifo_idx_num;
    uint8_t reserved1[35];
    ctc_aging_info_entry_t aging_entry[CTC_L2_EVENT_MAX_ENTRIES];
    uint32_t sync_mode;
};
ASSERT_SIZE(ctc_aging_fifo_info_t, 1320);
ASSERT_OFFSET(ctc_aging_fifo_info_t, fifo_idx_num, 128);
ASSERT_OFFSET(ctc_aging_fifo_info_t, aging_entry, 164);
ASSERT_OFFSET(ctc_aging_fifo_info_t, sync_mode, 1316);

enum ctc_event_t : uint32_t {
    CTC_EVENT_L2_SW_LEARNING = 0,
    CTC_EVENT_L2_SW_AGING = 1,
    CTC_EVENT_OAM_STATUS_UPDATE = 2,
};

/// `data` is the record of the event's kind, valid during the call.
using ctc_event_fn = int (*)(uint8_t gchip, void* data);

extern "C" int ctc_interrupt_register_event_cb(ctc_event_t event, ctc_event_fn callback);
