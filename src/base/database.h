// The driver's two hash tables: the ACL groups of each chip port, and the session of each mirrored port.
// Users allocate and free the records. Every caller holds the driver lock.
#pragma once

#include "base/types.h"

#include <ctc/hash.h>
#include <layout.h>

struct switch_db_port_entry {
    Gport gport; ///< the key
    uint32_t igs_acl_group_id;
    uint32_t egs_acl_group_id;
};
ASSERT_SIZE(switch_db_port_entry, 12);
ASSERT_OFFSET(switch_db_port_entry, igs_acl_group_id, 4);
ASSERT_OFFSET(switch_db_port_entry, egs_acl_group_id, 8);

struct switch_db_mirror_entry {
    Gport src_port;      ///< the key, with the next word
    uint32_t second_key; ///< the user's choice
    uint32_t mirror_session_id;
};
ASSERT_SIZE(switch_db_mirror_entry, 12);
ASSERT_OFFSET(switch_db_mirror_entry, second_key, 4);
ASSERT_OFFSET(switch_db_mirror_entry, mirror_session_id, 8);

/// The operations on one table. The first three give the stored record, or null; of a key only the key words count.
template <typename Record>
struct HashOperations {
    Record* (*add)(Record* record);
    Record* (*del)(const Record* key);
    Record* (*lkup)(const Record* key);
    int (*traverse)(ctc_hash_visit_fn visit, void* user);
};

struct switch_ctc_db {
    HashOperations<switch_db_port_entry> port;
    HashOperations<switch_db_mirror_entry> mirror;
    ctc_hash_t* port_hash;
    ctc_hash_t* mirror_hash;
};

/// Zero until switch_ctc_db_init has run.
extern switch_ctc_db g_switch_ctc_db;

/// Creates the id pools and both hash tables. Always 0.
int switch_ctc_db_init();

// The operations behind the slots of g_switch_ctc_db, and the callbacks that the SDK's tables call. Callers use the
// slots. A table stores the caller's record, not a copy; add gives the record, or null when the SDK refuses it.
switch_db_port_entry* switch_ctc_db_port_add(switch_db_port_entry* record);
switch_db_port_entry* switch_ctc_db_port_del(const switch_db_port_entry* key);
switch_db_port_entry* switch_ctc_db_port_lkup(const switch_db_port_entry* key);
int switch_ctc_db_port_traverse(ctc_hash_visit_fn visit, void* user);
switch_db_mirror_entry* switch_ctc_db_mirror_add(switch_db_mirror_entry* record);
switch_db_mirror_entry* switch_ctc_db_mirror_del(const switch_db_mirror_entry* key);
switch_db_mirror_entry* switch_ctc_db_mirror_lkup(const switch_db_mirror_entry* key);
int switch_ctc_db_mirror_traverse(ctc_hash_visit_fn visit, void* user);

/// Hash of a record's key words.
uint32_t switch_ctc_db_port_make(const void* record);
uint32_t switch_ctc_db_mirror_make(const void* record);
/// 1 when both records are present and their keys are equal, else 0.
int switch_ctc_db_port_cmp(const void* a, const void* b);
int switch_ctc_db_mirror_cmp(const void* a, const void* b);
