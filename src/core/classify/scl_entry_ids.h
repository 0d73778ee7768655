// The one free list of SCL entry ids, 1 to 16000, from which every SCL entry of the driver takes its id. Ids are
// handed out first in, first out: a freed id comes back only after every id freed before it. No lock of its own:
// callers hold the driver lock, most also the vOLT lock.
#pragma once

#include <cstdint>

constexpr uint32_t kFirstSclEntryId = 1;
constexpr uint32_t kSclEntryIdCount = 16000;

/// Start-up: every id, ascending. 0.
int switch_volt_free_entry_id_tab_init();
/// Puts an id at the end of the list; -2 when the list holds every id already. The list does not test whether
/// the id is in it: each id must be freed once, after it was taken.
int switch_volt_free_entry_id_tab_set(uint32_t id);
/// Takes the first id; -5 when there is none.
int switch_volt_free_entry_id_tab_del(uint32_t* id);
/// 0 when the id is free; -7 when it is not.
int switch_volt_free_entry_id_tab_get(uint32_t id);

/// Takes an id, or reports why there is none.
int switch_scl_entry_id_alloc(uint32_t* id);
int switch_scl_entry_id_free(uint32_t id);

/// Removes an entry of the chip and gives its id back once the chip no longer holds the entry: removed, or found
/// gone. An entry that the chip refuses to remove keeps its id, since the next entry made under that id would
/// collide with it. Nothing is reported. Caller holds the driver lock.
void switch_scl_entry_remove_and_free(uint32_t entry_id);
/// Uninstalls an entry (its answer is not read), then removes it and frees its id as above.
void switch_scl_entry_discard(uint32_t entry_id);
