// The find-or-create and the release that the IP and the GRE nexthops share. Both run under g_nh_ipuc_mutex.
#pragma once

#include "base/id_pools.h"
#include "base/lock.h"
#include "base/report.h"
#include "features/l3/ip_nexthop_list.h"
#include "features/l3/shared_nexthops.h"

#include <ctc/error.h>
#include <oltswitch/l3.h>
#include <oltswitch/status.h>

/// What differs between the kinds: the texts of their reports, and how the chip nexthop is made and removed.
template <typename Program, typename Remove>
struct SharedNexthopKind {
    const char* lookup_trace;    ///< "... rv %d\n\r"
    const char* program_failure; ///< "... failed! ret=%d %s\r\n"
    Program program;             ///< (nhid) -> status: creates the chip nexthop
    Remove remove;               ///< (nhid): removes it, whatever the result
};

/// Creates the nexthop of `wanted`'s parameters with a new id, written to `*nhid`, in the chip and the list, with
/// one user. Nothing stays when a step fails. Caller holds g_nh_ipuc_mutex.
template <typename Record, typename Program, typename Remove>
int create_shared_nexthop(SharedNexthops<Record>& list, const Record& wanted, uint32_t* nhid,
                          const SharedNexthopKind<Program, Remove>& kind, Site site)
{
    if (const int status = switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_SYN_NHID, nhid); status < 0) {
        REPORT_AT(site, Report::error, "alloc nhid error!  nhid=%d, rv=%d \r\n", static_cast<int32_t>(*nhid), status);
        return status;
    }
    TRACE(param, "nhid %d\n\r", static_cast<int32_t>(*nhid));
    const int programmed = kind.program(*nhid);
    if (programmed < 0) {
        REPORT_AT(site, Report::warning, kind.program_failure, programmed, ctc_get_error_desc(programmed));
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, *nhid);
        return programmed;
    }
    Record record = wanted;
    record.nhid = *nhid;
    record.ref_cnt = 1;
    if (list.append(record) == nullptr) {
        kind.remove(*nhid);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, *nhid);
        return SWITCH_E_MEMORY;
    }
    return programmed;
}

/// Finds the nexthop of `wanted`'s parameters and counts one user more, or creates it with `*nhid` (0 for any id).
/// The id is written back. SWITCH_NH_EXISTS_ELSEWHERE when the parameters exist under another wanted id.
template <typename Record, typename Program, typename Remove>
int acquire_shared_nexthop(SharedNexthops<Record>& list, const Record& wanted, uint32_t* nhid,
                           const SharedNexthopKind<Program, Remove>& kind, Site site)
{
    const Guard lock(g_nh_ipuc_mutex, site);
    Record* node = nullptr;
    const int found = shared_nexthop_get(list, wanted, &node, *nhid);
    TRACE(param, kind.lookup_trace, found);
    if (found == SWITCH_NH_EXISTS_ELSEWHERE) {
        return found;
    }
    if (found > 0) {
        *nhid = node->nhid;
        ++node->ref_cnt;
        TRACE(param, "exist! nhid=%d\n\r", static_cast<int32_t>(*nhid));
        return SWITCH_E_NONE;
    }

    TRACE(param, "not exist! create new one\n\r");
    return create_shared_nexthop(list, wanted, nhid, kind, site);
}

/// Counts one user less of nexthop `nhid`; the last one removes it from the chip and the list and frees its id.
/// SWITCH_E_NOT_FOUND when the list has no such nexthop.
template <typename Record, typename Remove>
int release_shared_nexthop(SharedNexthops<Record>& list, uint32_t nhid, Remove remove, Site site)
{
    const Guard lock(g_nh_ipuc_mutex, site);
    Record* record = list.first_with_id(nhid);
    if (record == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    if (record->ref_cnt > 1) {
        --record->ref_cnt;
        return SWITCH_E_NONE;
    }
    remove(*record);
    list.erase(record);
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SYN_NHID, nhid);
    return SWITCH_E_NONE;
}
