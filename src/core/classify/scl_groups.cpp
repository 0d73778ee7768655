#include "core/classify/scl_groups.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"

#include <ctc/port.h>
#include <ctc/scl.h>

uint32_t g_scl_group_id;

namespace {

constexpr uint8_t kIngress = 0;
constexpr uint8_t kEgress = 1;
constexpr uint8_t kEgressLookup = 0;
constexpr int32_t kLastGroupPriority = 1;

int set_lookup(uint32_t gport, uint8_t scl_id, uint8_t direction, uint16_t class_id, uint8_t hash_type,
               uint8_t tcam_type, Site site = Site::here())
{
    const ctc_port_scl_property_t property{.scl_id = scl_id,
                                           .direction = direction,
                                           .hash_type = hash_type,
                                           .tcam_type = tcam_type,
                                           .class_id_en = static_cast<uint8_t>(class_id != 0 ? 1 : 0),
                                           .class_id = class_id};
    const int status = ctc_port_set_scl_property(gport, &property);
    if (status != 0) {
        REPORT_AT(site, Report::warning, "Failed! rv=%d, gport_id=0x%04x\r\n", status, gport);
    }
    return status;
}

} // namespace

int switch_ctc_scl_init()
{
    switch_ctc_create_scl_group(g_scl_group_id, 0);
    return SWITCH_E_NONE;
}

int switch_ctc_create_scl_group(uint32_t group_id, int32_t priority)
{
    CHECK_RANGE(priority, 0, kLastGroupPriority);
    const ctc_scl_group_info_t ginfo{.type = CTC_SCL_GROUP_TYPE_GLOBAL, .priority = static_cast<uint8_t>(priority)};
    SDK_TRY_AS("ctc_scl_create_group(group_id, &ginfo)", ctc_scl_create_group(group_id, &ginfo));
    TRACE(scl, "creat group success");
    return SWITCH_E_NONE;
}

int switch_ctc_gport_scl_key_type_set(uint32_t gport, uint8_t scl_id, uint16_t class_id, uint8_t hash_type,
                                      uint8_t tcam_type)
{
    return set_lookup(gport, scl_id, kIngress, class_id, hash_type, tcam_type);
}

int switch_ctc_gport_egress_scl_key_type_set(uint32_t gport, uint8_t /*scl_id*/, uint16_t class_id, uint8_t hash_type,
                                             uint8_t tcam_type)
{
    return set_lookup(gport, kEgressLookup, kEgress, class_id, hash_type, tcam_type);
}

int switch_ctc_scl_update_action(uint32_t /*unit*/, uint32_t entry_id, uint32_t fid, uint32_t option)
{
    TRACE(param, "scl entry id %d fid %d\n\r", static_cast<int32_t>(entry_id), static_cast<int32_t>(fid));
    ctc_scl_action_t action{};
    if (fid != 0) {
        action.flag |= CTC_SCL_IGS_ACTION_FLAG_FID;
        action.fid = low16(fid);
    }
    if (option != 0) {
        action.flag |= CTC_SCL_IGS_ACTION_FLAG_VLAN_EDIT;
        action.vlan_edit = kDoubleVlanEdit;
    }
    const int status = ctc_scl_update_action(entry_id, &action);
    if (status != 0) {
        REPORT(error, "update scl entry %d fid %d fail rv %d\n\r", static_cast<int32_t>(entry_id),
               static_cast<int32_t>(fid), status);
    }
    return status;
}
