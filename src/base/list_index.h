// Finds the records of a long HostList by a key, and answers as a walk from the list's head would.
#pragma once

#include "base/forever.h"
#include "base/host_list.h"

#include <limits>
#include <map>
#include <ranges>
#include <unordered_map>

/// Several records may share a key, which needs `<=>`. Like its list it is made for globals and has no lock.
template <typename Key, typename Record>
class ListIndex {
public:
    /// `record` is stored in a HostList. Throws std::bad_alloc.
    void add(const Key& key, Record* record) { records_->emplace(place_of(key, record), record); }

    /// Does nothing when `record` is not listed under `key`.
    void remove(const Key& key, const Record* record) { records_->erase(place_of(key, record)); }

    /// The oldest record with `key`, or null.
    Record* find(const Key& key)
    {
        const auto entry = records_->lower_bound({key, 0});
        return entry != records_->end() && entry->first.first == key ? entry->second : nullptr;
    }

    /// Pointers to every record with `key`, oldest first. Adding or removing a record ends the range's validity.
    auto all(const Key& key)
    {
        const auto first = records_->lower_bound({key, 0});
        const auto last = records_->upper_bound({key, std::numeric_limits<uint64_t>::max()});
        return std::ranges::subrange(first, last) | std::views::values;
    }

private:
    using Place = std::pair<Key, uint64_t>;

    static Place place_of(const Key& key, const Record* record) { return {key, HostList<Record>::serial(record)}; }

    Forever<std::map<Place, Record*>> records_;
};

/// The same for a key that std::hash knows, found in constant time whatever the number of keys: the index of a
/// hot lookup among thousands of keys.
template <typename Key, typename Record>
class HashedListIndex {
public:
    /// `record` is stored in a HostList. Throws std::bad_alloc.
    void add(const Key& key, Record* record)
    {
        BySerial& listed = (*records_)[key];
        try {
            listed.emplace(HostList<Record>::serial(record), record);
        } catch (const std::bad_alloc&) {
            if (listed.empty()) {
                records_->erase(key);
            }
            throw;
        }
    }

    /// Does nothing when `record` is not listed under `key`.
    void remove(const Key& key, const Record* record)
    {
        const auto found = records_->find(key);
        if (found == records_->end()) {
            return;
        }
        found->second.erase(HostList<Record>::serial(record));
        if (found->second.empty()) {
            records_->erase(found);
        }
    }

    /// The oldest record with `key`, or null.
    Record* find(const Key& key)
    {
        const auto found = records_->find(key);
        return found != records_->end() ? found->second.begin()->second : nullptr;
    }

    /// Pointers to every record with `key`, oldest first. Adding or removing a record ends the range's validity.
    auto all(const Key& key)
    {
        const auto found = records_->find(key);
        BySerial& listed = found != records_->end() ? found->second : *s_none;
        return std::ranges::subrange(listed.begin(), listed.end()) | std::views::values;
    }

private:
    using BySerial = std::map<uint64_t, Record*>;

    static inline Forever<BySerial> s_none; ///< stays empty
    Forever<std::unordered_map<Key, BySerial>> records_;
};

/// Appends `record` to `list` and files it in `index` under `key`: the listed record, or null with nothing listed
/// when memory runs out.
template <typename Record, typename Index, typename Key>
Record* append_indexed(HostList<Record>& list, Index& index, const Key& key, const Record& record)
{
    Record* stored = list.append(record);
    if (stored == nullptr) {
        return nullptr;
    }
    try {
        index.add(key, stored);
    } catch (const std::bad_alloc&) {
        list.erase(stored);
        return nullptr;
    }
    return stored;
}
