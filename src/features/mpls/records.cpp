/*
 * Stateless helpers for the MPLS records and ids: they check labels, resolve ports, report, and
 * give ids and nexthops back. The freeing helpers report a failure and still return it, so a
 * delete can go on and let delete_result turn its gathered bits into one result.
 */
#include "features/mpls/records.h"

#include "base/check.h"
#include "base/gport.h"

#include <ctc/mpls_nexthop.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <string>

// A pool without a case of its own is reported as "nhid", so a new kind of id needs a case here.
const char* mpls_id_name(switch_ctc_db_idx pool)
{
    switch (pool) {
    case SWITCH_CTC_DB_IDX_LOGPORT:
        return "logic_port";
    case SWITCH_CTC_DB_IDX_IPMC_GROUPID:
        return "fid";
    case SWITCH_CTC_DB_IDX_MPLS_TUNNEL_ID:
        return "tunnel_id";
    case SWITCH_CTC_DB_IDX_APS_BRIDGE_ID:
        return "aps_bridge_id";
    default:
        return "nhid";
    }
}

bool has_vpn_prefix(const switch_mpls_intf& intf)
{
    return std::ranges::any_of(intf.vpn_ip, [](uint8_t byte) { return byte != 0; });
}

int check_label_value(const char* name, const switch_mpls_label& label, Site site)
{
    // No label counts as valid and skips the range check. Otherwise 0xFFFFF is the last value
    // accepted and 0x100000 is refused.
    return has_label(label) ? check_max(name, label.label, {kLastMplsLabel, "0xfffff"}, site) : SWITCH_E_NONE;
}

int check_label(const char* name, const switch_mpls_label& label, Site site)
{
    const std::string prefix(name);
    TRY(check_label_value((prefix + ".label").c_str(), label, site));
    TRY(check_max((prefix + ".exp").c_str(), label.exp, kLastExp, site));
    return check_max((prefix + ".exp_type").c_str(), label.exp_type, kLastExpType, site);
}

int resolve_out_port(switch_mpls_intf& intf, Site site)
{
    switch (intf.port_type) {
    case kMplsPortTrunk:
        // The port is replaced in place but the type stays trunk, so resolving the same record
        // twice would send a gport through trunk_gport again.
        intf.out_port = trunk_gport(intf.out_port);
        return SWITCH_E_NONE;
    case kMplsPortGport:
        return SWITCH_E_NONE;
    default:
        REPORT_AT(site, Report::error, "error: invalid port type!\r");
        return SWITCH_E_PORT;
    }
}

void trace_label(const char* title, const switch_mpls_label& label, const char* tail, Site site)
{
    REPORT_AT(site, Report::param, "%s: label=%d, exp=%d, ttl=%d, exp_type=%d, ttl_mode=%d%s", title, label.label,
              label.exp, label.ttl, label.exp_type, label.ttl_mode, tail);
}

int free_mpls_id(switch_ctc_db_idx pool, uint32_t id, const char* what, Site site)
{
    const int status = switch_ctc_db_index_free(pool, id);
    if (status < 0) {
        REPORT_AT(site, Report::error, "free %s error!  %s=%d, rv=%d \r\n", what, mpls_id_name(pool), id, status);
    }
    return status;
}

int remove_mpls_nexthop(uint32_t nhid, Site site)
{
    const int status = ctc_nh_remove_mpls(nhid);
    if (status < 0) {
        REPORT_AT(site, Report::error, "ctc_nh_remove_mpls error!  nhid=%d, rv=%d \r\n", nhid, status);
    }
    return status;
}

int delete_result(uint32_t failed, bool mapping_missing)
{
    if (failed == 0) {
        return SWITCH_E_NONE;
    }
    // The comparison is exact: a missing mapping alone gives not found, but together with a failed
    // label removal it gives the failure mask with both bits.
    if (failed == SWITCH_MPLS_DELETE_AC_MAPPING && mapping_missing) {
        return SWITCH_E_NOT_FOUND;
    }
    return static_cast<int>(static_cast<uint32_t>(SWITCH_MPLS_DELETE_FAILED) | failed);
}
