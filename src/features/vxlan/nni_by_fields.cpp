/*
 * Adds and deletes an NNI for callers that have its separate fields instead of a description or an
 * interface id. Both paths gather the fields into the same NNI structure through one helper. The
 * add passes it on to the interface module; the delete uses it as a search template, finds the
 * matching record's id and deletes by that id. A delete therefore has to repeat the values given
 * to the add.
 */
#include "features/vxlan/nni_by_fields.h"

#include "base/check.h"
#include "base/report.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"

#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr int32_t kUnit = 0;

/// Checks the MAC and traces the fields; the add and the delete show them alike.
int described(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t vni, uint32_t pkt_vni, uint32_t outer_vlan,
              uint32_t outer_sip, uint32_t outer_dip, const uint8_t* outer_dmac, uint32_t type,
              vxlan_nni_interface* nni, Site site)
{
    // Tested before the MAC is traced and copied. `site` is the caller's, so a null MAC is
    // reported as coming from the add or the delete, not from this helper.
    TRY(check_not_null("outer_dmac", outer_dmac, site));
    TRACE(param, "unit %d,port %d,port_type %d,vni %d,pkt_vni %d,outer_vlan %d,type %d\n\r", unit, port, port_type, vni,
          pkt_vni, outer_vlan, type);
    TRACE(param, "outer_sip 0x%08x,outer_dip 0x%08x\n\r", outer_sip, outer_dip);
    trace_mac(Report::param, "outer_dmac=", outer_dmac, "\n\r");
    *nni = {};
    nni->type = type;
    nni->port = port;
    nni->port_type = port_type;
    nni->outer_vlan = outer_vlan;
    std::memcpy(nni->outer_dmac, outer_dmac, kMacSize);
    nni->outer_local_ip = outer_sip;
    nni->outer_remote_ip = outer_dip;
    nni->pkt_vni = pkt_vni;
    return SWITCH_E_NONE;
}

} // namespace

int switch_add_vxlan_nni_interface_by_detail(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t vni,
                                             uint32_t pkt_vni, uint32_t outer_vlan, uint32_t outer_sip,
                                             uint32_t outer_dip, const uint8_t* outer_dmac, uint32_t type)
{
    vxlan_nni_interface nni;
    TRY(described(unit, port, port_type, vni, pkt_vni, outer_vlan, outer_sip, outer_dip, outer_dmac, type, &nni, HERE));
    const int added = switch_add_vxlan_nni_interface(kUnit, vni, &nni, 0);
    // A negative result is an error code, anything else the new id. With 5, the id is traced and
    // the caller gets 0; with -14, the code is reported and returned.
    if (added < 0) {
        REPORT(error, "switch_add_vxlan_nni_interface failed, rv=%d\n\r", added);
        return added;
    }
    TRACE(param, "intf_id %d\n\r", added);
    return SWITCH_E_NONE;
}

int switch_delete_vxlan_nni_interface_by_detail(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t vni,
                                                uint32_t pkt_vni, uint32_t outer_vlan, uint32_t outer_sip,
                                                uint32_t outer_dip, const uint8_t* outer_dmac, uint32_t type)
{
    switch_vxlan_interface tmpl{};
    TRY(described(unit, port, port_type, vni, pkt_vni, outer_vlan, outer_sip, outer_dip, outer_dmac, type,
                  &tmpl.intf.nni_intf, HERE));
    // Kind and VNI lie outside the NNI fields, so the helper does not fill them; the template
    // needs them to describe the interface fully.
    tmpl.intf_type = VXLAN_INTF_TYPE_NNI;
    tmpl.vni = vni;
    uint32_t intf_id = 0;
    // Nothing is deleted unless the search succeeds, so `intf_id` is not used with its initial 0
    // after a failed one.
    if (const int found = switch_vxlan_find_interface_by_detail(kUnit, &tmpl, &intf_id, VXLAN_FIND_INTF_FLAG_DETAIL);
        found != 0) {
        REPORT(error, "switch_vxlan_find_interface_by_detail fail, rv=%d", found);
        return found;
    }
    SDK_TRY_AS("switch_delete_vxlan_interface(unit, intf_id)", switch_delete_vxlan_interface(unit, intf_id));
    return SWITCH_E_NONE;
}
