// The vOLT objects and the FIDs of vOLT VLANs, for the host.
#include "base/bytes.h"
#include "core/model/internal_ports.h"
#include "core/model/volt_lock.h"
#include "core/volt/fid_get.h"
#include "core/volt/volt_objects.h"
#include "entry/api/frame.h"
#include "features/fid_sync/fid_sync.h"
#include "features/redirect/s_c_forward.h"

#include <layout.h>
#include <oltswitch/volt.h>

ASSERT_SIZE(switch_s_c_node, 12);
ASSERT_OFFSET(switch_s_c_node, slot_id, 4);
ASSERT_OFFSET(switch_s_c_node, pon_id, 8);

namespace {

/// A gport of no line-card slot: the vOLT VLAN base of a port that adds nothing to the vOLT.
constexpr uint32_t kNoSlotGport = 0;

} // namespace

int hw_driver_volt_obj_add(uint32_t volt_id, uint32_t log_port_id)
{
    return api::locked(Report::error,
                       [&] { return switch_volt_obj_add(api::as_signed(volt_id), api::as_signed(log_port_id)); });
}

int hw_driver_volt_obj_del(uint32_t volt_id, uint32_t log_port_id)
{
    return api::locked(Report::error,
                       [&] { return switch_volt_obj_del(api::as_signed(volt_id), api::as_signed(log_port_id)); });
}

int hw_driver_volt_port_vlan_map_obj_add(uint32_t volt_id, uint32_t log_port_id, uint32_t vid)
{
    return api::locked(Report::error, [&] {
        return switch_volt_port_vlan_map_obj_add(api::as_signed(volt_id), api::as_signed(log_port_id), low16(vid));
    });
}

int hw_driver_volt_port_vlan_map_obj_del(uint32_t volt_id, uint32_t log_port_id, uint32_t vid)
{
    return api::locked(Report::error, [&] {
        return switch_volt_port_vlan_map_obj_del(api::as_signed(volt_id), api::as_signed(log_port_id), low16(vid));
    });
}

int hw_driver_volt_vid_get(uint32_t volt_id)
{
    // The entry names no port, so the answer is the vOLT itself.
    return api::locked(Report::error, [&] {
        const Guard lock(g_switch_mutex_volt);
        return switch_volt_vid_get(volt_id, kNoSlotGport);
    });
}

int hw_driver_get_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint32_t* fid)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_fid(unit, type, volt_id, vlan, vni, fid); });
}

int hw_driver_set_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni, uint32_t fid)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_fid(unit, type, volt_id, vlan, vni, fid); });
}

int hw_driver_del_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vlan, uint32_t vni)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_fid(unit, type, volt_id, vlan, vni); });
}

int hw_driver_s_c_forward_set(uint32_t volt_id, uint32_t svid, uint32_t cvid, const switch_s_c_node* node_1,
                              const switch_s_c_node* node_2)
{
    return api::locked(Report::error, [&] {
        return switch_s_c_forward_set(api::as_signed(volt_id), api::as_signed(svid), api::as_signed(cvid), node_1,
                                      node_2);
    });
}

int hw_driver_s_c_forward_del(uint32_t volt_id, uint32_t svid, uint32_t cvid)
{
    return api::locked(Report::error, [&] {
        return switch_s_c_forward_del(api::as_signed(volt_id), api::as_signed(svid), api::as_signed(cvid));
    });
}
