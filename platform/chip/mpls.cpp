/*
 * Keeps MPLS tunnels, the push and pop nexthops, and the ILM entries that lead from an incoming
 * label to a nexthop. The references set the order of calls: a tunnel comes before the push
 * nexthop that rides on it, and a nexthop before the ILM entry that names it. A tunnel cannot go
 * while a push nexthop uses it. These nexthops share their table with other kinds, so a scan has
 * to pick out kind mpls.
 */
#include "chip/mpls.h"

#include "chip/aps.h"
#include "chip/gate.h"
#include "chip/nexthop.h"

#include <algorithm>

namespace {

using chip::NexthopKind;

constexpr uint32_t kLastLabel = 0xFFFFF;

/// Whether a push nexthop rides on `tunnel_id`: its working tunnel, or its protecting one when it is protected.
bool rides_on(const ctc_mpls_nexthop_t& nexthop, uint16_t tunnel_id)
{
    if (nexthop.kind != CTC_MPLS_NEXTHOP_PUSH) {
        return false;
    }
    // The protecting id counts only when is_protected is set. With working tunnel 3, protecting
    // tunnel 7 and is_protected 0, tunnel 7 is not held and can be removed.
    return nexthop.working.push.tunnel_id == tunnel_id ||
           (nexthop.is_protected != 0 && nexthop.protecting.push.tunnel_id == tunnel_id);
}

bool tunnel_in_use(uint16_t tunnel_id)
{
    return std::ranges::any_of(chip::nexthops, [&](const auto& entry) {
        // The kind must be tested first, since as() reads the record as an MPLS one and other
        // kinds hold other records.
        return entry.second.kind == NexthopKind::mpls &&
               rides_on(entry.second.template as<ctc_mpls_nexthop_t>(), tunnel_id);
    });
}

bool tunnels_exist(const ctc_mpls_nexthop_t& nexthop)
{
    if (nexthop.kind != CTC_MPLS_NEXTHOP_PUSH) {
        return true;
    }
    // This asks for the same tunnels that rides_on later holds: the working one, and the
    // protecting one under protection.
    return chip::mpls_tunnels.contains(nexthop.working.push.tunnel_id) &&
           (nexthop.is_protected == 0 || chip::mpls_tunnels.contains(nexthop.protecting.push.tunnel_id));
}

bool bridge_exists(const ctc_mpls_nexthop_t& nexthop)
{
    // aps_group is looked at only under protection, so an unprotected nexthop may carry any value
    // there.
    return nexthop.is_protected == 0 || chip::aps_bridges.contains(nexthop.aps_group);
}

bool is_valid_nexthop(uint32_t nhid, const ctc_mpls_nexthop_t& nexthop)
{
    const bool known_kind = nexthop.kind == CTC_MPLS_NEXTHOP_PUSH || nexthop.kind == CTC_MPLS_NEXTHOP_POP;
    // The id inside the record must repeat the id of the call, and protection is for push nexthops
    // only, as a pop has no tunnel to switch from.
    return known_kind && nexthop.nhid == nhid && (nexthop.is_protected == 0 || nexthop.kind == CTC_MPLS_NEXTHOP_PUSH);
}

/// An entry names a nexthop unless it looks up again or bridges into a VPLS FID.
bool nexthop_exists(const ctc_mpls_ilm_t& ilm)
{
    return ilm.lookup != 0 || ilm.label_type == CTC_MPLS_LABEL_TYPE_VPLS || chip::nexthops.contains(ilm.nh_id);
}

} // namespace

int ctc_nh_add_mpls_tunnel_label(uint16_t tunnel_id, const ctc_mpls_tunnel_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::mpls_tunnels.add(tunnel_id, *param);
    });
}

int ctc_nh_remove_mpls_tunnel_label(uint16_t tunnel_id)
{
    return chip::call([&]() -> int {
        // Without this check a push nexthop could be left naming a tunnel that is gone.
        if (tunnel_in_use(tunnel_id)) {
            return CTC_E_IN_USE;
        }
        return chip::mpls_tunnels.remove(tunnel_id);
    });
}

int ctc_nh_add_mpls(uint32_t nhid, const ctc_mpls_nexthop_t* param)
{
    return chip::call([&]() -> int {
        if (param == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // Form is checked before references, so a malformed request gets CTC_E_INVALID_PARAM even
        // if its tunnel is missing as well.
        if (!is_valid_nexthop(nhid, *param)) {
            return CTC_E_INVALID_PARAM;
        }
        if (!tunnels_exist(*param) || !bridge_exists(*param)) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        return chip::add_nexthop(nhid, chip::nexthop_of(NexthopKind::mpls, *param));
    });
}

int ctc_nh_remove_mpls(uint32_t nhid)
{
    return chip::call([&]() -> int { return chip::remove_nexthop(nhid, NexthopKind::mpls); });
}

int ctc_mpls_add_ilm(const ctc_mpls_ilm_t* ilm)
{
    return chip::call([&]() -> int {
        if (ilm == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // An MPLS label has 20 bits: 1048575 passes and 1048576 is refused.
        if (ilm->label > kLastLabel) {
            return CTC_E_INVALID_PARAM;
        }
        if (!nexthop_exists(*ilm)) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        return chip::ilm_entries.add(ilm->label, *ilm);
    });
}

int ctc_mpls_update_ilm(const ctc_mpls_ilm_t* ilm)
{
    return chip::call([&]() -> int {
        if (ilm == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (!nexthop_exists(*ilm)) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        // The label is the key, so an update changes where a label leads and cannot move the entry
        // to another label.
        return chip::ilm_entries.update(ilm->label, *ilm);
    });
}

int ctc_mpls_del_ilm(const ctc_mpls_ilm_t* ilm)
{
    // Only the label of ilm is read; its other fields need not match the stored entry.
    return chip::call(
        [&]() -> int { return ilm != nullptr ? chip::ilm_entries.remove(ilm->label) : CTC_E_INVALID_PTR; });
}

int ctc_mpls_get_ilm(uint32_t* nh_ids, ctc_mpls_ilm_t* ilm)
{
    return chip::call([&]() -> int {
        if (nh_ids == nullptr || ilm == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // ilm is both request and reply: its label picks the entry, then the whole record is
        // overwritten with the stored one.
        return chip::ilm_entries.with(ilm->label, [&](const ctc_mpls_ilm_t& entry) {
            *ilm = entry;
            // Only the first element is written, so room for one id is enough. For an entry that
            // looks up again or bridges into a FID, the id need not name a nexthop.
            nh_ids[0] = entry.nh_id;
            return CTC_E_NONE;
        });
    });
}
