/*
 * Keeps two SDK hash tables, one keyed by gport and one by a source port with a second word, and
 * reaches them through function slots in one global. A call through a slot runs a thin wrapper
 * that passes the global's table handle to the SDK, which calls back the make and cmp functions
 * here to hash and compare records. Both callbacks of a table use the same key size, so records
 * with equal keys also hash alike. switch_ctc_db_init must run before a slot is called, since
 * until then slots and handles are null.
 */
#include "base/database.h"

#include "base/hash.h"
#include "base/id_pools.h"
#include "base/status.h"

#include <oltswitch/status.h>

#include <cstddef>
#include <cstring>

switch_ctc_db g_switch_ctc_db;

namespace {

constexpr uint32_t kPortBuckets = 96;
constexpr uint32_t kMirrorBuckets = 4;
// The key is whatever precedes the first field outside it: 4 bytes here, 8 for the mirror table. A
// field added in front of igs_acl_group_id would join the key.
constexpr uint8_t kPortKeySize = offsetof(switch_db_port_entry, igs_acl_group_id);
constexpr uint8_t kMirrorKeySize = offsetof(switch_db_mirror_entry, mirror_session_id);

// Gives 1 for equal keys, where memcmp gives 0. A null record equals nothing, not even another
// null.
int same_key(const void* a, const void* b, uint8_t key_size)
{
    return a != nullptr && b != nullptr && std::memcmp(a, b, key_size) == 0 ? 1 : 0;
}

int traverse(ctc_hash_t* table, ctc_hash_visit_fn visit, void* user)
{
    ctc_hash_traverse(table, visit, user);
    return SWITCH_E_NONE;
}

} // namespace

uint32_t switch_ctc_db_port_make(const void* record)
{
    return switch_ctc_db_hash_make(record, kPortKeySize);
}
uint32_t switch_ctc_db_mirror_make(const void* record)
{
    return switch_ctc_db_hash_make(record, kMirrorKeySize);
}
int switch_ctc_db_port_cmp(const void* a, const void* b)
{
    return same_key(a, b, kPortKeySize);
}
int switch_ctc_db_mirror_cmp(const void* a, const void* b)
{
    return same_key(a, b, kMirrorKeySize);
}

switch_db_port_entry* switch_ctc_db_port_add(switch_db_port_entry* record)
{
    return static_cast<switch_db_port_entry*>(ctc_hash_insert(g_switch_ctc_db.port_hash, record));
}

switch_db_port_entry* switch_ctc_db_port_del(const switch_db_port_entry* key)
{
    return static_cast<switch_db_port_entry*>(ctc_hash_remove(g_switch_ctc_db.port_hash, key));
}

switch_db_port_entry* switch_ctc_db_port_lkup(const switch_db_port_entry* key)
{
    return static_cast<switch_db_port_entry*>(ctc_hash_lookup(g_switch_ctc_db.port_hash, key));
}

int switch_ctc_db_port_traverse(ctc_hash_visit_fn visit, void* user)
{
    return traverse(g_switch_ctc_db.port_hash, visit, user);
}

switch_db_mirror_entry* switch_ctc_db_mirror_add(switch_db_mirror_entry* record)
{
    return static_cast<switch_db_mirror_entry*>(ctc_hash_insert(g_switch_ctc_db.mirror_hash, record));
}

switch_db_mirror_entry* switch_ctc_db_mirror_del(const switch_db_mirror_entry* key)
{
    return static_cast<switch_db_mirror_entry*>(ctc_hash_remove(g_switch_ctc_db.mirror_hash, key));
}

switch_db_mirror_entry* switch_ctc_db_mirror_lkup(const switch_db_mirror_entry* key)
{
    return static_cast<switch_db_mirror_entry*>(ctc_hash_lookup(g_switch_ctc_db.mirror_hash, key));
}

int switch_ctc_db_mirror_traverse(ctc_hash_visit_fn visit, void* user)
{
    return traverse(g_switch_ctc_db.mirror_hash, visit, user);
}

int switch_ctc_db_init()
{
    create_id_pools();
    g_switch_ctc_db.port_hash = ctc_hash_create(kPortBuckets, 1, switch_ctc_db_port_make, switch_ctc_db_port_cmp);
    g_switch_ctc_db.mirror_hash =
        ctc_hash_create(kMirrorBuckets, 1, switch_ctc_db_mirror_make, switch_ctc_db_mirror_cmp);
    // The order must follow the members of HashOperations: add, del, lkup, traverse.
    g_switch_ctc_db.port = {switch_ctc_db_port_add, switch_ctc_db_port_del, switch_ctc_db_port_lkup,
                            switch_ctc_db_port_traverse};
    g_switch_ctc_db.mirror = {switch_ctc_db_mirror_add, switch_ctc_db_mirror_del, switch_ctc_db_mirror_lkup,
                              switch_ctc_db_mirror_traverse};
    return SWITCH_E_NONE;
}
