// The chip SDK's forwarding database: unicast addresses, the paged query over them, their counts, the nexthop of
// a logic port and the database's size in the memory profile.
#pragma once

#include <ctc/l2.h>
#include <layout.h>

#include <cstdint>

/// An address entry is static: aging passes it over.
constexpr uint32_t CTC_L2_FLAG_IS_STATIC = 0x1;
/// The entry's destination is the CPU.
constexpr uint32_t CTC_L2_FLAG_COPY_TO_CPU = 0x10;
/// Set by the driver for the host's static flag on an ordinary add.
constexpr uint32_t CTC_L2_FLAG_REMOVE_DYNAMIC = 0x20;

struct ctc_l2_addr_t {
    uint8_t mac[6];
    uint8_t reserved0[8];
    uint16_t fid;
    uint32_t gport; ///< or the logic port of an entry learned on one
    uint32_t flag;  ///< CTC_L2_FLAG_*
    uint8_t reserved1[12];
};
ASSERT_SIZE(ctc_l2_addr_t, 36);
ASSERT_OFFSET(ctc_l2_addr_t, fid, 14);
ASSERT_OFFSET(ctc_l2_addr_t, gport, 16);
ASSERT_OFFSET(ctc_l2_addr_t, flag, 20);

// What a query selects by.
constexpr uint8_t CTC_L2_FDB_ENTRY_OP_BY_VID = 0;
constexpr uint8_t CTC_L2_FDB_ENTRY_OP_BY_PORT = 1;
constexpr uint8_t CTC_L2_FDB_ENTRY_OP_BY_MAC = 2;
constexpr uint8_t CTC_L2_FDB_ENTRY_OP_BY_PORT_VLAN = 3;
constexpr uint8_t CTC_L2_FDB_ENTRY_OP_BY_MAC_VLAN = 4;
constexpr uint8_t CTC_L2_FDB_ENTRY_OP_ALL = 5;

struct ctc_l2_fdb_query_t {
    uint8_t mac[6];
    uint16_t fid;
    uint32_t count; ///< written by the SDK: the entries of the last call, or of a count
    uint32_t gport;
    uint8_t query_type; ///< CTC_L2_FDB_ENTRY_OP_*
    uint8_t query_flag; ///< CTC_L2_FDB_ENTRY_*
    uint8_t reserved0;
    uint8_t use_logic_port;
    uint8_t reserved1[4];
};
ASSERT_SIZE(ctc_l2_fdb_query_t, 24);
ASSERT_OFFSET(ctc_l2_fdb_query_t, fid, 6);
ASSERT_OFFSET(ctc_l2_fdb_query_t, count, 8);
ASSERT_OFFSET(ctc_l2_fdb_query_t, gport, 12);
ASSERT_OFFSET(ctc_l2_fdb_query_t, query_type, 16);
ASSERT_OFFSET(ctc_l2_fdb_query_t, query_flag, 17);
ASSERT_OFFSET(ctc_l2_fdb_query_t, use_logic_port, 19);

/// One page of a query: the caller's buffer and where the page starts; the SDK writes where the next one starts.
struct ctc_l2_fdb_query_rst_t {
    ctc_l2_addr_t* buffer;
    uint32_t start_index;
    uint32_t next_query_index;
    uint8_t is_end; ///< non-zero when nothing is left
    uint8_t reserved[3];
    uint32_t buffer_len; ///< in bytes
};
ASSERT_SIZE_32(ctc_l2_fdb_query_rst_t, 20);
ASSERT_OFFSET_32(ctc_l2_fdb_query_rst_t, start_index, 4);
ASSERT_OFFSET_32(ctc_l2_fdb_query_rst_t, next_query_index, 8);
ASSERT_OFFSET_32(ctc_l2_fdb_query_rst_t, is_end, 12);
ASSERT_OFFSET_32(ctc_l2_fdb_query_rst_t, buffer_len, 16);

/// The memory profile's sizes are numbered by the SDK; this one is the size of the MAC table.
constexpr uint32_t CTC_FTM_SPEC_MAC = 1;

// Aging properties of the MAC table (table type 0).
constexpr uint8_t CTC_AGING_TBL_MAC = 0;
using ctc_aging_prop_t = uint32_t;
constexpr ctc_aging_prop_t CTC_AGING_PROP_INTERVAL = 2; ///< seconds
constexpr ctc_aging_prop_t CTC_AGING_PROP_AGING_SCAN_EN = 4;

extern "C" {
/// -31994 when the address is in the FID already.
int ctc_l2_add_fdb(const ctc_l2_addr_t* l2_addr);
int ctc_l2_add_fdb_with_nexthop(const ctc_l2_addr_t* l2_addr, uint32_t nhid);
/// Takes the address by MAC and FID; -31993 when it is absent.
int ctc_l2_remove_fdb(const ctc_l2_addr_t* l2_addr);
/// One page: up to buffer_len / 36 entries from start_index on.
int ctc_l2_get_fdb_entry(ctc_l2_fdb_query_t* query, ctc_l2_fdb_query_rst_t* result);
/// The number of matching entries, in query->count.
int ctc_l2_get_fdb_count(ctc_l2_fdb_query_t* query);
/// The nexthop bound to a logic port; negative when it has none.
int ctc_l2_get_nhid_by_logic_port(uint16_t logic_port, uint32_t* nhid);
/// What is learned on the logic port is forwarded to `nhid`; 0 unbinds.
int ctc_l2_set_nhid_by_logic_port(uint16_t logic_port, uint32_t nhid);
int ctc_ftm_get_profile_specs(uint32_t spec_type, uint32_t* value);

int ctc_aging_set_property(uint8_t tbl_type, ctc_aging_prop_t property, uint32_t value);

/// Has the chip's own engine remove what the flush selects, as well as the table the SDK keeps.
int sys_goldengate_l2_flush_by_hw(uint8_t lchip, const ctc_l2_flush_fdb_t* flush, uint8_t enable);
}
