/*
 * Keeps SCL groups and entries, and adds, installs, updates and removes entries by id. An entry
 * starts out uninstalled, and scl_hash_entry finds it only after ctc_scl_install_entry. Entries of
 * the hash groups are also recorded in s_hash_keys, which must change together with scl_entries:
 * add_entry and remove_entry are the places that keep the two in step.
 */
#include "chip/scl.h"

#include "chip/gate.h"

#include <ctc/scl.h>

#include <array>
#include <cstring>
#include <map>

namespace {

bool is_hash_group(uint32_t group_id)
{
    return group_id == CTC_SCL_GROUP_ID_HASH_PORT || group_id == CTC_SCL_GROUP_ID_HASH_PORT_SVLAN ||
           group_id == CTC_SCL_GROUP_ID_HASH_PORT_2VLAN;
}

/// What tells two hash entries of one group apart: the key type and the key's bytes.
using HashKey = std::tuple<uint32_t, uint32_t, std::array<uint8_t, kSclKeySize>>;

// Takes the key's bytes whole, whatever the key type uses of them, so two keys that differ in a
// single byte count as different. The group id is included, so the same key may stand in two hash
// groups.
HashKey hash_key_of(uint32_t group_id, const ctc_scl_entry_t& entry)
{
    HashKey key{group_id, entry.key_type, {}};
    std::memcpy(std::get<2>(key).data(), entry.key.bytes, kSclKeySize);
    return key;
}

/// Hash keys in use, so that a second entry with one is refused without a scan.
auto& s_hash_keys = chip::setting<std::map<HashKey, uint32_t>>("SCL hash keys");

int add_entry(uint32_t group_id, const ctc_scl_entry_t& entry)
{
    // Hash groups need no creation; an entry for another group is refused until
    // ctc_scl_create_group has made it.
    if (!is_hash_group(group_id) && !chip::scl_groups.contains(group_id)) {
        return CTC_E_ENTRY_NOT_EXIST;
    }
    if (chip::scl_entries.contains(entry.entry_id)) {
        return CTC_E_ENTRY_EXIST;
    }
    if (is_hash_group(group_id)) {
        // Claims the key and tests for a duplicate in one step. A second entry with the same key
        // is refused even when its entry id is new.
        const auto [place, added] = s_hash_keys.try_emplace(hash_key_of(group_id, entry), entry.entry_id);
        if (!added) {
            return CTC_E_ENTRY_EXIST;
        }
        if (const int status = chip::scl_entries.add(entry.entry_id, {group_id, entry}); status != CTC_E_NONE) {
            // Gives the claimed key back, or it would stay taken by an entry that was never
            // stored.
            s_hash_keys.erase(place);
            return status;
        }
        return CTC_E_NONE;
    }
    return chip::scl_entries.add(entry.entry_id, {group_id, entry});
}

int remove_entry(uint32_t entry_id)
{
    const chip::SclEntry* stored = chip::scl_entries.find(entry_id);
    if (stored == nullptr) {
        return CTC_E_ENTRY_NOT_EXIST;
    }
    // The key is computed from the stored entry, so this has to come before the removal that ends
    // it. For an entry of an ordinary group nothing is erased, because such keys are never
    // recorded.
    s_hash_keys.erase(hash_key_of(stored->group_id, stored->entry));
    return chip::scl_entries.remove(entry_id);
}

int set_installed(uint32_t entry_id, bool installed)
{
    return chip::scl_entries.with(entry_id, [&](chip::SclEntry& stored) {
        stored.installed = installed;
        return CTC_E_NONE;
    });
}

} // namespace

const chip::SclEntry* chip::scl_hash_entry(uint32_t group_id, uint32_t class_id, uint16_t svlan)
{
    for (const auto& [id, stored] : scl_entries) {
        // The key type is tested before the class and VLAN, which are read from the
        // hash_port_svlan member and mean something only for that type. The pointer returned leads
        // into the table, so it must not be used after the entry is removed.
        if (stored.group_id == group_id && stored.installed && stored.entry.key_type == CTC_SCL_KEY_HASH_PORT_SVLAN &&
            stored.class_id() == class_id && stored.svlan() == svlan) {
            return &stored;
        }
    }
    return nullptr;
}

int ctc_scl_create_group(uint32_t group_id, const ctc_scl_group_info_t* group_info)
{
    return chip::call([&]() -> int {
        if (is_hash_group(group_id)) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::scl_groups.add(group_id, *group_info);
    });
}

int ctc_scl_destroy_group(uint32_t group_id)
{
    return chip::call([&]() -> int {
        // A group with entries cannot go, whether they are installed or not; otherwise they would
        // be left naming a group that does not exist.
        for (const auto& [id, stored] : chip::scl_entries) {
            if (stored.group_id == group_id) {
                return CTC_E_IN_USE;
            }
        }
        return chip::scl_groups.remove(group_id);
    });
}

int ctc_scl_add_entry(uint32_t group_id, const ctc_scl_entry_t* entry)
{
    return chip::call([&] { return add_entry(group_id, *entry); });
}

int ctc_scl_install_entry(uint32_t entry_id)
{
    return chip::call([&] { return set_installed(entry_id, true); });
}

int ctc_scl_uninstall_entry(uint32_t entry_id)
{
    return chip::call([&] { return set_installed(entry_id, false); });
}

int ctc_scl_remove_entry(uint32_t entry_id)
{
    return chip::call([&] { return remove_entry(entry_id); });
}

int ctc_scl_update_action(uint32_t entry_id, const ctc_scl_action_t* action)
{
    return chip::call([&] {
        return chip::scl_entries.with(entry_id, [&](chip::SclEntry& stored) {
            // Only the action changes. The key stays as added, which keeps the record in
            // s_hash_keys right.
            stored.entry.action = *action;
            return CTC_E_NONE;
        });
    });
}
