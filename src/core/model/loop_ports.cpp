#include "core/model/loop_ports.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"

#include <ctc/internal_port.h>
#include <ctc/nexthop.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kNoNexthop = 0xFFFFFFFF;

ctc_internal_port_assign_para_t iloop_request(uint8_t gchip, uint32_t lport = 0)
{
    return internal_port_request(CTC_INTERNAL_PORT_TYPE_ILOOP, gchip, lport);
}

} // namespace

ctc_internal_port_assign_para_t internal_port_request(ctc_internal_port_type_t type, uint8_t gchip, uint32_t lport,
                                                      uint32_t nexthop)
{
    ctc_internal_port_assign_para_t port_assign{};
    port_assign.type = type;
    port_assign.gchip = gchip;
    port_assign.nhid = nexthop;
    port_assign.inter_port = low16(lport);
    return port_assign;
}

int switch_ctc_alloc_int_loopback_lport(uint8_t gchip, uint32_t* lport, uint32_t* nhid)
{
    CHECK_NOT_NULL(lport);
    CHECK_NOT_NULL(nhid);
    ctc_internal_port_assign_para_t port_assign = iloop_request(gchip);
    uint32_t id = 0;
    Rollback rollback; // after what its steps name, so that it unwinds while they live
    SDK_TRY(ctc_alloc_internal_port(&port_assign));
    rollback.add([&] { ctc_free_internal_port(&port_assign); });
    REPORT(param, "alloc iloop internal port %d\n\r", port_assign.inter_port);

    SDK_TRY_AS("switch_ctc_db_index_get( SWITCH_CTC_DB_IDX_NHID, &nhid)",
               switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &id));
    rollback.add([&] { switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, id); });
    REPORT(param, "alloc nexthop id %d for iloop internal port\n\r", static_cast<int32_t>(id));

    ctc_loopback_nexthop_param_t iloop_nh{};
    iloop_nh.lpbk_lport = port_assign.inter_port;
    SDK_TRY_AS("ctc_nh_add_iloop(nhid, &iloop_nh)", ctc_nh_add_iloop(id, &iloop_nh));
    rollback.commit();
    *lport = port_assign.inter_port;
    *nhid = id;
    return SWITCH_E_NONE;
}

int switch_ctc_free_int_loopback_lport(uint8_t gchip, uint32_t lport, uint32_t nhid)
{
    REPORT(param, "gchip_id %d, lport %d nhid %d", gchip, static_cast<int32_t>(lport), static_cast<int32_t>(nhid));
    const ctc_internal_port_assign_para_t port_assign = iloop_request(gchip, lport);
    SDK_NOTE(error, ctc_free_internal_port(&port_assign));
    const uint32_t iloop_nexthop = nhid; // the name that the failure line gives the call
    SDK_NOTE(error, ctc_nh_remove_iloop(iloop_nexthop));
    SDK_NOTE_AS(error, "switch_ctc_db_index_free( SWITCH_CTC_DB_IDX_NHID, iloop_nexthop)",
                switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, iloop_nexthop));
    return SWITCH_E_NONE;
}

int switch_ctc_set_gport_cross_connect_to_gport(Gport src, Gport dst)
{
    REPORT(param, "src gport 0x%x dst gport 0x%x\n\r", src, dst);
    if (src == 0) {
        return SWITCH_E_PARAM;
    }
    uint32_t nhid = kNoNexthop;
    if (dst != 0) {
        const Gport dst_gport = dst; // the name that the failure line gives the call
        SDK_TRY(ctc_nh_get_l2uc(dst_gport, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nhid));
    }
    REPORT(param, "nhid %d\n\r", static_cast<int32_t>(nhid));
    return ctc_port_set_cross_connect(src, nhid);
}
