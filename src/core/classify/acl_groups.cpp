#include "core/classify/acl_groups.h"

#include "base/bytes.h"
#include "base/database.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "core/model/port_conversion.h"

#include <ctc/acl.h>
#include <ctc/error.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

uint32_t global_ingress_group_id;
uint32_t global_egress_group_id;
uint32_t stat_uplink_ingress_group_id;
uint32_t stat_uplink_ingress_class_id;
uint32_t stat_slot_ingress_group_id;
uint32_t stat_slot_ingress_class_id;
uint32_t g_switch_fpga_port_group_id;
uint32_t uplink_ingress_group_id;
uint32_t uplink_egress_group_id;
uint32_t slot_ingress_group_id;
uint32_t slot_egress_group_id;

namespace {

constexpr int kNoPortRecord = -29999;

constexpr uint32_t kIngressLookups = 15;
constexpr uint32_t kEgressLookups = 1;
constexpr LogPort kLastSlotLabelPort = 16;

/// Enables the ACL lookups of `gport` in `dir`; with a label, on the groups of that label.
void enable_acl_lookups(Gport gport, uint8_t dir, const uint32_t* label = nullptr)
{
    ctc_port_set_direction_property(gport, kAclEnable, dir, dir == CTC_INGRESS ? kIngressLookups : kEgressLookups);
    ctc_port_set_direction_property(gport, kAclUseClassId, dir, 1);
    if (label != nullptr) {
        ctc_port_set_direction_property(gport, kAclLabel, dir, *label);
    }
}

switch_ctc_db_idx class_pool(uint32_t dir)
{
    return dir == ACL_DIR_INGRESS ? SWITCH_CTC_DB_IDX_ACL_IGS_CLASSID : SWITCH_CTC_DB_IDX_ACL_EGS_CLASSID;
}

const char* direction_name(uint32_t dir)
{
    return dir == ACL_DIR_INGRESS ? "ingress" : "egress";
}

/// Creates and installs a group; the two results are not tested.
void create_untested(uint32_t group_id, ctc_acl_group_info_t info)
{
    ctc_acl_create_group(group_id, &info);
    ctc_acl_install_group(group_id, &info);
}

int take_class_id(uint32_t dir, uint32_t* class_id, Rollback& rollback, Site site = Site::here())
{
    if (const int status = switch_ctc_db_index_get(class_pool(dir), class_id); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_db_index_get() failed! rv=%d CLASSID %s\r\n", status,
                  direction_name(dir));
        return status;
    }
    free_on_rollback(rollback, class_pool(dir), *class_id);
    return SWITCH_E_NONE;
}

int take_group_id(uint32_t* group_id, Site site = Site::here())
{
    if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_ACL_GROUPID, group_id); status < 0) {
        REPORT_AT(site, Report::error, "switch_ctc_db_index_get() failed! rv=%d GROUPID\r\n", status);
        return status;
    }
    return SWITCH_E_NONE;
}

/// Creates and installs a label group; a group that cannot be installed is destroyed again, and `*kept` tells
/// whether the chip refused that too.
int create_label_group(uint32_t group_id, ctc_acl_group_info_t info, bool* kept, Site site = Site::here())
{
    if (const int status = ctc_acl_create_group(group_id, &info); status < 0) {
        REPORT_AT(site, Report::error, "ctc_acl_create_group() failed! rv=%d group_id=%d\r\n", status,
                  static_cast<int32_t>(group_id));
        return status;
    }
    if (const int status = ctc_acl_install_group(group_id, &info); status < 0) {
        REPORT_AT(site, Report::error, "ctc_acl_install_group() failed! rv=%d group_id=%d\r\n", status,
                  static_cast<int32_t>(group_id));
        *kept = !gone_from_chip(ctc_acl_destroy_group(group_id));
        return status;
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_acl_create_global_groupid(uint32_t dir, uint32_t* group_id)
{
    TRY(take_group_id(group_id));
    create_untested(*group_id,
                    {.type = CTC_ACL_GROUP_TYPE_GLOBAL, .lchip = 0, .priority = 0, .dir = low8(dir), .un = {}});
    return SWITCH_E_NONE;
}

int switch_ctc_acl_create_label_groupid(uint32_t dir, uint32_t* group_id, uint32_t* class_id, uint32_t priority)
{
    // A failure gives back the ids already taken (no caller keeps them, so each failed attempt would lose them),
    // unless the chip keeps the group.
    Rollback rollback;
    uint32_t new_class = 0;
    TRY(take_class_id(dir, &new_class, rollback));
    uint32_t new_group = 0;
    TRY(take_group_id(&new_group));
    free_on_rollback(rollback, SWITCH_CTC_DB_IDX_ACL_GROUPID, new_group);

    ctc_acl_group_info_t info{
        .type = CTC_ACL_GROUP_TYPE_PORT_CLASS, .lchip = 0, .priority = low8(priority), .dir = low8(dir), .un = {}};
    info.un.port_class_id = low16(new_class);
    bool kept = false;
    if (const int status = create_label_group(new_group, info, &kept); status < 0) {
        if (kept) {
            rollback.commit(); // a group that the chip keeps keeps both its ids, or the next group would collide
        }
        return status;
    }
    rollback.commit();
    *group_id = new_group;
    *class_id = new_class;
    return SWITCH_E_NONE;
}

int switch_ctc_acl_destroy_label_groupid(uint32_t dir, uint32_t group_id, uint32_t class_id)
{
    if (const int status = ctc_acl_destroy_group(group_id); status < 0) {
        REPORT(warning, "ctc_acl_destroy_group() failed! rv=%d\r\n", status);
        return status;
    }
    if (const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_ACL_GROUPID, group_id); status < 0) {
        REPORT(error, "switch_ctc_db_index_free() failed! rv=%d group_id=%d\r\n", status,
               static_cast<int32_t>(group_id));
        return status;
    }
    if (const int status = switch_ctc_db_index_free(class_pool(dir), class_id); status < 0) {
        REPORT(error, "switch_ctc_db_index_free() failed! rv=%d CLASSID %s\r\n", status, direction_name(dir));
        return status;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_acl_create_gport_groupid(uint32_t dir, Gport gport, uint32_t* group_id)
{
    // Without an id of its own the group would be made with whatever id the output held, perhaps another's.
    TRY(switch_ctc_db_index_get(class_pool(dir), group_id));
    ctc_acl_group_info_t info{.type = CTC_ACL_GROUP_TYPE_PORT, .lchip = 0, .priority = 0, .dir = low8(dir), .un = {}};
    info.un.gport = gport;
    create_untested(*group_id, info);
    return SWITCH_E_NONE;
}

int switch_ctc_acl_get_gport_groupid(uint32_t dir, Gport gport, uint32_t* group_id)
{
    const switch_db_port_entry key{.gport = gport, .igs_acl_group_id = 0, .egs_acl_group_id = 0};
    const switch_db_port_entry* record = g_switch_ctc_db.port.lkup(&key);
    if (record == nullptr) {
        return kNoPortRecord;
    }
    *group_id = dir == ACL_DIR_INGRESS ? record->igs_acl_group_id : record->egs_acl_group_id;
    return SWITCH_E_NONE;
}

int switch_ctc_acl_based_port_init(Gport gport)
{
    const switch_db_port_entry key{.gport = gport, .igs_acl_group_id = 0, .egs_acl_group_id = 0};
    switch_db_port_entry* record = g_switch_ctc_db.port.lkup(&key);
    if (record == nullptr) {
        return kNoPortRecord;
    }
    switch_ctc_acl_create_gport_groupid(ACL_DIR_INGRESS, gport, &record->igs_acl_group_id);
    enable_acl_lookups(gport, CTC_INGRESS);
    switch_ctc_acl_create_gport_groupid(ACL_DIR_EGRESS, gport, &record->egs_acl_group_id);
    enable_acl_lookups(gport, CTC_EGRESS);
    return SWITCH_E_NONE;
}

int switch_ctc_acl_based_label_init(Gport gport)
{
    const LogPort port = switch_ctc_gport_to_logic_map(static_cast<int32_t>(gport));
    if (port < 0) {
        REPORT(warning, "gport 0x%x has no logical port\r\n", gport);
    }
    const bool uplink = port > kLastSlotLabelPort;
    enable_acl_lookups(gport, CTC_INGRESS, uplink ? &uplink_ingress_group_id : &slot_ingress_group_id);
    enable_acl_lookups(gport, CTC_EGRESS, uplink ? &uplink_egress_group_id : &slot_egress_group_id);
    return SWITCH_E_NONE;
}

void switch_ctc_acl_create_start_up_groups(Site site)
{
    switch_ctc_acl_create_global_groupid(ACL_DIR_INGRESS, &global_ingress_group_id);
    REPORT_AT(site, Report::param, "global_ingress_group_id = %d\n", static_cast<int32_t>(global_ingress_group_id));
    switch_ctc_acl_create_global_groupid(ACL_DIR_EGRESS, &global_egress_group_id);
    REPORT_AT(site, Report::param, "global_egress_group_id = %d\n", static_cast<int32_t>(global_egress_group_id));
    switch_ctc_acl_create_label_groupid(ACL_DIR_INGRESS, &stat_uplink_ingress_group_id, &stat_uplink_ingress_class_id,
                                        kStatGroupPriority);
    switch_ctc_acl_create_label_groupid(ACL_DIR_INGRESS, &stat_slot_ingress_group_id, &stat_slot_ingress_class_id,
                                        kStatGroupPriority);
}

int switch_ctc_acl_show_group_info()
{
    std::printf("\n*******************************\n");
    std::printf("global Ingress group id: %d\n", static_cast<int32_t>(global_ingress_group_id));
    std::printf("global Egress  group id: %d\n", static_cast<int32_t>(global_egress_group_id));
    std::printf("Uplink Ingress label group id: %d\n", static_cast<int32_t>(uplink_ingress_group_id));
    std::printf("Uplink Egress  label group id: %d\n", static_cast<int32_t>(uplink_egress_group_id));
    std::printf("Slot Ingress label group id: %d\n", static_cast<int32_t>(slot_ingress_group_id));
    std::printf("Slot Egress  label group id: %d\n", static_cast<int32_t>(slot_egress_group_id));
    std::printf("Stat Uplink Ingress label group id: %d\n", static_cast<int32_t>(stat_uplink_ingress_group_id));
    std::printf("Stat Uplink Ingress class id: %d\n", static_cast<int32_t>(stat_uplink_ingress_class_id));
    std::printf("Stat Slot Ingress label group id: %d\n", static_cast<int32_t>(stat_slot_ingress_group_id));
    std::printf("Stat Slot Ingress class id: %d\n", static_cast<int32_t>(stat_slot_ingress_class_id));
    std::printf("*******************************\n");
    return SWITCH_E_NONE;
}
