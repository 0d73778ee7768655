#include "features/multicast/group_table.h"

#include "base/bytes.h"
#include "base/forever.h"
#include "base/id_pools.h"
#include "base/report.h"

#include <oltswitch/status.h>

#include <array>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_map>

switch_mc_group_entry g_ctc_multicast_group[kMcastGroupEntryCount];

namespace {

constexpr uint8_t kGroupBit = 0x01;
constexpr uint32_t kFidBits = 16;
constexpr uint32_t kWordBits = 64;
constexpr uint32_t kNoEntry = kMcastGroupEntryCount;

/// Indexes over the table, so that a search or an allocation costs no scan. They answer as the scans in index
/// order would: the table holds one entry in use per (MAC, FID) and per group id, and a new entry takes the lowest
/// free index.
class Indexes {
public:
    void reset()
    {
        by_key_.clear();
        by_id_.clear();
        by_key_.reserve(kMcastGroupEntryCount);
        by_id_.reserve(kMcastGroupEntryCount);
        taken_.fill(0);
    }

    uint32_t find_key(uint64_t key) const { return find(by_key_, key); }
    uint32_t find_id(uint32_t group_id) const { return find(by_id_, group_id); }

    uint32_t lowest_free() const
    {
        for (uint32_t word = 0; word < taken_.size(); ++word) {
            if (~taken_[word] != 0) {
                return word * kWordBits + static_cast<uint32_t>(std::countr_one(taken_[word]));
            }
        }
        return kNoEntry;
    }

    /// May run out of memory before anything changes.
    void add(uint32_t index, uint64_t key, uint32_t group_id)
    {
        by_key_.emplace(key, index);
        try {
            by_id_.emplace(group_id, index);
        } catch (...) {
            by_key_.erase(key);
            throw;
        }
        taken_[index / kWordBits] |= bit_of(index);
    }

    void remove(uint32_t index, uint64_t key, uint32_t group_id)
    {
        by_key_.erase(key);
        by_id_.erase(group_id);
        taken_[index / kWordBits] &= ~bit_of(index);
    }

    void renumber(uint32_t index, uint32_t old_id, uint32_t new_id)
    {
        by_id_.emplace(new_id, index);
        by_id_.erase(old_id);
    }

private:
    template <typename Map, typename Key>
    static uint32_t find(const Map& map, Key key)
    {
        const auto found = map.find(key);
        return found != map.end() ? found->second : kNoEntry;
    }

    static uint64_t bit_of(uint32_t index) { return uint64_t{1} << (index % kWordBits); }

    std::unordered_map<uint64_t, uint32_t> by_key_;
    std::unordered_map<uint32_t, uint32_t> by_id_;
    std::array<uint64_t, kMcastGroupEntryCount / kWordBits> taken_{};
};

Forever<Indexes> s_indexes;

uint64_t key_of(const uint8_t* mac, Fid fid)
{
    uint64_t key = 0;
    for (size_t byte = 0; byte < kMacSize; ++byte) {
        key = key << CHAR_BIT | mac[byte];
    }
    return key << kFidBits | fid;
}

uint32_t index_of(const switch_mc_group_entry* entry)
{
    return static_cast<uint32_t>(entry - g_ctc_multicast_group);
}

switch_mc_group_entry* entry_at(uint32_t index)
{
    return index != kNoEntry ? &g_ctc_multicast_group[index] : nullptr;
}

switch_mc_group_entry* find_by_key(const uint8_t* mac, Fid fid)
{
    return entry_at(s_indexes->find_key(key_of(mac, fid)));
}

/// The searches' "FOUND" or "NOT FOUND" line.
int found_or_not(bool found, Report level, Site site = Site::here())
{
    REPORT_AT(site, level, found ? "FOUND!!!\r\n" : "NOT FOUND!!!\r\n");
    return found ? SWITCH_E_NONE : SWITCH_E_NOT_FOUND;
}

/// Writes (mac, fid, group_id) into the lowest free entry. SWITCH_E_FULL when there is none.
int record(const uint8_t* mac, Fid fid, uint32_t group_id)
{
    const uint32_t index = s_indexes->lowest_free();
    if (index == kNoEntry) {
        return SWITCH_E_FULL;
    }
    s_indexes->add(index, key_of(mac, fid), group_id);
    switch_mc_group_entry& entry = g_ctc_multicast_group[index];
    entry.group_id = group_id;
    std::memcpy(entry.mac, mac, kMacSize);
    entry.fid = fid;
    return SWITCH_E_NONE;
}

} // namespace

bool is_mcast_mac(const uint8_t* mac)
{
    return (mac[0] & kGroupBit) != 0;
}

int switch_ctc_multicast_group_init()
{
    if (!s_switch_macst_mutex.create()) {
        REPORT(error, "Error: s_switch_macst_mutex=osal_semMCreate() failed!\r");
    }
    clear_table(g_ctc_multicast_group);
    s_indexes->reset();
    return SWITCH_E_NONE;
}

int switch_ctc_multicast_group_search(const uint8_t* mac, Fid fid, uint32_t* group_id)
{
    const switch_mc_group_entry* entry = find_by_key(mac, fid);
    if (entry != nullptr) {
        *group_id = entry->group_id;
    }
    return found_or_not(entry != nullptr, Report::volt);
}

int switch_ctc_multicast_group_tab_search_by_mac(const uint8_t* mac, Fid fid, switch_mc_group_entry** entry)
{
    switch_mc_group_entry* found = find_by_key(mac, fid);
    if (found != nullptr) {
        *entry = found;
    }
    return found_or_not(found != nullptr, Report::mc);
}

int switch_ctc_multicast_group_tab_search_by_groupid(uint32_t group_id, switch_mc_group_entry** entry)
{
    switch_mc_group_entry* found = group_id != 0 ? entry_at(s_indexes->find_id(group_id)) : nullptr;
    if (found != nullptr) {
        *entry = found;
    }
    return found_or_not(found != nullptr, Report::mc);
}

int switch_ctc_multicast_group_alloc(const uint8_t* mac, Fid fid, uint32_t* group_id)
{
    if (const switch_mc_group_entry* entry = find_by_key(mac, fid); entry != nullptr) {
        *group_id = entry->group_id;
        return SWITCH_E_NONE;
    }
    if (s_indexes->lowest_free() == kNoEntry) {
        return SWITCH_E_FULL;
    }
    uint32_t id = 0;
    if (switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_MC_GROUPID, &id) != SWITCH_E_NONE) {
        REPORT(warning, "get multicast group id failed!\n\r");
        return SWITCH_E_FULL;
    }
    Rollback rollback;
    free_on_rollback(rollback, SWITCH_CTC_DB_IDX_MC_GROUPID, id);
    TRY(record(mac, fid, id));
    rollback.commit();
    *group_id = id;
    return SWITCH_E_NONE;
}

int switch_ctc_multicast_group_alloc_with_groupid(const uint8_t* mac, Fid fid, uint32_t group_id)
{
    return record(mac, fid, group_id);
}

int switch_ctc_multicast_group_free(uint32_t group_id)
{
    switch_mc_group_entry* entry = group_id != 0 ? entry_at(s_indexes->find_id(group_id)) : nullptr;
    if (entry == nullptr) {
        return SWITCH_E_NONE;
    }
    if (const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MC_GROUPID, group_id); status < 0) {
        REPORT(error, "call switch_ctc_db_index_free failed.\r");
        return status;
    }
    switch_ctc_multicast_group_forget(entry);
    return SWITCH_E_NONE;
}

void switch_ctc_multicast_group_forget(switch_mc_group_entry* entry)
{
    s_indexes->remove(index_of(entry), key_of(entry->mac, entry->fid), entry->group_id);
    *entry = {};
}

switch_mc_group_entry* mcast_group_find(const uint8_t* mac, Fid fid)
{
    return find_by_key(mac, fid);
}

void switch_ctc_multicast_group_renumber(switch_mc_group_entry* entry, uint32_t group_id)
{
    s_indexes->renumber(index_of(entry), entry->group_id, group_id);
    entry->group_id = group_id;
}
