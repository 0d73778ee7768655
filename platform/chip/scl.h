// The stand-in's SCL groups and entries: what the driver adds, for tests to read back.
#pragma once

#include "chip/table.h"

#include <ctc/scl.h>

#include <cstdint>
#include <tuple>

namespace chip {

struct SclEntry {
    uint32_t group_id;
    ctc_scl_entry_t entry; ///< as added, with its action as last updated
    bool installed = false;

    uint32_t class_id() const { return entry.key.hash_port_svlan.gport; }
    uint16_t svlan() const { return entry.key.hash_port_svlan.svlan; }
    /// The FID that a match gives: none unless an ingress action says so.
    uint16_t fid() const
    {
        const ctc_scl_action_t& action = entry.action;
        const bool gives_fid = action.type != CTC_SCL_ACTION_EGRESS && (action.flag & CTC_SCL_IGS_ACTION_FLAG_FID) != 0;
        return gives_fid ? action.fid : uint16_t{0};
    }
    auto fields() const { return std::tie(group_id, entry, installed); }
};

/// Groups that the driver created; the hash groups are there without it.
inline auto& scl_groups = table<uint32_t, ctc_scl_group_info_t>("SCL groups");

/// By entry id.
inline auto& scl_entries = table<uint32_t, SclEntry>("SCL entries", 32768);

/// The installed entry of a hash group keyed by (class, outer VLAN), or null.
const SclEntry* scl_hash_entry(uint32_t group_id, uint32_t class_id, uint16_t svlan);

} // namespace chip
