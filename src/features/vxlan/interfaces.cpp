/*
 * Makes, records, looks up and deletes VXLAN interfaces. An NNI is built in steps that collect
 * their ids in NniParts, while a Rollback holds the undo of each step until the finished record is
 * in the list. record_vxlan_interface gives a record its id and appends it. Deletion runs the
 * other way, from flood membership through chip parts to the record and its id, and it learns what
 * to free from the record alone, so a part that is not stored there could not be given back.
 */
#include "features/vxlan/interfaces.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interface_ids.h"
#include "features/vxlan/module.h"
#include "features/vxlan/nexthops.h"
#include "features/vxlan/uni_interface.h"

#include <ctc/nexthop.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr uint32_t kBothNniTypes = VXLAN_NNI_TYPE_ENCAP | VXLAN_NNI_TYPE_DECAP;

bool encapsulates(const vxlan_nni_interface& nni)
{
    return (nni.type & VXLAN_NNI_TYPE_ENCAP) != 0;
}

bool decapsulates(const vxlan_nni_interface& nni)
{
    return (nni.type & VXLAN_NNI_TYPE_DECAP) != 0;
}

/// An NNI of both kinds has a logic port of its own while logic ports are in use.
bool has_logic_port(const vxlan_nni_interface& nni)
{
    // The comparison with the full mask demands both bits; an NNI with only one of them keeps
    // logic port 0.
    return g_vxlan_use_logic_port == 1 && (nni.type & kBothNniTypes) == kBothNniTypes;
}

/// The gport that an encapsulating NNI sends from; 0 for one that only decapsulates.
int egress_gport_of(const vxlan_nni_interface& nni, uint32_t* gport, Site site)
{
    *gport = 0;
    if (!encapsulates(nni)) {
        return SWITCH_E_NONE;
    }
    // A trunk's gport follows directly from its number, without the uplink check that a logical
    // port has to pass.
    if (nni.port_type == kVxlanPortTypeTrunk) {
        *gport = trunk_gport(nni.port);
        return SWITCH_E_NONE;
    }
    if (nni.port_type != kVxlanPortTypeLogical) {
        REPORT_AT(site, Report::error, "port_type error\n\r");
        return SWITCH_E_PARAM;
    }
    const auto port = static_cast<LogPort>(nni.port);
    // Both answers are compared with 1, so anything else, an error code included, counts as not
    // being an uplink.
    if (switch_log_port_is_uplink(port) != 1 && switch_log_port_is_remote_uplink(port) != 1) {
        REPORT_AT(site, Report::error, "port %d is not uplink port\n\r", nni.port);
        return SWITCH_E_PARAM;
    }
    // The translation can write several gports, so it gets a full array. The tunnel sends from the
    // first one only, which is why an NNI record has gport_num 1.
    uint32_t gport_lst[VXLAN_INTF_MAX_GPORT] = {};
    uint32_t gport_num = 0;
    TRY(fatal_if_failed(switch_port_logical_to_physical(port, gport_lst, &gport_num),
                        "switch_port_logical_to_physical( vxlan_nni_interface->port, gport_lst, &gport_num)", site));
    *gport = gport_lst[0];
    return SWITCH_E_NONE;
}

void trace_nni(uint32_t vni, const vxlan_nni_interface& nni)
{
    TRACE(param, "vni %d, pkt_vni %d\r\n", vni, nni.pkt_vni);
    TRACE(param, "vxlan_nni_interface:\n\r outer_vlan %d, port %d, port_type %d, type %d\n\r", nni.outer_vlan, nni.port,
          nni.port_type, nni.type);
    trace_mac(Report::param, "outer_dmac=", nni.outer_dmac, "\n\r");
    TRACE(param, "outer_local_ip 0x%08x, outer_remote_ip 0x%08x\n\r", nni.outer_local_ip, nni.outer_remote_ip);
}

/// What the chip parts of a new NNI are, as they are made.
struct NniParts {
    uint32_t gport = 0;
    uint16_t fid = 0;
    // Stays 0 unless has_logic_port holds; deletion takes 0 to mean that there is none to free.
    uint32_t logic_port = 0;
    uint16_t l3_ifid = 0;
    // Stays 0 for an NNI that only decapsulates.
    uint32_t nexthop_id = 0;
    // The inverse of the FID record's inner_vlan_tag, set only together with the nexthop.
    uint32_t strip_vlan = 0;
};

int add_termination(int32_t unit, uint32_t vni, const vxlan_nni_interface& nni, const NniParts& parts,
                    Rollback& rollback, Site site)
{
    // nni.pkt_vni is the VNI that arrives in the packet, while vni is the one whose binding the
    // traffic joins; the two may differ.
    if (const int status = switch_ctc_set_vxlan_nni_scl(unit, low16(parts.gport), nni.pkt_vni, vni, nni.outer_remote_ip,
                                                        nni.outer_local_ip, low16(parts.logic_port));
        status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_nni_scl rv %d\n\r", status);
        return status;
    }
    // Captures copies, so that the undo does not depend on this function's arguments. It names the
    // entry by the same gport, packet VNI and addresses that it was made with.
    rollback.add([unit, gport = parts.gport, nni] {
        switch_ctc_delete_vxlan_nni_scl(static_cast<uint32_t>(unit), low16(gport), nni.pkt_vni, nni.outer_remote_ip,
                                        nni.outer_local_ip);
    });
    return SWITCH_E_NONE;
}

int add_tunnel_nexthop(int32_t unit, const vxlan_nni_interface& nni, NniParts* parts, Rollback& rollback, Site site)
{
    if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_NHID, &parts->nexthop_id); status != 0) {
        REPORT_AT(site, Report::error, "alloc nexthop_id fail rv %d\n\r", status);
        return status;
    }
    TRACE(param, "alloc nexthop_id %d for this nni\n\r", parts->nexthop_id);
    switch_vxlan_fid_info* info = nullptr;
    // The record is there because make_nni_parts has fetched the VNI's FID, binding it if
    // necessary, before it comes here.
    if (const int status = switch_vxlan_get_fid_info(parts->fid, &info); status != 0) {
        REPORT_AT(site, Report::error, "switch_vxlan_get_fid_info rv %d\n\r", status);
        // Until the nexthop exists the id is given back by hand on each failure; only after that
        // does the rollback take over.
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, parts->nexthop_id);
        return status;
    }
    // A tag setting of 1, which new bindings start with, gives 0 and keeps the inner tag; a
    // setting of 0 gives 1 and strips it.
    parts->strip_vlan = info->inner_vlan_tag == 0 ? 1 : 0;
    if (const int status = switch_ctc_set_vxlan_nni_nexthop(
            static_cast<uint32_t>(unit), low16(parts->gport), parts->nexthop_id, nni.pkt_vni, nni.outer_vlan,
            nni.outer_dmac, nni.outer_local_ip, nni.outer_remote_ip, parts->strip_vlan);
        status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_nni_nexthop rv %d\n\r", status);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, parts->nexthop_id);
        return status;
    }
    // From here on the rollback owns both the nexthop and its id, so the failure below returns
    // without freeing anything; freeing the id there as well would give it back twice.
    release_on_rollback(rollback, SWITCH_CTC_DB_IDX_NHID, parts->nexthop_id,
                        [unit, id = parts->nexthop_id] { return switch_ctc_delete_vxlan_nni_nexthop(unit, id); });
    // Points the logic port at the new nexthop, so that traffic for that port leaves through this
    // tunnel. It needs both numbers and therefore comes after both are made.
    if (has_logic_port(nni)) {
        if (const int status =
                switch_ctc_set_vxlan_logport_dest_nexthop(unit, low16(parts->logic_port), parts->nexthop_id);
            status != 0) {
            REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_logport_dest_nexthop rv %d\n\r", status);
            return status;
        }
    }
    return SWITCH_E_NONE;
}

/// The chip parts, each undone by `rollback`; the L3 interface and the binding stay.
int make_nni_parts(int32_t unit, uint32_t vni, const vxlan_nni_interface& nni, NniParts* parts, Rollback& rollback,
                   Site site)
{
    // Done before anything is allocated or bound, so that an unsuitable port is refused with no
    // trace left.
    TRY(egress_gport_of(nni, &parts->gport, site));
    TRACE(param, "gport is 0x%x\r\n", parts->gport);
    // Needed by the nexthop step, which reads the inner tag setting from this FID's record.
    TRY(fatal_if_failed(switch_vxlan_get_fid(vni, &parts->fid), "switch_vxlan_get_fid(vni, &fid)", site));
    TRACE(param, "fid is %d\r\n", parts->fid);
    // Comes before the termination and the nexthop, because both are given the logic port's
    // number.
    if (has_logic_port(nni)) {
        TRY(fatal_if_failed(switch_ctc_alloc_inner_logic_port(&parts->logic_port),
                            "switch_ctc_alloc_inner_logic_port(&logic_port)", site));
        rollback.add([port = parts->logic_port] { switch_ctc_free_inner_logic_port(port); });
        TRACE(param, "alloc logic_port %d for this nni\n\r", parts->logic_port);
    }
    if (const int status = switch_ctc_config_l3_vlanif(low16(nni.outer_vlan), &parts->l3_ifid); status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_config_l3_vlanif rv %d\n\r", status);
        return status;
    }
    // The two tests are independent: an NNI of both kinds gets a termination entry and a nexthop.
    // If the nexthop then fails, the rollback removes the termination too.
    if (decapsulates(nni)) {
        TRY(add_termination(unit, vni, nni, *parts, rollback, site));
    }
    if (encapsulates(nni)) {
        TRY(add_tunnel_nexthop(unit, nni, parts, rollback, site));
    }
    return SWITCH_E_NONE;
}

switch_vxlan_interface nni_record(uint32_t vni, const vxlan_nni_interface& nni, const NniParts& parts, uint32_t flags)
{
    // Starts from zeros, so the slots that an NNI does not use read as having no gport, logic port
    // or nexthop.
    switch_vxlan_interface record{};
    record.intf_type = VXLAN_INTF_TYPE_NNI;
    record.intf.nni_intf = nni;
    // Replaces whatever the caller's description held with the value that was really given to the
    // nexthop, or 0 when there is no nexthop.
    record.intf.nni_intf.strip_vlan = encapsulates(nni) ? parts.strip_vlan : 0;
    record.fid = parts.fid;
    // Set to 1 even for an NNI that only decapsulates; its single gport is then 0.
    record.gport_num = 1;
    record.gport[0] = parts.gport;
    record.logic_port[0] = parts.logic_port;
    record.nexthop_id[0] = parts.nexthop_id;
    record.l3_ifid = parts.l3_ifid;
    record.vni = vni;
    record.flags = flags;
    return record;
}

void delete_nni_parts(uint32_t unit, const switch_vxlan_interface& intf)
{
    const vxlan_nni_interface& nni = intf.intf.nni_intf;
    if (decapsulates(nni)) {
        // The entry is found by the values it was created with, so these fields of the record must
        // not change while the interface exists.
        switch_ctc_delete_vxlan_nni_scl(unit, low16(intf.gport[0]), nni.pkt_vni, nni.outer_remote_ip,
                                        nni.outer_local_ip);
    }
    if (encapsulates(nni)) {
        // The nexthop goes before its id is freed; otherwise the pool could hand out an id that
        // the chip still uses.
        ctc_nh_remove_ip_tunnel(intf.nexthop_id[0]);
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, intf.nexthop_id[0]);
    }
    // Goes by the stored number and not by has_logic_port, because g_vxlan_use_logic_port may have
    // changed since the interface was made.
    if (intf.logic_port[0] != 0) {
        switch_ctc_free_inner_logic_port(intf.logic_port[0]);
    }
}

/// A UNI's parts, gport by gport: its class entry, its nexthop (the id given back) and its logic port. Every slot,
/// not only those below gport_num: a mapping of a port without gports of this chip keeps its class entry in slot 0,
/// which would otherwise stay in the chip for good.
void delete_uni_parts(uint32_t unit, const switch_vxlan_interface& intf)
{
    const vxlan_uni_interface& uni = intf.intf.uni_intf;
    for (uint32_t slot = 0; slot < VXLAN_INTF_MAX_GPORT; ++slot) {
        // Zero marks a slot without a class entry.
        if (uni.scl_entry_id[slot] != 0) {
            switch_ctc_delete_vxlan_uni_scl(unit, uni.scl_entry_id[slot]);
        }
        delete_vxlan_uni_gport_parts(unit, intf.nexthop_id[slot], intf.logic_port[slot]);
    }
}

bool same_port(const switch_vxlan_interface& a, const switch_vxlan_interface& b)
{
    if (a.intf_type == VXLAN_INTF_TYPE_UNI) {
        return a.intf.uni_intf.port == b.intf.uni_intf.port;
    }
    if (a.intf_type == VXLAN_INTF_TYPE_NNI) {
        // The port type counts because the numbers overlap: trunk 1 and logical port 1 are
        // different ports.
        return a.intf.nni_intf.port == b.intf.nni_intf.port && a.intf.nni_intf.port_type == b.intf.nni_intf.port_type;
    }
    return false;
}

bool is_twin(const switch_vxlan_interface& given, const switch_vxlan_interface& other)
{
    // The id test keeps an interface from being its own twin. Interfaces without gports are left
    // out, since comparing zero bytes would call any two of them equal. The counts are compared
    // before the gports, so that memcmp covers only slots that both use. Order matters: 0x10, 0x11
    // is no twin of 0x11, 0x10.
    return other.intf_type == given.intf_type && other.intf_id != given.intf_id && other.gport_num != 0 &&
           same_port(given, other) && other.gport_num == given.gport_num &&
           std::memcmp(other.gport, given.gport, given.gport_num * sizeof given.gport[0]) == 0;
}

void trace_record(const switch_vxlan_interface& intf)
{
    if (intf.intf_type == VXLAN_INTF_TYPE_UNI) {
        const vxlan_uni_interface& uni = intf.intf.uni_intf;
        TRACE(param, "intf type uni, map type %d, port %d, svlan %d svlan_mask 0x%x cvlan %d\n\r", uni.type, uni.port,
              uni.svlan, uni.svlan_mask, uni.cvlan);
    } else {
        const vxlan_nni_interface& nni = intf.intf.nni_intf;
        TRACE(param, "intf type is nni, map type %d, port %d, outer_vlan %d\n\r", nni.type, nni.port, nni.outer_vlan);
        trace_mac(Report::param, "outer_remote_mac=", nni.outer_dmac, "\n\r");
        TRACE(param, "outer_local_ip=0x%08x outer_remote_ip=0x%08x\n\r", nni.outer_local_ip, nni.outer_remote_ip);
    }
    TRACE(param, "fid %d, l3_ifid %d, gport_num 0x%x, vni %d\n\r", intf.fid, intf.l3_ifid, intf.gport_num, intf.vni);
    for (uint32_t i = 0; i < intf.gport_num; ++i) {
        TRACE(param, "logic_port[%d] %d, nexthop_id[%d] %d, gport[%d] 0x%x \n\r", i, intf.logic_port[i], i,
              intf.nexthop_id[i], i, intf.gport[i]);
    }
}

} // namespace

int switch_add_vxlan_nni_interface(int32_t unit, uint32_t vni, const vxlan_nni_interface* desc, uint32_t flags)
{
    CHECK_UNIT(unit);
    TRY(check_not_null("vxlan_nni_interface", desc));
    trace_nni(vni, *desc);

    Rollback rollback;
    NniParts parts;
    // A failure here returns with the rollback uncommitted, which undoes just the parts made so
    // far.
    TRY(make_nni_parts(unit, vni, *desc, &parts, rollback, Site::here()));
    switch_vxlan_interface record = nni_record(vni, *desc, parts, flags);
    // Recorded last, because a record in the list can be found and deleted by others and must
    // therefore name finished parts. A failure here still undoes them all.
    TRY(record_vxlan_interface(&record, "switch_alloc_vxlan_interface_id rv %d\n\r", Site::here()));
    // From now on the parts belong to the record, and switch_delete_vxlan_interface is what frees
    // them.
    rollback.commit();
    // Success gives the new id, 1 to 32000, so a caller must not take a nonzero result for a
    // failure.
    return static_cast<int>(record.intf_id);
}

int record_vxlan_interface(switch_vxlan_interface* record, const char* id_failure, Site site)
{
    uint32_t intf_id = 0;
    if (const int status = switch_alloc_vxlan_interface_id(&intf_id); status != 0) {
        // The caller's text is used as the format and must take exactly one integer, the status.
        REPORT_AT(site, Report::error, id_failure, status);
        return status;
    }
    TRACE(param, "alloc vxlan_interface_id %d\n\r", intf_id);
    // Written before the append so that the stored record carries it; the caller also reads it
    // from its own copy afterwards. If the append fails the field stays set, so go by the status
    // and not by the id.
    record->intf_id = intf_id;
    if (switch_vxlan_interface_append(*record) == nullptr) {
        REPORT_AT(site, Report::error, "allocate vxlan interface memory failed");
        // Without this the id would stay on the used list with no interface to release it.
        switch_free_vxlan_interface_id(intf_id);
        return SWITCH_E_MEMORY;
    }
    return SWITCH_E_NONE;
}

int switch_get_vxlan_interface(uint32_t vxlan_interface_id, switch_vxlan_interface** out)
{
    TRACE(param, "vxlan_interface_id %d\n\r", vxlan_interface_id);
    switch_vxlan_interface* record = switch_vxlan_interface_by_id(vxlan_interface_id);
    if (record == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    // Asked once here, so that the walk over the gports is skipped when this reporting is off.
    if (reporting(Report::param)) {
        trace_record(*record);
    }
    *out = record;
    return SWITCH_E_NONE;
}

// Leaves the VNI's FID binding alone, even when this was its last interface;
// switch_vxlan_delete_vxlan_fid is the call for that.
int switch_delete_vxlan_interface(uint32_t unit, uint32_t vxlan_interface_id)
{
    TRACE(param, "vxlan_interface_id %d\n\r", vxlan_interface_id);
    switch_vxlan_interface* pvxlan_interface = nullptr;
    SDK_TRY(switch_get_vxlan_interface(vxlan_interface_id, &pvxlan_interface));
    // Checked before anything is released, so a record of an unknown kind is refused whole instead
    // of being half taken apart.
    if (pvxlan_interface->intf_type != VXLAN_INTF_TYPE_UNI && pvxlan_interface->intf_type != VXLAN_INTF_TYPE_NNI) {
        REPORT(error, "Invalid vxlan interface type!");
        return SWITCH_E_PARAM;
    }
    // Members leave the flood entry before the nexthops they flood through go, an NNI that is still a member too, and
    // each member goes that no other UNI floods through: removing a nexthop, or skipping a whole UNI because a twin
    // shares its gports, would leave members on freed nexthop ids that a later interface may take.
    switch_vxlan_tunnel_remove_bum_entry(unit, pvxlan_interface->vni, vxlan_interface_id);
    if (pvxlan_interface->intf_type == VXLAN_INTF_TYPE_UNI) {
        delete_uni_parts(unit, *pvxlan_interface);
    } else {
        delete_nni_parts(unit, *pvxlan_interface);
    }
    // Erased only now because the steps above read their ids from it. The pointer is dead
    // afterwards, so the id is freed from the argument, and last, so that no new interface can get
    // it while this record still bears it.
    switch_vxlan_interface_erase(pvxlan_interface);
    switch_free_vxlan_interface_id(vxlan_interface_id);
    return SWITCH_E_NONE;
}

int switch_get_same_port_intf_exist(uint32_t unit, uint32_t vni, uint32_t interface_id)
{
    TRACE(param, "unit %d, vni %d, interface_id %d\n\r", unit, vni, interface_id);
    switch_vxlan_interface* pvxlan_intf_specified = nullptr;
    SDK_TRY(switch_get_vxlan_interface(interface_id, &pvxlan_intf_specified));
    const switch_vxlan_interface& given = *pvxlan_intf_specified;
    // Searches the VNI stored in the record. The first match is enough, since only the existence
    // of a twin is asked.
    const switch_vxlan_interface* twin = switch_vxlan_nth_interface_of_vni(
        given.vni, 1, [&](const switch_vxlan_interface& other) { return is_twin(given, other); });
    // A failed lookup has already returned its own nonzero code above, so a caller has to compare
    // with 1 to learn that a twin exists.
    return twin != nullptr ? 1 : 0;
}
