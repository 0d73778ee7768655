// The shared nexthops of one kind: every user of the same parameters gets the same nexthop, which counts them.
#pragma once

#include "base/host_list.h"
#include "base/list_index.h"

#include <oltswitch/l3.h>

#include <cstdint>
#include <new>

/// Records in creation order, found by key and by id as a walk from the head would find them: the oldest first.
/// `Record` has `nhid`, `ref_cnt` and `key()`. Callers hold g_nh_ipuc_mutex.
template <typename Record>
class SharedNexthops {
public:
    using Key = decltype(std::declval<const Record&>().key());

    /// The start-up step.
    void init() { records_.init(); }

    Record* first_with_key(const Key& key) { return by_key_.find(key); }
    Record* first_with_id(uint32_t nhid) { return by_id_.find(nhid); }

    /// The stored record, or null when there is no memory.
    Record* append(const Record& record)
    {
        Record* stored = records_.append(record);
        if (stored == nullptr) {
            return nullptr;
        }
        try {
            by_key_.add(stored->key(), stored);
            by_id_.add(stored->nhid, stored);
        } catch (const std::bad_alloc&) {
            erase(stored);
            return nullptr;
        }
        return stored;
    }

    void erase(Record* record)
    {
        by_key_.remove(record->key(), record);
        by_id_.remove(record->nhid, record);
        records_.erase(record);
    }

    /// Gives `record` the key fields of `changed`, whose id must be the same. Throws std::bad_alloc, with the record
    /// unchanged.
    void rekey(Record* record, const Record& changed)
    {
        if (changed.key() != record->key()) {
            by_key_.add(changed.key(), record);
            by_key_.remove(record->key(), record);
        }
        *record = changed;
    }

    int size() const { return records_.size(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    HostList<Record> records_;
    ListIndex<Key, Record> by_key_;
    ListIndex<uint32_t, Record> by_id_;
};

/// The lookup of an add: 0 when no record has `key`; else the first such record into `*node_out` and its id, when
/// `nhid` is 0 or that id; else SWITCH_NH_EXISTS_ELSEWHERE.
template <typename Record>
int shared_nexthop_get(SharedNexthops<Record>& list, const Record& key, Record** node_out, uint32_t nhid)
{
    Record* match = list.first_with_key(key.key());
    if (match == nullptr) {
        return 0;
    }
    if (nhid != 0 && nhid != match->nhid) {
        return SWITCH_NH_EXISTS_ELSEWHERE;
    }
    *node_out = match;
    return static_cast<int>(match->nhid);
}
