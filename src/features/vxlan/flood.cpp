/*
 * Adds and removes the destinations that a VNI's flooded traffic is copied to: one for an NNI, one
 * per gport for a UNI. The in_flood mark ties the two directions together: a join sets it once any
 * destination is in, and a removal acts only on marked interfaces. UNIs of one VNI can share a
 * gport and therefore a single member, so a removal first asks whether another marked UNI still
 * needs it.
 */
#include "features/vxlan/flood.h"

#include "base/report.h"
#include "base/status.h"
#include "core/model/port_class.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/interfaces.h"

#include <ctc/error.h>
#include <ctc/l2.h>
#include <oltswitch/status.h>

namespace {

ctc_l2dflt_addr_t nexthop_member(uint16_t fid, uint32_t nexthop_id)
{
    ctc_l2dflt_addr_t member{};
    member.fid = fid;
    // Makes the SDK take the member from member_nhid instead of member_port.
    member.with_nh = 1;
    member.member_nhid = nexthop_id;
    return member;
}

ctc_l2dflt_addr_t gport_member(uint16_t fid, uint32_t gport)
{
    ctc_l2dflt_addr_t member{};
    member.fid = fid;
    member.member_port = gport;
    return member;
}

/// How the UNI's `i`-th gport floods: through its nexthop where it has one, else as the gport itself.
ctc_l2dflt_addr_t uni_member(uint16_t fid, const switch_vxlan_interface& intf, uint32_t i)
{
    return intf.nexthop_id[i] != 0 ? nexthop_member(fid, intf.nexthop_id[i]) : gport_member(fid, intf.gport[i]);
}

/// A member that is there already counts as joined. A refused member is returned rather than ignored, so that an
/// interface that floods to nobody is not reported as joined.
void join(const ctc_l2dflt_addr_t& member, FirstFailure* failure, bool* joined)
{
    const int status = ctc_l2_add_port_to_default_entry(&member);
    // Two UNIs of a VNI on the same gport ask for the same member; the second is told that it
    // exists and is still marked, so that it counts as a user of that member later.
    if (status == CTC_E_NONE || status == CTC_E_ENTRY_EXIST) {
        *joined = true;
    } else {
        failure->note(status);
    }
}

/// Whether another member UNI of the VNI floods through `gport` as a gport member.
bool floods_through(const switch_vxlan_interface& leaving, uint32_t gport)
{
    bool shared = false;
    switch_vxlan_for_each_interface_of_vni(leaving.vni, [&](const switch_vxlan_interface& other) {
        // Unmarked UNIs hold no member and NNIs join by nexthop, so neither keeps a gport in use.
        // The leaving interface is still marked here, hence the test by address. The return only
        // moves on to the next record.
        if (&other == &leaving || !other.in_flood || other.intf_type != VXLAN_INTF_TYPE_UNI) {
            return;
        }
        for (uint32_t i = 0; i < other.gport_num; ++i) {
            // A slot with a nexthop is a different member even on the same gport, so it does not
            // keep the plain gport member alive.
            shared = shared || (other.nexthop_id[i] == 0 && other.gport[i] == gport);
        }
    });
    return shared;
}

void join_uni(uint16_t fid, const switch_vxlan_interface& intf, FirstFailure* failure, bool* joined)
{
    for (uint32_t i = 0; i < intf.gport_num; ++i) {
        if (intf.nexthop_id[i] != 0) {
            TRACE(param, "uni add nh %d\n\r", intf.nexthop_id[i]);
        } else {
            TRACE(param, "uni add gport 0x%x\n\r", intf.gport[i]);
        }
        join(uni_member(fid, intf, i), failure, joined);
    }
}

void leave(uint16_t fid, const switch_vxlan_interface& intf)
{
    if (intf.intf_type == VXLAN_INTF_TYPE_NNI) {
        const ctc_l2dflt_addr_t member = nexthop_member(fid, intf.nexthop_id[0]);
        ctc_l2_remove_port_from_default_entry(&member);
        return;
    }
    for (uint32_t i = 0; i < intf.gport_num; ++i) {
        // A nexthop belongs to one interface and goes without asking. For UNIs A and B, both on
        // gport 0x10 without nexthops, removing A leaves the member for B; removing B afterwards
        // takes it out.
        if (intf.nexthop_id[i] != 0 || !floods_through(intf, intf.gport[i])) {
            const ctc_l2dflt_addr_t member = uni_member(fid, intf, i);
            ctc_l2_remove_port_from_default_entry(&member);
        }
    }
}

} // namespace

int switch_ctc_vxlan_fid_flood_default_entry_add_member(uint32_t /*unit*/, uint16_t fid, switch_vxlan_interface* intf)
{
    TRACE(param, "fid %d\n\r", fid);
    FirstFailure failure;
    bool joined = false;
    if (intf->intf_type == VXLAN_INTF_TYPE_NNI) {
        TRACE(param, "nni add nh %d\n\r", intf->nexthop_id[0]);
        join(nexthop_member(fid, intf->nexthop_id[0]), &failure, &joined);
    } else if (intf->intf_type == VXLAN_INTF_TYPE_UNI) {
        // A UNI on any other port adds nothing, gives 0 and stays unmarked, so its removal has
        // nothing to do either.
        if (switch_log_port_is_slot(static_cast<LogPort>(intf->intf.uni_intf.port)) == 1) {
            join_uni(fid, *intf, &failure, &joined);
        }
    } else {
        return SWITCH_E_PARAM;
    }
    // Combined with the old mark rather than assigned: a repeated join that is refused must not
    // hide members that are still in the entry. One joined gport out of several is enough to set
    // it.
    intf->in_flood = intf->in_flood || joined;
    return failure.status();
}

int switch_vxlan_tunnel_add_bum_entry(uint32_t unit, uint32_t vni, uint32_t vxlan_interface_id)
{
    uint16_t fid = 0;
    SDK_TRY(switch_vxlan_get_fid(vni, &fid));
    switch_vxlan_interface* pvxlan_intf = nullptr;
    SDK_TRY(switch_get_vxlan_interface(vxlan_interface_id, &pvxlan_intf));
    return switch_ctc_vxlan_fid_flood_default_entry_add_member(unit, fid, pvxlan_intf);
}

int switch_vxlan_tunnel_remove_bum_entry(uint32_t /*unit*/, uint32_t vni, uint32_t vxlan_interface_id)
{
    uint16_t fid = 0;
    SDK_TRY(switch_vxlan_get_fid(vni, &fid));
    switch_vxlan_interface* pvxlan_intf = nullptr;
    SDK_TRY(switch_get_vxlan_interface(vxlan_interface_id, &pvxlan_intf));
    // Without the mark there is no member to take out, so a second removal changes nothing and
    // gives 0.
    if (pvxlan_intf->in_flood) {
        leave(fid, *pvxlan_intf);
        pvxlan_intf->in_flood = false;
    }
    return SWITCH_E_NONE;
}
