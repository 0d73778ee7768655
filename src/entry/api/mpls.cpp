// The MPLS entries.
#include "entry/api/frame.h"
#include "features/mpls/ftn.h"
#include "features/mpls/ilm.h"

#include <oltswitch/mpls.h>

int hw_driver_mpls_ftn_add(uint32_t unit, const switch_mpls_ftn_info* info, uint32_t* nhid, uint32_t* tunnel_id)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_mpls_ftn_add(api::as_signed(unit), info, nhid, tunnel_id); });
}

int hw_driver_mpls_ftn_del(uint32_t unit, const switch_mpls_ftn_info* info)
{
    return api::locked(Report::error, [&] { return switch_ctc_mpls_ftn_del(api::as_signed(unit), info); });
}

int hw_driver_mpls_ilm_add(uint32_t unit, const switch_mpls_ilm_info* info, uint32_t* nhid, uint32_t* tunnel_id)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_mpls_ilm_add(api::as_signed(unit), info, nhid, tunnel_id); });
}

int hw_driver_mpls_ilm_del(uint32_t unit, const switch_mpls_ilm_info* info)
{
    return api::locked(Report::error, [&] { return switch_ctc_mpls_ilm_del(api::as_signed(unit), info); });
}
