/*
 * Holds the forwarding database and the SDK calls that work on it. Each entry gets a rising order
 * number when it is added, and the entry map, the order map and the order sets by gport, by FID
 * and overall must change together, which add and remove see to. Paging, counting and flushing
 * share walk, which picks a candidate set and filters it. Logic port nexthops, aging properties
 * and the tally of hardware flushes live in tables of their own.
 */
#include "chip/fdb.h"

#include "chip/gate.h"

#include <ctc/fdb.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kRecordSize = sizeof(ctc_l2_addr_t);

chip::FdbMac mac_of(const uint8_t* bytes)
{
    chip::FdbMac mac;
    std::memcpy(mac.data(), bytes, mac.size());
    return mac;
}

bool known_flag(uint8_t flag)
{
    return flag == CTC_L2_FDB_ENTRY_STATIC || flag == CTC_L2_FDB_ENTRY_DYNAMIC || flag == CTC_L2_FDB_ENTRY_ALL;
}

bool known_query(const ctc_l2_fdb_query_t& query)
{
    return query.query_type <= CTC_L2_FDB_ENTRY_OP_ALL && known_flag(query.query_flag);
}

bool flag_takes(uint8_t flag, const chip::FdbEntry& entry)
{
    const bool is_static = (entry.flag & CTC_L2_FLAG_IS_STATIC) != 0;
    switch (flag) {
    case CTC_L2_FDB_ENTRY_STATIC:
        return is_static;
    case CTC_L2_FDB_ENTRY_DYNAMIC:
        return !is_static;
    // Stands for CTC_L2_FDB_ENTRY_ALL: page, count and flush refuse unknown flags before they
    // walk.
    default:
        return true;
    }
}

// Tests the full selection, because a candidate set can be wider than the query: a query by port
// and VLAN starts from the gport's set, and one by MAC from all entries.
bool query_takes(const ctc_l2_fdb_query_t& query, const chip::FdbKey& key, const chip::FdbEntry& entry)
{
    const bool same_mac = std::memcmp(key.first.data(), query.mac, key.first.size()) == 0;
    const bool same_fid = key.second == query.fid;
    const bool same_gport = entry.gport == query.gport;
    bool selected = true;
    switch (query.query_type) {
    case CTC_L2_FDB_ENTRY_OP_BY_VID:
        selected = same_fid;
        break;
    case CTC_L2_FDB_ENTRY_OP_BY_PORT:
        selected = same_gport;
        break;
    case CTC_L2_FDB_ENTRY_OP_BY_MAC:
        selected = same_mac;
        break;
    case CTC_L2_FDB_ENTRY_OP_BY_PORT_VLAN:
        selected = same_gport && same_fid;
        break;
    case CTC_L2_FDB_ENTRY_OP_BY_MAC_VLAN:
        selected = same_mac && same_fid;
        break;
    default:
        break;
    }
    return selected && flag_takes(query.query_flag, entry);
}

} // namespace

namespace chip {

int Fdb::add(const ctc_l2_addr_t& address, std::optional<uint32_t> nhid)
{
    const FdbKey key{mac_of(address.mac), address.fid};
    // A duplicate is reported ahead of a full table, so adding a known address again gives
    // CTC_E_ENTRY_EXIST even at capacity.
    if (entries_.contains(key)) {
        return CTC_E_ENTRY_EXIST;
    }
    if (entries_.size() >= capacity_) {
        return CTC_E_NO_RESOURCE;
    }
    // Removal does not give a number back: after A, B and C take 0, 1 and 2 and B is removed, the
    // next entry takes 3.
    const uint32_t order = next_order_++;
    entries_.emplace(key, FdbEntry{.gport = address.gport, .flag = address.flag, .nhid = nhid, .order = order});
    by_order_.emplace(order, key);
    by_gport_[address.gport].insert(order);
    by_fid_[address.fid].insert(order);
    // The newest order belongs at the end, and the hint spares the search for its place.
    all_.insert(all_.end(), order);
    return CTC_E_NONE;
}

int Fdb::remove(const FdbMac& mac, uint16_t fid)
{
    const auto entry = entries_.find({mac, fid});
    if (entry == entries_.end()) {
        return CTC_E_ENTRY_NOT_EXIST;
    }
    const uint32_t order = entry->second.order;
    // The indexes are cleared while the entry still exists, since its gport names the set to
    // clear; erasing the entry first would leave `entry` dangling.
    by_order_.erase(order);
    by_gport_[entry->second.gport].erase(order);
    by_fid_[fid].erase(order);
    all_.erase(order);
    entries_.erase(entry);
    return CTC_E_NONE;
}

const FdbEntry* Fdb::find(const FdbMac& mac, uint16_t fid) const
{
    const auto entry = entries_.find({mac, fid});
    return entry != entries_.end() ? &entry->second : nullptr;
}

// Never gives null: a gport or FID without a set gets the shared empty one. The result points into
// the live indexes, so it must not be iterated while entries are added or removed.
const Fdb::Orders* Fdb::candidates(const ctc_l2_fdb_query_t& query) const
{
    static const Orders none;
    const auto indexed = [](const auto& index, auto key) {
        const auto orders = index.find(key);
        return orders != index.end() ? &orders->second : &none;
    };
    switch (query.query_type) {
    case CTC_L2_FDB_ENTRY_OP_BY_VID:
        return indexed(by_fid_, query.fid);
    case CTC_L2_FDB_ENTRY_OP_BY_PORT:
    case CTC_L2_FDB_ENTRY_OP_BY_PORT_VLAN:
        return indexed(by_gport_, query.gport);
    default:
        return &all_;
    }
}

/// Visits the matching entries from order `start` on, until `visit` answers false.
template <typename Visit>
void Fdb::walk(const ctc_l2_fdb_query_t& query, uint32_t start, Visit visit) const
{
    // MAC and FID are the whole key, so one lookup replaces the scan. The order must still reach
    // `start`, or a later page would give the same entry again.
    if (query.query_type == CTC_L2_FDB_ENTRY_OP_BY_MAC_VLAN) {
        const auto entry = entries_.find({mac_of(query.mac), query.fid});
        if (entry != entries_.end() && entry->second.order >= start &&
            query_takes(query, entry->first, entry->second)) {
            visit(entry->first, entry->second);
        }
        return;
    }
    const Orders& orders = *candidates(query);
    // The start need not exist any more: with orders 0, 2 and 5 left and a start of 3, the walk
    // goes on at 5.
    for (auto order = orders.lower_bound(start); order != orders.end(); ++order) {
        const FdbKey& key = by_order_.at(*order);
        const FdbEntry& entry = entries_.at(key);
        if (query_takes(query, key, entry) && !visit(key, entry)) {
            return;
        }
    }
}

int Fdb::page(ctc_l2_fdb_query_t& query, ctc_l2_fdb_query_rst_t& result) const
{
    if (!known_query(query) || result.buffer == nullptr) {
        return CTC_E_INVALID_PARAM;
    }
    // Only whole records count. A buffer smaller than one record gives a count of 0 with `is_end`
    // 0 as long as a match remains.
    const uint32_t room = result.buffer_len / kRecordSize;
    uint32_t filled = 0;
    bool more = false;
    walk(query, result.start_index, [&](const FdbKey& key, const FdbEntry& entry) {
        // Room is tested only when a further match turns up, so a page that just fits the last
        // match is already the end. With orders 0 to 4 and room for two, the pages hold 0 and 1,
        // then 2 and 3, then 4, resuming at 2 and at 4.
        if (filled == room) {
            more = true;
            result.next_query_index = entry.order;
            return false;
        }
        ctc_l2_addr_t& record = result.buffer[filled++];
        record = {};
        std::memcpy(record.mac, key.first.data(), key.first.size());
        record.fid = key.second;
        record.gport = entry.gport;
        record.flag = entry.flag;
        return true;
    });
    query.count = filled;
    result.is_end = more ? 0 : 1;
    if (!more) {
        // Past every entry so far, so a caller that continues from here meets only entries added
        // later.
        result.next_query_index = next_order_;
    }
    return CTC_E_NONE;
}

int Fdb::count(ctc_l2_fdb_query_t& query) const
{
    if (!known_query(query)) {
        return CTC_E_INVALID_PARAM;
    }
    uint32_t matching = 0;
    // The comma expression counts the entry and then answers true, which keeps the walk going.
    walk(query, 0, [&](const FdbKey& /*key*/, const FdbEntry& /*entry*/) { return ++matching, true; });
    query.count = matching;
    return CTC_E_NONE;
}

int Fdb::flush(uint8_t type, uint16_t fid, uint32_t gport, uint8_t flag)
{
    if (!known_flag(flag) || (type != CTC_L2_FDB_ENTRY_OP_BY_VID && type != CTC_L2_FDB_ENTRY_OP_BY_PORT &&
                              type != CTC_L2_FDB_ENTRY_OP_ALL)) {
        return CTC_E_INVALID_PARAM;
    }
    ctc_l2_fdb_query_t query{.fid = fid, .gport = gport, .query_type = type, .query_flag = flag};
    // Keys are gathered first and removed afterwards, because remove erases from the very sets
    // that walk iterates over.
    std::vector<FdbKey> doomed;
    walk(query, 0, [&](const FdbKey& key, const FdbEntry& /*entry*/) { return doomed.push_back(key), true; });
    for (const FdbKey& key : doomed) {
        remove(key.first, key.second);
    }
    return CTC_E_NONE;
}

} // namespace chip

int ctc_l2_add_fdb(const ctc_l2_addr_t* l2_addr)
{
    return chip::call([&] { return chip::fdb.add(*l2_addr, std::nullopt); });
}

int ctc_l2_add_fdb_with_nexthop(const ctc_l2_addr_t* l2_addr, uint32_t nhid)
{
    return chip::call([&] { return chip::fdb.add(*l2_addr, nhid); });
}

int ctc_l2_remove_fdb(const ctc_l2_addr_t* l2_addr)
{
    return chip::call([&] { return chip::fdb.remove(mac_of(l2_addr->mac), l2_addr->fid); });
}

int ctc_l2_get_fdb_entry(ctc_l2_fdb_query_t* query, ctc_l2_fdb_query_rst_t* result)
{
    return chip::call([&] { return chip::fdb.page(*query, *result); });
}

int ctc_l2_get_fdb_count(ctc_l2_fdb_query_t* query)
{
    return chip::call([&] { return chip::fdb.count(*query); });
}

int ctc_l2_set_nhid_by_logic_port(uint16_t logic_port, uint32_t nhid)
{
    return chip::call([&]() -> int {
        // Nexthop 0 clears the port's mapping. The result of the removal is dropped, so clearing a
        // port that has none succeeds too.
        if (nhid == 0) {
            chip::logic_port_nexthops.remove(logic_port);
            return CTC_E_NONE;
        }
        return chip::logic_port_nexthops.set(logic_port, nhid);
    });
}

int ctc_l2_get_nhid_by_logic_port(uint16_t logic_port, uint32_t* nhid)
{
    return chip::call([&] { return chip::logic_port_nexthops.get(logic_port, nhid); });
}

int ctc_ftm_get_profile_specs(uint32_t spec_type, uint32_t* value)
{
    return chip::call([&] {
        if (spec_type != CTC_FTM_SPEC_MAC) {
            return CTC_E_INVALID_PARAM;
        }
        *value = chip::fdb.capacity();
        return CTC_E_NONE;
    });
}

int ctc_aging_set_property(uint8_t tbl_type, ctc_aging_prop_t property, uint32_t value)
{
    return chip::call([&] {
        if (tbl_type != CTC_AGING_TBL_MAC) {
            return CTC_E_INVALID_PARAM;
        }
        chip::aging[property] = value;
        return CTC_E_NONE;
    });
}

int sys_goldengate_l2_flush_by_hw(uint8_t lchip, const ctc_l2_flush_fdb_t* flush, uint8_t /*enable*/)
{
    return chip::call([&]() -> int {
        if (lchip != 0) {
            return CTC_E_INVALID_PARAM;
        }
        // Counted before the flush is tried, so a refused type or flag is counted as well. The key
        // holds all four fields as given: two flushes by FID that differ only in gport are counted
        // apart.
        ++chip::hardware_flushes[{flush->flush_type, flush->fid, flush->gport, flush->flush_flag}];
        return chip::fdb.flush(flush->flush_type, flush->fid, flush->gport, flush->flush_flag);
    });
}
