// The stand-in's ACL groups and entries.
#pragma once

#include "chip/table.h"

#include <ctc/acl.h>

namespace chip {

struct AclGroup {
    ctc_acl_group_info_t info;
    bool installed;
};

struct AclEntry {
    uint32_t group_id;
    ctc_acl_entry_t entry;
    bool installed;
    uint32_t priority; ///< the entry's own when it was added with a valid one, else the default until it is set
};

/// What an entry that is added without a valid priority has: the lowest.
constexpr uint32_t kAclDefaultPriority = 0;

constexpr size_t kAclEntryRoom = 4608;

inline auto& acl_groups = table<uint32_t, AclGroup>("ACL groups");
inline auto& acl_entries = table<uint32_t, AclEntry>("ACL entries", kAclEntryRoom);

} // namespace chip
