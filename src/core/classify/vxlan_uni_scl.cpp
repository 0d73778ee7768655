#include "core/classify/vxlan_uni_scl.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/forever.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "base/types.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/scl_groups.h"

#include <ctc/error.h>
#include <ctc/port.h>
#include <ctc/scl.h>
#include <oltswitch/status.h>

#include <map>

namespace {

constexpr int32_t kEgress = 1;

/// Each TCAM entry's own group, by entry id.
Forever<std::map<uint32_t, uint32_t>> s_tcam_groups;

struct Lookup {
    uint32_t group_id;
    uint32_t key_type;
};

Lookup hash_lookup_of(uint32_t type)
{
    switch (type) {
    case kUniSclPort2Vlan:
        return {CTC_SCL_GROUP_ID_HASH_PORT_2VLAN, CTC_SCL_KEY_HASH_PORT_2VLAN};
    case kUniSclPortSvlan:
        return {CTC_SCL_GROUP_ID_HASH_PORT_SVLAN, CTC_SCL_KEY_HASH_PORT_SVLAN};
    default:
        return {CTC_SCL_GROUP_ID_HASH_PORT, CTC_SCL_KEY_HASH_PORT};
    }
}

uint8_t hash_type_of(uint32_t type, int32_t dir)
{
    switch (type) {
    case kUniSclPort2Vlan:
        return kSclHashPort2Vlan;
    case kUniSclPortSvlan:
        return kSclHashPortSvlan;
    default:
        return dir == kEgress ? kSclEgressHashPort : kSclHashPort;
    }
}

/// What one entry asks for, once the type 2 request with C-VLAN 0 has become a type 3 one.
struct Request {
    uint16_t gport;
    uint16_t svlan;
    uint32_t svlan_mask;
    uint16_t cvlan;
    uint16_t fid;
    uint16_t logic_port;
    uint32_t type;
    bool double_vlan_edit; ///< a type 2 entry, or a type 3 one that came from type 2
    uint16_t nexthop_id;
    uint16_t class_id;
    uint16_t vlan_ptr;
    bool egress; ///< an entry of frames leaving the gport, which gives them S-VLAN `svlan_add`
    uint16_t svlan_add;
};

void fill_egress_action(const Request& request, ctc_scl_action_t* action)
{
    action->type = CTC_SCL_ACTION_EGRESS;
    action->flag = CTC_SCL_EGS_ACTION_FLAG_VLAN_EDIT;
    action->egs_tag = {.stag_op = CTC_VLAN_TAG_OP_ADD, .svid_sl = CTC_VLAN_TAG_SL_NEW};
    action->svid = request.svlan_add;
}

void fill_action(const Request& request, ctc_scl_action_t* action)
{
    if (request.egress) {
        fill_egress_action(request, action);
        return;
    }
    if (request.nexthop_id != 0) {
        action->flag |= CTC_SCL_IGS_ACTION_FLAG_REDIRECT;
        action->nh_id = request.nexthop_id;
    }
    if (request.fid != 0) {
        action->flag |= CTC_SCL_IGS_ACTION_FLAG_FID;
        action->fid = request.fid;
    }
    if (request.logic_port != 0) {
        action->flag |= CTC_SCL_IGS_ACTION_FLAG_LOGIC_PORT;
        action->logic_port = request.logic_port;
    }
    if (request.vlan_ptr != 0) {
        action->flag |= CTC_SCL_IGS_ACTION_FLAG_VLAN_PTR;
        action->vlan_ptr = request.vlan_ptr;
    }
    if (request.double_vlan_edit) {
        action->flag |= CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT;
        action->vlan_edit = kDoubleVlanEdit;
    }
}

ctc_scl_entry_t hash_entry(uint32_t entry_id, const Request& request)
{
    ctc_scl_entry_t entry{};
    entry.key_type = hash_lookup_of(request.type).key_type;
    entry.entry_id = entry_id;
    ctc_scl_hash_port_2vlan_key_t& key = entry.key.hash_port_2vlan;
    key.gport = request.class_id != 0 ? request.class_id : request.gport;
    key.gport_type = request.class_id != 0 ? CTC_SCL_GPORT_TYPE_PORT_CLASS : 0;
    key.dir = request.egress ? kEgress : 0;
    key.svlan = request.svlan;
    key.cvlan = request.cvlan;
    fill_action(request, &entry.action);
    return entry;
}

ctc_scl_entry_t tcam_entry(uint32_t entry_id, const Request& request)
{
    ctc_scl_entry_t entry{};
    entry.key_type = CTC_SCL_KEY_TCAM_MAC;
    entry.entry_id = entry_id;
    ctc_scl_tcam_mac_key_t& key = entry.key.tcam_mac;
    key.key_mode = kSclTcamMacKeyMode;
    // A whole-port entry that met a hash conflict matches no VLAN.
    if (request.type != kUniSclPort) {
        key.flag = CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN;
        key.svlan = request.svlan;
        key.svlan_mask = scl_tcam_vlan_mask(request.svlan_mask);
    }
    if (request.type == kUniSclPort2Vlan) {
        key.flag |= CTC_SCL_TCAM_MAC_KEY_FLAG_CVLAN;
        key.cvlan = request.cvlan;
        key.cvlan_mask = kSclExactVlanMask;
    }
    fill_action(request, &entry.action);
    return entry;
}

int create_tcam_group(uint32_t group_id, const Request& request, Site site)
{
    ctc_scl_group_info_t group = scl_port_group_info(request.gport, request.class_id);
    if (const int status = ctc_scl_create_group(group_id, &group); status != 0) {
        REPORT_AT(site, Report::error, "ctc_scl_create_group fail, rv %d\n\r", status);
        return status;
    }
    return SWITCH_E_NONE;
}

/// The TCAM form of the entry, in a new group that the rollback gives back: a failed entry that kept its group
/// would hold one id of the bounded group pool for good.
int add_tcam_entry(uint32_t entry_id, const Request& request, Rollback& rollback, Site site)
{
    uint32_t group_id = 0;
    if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_SCL_GROUPID, &group_id); status != 0) {
        REPORT_AT(site, Report::error, "allocate group id for tcam scl fail, rv %d\n\r", status);
        return status;
    }
    TRACE(param, "allocate group %d for tcam scl\n\r", group_id);
    if (const int status = create_tcam_group(group_id, request, site); status != 0) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SCL_GROUPID, group_id);
        return status;
    }
    release_on_rollback(rollback, SWITCH_CTC_DB_IDX_SCL_GROUPID, group_id,
                        [group_id] { return ctc_scl_destroy_group(group_id); });

    const ctc_scl_entry_t entry = tcam_entry(entry_id, request);
    if (const int status = ctc_scl_add_entry(group_id, &entry); status != 0) {
        REPORT_AT(site, Report::error, "add tcam scl entry fail rv %d\n\r", status);
        return status;
    }
    s_tcam_groups->insert_or_assign(entry_id, group_id);
    rollback.add([entry_id] { s_tcam_groups->erase(entry_id); });
    return SWITCH_E_NONE;
}

/// The hash entry, or the TCAM one where the hash table cannot hold it. The rollback removes what it added.
int add_entry(uint32_t entry_id, const Request& request, Rollback& rollback, Site site)
{
    const bool masked = request.type != kUniSclPort && !scl_vlan_mask_is_exact(request.svlan_mask);
    int status = CTC_E_HASH_CONFLICT;
    if (!masked) {
        const ctc_scl_entry_t entry = hash_entry(entry_id, request);
        status = ctc_scl_add_entry(hash_lookup_of(request.type).group_id, &entry);
    }
    if (status == CTC_E_HASH_CONFLICT) {
        status = add_tcam_entry(entry_id, request, rollback, site);
    } else if (status != 0) {
        REPORT_AT(site, Report::error, "ctc_scl_add_entry fail rv %d\n\r", status);
    }
    TRY(status);
    rollback.add([entry_id] { switch_scl_entry_remove_and_free(entry_id); });
    return SWITCH_E_NONE;
}

int install(int32_t unit, const Request& request, uint32_t* entry_id, Site site)
{
    if (request.class_id == 0 && !request.egress) {
        TRY(fatal_if_failed(
            switch_ctc_set_vxlan_uni_gport_scl_id_type(static_cast<uint32_t>(unit), request.gport, 0, request.type, 0),
            "switch_ctc_set_vxlan_uni_gport_scl_id_type( unit, gport, 0, type, 0)", site));
    }
    Rollback rollback;
    uint32_t id = 0;
    TRY(fatal_if_failed(switch_scl_entry_id_alloc(&id), "switch_scl_entry_id_alloc(&scl_entry_id)", site));
    TRACE(param, "allocate scl_entry_id %d\n\r", id);

    // An undo that the chip refuses keeps the entry's and the group's ids: the next owner of either would collide.
    if (const int status = add_entry(id, request, rollback, site); status != 0) {
        switch_scl_entry_id_free(id);
        return status;
    }
    if (const int status = ctc_scl_install_entry(id); status != 0) {
        REPORT_AT(site, Report::error, "ctc_scl_install_entry fail rv %d\n\r", status);
        return status;
    }
    rollback.commit();
    *entry_id = id;
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_set_vxlan_uni_gport_scl_id_type(uint32_t unit, uint32_t gport, uint16_t class_id, uint32_t type,
                                               int32_t dir)
{
    CHECK_RANGE(dir, 0, kEgress);
    if (type < kUniSclPort || type > kUniSclPortSvlan) {
        return SWITCH_E_PARAM;
    }
    TRACE(param, "unit %d, gport 0x%x, class %d, type %d\n\r", static_cast<int32_t>(unit), gport, class_id, type);
    const ctc_port_scl_property_t property{.scl_id = 0,
                                           .direction = static_cast<uint8_t>(dir),
                                           .hash_type = hash_type_of(type, dir),
                                           .action_type = 0,
                                           .tcam_type = kSclTcamByClass,
                                           .class_id_en = static_cast<uint8_t>(class_id != 0 ? 1 : 0),
                                           .class_id = class_id,
                                           .use_logic_port = 0,
                                           .reserved = {}};
    SDK_TRY_AS("ctc_port_set_scl_property(gport, &port_scl_property)", ctc_port_set_scl_property(gport, &property));
    return SWITCH_E_NONE;
}

int switch_ctc_set_vxlan_uni_scl(int32_t unit, uint16_t gport, int32_t svlan, uint32_t svlan_mask, int32_t cvlan,
                                 uint16_t fid, uint16_t logic_port, uint32_t type, uint16_t nexthop_id,
                                 uint16_t class_id, uint16_t vlan_ptr, uint32_t* entry_id)
{
    CHECK_UNIT(unit);
    CHECK_RANGE(svlan, 0, kLastVlan);
    CHECK_RANGE(cvlan, 0, kLastVlan);
    CHECK_NOT_NULL(entry_id);
    CHECK_RANGE(type, kUniSclPort, kUniSclPortSvlan);
    TRACE(param,
          "unit=%d, gport=0x%x, svlan=%d, svlan_mask=%d, cvlan=%d, fid=%d, logic_port=%d, type=%d,     class=%d, "
          "vlan_ptr=%d\r\n",
          unit, gport, svlan, svlan_mask, cvlan, fid, logic_port, type, class_id, vlan_ptr);

    const bool converted = type == kUniSclPort2Vlan && cvlan == 0;
    const uint32_t effective = converted ? kUniSclPortSvlan : type;
    const Request request{.gport = gport,
                          .svlan = low16(svlan),
                          .svlan_mask = svlan_mask,
                          .cvlan = low16(cvlan),
                          .fid = fid,
                          .logic_port = logic_port,
                          .type = effective,
                          .double_vlan_edit = effective == kUniSclPort2Vlan || converted,
                          .nexthop_id = nexthop_id,
                          .class_id = class_id,
                          .vlan_ptr = vlan_ptr,
                          .egress = false,
                          .svlan_add = 0};
    return install(unit, request, entry_id, Site::here());
}

int switch_ctc_set_vxlan_wqt_egress_scl(int32_t unit, uint16_t gport, uint32_t svlan, uint32_t svlan_add,
                                        uint32_t* entry_id)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(entry_id);
    // Without the lookup the entry matches nothing, but it is made all the same, as the rest of the slot's
    // mapping is.
    switch_ctc_set_vxlan_uni_gport_scl_id_type(0, gport, 0, kUniSclPortSvlan, kEgress);
    TRACE(param, "unit=%d, gport=0x%x, svlan=%d, svlan_add=%d\r\n", unit, gport, svlan, svlan_add);
    const Request request{.gport = gport,
                          .svlan = low16(svlan),
                          .svlan_mask = kSclExactVlanMask,
                          .cvlan = 0,
                          .fid = 0,
                          .logic_port = 0,
                          .type = kUniSclPortSvlan,
                          .double_vlan_edit = false,
                          .nexthop_id = 0,
                          .class_id = 0,
                          .vlan_ptr = 0,
                          .egress = true,
                          .svlan_add = low16(svlan_add)};
    return install(unit, request, entry_id, Site::here());
}

void switch_ctc_release_vxlan_uni_scl_group(uint32_t entry_id, Site site)
{
    const auto group = s_tcam_groups->find(entry_id);
    if (group == s_tcam_groups->end()) {
        return;
    }
    const uint32_t group_id = group->second;
    s_tcam_groups->erase(group);
    if (gone_from_chip(SDK_NOTE_AT(site, warning, ctc_scl_destroy_group(group_id)))) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SCL_GROUPID, group_id); // a group the chip keeps keeps its id
    }
}

int switch_ctc_delete_vxlan_uni_scl(uint32_t /*unit*/, uint32_t entry_id)
{
    ctc_scl_uninstall_entry(entry_id);
    SDK_TRY_AS("ctc_scl_remove_entry(entry_id)", ctc_scl_remove_entry(entry_id));
    switch_scl_entry_id_free(entry_id);
    switch_ctc_release_vxlan_uni_scl_group(entry_id);
    return SWITCH_E_NONE;
}

int switch_ctc_update_vxlan_uni_scl_fid(uint32_t entry_id, uint16_t fid, uint32_t option, uint16_t logic_port,
                                        Site site)
{
    TRACE(param, "scl entry id %d fid %d logic port %d\n\r", entry_id, fid, logic_port);
    const Request request{.gport = 0,
                          .svlan = 0,
                          .svlan_mask = 0,
                          .cvlan = 0,
                          .fid = fid,
                          .logic_port = logic_port,
                          .type = kUniSclPort,
                          .double_vlan_edit = option != 0,
                          .nexthop_id = 0,
                          .class_id = 0,
                          .vlan_ptr = 0,
                          .egress = false,
                          .svlan_add = 0};
    ctc_scl_action_t action{};
    fill_action(request, &action);
    const int status = ctc_scl_update_action(entry_id, &action);
    if (status != 0) {
        REPORT_AT(site, Report::error, "update scl entry %d fid %d fail rv %d\n\r", entry_id, fid, status);
    }
    return status;
}
