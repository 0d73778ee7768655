/*
 * Moves a live VNI to another FID without deleting its interfaces. The old FID's chip side is torn
 * down first, then the VNI entry and a flood entry are made for the new FID, and a walk over the
 * VNI's interfaces redirects their classification and lets flood members join again. The record
 * and the FID pool are updated last, because the teardown finds the old FID through the record.
 */
#include "features/vxlan/fid_renumber.h"

#include "base/bytes.h"
#include "base/report.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/volt/used_fids.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/nexthops.h"

namespace {

constexpr uint32_t kUnit = 0;

void move_nni(uint32_t unit, const switch_vxlan_interface& intf, uint16_t fid)
{
    const vxlan_nni_interface& nni = intf.intf.nni_intf;
    // Only a decapsulating NNI was given a termination entry, so one that purely encapsulates has
    // nothing to redirect here.
    if ((nni.type & VXLAN_NNI_TYPE_DECAP) != 0) {
        switch_ctc_update_vxlan_nni_scl(static_cast<int32_t>(unit), nni.pkt_vni, intf.vni, nni.outer_remote_ip,
                                        nni.outer_local_ip, low16(intf.logic_port[0]), fid);
    }
}

void move_uni(const switch_vxlan_interface& intf, uint16_t fid, Site site)
{
    const uint32_t option = intf.intf.uni_intf.type == VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING ? 1 : 0;
    for (uint32_t slot = 0; slot < VXLAN_INTF_MAX_GPORT; ++slot) {
        const uint32_t entry_id = intf.intf.uni_intf.scl_entry_id[slot];
        if (entry_id != 0) {
            switch_ctc_update_vxlan_uni_scl_fid(entry_id, fid, option, low16(intf.logic_port[slot]), site);
        }
    }
}

void move_interface(uint32_t unit, switch_vxlan_interface* intf, uint16_t fid, bool flood_entry_made,
                    Site site = Site::here())
{
    if (intf->intf_type == VXLAN_INTF_TYPE_NNI) {
        move_nni(unit, *intf, fid);
    } else {
        move_uni(*intf, fid, site);
    }
    const bool member = intf->in_flood;
    // Cleared before the join because the join only ever sets the mark: a member whose every join
    // is refused must end up unmarked, its old membership having gone with the old flood entry.
    intf->in_flood = false;
    if (member && flood_entry_made) {
        if (const int status = switch_ctc_vxlan_fid_flood_default_entry_add_member(unit, fid, intf); status != 0) {
            REPORT_AT(site, Report::error, "fid %d add flood member fail rv %d \n\r", fid, status);
        }
    }
    intf->fid = fid;
}

} // namespace

int switch_vxlan_modify_fid(uint32_t unit, uint32_t volt_id, uint32_t vni, uint16_t fid)
{
    TRACE(volt, "unit %d volt_id %d vni %d fid %d", unit, volt_id, vni, fid);
    switch_vxlan_fid_info* record = nullptr;
    if (const int status = switch_vxlan_get_fid_info_by_vni(vni, &record); status != 0) {
        REPORT(error, "switch_vxlan_get_fid_info_by_vni rv %d\n\r", status);
        return SWITCH_E_NOT_FOUND;
    }
    const uint16_t old_fid = record->fid;
    switch_ctc_destroy_vxlan_fid(kUnit, vni);
    if (const int status = switch_ctc_set_vxlan_tunnel_fid(kUnit, vni, fid); status != 0) {
        REPORT(error, "bind vni %d to fid %d fail rv %d", vni, fid, status);
        return status;
    }
    TRACE(param, "alloc group id %d\n\r", fid);
    const int flooding = switch_ctc_set_fid_bum_entry_id(kUnit, fid, fid, g_vxlan_use_logic_port);
    switch_vxlan_interface* intf = nullptr;
    // Flags 0 accept every interface. The body changes neither an interface's VNI nor its place in
    // the list, so counting up visits each one once.
    for (int32_t sequence = 1; switch_vxlan_find_interface_by_vni(unit, vni, sequence, 0, &intf) == 0; ++sequence) {
        move_interface(unit, intf, fid, flooding == 0);
    }
    switch_vxlan_fid_record_set_fid(record, fid);
    // Freed only when no interface and no record names it any more, since the pool may hand it to
    // another owner at once.
    switch_fid_free(old_fid);
    return flooding;
}
