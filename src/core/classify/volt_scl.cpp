#include "core/classify/volt_scl.h"

#include "base/report.h"
#include "core/classify/scl_entry_ids.h"

#include <ctc/scl.h>
#include <oltswitch/status.h>

namespace {

ctc_scl_action_t set_fid_action(uint16_t fid)
{
    return {.flag = CTC_SCL_IGS_ACTION_FLAG_FID, .fid = fid};
}

/// A refusal is reported in the name of the operation at `site`.
int add_entry(uint32_t group_id, uint32_t entry_id, uint32_t class_id, uint16_t svlan, uint16_t fid,
              Site site = Site::here())
{
    ctc_scl_entry_t entry{};
    entry.key_type = CTC_SCL_KEY_HASH_PORT_SVLAN;
    entry.key.hash_port_svlan = {.gport = class_id, .gport_type = CTC_SCL_GPORT_TYPE_PORT_CLASS, .svlan = svlan};
    entry.action = set_fid_action(fid);
    entry.entry_id = entry_id;
    const int status = ctc_scl_add_entry(group_id, &entry);
    if (status != 0) {
        REPORT_AT(site, Report::volt, "Failed! ctc_scl_add_entry rv=%d\r\n", status);
    }
    return status;
}

} // namespace

int switch_volt_scl_group_id_get(uint32_t* group_id)
{
    *group_id = kVoltSclGroupId;
    return SWITCH_E_NONE;
}

int switch_volt_scl_2vlan_group_id_get(uint32_t* group_id)
{
    *group_id = kVolt2VlanSclGroupId;
    return SWITCH_E_NONE;
}

int switch_ctc_volt_scl_set(uint32_t group_id, uint32_t entry_id, uint32_t class_id, uint16_t svlan, uint16_t fid)
{
    TRACE(volt, "entry_id=%d, class_id=%d, svlan=%d, fid=%d\r\n", entry_id, class_id, svlan, fid);
    return add_entry(group_id, entry_id, class_id, svlan, fid);
}

int switch_ctc_port_vlan_map_volt_scl_set(uint32_t entry_id, uint32_t class_id, uint16_t svlan, uint16_t fid)
{
    TRACE(volt, "entry_id=%d, gport=%d, svlan=%d, fid=%d\r\n", entry_id, class_id, svlan, fid);
    return add_entry(kVoltSclGroupId, entry_id, class_id, svlan, fid);
}

int switch_ctc_volt_scl_update(uint32_t entry_id, uint16_t fid)
{
    TRACE(volt, "entry_id=%d, fid=%d\r\n", entry_id, fid);
    const ctc_scl_action_t action = set_fid_action(fid);
    const int status = ctc_scl_update_action(entry_id, &action);
    if (status != 0) {
        REPORT(volt, "Failed! ctc_scl_update_action rv=%d\r\n", status);
    }
    return status;
}

int switch_ctc_scl_entry_install(uint32_t entry_id)
{
    TRACE(volt, "entry_id=%d\r\n", entry_id);
    const int status = ctc_scl_install_entry(entry_id);
    if (status != 0) {
        REPORT(error, "Failed! ctc_scl_install_entry rv=%d entry_id=%d\r\n", status, entry_id);
    }
    return status;
}

int switch_ctc_scl_entry_uninstall(uint32_t entry_id)
{
    TRACE(volt, "entry_id=%d\r\n", entry_id);
    const int status = ctc_scl_uninstall_entry(entry_id);
    if (status != 0) {
        REPORT(volt, "Failed! ctc_scl_uninstall_entry rv=%d\r\n", status);
    }
    return status;
}

int switch_ctc_scl_entry_remove(uint32_t entry_id)
{
    TRACE(volt, "entry_id=%d\r\n", entry_id);
    const int status = ctc_scl_remove_entry(entry_id);
    if (status != 0) {
        REPORT(volt, "Failed! ctc_scl_remove_entry rv=%d\r\n", status);
    }
    return status;
}

int switch_ctc_scl_entry_release(uint32_t entry_id)
{
    switch_ctc_scl_entry_uninstall(entry_id);
    TRY(switch_ctc_scl_entry_remove(entry_id));
    return switch_scl_entry_id_free(entry_id);
}
