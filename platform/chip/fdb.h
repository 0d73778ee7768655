// The stand-in's forwarding database: addresses by MAC and FID, each with its gport, flags and nexthop, in the
// order they were added, which is the order every query pages in. Indexes by gport and by FID let a page resume
// and a count run without walking the whole table.
#pragma once

#include "chip/snapshot.h"
#include "chip/table.h"

#include <ctc/fdb.h>
#include <ctc/l2.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace chip {

using FdbMac = std::array<uint8_t, 6>;
using FdbKey = std::pair<FdbMac, uint16_t>; ///< MAC and FID

struct FdbEntry {
    uint32_t gport = 0;
    uint32_t flag = 0;
    std::optional<uint32_t> nhid; ///< for an entry added with a nexthop
    uint32_t order = 0;           ///< where queries find it; not part of the state

    auto fields() const { return std::tie(gport, flag, nhid); }
};

/// The size of the MAC table in the stand-in's memory profile, unless a test sets another.
constexpr uint32_t kFdbCapacity = 0x40000;

class Fdb : public State {
public:
    Fdb() : State("FDB") {}

    /// -31994 when the address is there, -30000 when the table is full.
    int add(const ctc_l2_addr_t& address, std::optional<uint32_t> nhid);
    /// -31993 when the address is absent.
    int remove(const FdbMac& mac, uint16_t fid);
    const FdbEntry* find(const FdbMac& mac, uint16_t fid) const;

    /// One page of a query; -31998 for a type or flag that the SDK does not know.
    int page(ctc_l2_fdb_query_t& query, ctc_l2_fdb_query_rst_t& result) const;
    /// -31998 as a page.
    int count(ctc_l2_fdb_query_t& query) const;
    /// Removes what the selection takes; -31998 for a type or flag that a flush does not know.
    int flush(uint8_t type, uint16_t fid, uint32_t gport, uint8_t flag);

    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    uint32_t capacity() const { return capacity_; }
    /// For tests: the size that the memory profile gives, and the room of the table.
    void set_capacity(uint32_t capacity) { capacity_ = capacity; }

    void add_to(Digest& digest) const override { digest.add(entries_); }

private:
    using Orders = std::set<uint32_t>;

    /// The orders that a query can match: those of its gport or FID, or all of them.
    const Orders* candidates(const ctc_l2_fdb_query_t& query) const;
    template <typename Visit>
    void walk(const ctc_l2_fdb_query_t& query, uint32_t start, Visit visit) const;

    std::map<FdbKey, FdbEntry> entries_;
    std::map<uint32_t, FdbKey> by_order_;
    std::map<uint32_t, Orders> by_gport_;
    std::map<uint16_t, Orders> by_fid_;
    Orders all_;
    uint32_t next_order_ = 0;
    uint32_t capacity_ = kFdbCapacity;
};

inline Fdb& fdb = *new Fdb;

/// The aging properties of the MAC table, as last set.
inline auto& aging = table<ctc_aging_prop_t, uint32_t>("aging");

/// How many hardware flushes each selection (type, FID, gport, entry flag) was asked for.
inline auto& hardware_flushes = table<std::tuple<uint8_t, uint16_t, uint32_t, uint8_t>, int>("hardware flushes");

/// The nexthop of each SDK logic port that has one.
inline auto& logic_port_nexthops = table<uint16_t, uint32_t>("logic port nexthops");

} // namespace chip
