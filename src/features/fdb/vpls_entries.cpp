/*
 * Filters a fresh FDB snapshot down to the addresses of VPLS instances and writes them in the
 * host's form. It goes through the shared snapshot, so it replaces that of a walk in progress, and
 * the new one stays until the next begin or end.
 */
#include "features/fdb/vpls_entries.h"

#include "base/check.h"
#include "base/types.h"
#include "features/fdb/query.h"
#include "features/fdb/snapshot.h"
#include "features/mpls/l2vpn_records.h"

#include <oltswitch/fdb.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

void fill(const ctc_l2_addr_t& record, uint16_t vpls_id, switch_vpls_fdb_entry& entry)
{
    entry.vplsid = vpls_id;
    std::memcpy(entry.mac, record.mac, kMacSize);
    switch_ctc_vpls_port_info_get(record.gport, &entry);
    entry.static_flag = static_flag_of(record);
    TRACE(param, "mac=%02x:%02x:%02x:%02x:%02x:%02x, vplsid=%d, port=%d, subport=%d, static_flag=%d\r\n",
          MAC_BYTES(entry.mac), entry.vplsid, static_cast<int32_t>(entry.port), entry.subport, entry.static_flag);
}

} // namespace

int switch_ctc_get_vpls_entry(uint32_t unit, uint32_t* p_vpls_cnt, switch_vpls_fdb_entry* pentry)
{
    TRACE(param, "unit=%d, p_vpls_cnt=%p, pentry=%p\r\n", static_cast<int32_t>(unit), static_cast<void*>(p_vpls_cnt),
          static_cast<void*>(pentry));
    TRY(check_not_null("p_vpls_cnt", p_vpls_cnt));
    TRY(check_not_null("p_entry", pentry));
    uint32_t count = 0;
    // Both pointers are checked before this, so a null one does not cost the existing snapshot. A
    // failure returns here with `*p_vpls_cnt` unwritten.
    TRY(switch_ctc_begin_get_fdb_entry(unit, &count));
    TRACE(param, "count = %d\n", static_cast<int32_t>(count));
    const ctc_l2_addr_t* records = fdb_snapshot_records(&count);
    uint32_t n = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Preset to 0, which stands for no VPLS instance and makes the loop skip the record.
        uint16_t vpls_id = 0;
        switch_ctc_vpls_id_get(records[i].fid, &vpls_id);
        if (vpls_id != 0) {
            // Matches are packed without gaps: if records 1 and 4 of five belong to a VPLS, they
            // land in `pentry[0]` and `pentry[1]`, and the count is 2.
            fill(records[i], vpls_id, pentry[n++]);
        }
    }
    *p_vpls_cnt = n;
    TRACE(param, "vpls_cnt=%d, \n", static_cast<int32_t>(n));
    return SWITCH_E_NONE;
}
