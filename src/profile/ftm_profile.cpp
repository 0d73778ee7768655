/*
 * Reads a memory profile into the SDK's ftm record: global sizes, hash and SRAM tables, TCAM keys,
 * then entry counts per feature. Tables and keys share one path: each known name is looked up as a
 * block, read_block collects its columns row by row, and place spreads the rows over arrays
 * indexed by memory id. Blocks that are found fill the caller's arrays from the front without
 * gaps, and the sizes stored at the end say how many records are valid. Only the open and the
 * close decide the result.
 */
#include "profile/ftm_profile.h"

#include "base/status.h"
#include "profile/keys.h"

#include <ctc/error.h>

#include <array>

namespace {

using Info = ctc_ftm_profile_info_t;

/// The most memories that one table block lists.
constexpr uint8_t kMaxBlockRows = 12;

// Names may share an id: LPM_PIPE1 and LPM_LKP_KEY1 both give 13. A file with both blocks gets two
// records of that id.
struct TablePair {
    const char* name;
    uint32_t tbl_id;
};

/// Read down the first column of the table, then the second, then the third.
constexpr TablePair g_tbl_pair[] = {
    {"LPM_PIPE0", 0},
    {"LPM_PIPE1", 13},
    {"NEXTHOP", 1},
    {"FWD", 2},
    {"MET", 3},
    {"EDIT", 4},
    {"OAM_MEP", 5},
    {"STATS", 6},
    {"LM", 7},
    {"SCL_HASH_KEY", 8},
    {"SCL_HASH_AD", 9},
    {"SCL1_HASH_KEY", 27},
    {"SCL1_HASH_AD", 28},
    {"FIB0_HASH_KEY", 17},
    {"DSMAC_AD", 18},
    {"FIB1_HASH_KEY", 19},
    {"DSIP_AD", 20},
    {"XCOAM_HASH_KEY", 21},
    {"FLOW_HASH_KEY", 22},
    {"FLOW_AD", 23},
    {"IPFIX_HASH_KEY", 24},
    {"IPFIX_AD", 25},
    {"OAM_APS", 26},
    {"FIB_HASH_AD", 12},
    {"LPM_LKP_KEY1", 13},
    {"LPM_LKP_KEY2", 14},
    {"LPM_LKP_KEY0", 0},
    {"LPM_LKP_KEY3", 15},
    {"LPM_HASH_KEY", 11},
    {"FIB_HASH_KEY", 10},
    {"MPLS", 16},
    {"LM_STATS", 7},
    {"L2_EDIT", 29},
};

// Several names can stand for one key type at different widths, such as SCL0_160, SCL0_320 and
// SCL0_640 for type 2. Each block present makes its own record, told apart by the key size.
struct KeyPair {
    const char* name;
    uint8_t key_type;
    uint8_t default_key_size;
};

constexpr uint8_t k160 = 2; ///< default key sizes, in units of 80 bits
constexpr uint8_t k320 = 4;
constexpr uint8_t k640 = 8;

// Names without a width of 160, 320 or 640 bits have default size 0, which is what their record
// carries when the file gives no KEY_SIZE.
constexpr KeyPair g_key_pair[] = {
    {"SCL0_160", 2, k160},
    {"SCL0_320", 2, k320},
    {"SCL0_640", 2, k640},
    {"SCL1_160", 3, k160},
    {"SCL1_320", 3, k320},
    {"SCL1_640", 3, k640},
    {"SCL2_160", 34, k160},
    {"SCL2_320", 34, k320},
    {"SCL2_640", 34, k640},
    {"SCL3_160", 35, k160},
    {"SCL3_320", 35, k320},
    {"SCL3_640", 35, k640},
    {"ACL0_IPE_160", 4, k160},
    {"ACL0_IPE_320", 4, k320},
    {"ACL0_IPE_640", 4, k640},
    {"ACL1_IPE_160", 5, k160},
    {"ACL1_IPE_320", 5, k320},
    {"ACL1_IPE_640", 5, k640},
    {"ACL2_IPE_160", 6, k160},
    {"ACL2_IPE_320", 6, k320},
    {"ACL2_IPE_640", 6, k640},
    {"ACL3_IPE_160", 7, k160},
    {"ACL3_IPE_320", 7, k320},
    {"ACL3_IPE_640", 7, k640},
    {"ACL4_IPE_160", 24, k160},
    {"ACL4_IPE_320", 24, k320},
    {"ACL4_IPE_640", 24, k640},
    {"ACL5_IPE_160", 25, k160},
    {"ACL5_IPE_320", 25, k320},
    {"ACL5_IPE_640", 25, k640},
    {"ACL6_IPE_160", 26, k160},
    {"ACL6_IPE_320", 26, k320},
    {"ACL6_IPE_640", 26, k640},
    {"ACL7_IPE_160", 27, k160},
    {"ACL7_IPE_320", 27, k320},
    {"ACL7_IPE_640", 27, k640},
    {"ACL0_EPE_160", 8, k160},
    {"ACL0_EPE_320", 8, k320},
    {"ACL0_EPE_640", 8, k640},
    {"ACL1_EPE_160", 28, k160},
    {"ACL1_EPE_320", 28, k320},
    {"ACL1_EPE_640", 28, k640},
    {"ACL2_EPE_160", 29, k160},
    {"ACL2_EPE_320", 29, k320},
    {"ACL2_EPE_640", 29, k640},
    {"IPV6_UCAST_HALF_KEY", 30, 0},
    {"LPM0_40", 16, 0},
    {"LPM0_160", 17, 0},
    {"LPM1_3", 18, 0},
    {"LPM1_4", 19, 0},
    {"LPM1_1", 20, 0},
    {"LPM1_2", 21, 0},
    {"ACL_IPV6_KEY0", 0, 0},
    {"ACL_IPV6_KEY1", 1, 0},
    {"ACL_MAC_KEY0", 4, 0},
    {"ACL_MAC_KEY1", 5, 0},
    {"ACL_MAC_KEY2", 6, 0},
    {"ACL_MAC_KEY3", 7, 0},
    {"ACL_EPE_IPV6_KEY0", 32, 0},
    {"ACL_EPE_IPV6_KEY1", 33, 0},
    {"ACL_EPE_MAC_KEY0", 8, 0},
    {"ACL_EPE_MAC_KEY1", 28, 0},
    {"ACL_EPE_MAC_KEY2", 29, 0},
    {"ACL_EPE_MAC_KEY3", 31, 0},
    {"MAC_KEY", 15, 0},
    {"IPV4_UCAST_ROUTE_KEY", 16, 0},
    {"IPV4_MCAST_ROUTE_KEY", 9, 0},
    {"IPV6_UCAST_ROUTE_KEY", 17, 0},
    {"IPV6_MCAST_ROUTE_KEY", 10, 0},
    {"IPV4_NAT_KEY", 18, 0},
    {"IPV6_NAT_KEY", 19, 0},
    {"IPV4_PBR_KEY", 20, 0},
    {"IPV6_PBR_KEY", 21, 0},
    {"MAC_SCL_KEY", 12, 0},
    {"IPV4_SCL_KEY", 13, 0},
    {"IPV6_SCL_KEY", 14, 0},
    {"VLAN_SCL_KEY", 11, 0},
    {"IPV4_TUNNEL_KEY", 22, 0},
    {"IPV6_TUNNEL_KEY", 23, 0},
};
// The key reader does not check for a full array as the table reader does; this bound on the
// number of names is what keeps it within CTC_FTM_KEY_INFO_NUM records.
static_assert(std::size(g_key_pair) <= CTC_FTM_KEY_INFO_NUM);

/// By position in `spec`; position 0 is never filled.
constexpr const char* g_tbl_entry_num[CTC_FTM_SPEC_NUM] = {
    "",    "MAC", "IP_HOST",     "IP_LPM", "IPMC",    "ACL",   "Scl_Flow", "Acl_Flow",
    "Oam", "Scl", "Tunnel_Decp", "Mpls",   "L2Mcast", "Ipfix", "NAPT",
};

// Most keys overwrite their field, but COUPLE_MODE only ever sets its flag: a value of 0 leaves a
// flag that the caller's record already had.
constexpr PlainKey<Info> kGlobalKeys[] = {
    {"GLB_MULT_GRP_NUM", keep_low_bits<&Info::glb_mcast_grp_num>},
    {"GLB_NH_TBL_SIZE", keep_low_bits<&Info::glb_nh_tbl_size>},
    {"VSI_NUM", keep_low_bits<&Info::vsi_number>},
    {"ECMP_NUM", keep_low_bits<&Info::ecmp_number>},
    {"IP_ROUTE_MODE", keep_low_bits<&Info::ip_route_mode>},
    {"SCL_MODE", keep_low_bits<&Info::scl_mode>},
    {"COUPLE_MODE",
     [](Info& info, uint32_t value) { info.flag = value != 0 ? info.flag | CTC_FTM_FLAG_COUPLE_MODE : info.flag; }},
};

/// The rows of one block: where its entries lie, memory by memory.
struct Block {
    // The arrays run in parallel: index n in each of them belongs to row n of the block.
    std::array<uint32_t, kMaxBlockRows> entry_size{};
    std::array<uint32_t, kMaxBlockRows> entry_offset{};
    std::array<uint32_t, kMaxBlockRows> mem_id{};
    std::array<uint32_t, kMaxBlockRows> key_size{};
    // Rows for which size, offset and memory id were all read; place uses no others.
    uint8_t mem_rows = 0;
    // Kept apart from `mem_rows`, because KEY_SIZE may be missing or shorter than the other
    // columns.
    uint8_t key_size_rows = 0;
};

/// Reads the block headed `name`; false when there is none. Each column is read no further than the one before it.
bool read_block(ProfileFile& file, const char* name, bool with_key_size, Block* block)
{
    uint8_t rows = kMaxBlockRows;
    // This column decides whether the block exists: a block without ENTRY_SIZE is treated as
    // absent, whatever else it holds.
    if (file.read_rows(name, "ENTRY_SIZE", block->entry_size, &rows) != CTC_E_NONE) {
        return false;
    }
    file.read_rows(name, "ENTRY_OFFSET", std::span(block->entry_offset).first(rows), &rows);
    file.read_rows(name, "TBL_MEM_ID", std::span(block->mem_id).first(rows), &rows);
    // The shortest column so far wins. With 4 sizes, 4 offsets and 3 memory ids this is 3, and the
    // fourth row is dropped.
    block->mem_rows = rows;
    if (with_key_size) {
        // Comes after `mem_rows` is stored, so a short KEY_SIZE column cannot cost the block any
        // of its memories.
        file.read_rows(name, "KEY_SIZE", std::span(block->key_size).first(rows), &rows);
        block->key_size_rows = rows;
    }
    return true;
}

/// Writes the memories of `block` into a record's bitmap, offsets and entry counts. Memory ids above 31 are ignored.
void place(const Block& block, uint32_t* bitmap, uint32_t* offsets, uint32_t* entry_counts)
{
    for (uint8_t row = 0; row < block.mem_rows; ++row) {
        const uint32_t mem = block.mem_id[row];
        // Has to come before the shift and the array writes: shifting a 32-bit value by 32 or more
        // is undefined, and the id would index past the arrays.
        if (mem >= CTC_FTM_MEM_NUM) {
            continue;
        }
        *bitmap |= 1U << mem;
        // Indexed by memory, not by row. A row with memory 5, offset 0 and size 1024 sets bit
        // 0x20, offsets[5] = 0 and entry_counts[5] = 1024. If a memory is listed twice, the later
        // row wins. Bits already in the bitmap stay set.
        offsets[mem] = block.entry_offset[row];
        entry_counts[mem] = block.entry_size[row];
    }
}

int ctc_app_read_ftm_profile_global_info(ProfileFile& file, Info* info)
{
    read_plain_keys<Info>(file, *info, kGlobalKeys);
    return CTC_E_NONE;
}

int ctc_app_read_ftm_profile_tbl_info(ProfileFile& file, Info* info)
{
    uint16_t count = 0;
    for (const TablePair& table : g_tbl_pair) {
        // Tested before the next block is read, so the record index below stays in range. Earlier
        // names in g_tbl_pair take precedence when space runs out.
        if (count == CTC_FTM_TBL_INFO_NUM) {
            break; // no room for more tables: the blocks of the names left are ignored
        }
        // Made anew for each name, so that no rows of the previous table are carried over.
        Block block;
        if (!read_block(file, table.name, false, &block)) {
            continue;
        }
        // The index moves only for blocks that were found, so a record's position says nothing
        // about its table; `tbl_id` does.
        ctc_ftm_tbl_info_t& record = info->tbl_info[count++];
        record.tbl_id = table.tbl_id;
        place(block, &record.mem_bitmap, record.mem_offset, record.mem_entry_num);
    }
    info->tbl_info_size = count;
    return CTC_E_NONE;
}

int ctc_app_read_ftm_profile_tcam_info(ProfileFile& file, Info* info)
{
    uint16_t count = 0;
    for (const KeyPair& key : g_key_pair) {
        Block block;
        if (!read_block(file, key.name, true, &block)) {
            continue;
        }
        ctc_ftm_key_info_t& record = info->key_info[count++];
        record.key_id = key.key_type;
        record.key_media = 0;
        // Taken from the first row alone, not summed over the memories: rows of 512 and 256
        // entries give 512.
        record.max_key_index = block.entry_size[0];
        // The first row's KEY_SIZE speaks for the whole block. Without one, SCL0_320 gets its
        // default 4, which is 320 bits in units of 80.
        record.key_size = block.key_size_rows > 0 ? static_cast<uint8_t>(block.key_size[0]) : key.default_key_size;
        place(block, &record.tbl_bitmap, record.tbl_offset, record.tbl_entry_num);
    }
    info->key_info_size = count;
    return CTC_E_NONE;
}

int ctc_app_read_ftm_profile_spcecs(ProfileFile& file, Info* info)
{
    // Starts at 1 because position 0 has no key. The position in the name table is the index in
    // `spec`: MAC fills spec[1] and NAPT spec[14].
    for (int feature = 1; feature < CTC_FTM_SPEC_NUM; ++feature) {
        file.read(g_tbl_entry_num[feature], &info->spec[feature]);
    }
    return CTC_E_NONE;
}

} // namespace

int ctc_app_read_ftm_profile(const char* name, ctc_ftm_profile_info_t* info)
{
    // Both record arrays belong to the caller and are not allocated here. They need room for
    // CTC_FTM_TBL_INFO_NUM tables and for one key record per name in g_key_pair.
    if (name == nullptr || info == nullptr || info->key_info == nullptr || info->tbl_info == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    ProfileFile file;
    TRY(file.open(name));
    // The record is not cleared first, and the bitmaps and the flag are only added to, so what the
    // caller leaves in them remains in the result.
    ctc_app_read_ftm_profile_global_info(file, info);
    ctc_app_read_ftm_profile_tbl_info(file, info);
    ctc_app_read_ftm_profile_tcam_info(file, info);
    ctc_app_read_ftm_profile_spcecs(file, info);
    return file.close();
}
