// The shapes of the chip's state. A family declares its own in its header, for its calls and for tests:
//
//     inline auto& fid_settings = table<uint16_t, FidSettings>("FID settings");
#pragma once

#include "chip/snapshot.h"

#include <ctc/error.h>

#include <array>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

namespace chip {

/// Entries by key, with finite room. The operations that an SDK call ends with answer in the SDK's codes.
template <typename Key, typename Value>
class Table : public State {
public:
    Table(const char* name, size_t room) : State(name), room_(room) {}

    int add(const Key& key, const Value& value)
    {
        const auto place = entries_.lower_bound(key);
        if (place != entries_.end() && !entries_.key_comp()(key, place->first)) {
            return CTC_E_ENTRY_EXIST;
        }
        return insert_at(place, key, value);
    }
    int update(const Key& key, const Value& value) { return contains(key) ? set(key, value) : CTC_E_ENTRY_NOT_EXIST; }
    int remove(const Key& key) { return entries_.erase(key) != 0 ? CTC_E_NONE : CTC_E_ENTRY_NOT_EXIST; }

    /// Adds or replaces.
    int set(const Key& key, const Value& value)
    {
        const auto place = entries_.lower_bound(key);
        if (place != entries_.end() && !entries_.key_comp()(key, place->first)) {
            place->second = value;
            return CTC_E_NONE;
        }
        return insert_at(place, key, value);
    }

    int get(const Key& key, Value* value)
    {
        return with(key, [&](const Value& entry) {
            *value = entry;
            return CTC_E_NONE;
        });
    }

    /// Gives what `action` makes of the entry, which must exist.
    template <typename Action>
    int with(const Key& key, Action action)
    {
        Value* entry = find(key);
        return entry != nullptr ? static_cast<int>(action(*entry)) : CTC_E_ENTRY_NOT_EXIST;
    }

    Value* find(const Key& key)
    {
        const auto entry = entries_.find(key);
        return entry != entries_.end() ? &entry->second : nullptr;
    }

    Value value_or(const Key& key, const Value& fallback = {})
    {
        const Value* entry = find(key);
        return entry != nullptr ? *entry : fallback;
    }

    /// The entry, made when it is absent: for what every key has from the start, such as the settings of a port.
    Value& operator[](const Key& key) { return entries_[key]; }

    /// For tests: an absent entry throws, which fails the test.
    Value& at(const Key& key) { return entries_.at(key); }

    bool contains(const Key& key) const { return entries_.contains(key); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto lower_bound(const Key& key) const { return entries_.lower_bound(key); }

    void set_room(size_t room) { room_ = room; }
    void add_to(Digest& digest) const override { digest.add(entries_); }

private:
    using Entries = std::map<Key, Value>;

    /// A new entry just before `place`, room allowing.
    int insert_at(typename Entries::iterator place, const Key& key, const Value& value)
    {
        if (entries_.size() >= room_) {
            return CTC_E_NO_RESOURCE;
        }
        entries_.emplace_hint(place, key, value);
        return CTC_E_NONE;
    }

    Entries entries_;
    size_t room_;
};

/// Entries by a small id below `kIds`, in place: for tables that every id may fill, such as the VLANs. It answers
/// as a Table with room for every id, and reads the same in the snapshot.
template <typename Key, typename Value, size_t kIds>
class IdTable : public State {
public:
    explicit IdTable(const char* name) : State(name) {}

    /// CTC_E_INVALID_PARAM for an id out of range.
    int add(Key id, const Value& value)
    {
        if (id >= kIds) {
            return CTC_E_INVALID_PARAM;
        }
        if (slots_[id].present) {
            return CTC_E_ENTRY_EXIST;
        }
        slots_[id] = {.present = true, .value = value};
        ++size_;
        return CTC_E_NONE;
    }

    int remove(Key id)
    {
        if (find(id) == nullptr) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        slots_[id] = {};
        --size_;
        return CTC_E_NONE;
    }

    /// Gives what `action` makes of the entry, which must exist.
    template <typename Action>
    int with(Key id, Action action)
    {
        Value* entry = find(id);
        return entry != nullptr ? static_cast<int>(action(*entry)) : CTC_E_ENTRY_NOT_EXIST;
    }

    Value* find(Key id) { return id < kIds && slots_[id].present ? &slots_[id].value : nullptr; }

    /// For tests: an absent entry throws, which fails the test.
    Value& at(Key id)
    {
        Value* entry = find(id);
        return entry != nullptr ? *entry : throw std::out_of_range("IdTable::at");
    }

    bool contains(Key id) { return find(id) != nullptr; }
    size_t size() const { return size_; }

    /// As a map of the present entries: their count, then each id and its value in the order of the ids.
    void add_to(Digest& digest) const override
    {
        digest.add(size_);
        for (size_t id = 0; id < kIds; ++id) {
            if (slots_[id].present) {
                const Key key = static_cast<Key>(id);
                digest.add(std::tie(key, slots_[id].value));
            }
        }
    }

private:
    struct Slot {
        bool present = false;
        Value value{};
    };

    std::array<Slot, kIds> slots_{};
    size_t size_ = 0;
};

template <typename Key, typename Value>
Table<Key, Value>& table(const char* name, size_t room = std::numeric_limits<size_t>::max())
{
    return *new Table<Key, Value>(name, room);
}

/// One chip-wide value with its share in the snapshot.
template <typename Value>
Value& setting(const char* name, const Value& initial = {})
{
    struct Setting : State {
        Setting(const char* setting_name, const Value& first) : State(setting_name), value(first) {}
        void add_to(Digest& digest) const override { digest.add(value); }
        Value value;
    };
    return (new Setting(name, initial))->value;
}

} // namespace chip
