/*
 * Keeps a fixed table of uplink pairs, in which the first port added to a group becomes active and
 * the second becomes backup. Each operation tests its arguments, takes the table's mutex and then
 * works on the entry of the group, which must have been created before ports or a mode can be set.
 * A port belongs to one group at a time, which the add ensures by searching all used entries. The
 * chip is reached only on destroy, through the spanning-tree setter for the backup port.
 */
#include "features/port/upbak.h"

#include "base/check.h"
#include "base/lock.h"
#include "core/model/port_class.h"
#include "features/port/stp.h"

#include <oltswitch/status.h>
#include <oltswitch/stp.h>

#include <cstdio>

// Static storage starts zeroed, so every group begins free. The port fields are then 0, which
// would pass for port 0, so they count only while used is set.
switch_upbak_group_entry g_switch_upbak_group[kUpbakGroupCount];

namespace {

// Negative, so that port 0 stays usable; has_port tells the two apart by sign.
constexpr int32_t kNoPort = -1;
constexpr int32_t kLastMode = 1;

/// The table's mutex, made at the first group operation, since no start-up step needs the table.
const SdkMutex& upbak_mutex()
{
    // A function-local static is built once by the first caller, and concurrent first callers wait
    // for it, so all of them share one mutex.
    static const SdkMutex g_upbak_mutex = [] {
        SdkMutex made;
        if (!made.create()) {
            std::printf("sal_mutex_create failed!\r\n");
        }
        return made;
    }();
    return g_upbak_mutex;
}

int check_group(int32_t group, Site site = Site::here())
{
    return check_range("tid", group, 1, kUpbakGroupCount, site);
}

int check_unit_and_group(int32_t unit, int32_t group, Site site = Site::here())
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    return check_group(group, site);
}

switch_upbak_group_entry& entry_of(int32_t group)
{
    // Ids 1 to 128 map to indexes 0 to 127. The id must have passed check_group, since 0 would
    // reach before the table.
    return g_switch_upbak_group[group - 1];
}

/// The group's entry, or SWITCH_E_NOT_FOUND reported in the caller's name. Caller holds the table's mutex.
int used_group(int32_t group, switch_upbak_group_entry** entry, Site site = Site::here())
{
    if (entry_of(group).used == 0) {
        REPORT_AT(site, Report::error, "group=%d not found\r\n", group);
        return SWITCH_E_NOT_FOUND;
    }
    *entry = &entry_of(group);
    return SWITCH_E_NONE;
}

/// The id of the first used group that holds the port, or 0.
int32_t group_holding(LogPort port)
{
    // Reads the whole table, so the caller must hold the mutex. The used test comes first because
    // a destroyed group keeps its old port numbers. 0 can mean none since ids start at 1.
    for (int32_t group = 1; group <= kUpbakGroupCount; ++group) {
        const switch_upbak_group_entry& entry = entry_of(group);
        if (entry.used != 0 && (entry.active_port == port || entry.backup_port == port)) {
            return group;
        }
    }
    return 0;
}

bool has_port(int32_t port)
{
    return port >= 0;
}

} // namespace

int switch_ctc_create_upbakgroup(int32_t unit, int32_t group)
{
    REPORT(param, "unit=%d, tid=%d\r\n", unit, group);
    TRY(check_unit_and_group(unit, group));
    const Guard lock(upbak_mutex());
    switch_upbak_group_entry& entry = entry_of(group);
    if (entry.used != 0) {
        REPORT(error, "group=%d exists\r\n", group);
        return SWITCH_E_EXISTS;
    }
    // Every field is written, so neither the initial zeros nor the ports of an earlier group under
    // this id remain.
    entry = {.used = 1, .mode = 0, .first_port = kNoPort, .active_port = kNoPort, .backup_port = kNoPort};
    return SWITCH_E_NONE;
}

int switch_ctc_destroy_upbakgroup(int32_t unit, int32_t group)
{
    REPORT(param, "unit=%d, tid=%d\r\n", unit, group);
    TRY(check_unit_and_group(unit, group));
    const Guard lock(upbak_mutex());
    switch_upbak_group_entry* entry = nullptr;
    TRY(used_group(group, &entry));
    // Done while the entry still names the port. The setter refuses a port of the other main card
    // with -4, and the group is freed all the same.
    if (has_port(entry->backup_port)) {
        switch_ctc_set_port_stp(unit, entry->backup_port, SWITCH_STP_NONE);
    }
    // Clearing this flag is enough: the searches skip the entry, so its ports can join another
    // group at once.
    entry->used = 0;
    return SWITCH_E_NONE;
}

int switch_ctc_add_upbakgroup_port(int32_t unit, int32_t group, LogPort port)
{
    REPORT(param, "unit=%d, tid=%d, port=%d\r\n", unit, group, port);
    TRY(check_unit_and_group(unit, group));
    if (switch_log_port_is_uplink(port) == 0 && switch_log_port_is_remote_uplink(port) == 0) {
        return SWITCH_E_PARAM;
    }
    const Guard lock(upbak_mutex());
    switch_upbak_group_entry* entry = nullptr;
    TRY(used_group(group, &entry));
    // Searched before the room test, so a port that is already in this same full group gives -8,
    // while a new third port gives -6. Search and store share one hold of the mutex, so two adds
    // cannot both claim the port.
    if (const int32_t holder = group_holding(port); holder != 0) {
        REPORT(error, "port=%d already added to group=%d\r\n", port, holder);
        return SWITCH_E_EXISTS;
    }
    if (has_port(entry->active_port) && has_port(entry->backup_port)) {
        REPORT(error, "group=%d already has ports\r\n", group);
        return SWITCH_E_FULL;
    }
    // first_port is -1 only until the first add, which sets it together with active_port. The next
    // port therefore goes to backup_port.
    if (entry->first_port == kNoPort) {
        entry->first_port = port;
        entry->active_port = port;
    } else {
        entry->backup_port = port;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_upbakgroup_mode(int32_t unit, int32_t group, int32_t mode)
{
    REPORT(param, "unit=%d, tid=%d, mode=%d\r\n", unit, group, mode);
    CHECK_UNIT(unit);
    CHECK_RANGE(mode, 0, kLastMode);
    TRY(check_group(group));
    const Guard lock(upbak_mutex());
    switch_upbak_group_entry* entry = nullptr;
    TRY(used_group(group, &entry));
    entry->mode = static_cast<uint32_t>(mode);
    return SWITCH_E_NONE;
}

int switch_ctc_get_upbak_info(int32_t unit, int32_t group, int32_t* active_port, int32_t* backup_port)
{
    REPORT(param, "unit=%d, tid=%d, active_port=%p, backup_port=%p\r\n", unit, group, static_cast<void*>(active_port),
           static_cast<void*>(backup_port));
    CHECK_NOT_NULL(active_port);
    CHECK_NOT_NULL(backup_port);
    TRY(check_group(group));
    const Guard lock(upbak_mutex());
    switch_upbak_group_entry* entry = nullptr;
    TRY(used_group(group, &entry));
    *active_port = entry->active_port;
    *backup_port = entry->backup_port;
    return SWITCH_E_NONE;
}

int switch_ctc_get_upbakgroup_ports(int32_t /*unit*/, int32_t group, int32_t* ports, uint32_t* num_ports)
{
    CHECK_NOT_NULL(ports);
    CHECK_NOT_NULL(num_ports);
    TRY(check_group(group));
    const Guard lock(upbak_mutex());
    switch_upbak_group_entry* entry = nullptr;
    TRY(used_group(group, &entry));
    // Ports are packed from index 0: an active port without a backup gives a count of 1, an empty
    // group 0. The caller's count is written only at the end, so a refusal leaves it unchanged.
    uint32_t count = 0;
    for (const int32_t port : {entry->active_port, entry->backup_port}) {
        if (has_port(port)) {
            ports[count++] = port;
        }
    }
    *num_ports = count;
    return SWITCH_E_NONE;
}
