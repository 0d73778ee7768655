#include "base/database.h"

#include "base/hash.h"
#include "base/id_pools.h"
#include "base/status.h"

#include <cstddef>

switch_ctc_db g_switch_ctc_db;

namespace {

/// A table of `Record`s whose first `KeySize` bytes are the key.
template <typename Record, uint8_t KeySize, ctc_hash_t* switch_ctc_db::* Handle>
class HashTable {
public:
    static HashOperations<Record> create(uint32_t buckets)
    {
        handle() = ctc_hash_create(buckets, 1, make, cmp);
        return {.add = add, .del = del, .lkup = lkup, .traverse = traverse};
    }

private:
    static ctc_hash_t*& handle() { return g_switch_ctc_db.*Handle; }
    static uint32_t make(const void* record) { return switch_ctc_db_hash_make(record, KeySize); }

    static int cmp(const void* a, const void* b)
    {
        return a != nullptr && b != nullptr && std::memcmp(a, b, KeySize) == 0 ? 1 : 0;
    }

    static Record* add(Record* record) { return static_cast<Record*>(ctc_hash_insert(handle(), record)); }
    static Record* del(const Record* key) { return static_cast<Record*>(ctc_hash_remove(handle(), key)); }
    static Record* lkup(const Record* key) { return static_cast<Record*>(ctc_hash_lookup(handle(), key)); }

    static int traverse(ctc_hash_visit_fn visit, void* user)
    {
        ctc_hash_traverse(handle(), visit, user);
        return SWITCH_E_NONE;
    }
};

using PortTable =
    HashTable<switch_db_port_entry, offsetof(switch_db_port_entry, igs_acl_group_id), &switch_ctc_db::port_hash>;
using MirrorTable =
    HashTable<switch_db_mirror_entry, offsetof(switch_db_mirror_entry, mirror_session_id), &switch_ctc_db::mirror_hash>;

constexpr uint32_t kPortBuckets = 96;
constexpr uint32_t kMirrorBuckets = 4;

} // namespace

int switch_ctc_db_init()
{
    create_id_pools();
    g_switch_ctc_db.port = PortTable::create(kPortBuckets);
    g_switch_ctc_db.mirror = MirrorTable::create(kMirrorBuckets);
    return SWITCH_E_NONE;
}
