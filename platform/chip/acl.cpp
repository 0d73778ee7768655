/*
 * Keeps ACL groups and entries as records in two tables, each call working inside chip::call. An
 * entry is added under an existing group, marked installed or uninstalled, and removed only while
 * uninstalled. A group goes only when no entry names it, so teardown runs in the order uninstall
 * entry, remove entry, destroy group.
 */
#include "chip/acl.h"

#include "chip/gate.h"

int ctc_acl_create_group(uint32_t group_id, ctc_acl_group_info_t* group_info)
{
    return chip::call([&] { return chip::acl_groups.add(group_id, {*group_info, false}); });
}

int ctc_acl_install_group(uint32_t group_id, ctc_acl_group_info_t* group_info)
{
    return chip::call([&]() -> int {
        return chip::acl_groups.with(group_id, [&](chip::AclGroup& group) {
            // A null `group_info` installs the group with the description it was created with.
            if (group_info != nullptr) {
                group.info = *group_info;
            }
            group.installed = true;
            return CTC_E_NONE;
        });
    });
}

int ctc_acl_destroy_group(uint32_t group_id)
{
    return chip::call([&]() -> int {
        // Uninstalled entries hold the group as well, since each record keeps its group id until
        // it is removed.
        for (const auto& [id, entry] : chip::acl_entries) {
            if (entry.group_id == group_id) {
                return CTC_E_IN_USE;
            }
        }
        return chip::acl_groups.remove(group_id);
    });
}

int ctc_acl_add_entry(uint32_t group_id, ctc_acl_entry_t* acl_entry)
{
    return chip::call([&]() -> int {
        if (!chip::acl_groups.contains(group_id)) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        // The priority in force is kept beside the SDK record. A later priority change writes only
        // that field, so the stored `entry` still shows what the caller passed.
        const uint32_t priority = acl_entry->priority_valid != 0 ? acl_entry->priority : chip::kAclDefaultPriority;
        return chip::acl_entries.add(acl_entry->entry_id, {group_id, *acl_entry, false, priority});
    });
}

namespace {

int set_installed(uint32_t entry_id, bool installed)
{
    return chip::acl_entries.with(entry_id, [&](chip::AclEntry& entry) {
        entry.installed = installed;
        return CTC_E_NONE;
    });
}

} // namespace

int ctc_acl_install_entry(uint32_t entry_id)
{
    return chip::call([&] { return set_installed(entry_id, true); });
}

int ctc_acl_uninstall_entry(uint32_t entry_id)
{
    return chip::call([&] { return set_installed(entry_id, false); });
}

int ctc_acl_remove_entry(uint32_t entry_id)
{
    return chip::call([&]() -> int {
        const chip::AclEntry* entry = chip::acl_entries.find(entry_id);
        if (entry == nullptr) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        return entry->installed ? CTC_E_IN_USE : chip::acl_entries.remove(entry_id);
    });
}

int ctc_acl_set_entry_priority(uint32_t entry_id, uint32_t priority)
{
    return chip::call([&]() -> int {
        return chip::acl_entries.with(entry_id, [&](chip::AclEntry& entry) {
            entry.priority = priority;
            return CTC_E_NONE;
        });
    });
}
