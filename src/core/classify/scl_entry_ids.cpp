#include "core/classify/scl_entry_ids.h"

#include "base/id_pools.h"
#include "base/report.h"

#include <ctc/error.h>
#include <ctc/scl.h>
#include <oltswitch/status.h>

#include <array>

namespace {

/// The free ids in the order they are handed out: a ring that keeps the order of the list it stands for.
struct FreeIds {
    std::array<uint32_t, kSclEntryIdCount> ids;
    uint32_t first = 0;
    uint32_t count = 0;

    uint32_t at(uint32_t position) const { return ids[(first + position) % kSclEntryIdCount]; }
};

constinit FreeIds g_switch_volt_free_entry_id_tab{};

} // namespace

int switch_volt_free_entry_id_tab_init()
{
    g_switch_volt_free_entry_id_tab.first = 0;
    g_switch_volt_free_entry_id_tab.count = 0;
    for (uint32_t id = kFirstSclEntryId; id < kFirstSclEntryId + kSclEntryIdCount; ++id) {
        switch_volt_free_entry_id_tab_set(id);
    }
    return SWITCH_E_NONE;
}

int switch_volt_free_entry_id_tab_set(uint32_t id)
{
    if (g_switch_volt_free_entry_id_tab.count == kSclEntryIdCount) {
        return SWITCH_E_MEMORY;
    }
    g_switch_volt_free_entry_id_tab
        .ids[(g_switch_volt_free_entry_id_tab.first + g_switch_volt_free_entry_id_tab.count) % kSclEntryIdCount] = id;
    ++g_switch_volt_free_entry_id_tab.count;
    return SWITCH_E_NONE;
}

int switch_volt_free_entry_id_tab_del(uint32_t* id)
{
    if (g_switch_volt_free_entry_id_tab.count == 0) {
        return SWITCH_E_EMPTY;
    }
    *id = g_switch_volt_free_entry_id_tab.ids[g_switch_volt_free_entry_id_tab.first];
    g_switch_volt_free_entry_id_tab.first = (g_switch_volt_free_entry_id_tab.first + 1) % kSclEntryIdCount;
    --g_switch_volt_free_entry_id_tab.count;
    return SWITCH_E_NONE;
}

int switch_volt_free_entry_id_tab_get(uint32_t id)
{
    for (uint32_t position = 0; position < g_switch_volt_free_entry_id_tab.count; ++position) {
        if (g_switch_volt_free_entry_id_tab.at(position) == id) {
            return SWITCH_E_NONE;
        }
    }
    return SWITCH_E_NOT_FOUND;
}

int switch_scl_entry_id_alloc(uint32_t* id)
{
    const int status = switch_volt_free_entry_id_tab_del(id);
    if (status != 0) {
        REPORT(error, "Error: switch_volt_free_entry_id_tab_del() failed. rv=%d\r\n", status);
    }
    return status;
}

int switch_scl_entry_id_free(uint32_t id)
{
    return switch_volt_free_entry_id_tab_set(id);
}

void switch_scl_entry_remove_and_free(uint32_t entry_id)
{
    if (gone_from_chip(ctc_scl_remove_entry(entry_id))) {
        switch_scl_entry_id_free(entry_id);
    }
}

void switch_scl_entry_discard(uint32_t entry_id)
{
    ctc_scl_uninstall_entry(entry_id);
    switch_scl_entry_remove_and_free(entry_id);
}
