#include "features/multicast/addresses.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "features/multicast/group_table.h"

#include <ctc/error.h>

#include <cstring>

namespace {

bool added(int status)
{
    return status >= 0 || status == CTC_E_ENTRY_EXIST;
}

/// Adds the recorded (mac, fid) to the chip with its group id, and says so when the chip refuses.
int add_to_chip(const uint8_t* mac, Fid fid, uint32_t group_id, Site site = Site::here())
{
    ctc_l2_mcast_addr_t address = mcast_address_of(mac, fid);
    address.l2mc_grp_id = low16(group_id);
    REPORT_AT(site, Report::mc, "l2mc_grp_id=%d\r\n", static_cast<int32_t>(group_id));
    const int status = ctc_l2mcast_add_addr(&address);
    if (!added(status)) {
        REPORT_AT(site, Report::error, "ctc_l2mcast_add_addr rv %d\n\r", status);
    }
    return status;
}

} // namespace

ctc_l2_mcast_addr_t mcast_address_of(const uint8_t* mac, Fid fid)
{
    ctc_l2_mcast_addr_t address{};
    std::memcpy(address.mac, mac, kMacSize);
    address.fid = fid;
    return address;
}

int check_group_bit(const uint8_t* mac, Site site)
{
    if (!is_mcast_mac(mac)) {
        REPORT_AT(site, Report::error, "mac is not mcast addr.\r");
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int check_mcast_address(int32_t unit, const uint8_t* mac, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("mac", mac, site));
    return check_group_bit(mac, site);
}

int switch_ctc_add_mcast_addr(int32_t unit, const uint8_t* mac, Fid fid)
{
    REPORT(mc, "unit=%d, vid=%d, ", unit, fid);
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    TRY(check_mcast_address(unit, mac));

    const bool recorded = mcast_group_find(mac, fid) != nullptr;
    uint32_t group_id = 0;
    if (switch_ctc_multicast_group_alloc(mac, fid, &group_id) < 0) {
        return SWITCH_E_INTERNAL;
    }
    const int status = add_to_chip(mac, fid, group_id);
    if (added(status)) {
        return static_cast<int>(group_id);
    }
    // An address that was there before keeps its entry: the chip still forwards it to that group, with its members.
    if (!recorded) {
        switch_ctc_multicast_group_free(group_id);
    }
    return status;
}

int switch_ctc_add_mcast_addr_with_groupid(int32_t unit, const uint8_t* mac, Fid fid, uint32_t group_id)
{
    Rollback rollback;
    free_on_rollback(rollback, SWITCH_CTC_DB_IDX_MC_GROUPID, group_id);
    REPORT(mc, "unit=%d, fid=%d, groupid=%d", unit, fid, static_cast<int32_t>(group_id));
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    TRY(check_mcast_address(unit, mac));

    if (switch_ctc_multicast_group_alloc_with_groupid(mac, fid, group_id) < 0) {
        return SWITCH_E_INTERNAL;
    }
    rollback.commit();
    const int status = add_to_chip(mac, fid, group_id);
    if (added(status)) {
        return SWITCH_E_NONE;
    }
    switch_ctc_multicast_group_free(group_id);
    return status;
}

int switch_ctc_delete_mcast_addr(int32_t unit, const uint8_t* mac, Fid fid)
{
    REPORT(mc, "unit=%d, vid=%d, ", unit, fid);
    trace_mac(Report::mc, "mac=", mac, "\r\n");
    TRY(check_mcast_address(unit, mac));

    const ctc_l2_mcast_addr_t address = mcast_address_of(mac, fid);
    if (const int status = ctc_l2mcast_remove_addr(&address); status < 0 && status != CTC_E_ENTRY_NOT_EXIST) {
        return SDK_NOTE_AS(error, "ctc_l2mcast_remove_addr(&l2mc_addr)", status);
    }
    // The chip no longer holds the address: a pool that refuses its id is reported by the release alone.
    if (const switch_mc_group_entry* entry = mcast_group_find(mac, fid); entry != nullptr) {
        switch_ctc_multicast_group_free(entry->group_id);
    }
    return SWITCH_E_NONE;
}
