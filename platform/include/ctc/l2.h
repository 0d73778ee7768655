// The chip SDK's layer-2 table: the default (flood) entry of each FID, FID properties and flushes.
#pragma once

#include <layout.h>

#include <cstdint>

/// A FID's default entry, which floods to a multicast group of gports and nexthops.
struct ctc_l2dflt_addr_t {
    uint32_t flag; ///< CTC_L2_DFT_VLAN_FLAG_* when the entry is created
    uint16_t fid;
    uint16_t l2mc_grp_id; ///< when the entry is created
    uint8_t with_nh;      ///< 1: the member added or removed is `member_nhid`, else `member_port`
    uint8_t reserved0[7];
    uint32_t member_port;
    uint32_t member_nhid;
    uint8_t reserved1[68];
};
ASSERT_SIZE(ctc_l2dflt_addr_t, 92);
ASSERT_OFFSET(ctc_l2dflt_addr_t, fid, 4);
ASSERT_OFFSET(ctc_l2dflt_addr_t, l2mc_grp_id, 6);
ASSERT_OFFSET(ctc_l2dflt_addr_t, with_nh, 8);
ASSERT_OFFSET(ctc_l2dflt_addr_t, member_port, 16);
ASSERT_OFFSET(ctc_l2dflt_addr_t, member_nhid, 20);

/// The default entry of a bridging domain whose members are nexthops.
constexpr uint32_t CTC_L2_DFT_VLAN_FLAG_USE_LOGIC_PORT = 0x10;

/// FID properties are numbered by the SDK; the driver names each one it uses.
using ctc_l2_fid_property_t = uint32_t;
constexpr ctc_l2_fid_property_t CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST = 3;
constexpr ctc_l2_fid_property_t CTC_L2_FID_PROP_IGS_STATS_EN = 8; ///< the statistics id of ingress traffic
constexpr ctc_l2_fid_property_t CTC_L2_FID_PROP_EGS_STATS_EN = 9; ///< the statistics id of egress traffic

// Which entries a flush or a query takes.
constexpr uint8_t CTC_L2_FDB_ENTRY_STATIC = 0;
constexpr uint8_t CTC_L2_FDB_ENTRY_DYNAMIC = 1;
constexpr uint8_t CTC_L2_FDB_ENTRY_ALL = 3;

// How a flush selects.
constexpr uint8_t CTC_L2_FDB_FLUSH_BY_FID = 0;
constexpr uint8_t CTC_L2_FDB_FLUSH_BY_PORT = 1;
constexpr uint8_t CTC_L2_FDB_FLUSH_ALL = 5;

struct ctc_l2_flush_fdb_t {
    uint8_t mac[6];
    uint16_t fid;
    uint32_t gport;
    uint8_t flush_flag; ///< CTC_L2_FDB_ENTRY_*
    uint8_t flush_type; ///< CTC_L2_FDB_FLUSH_*
    uint8_t reserved[6];
};
ASSERT_SIZE(ctc_l2_flush_fdb_t, 20);
ASSERT_OFFSET(ctc_l2_flush_fdb_t, fid, 6);
ASSERT_OFFSET(ctc_l2_flush_fdb_t, gport, 8);
ASSERT_OFFSET(ctc_l2_flush_fdb_t, flush_flag, 12);
ASSERT_OFFSET(ctc_l2_flush_fdb_t, flush_type, 13);

extern "C" {
int ctc_l2_add_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr);
int ctc_l2_remove_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr);
int ctc_l2_add_port_to_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr);
int ctc_l2_remove_port_from_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr);
int ctc_l2_set_fid_property(uint16_t fid, ctc_l2_fid_property_t property, uint32_t value);
int ctc_l2_flush_fdb(const ctc_l2_flush_fdb_t* flush);
}
