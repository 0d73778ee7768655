// The stand-in's nexthops: one table by id, each entry with its kind, so that a call of the wrong kind fails; and
// the multicast nexthops, which are only ever added to.
#pragma once

#include "chip/table.h"

#include <ctc/nexthop.h>

#include <cstring>
#include <set>
#include <tuple>
#include <vector>

namespace chip {

enum class NexthopKind : uint8_t { ipuc, misc, ip_tunnel, ecmp, mpls, xlate, iloop };

struct Nexthop {
    NexthopKind kind;
    std::vector<uint8_t> record;   ///< as the driver last wrote it
    std::vector<uint32_t> members; ///< of an ECMP group, in the order they joined

    /// The record as the type it was written as.
    template <typename Record>
    Record as() const
    {
        Record value{};
        std::memcpy(&value, record.data(), std::min(record.size(), sizeof value));
        return value;
    }

    auto fields() const { return std::tie(kind, record, members); }
};

inline auto& nexthops = table<uint32_t, Nexthop>("nexthops");

/// Whether `nhid` is a nexthop of `kind`.
inline bool is_nexthop(uint32_t nhid, NexthopKind kind)
{
    const Nexthop* nexthop = nexthops.find(nhid);
    return nexthop != nullptr && nexthop->kind == kind;
}

template <typename Record>
Nexthop nexthop_of(NexthopKind kind, const Record& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {.kind = kind, .record = {bytes, bytes + sizeof record}, .members = {}};
}

/// The SDK's common calls of one kind: add refuses a taken id and remove one of another kind; update rewrites a
/// nexthop of any kind but ECMP as the kind of the call.
int add_nexthop(uint32_t nhid, const Nexthop& nexthop);
int update_nexthop(uint32_t nhid, const Nexthop& nexthop);
int remove_nexthop(uint32_t nhid, NexthopKind kind);

/// The member flag of a local port, the only kind of member that the stand-in keeps; it refuses any other.
constexpr uint8_t kMcastLocalPortMember = 1;

struct McastNexthop {
    uint32_t group_id;
    std::set<uint32_t> members;
    auto fields() const { return std::tie(group_id, members); }
};

inline auto& mcast_nexthops = table<uint32_t, McastNexthop>("multicast nexthops");

// The bridging nexthops that ctc_nh_get_l2uc gives: one per gport, below 65536 as the driver keeps some in 16
// bits, and above every id that the driver numbers itself. The local port and chip fields stay as they are; the
// two lowest extension bits move down next to them.
constexpr uint32_t kL2ucBase = 0x8000;
constexpr uint32_t kL2ucPortAndChip = 0x1FFF;  ///< a chip field up to 31 (trunks included) and the local port
constexpr uint32_t kL2ucExtension = 0x3 << 15; ///< of the gport
constexpr uint32_t kL2ucExtensionShift = 2;

/// Whether ctc_nh_get_l2uc has a nexthop for the gport.
constexpr bool has_l2uc_nexthop(uint32_t gport)
{
    return (gport & ~(kL2ucPortAndChip | kL2ucExtension)) == 0;
}

constexpr uint32_t l2uc_nexthop(uint32_t gport)
{
    return kL2ucBase | (gport & kL2ucExtension) >> kL2ucExtensionShift | (gport & kL2ucPortAndChip);
}

/// The gport whose bridging nexthop is `nhid`.
constexpr uint32_t l2uc_gport(uint32_t nhid)
{
    return (nhid << kL2ucExtensionShift & kL2ucExtension) | (nhid & kL2ucPortAndChip);
}

} // namespace chip
