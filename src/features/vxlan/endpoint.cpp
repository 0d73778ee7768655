#include "features/vxlan/endpoint.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/classify/scl_groups.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "features/vxlan/records.h"

#include <ctc/port.h>
#include <oltswitch/status.h>

#include <arpa/inet.h>

namespace {

constexpr uint8_t kSclActionTunnel = 2;
constexpr uint8_t kSclTcamTunnel = 5;

// The uplink ports of each chip, counted from g_uplink_base.
constexpr int32_t kFirstUplinkOffset = 1;
constexpr int32_t kFirstPeerUplinkOffset = 5;
constexpr int32_t kLastUplinkOffsetType15 = 20;
constexpr int32_t kLastUplinkOffset = 24;

} // namespace

int switch_set_vxlan_vtep_ip(uint32_t /*unit*/, const uint32_t* vtep_ip)
{
    CHECK_NOT_NULL(vtep_ip);
    g_vxlan_vtep_ip = ntohl(*vtep_ip);
    return SWITCH_E_NONE;
}

int switch_ctc_set_vxlan_nni_port_scl_id_type(uint32_t /*unit*/, int32_t port)
{
    uint32_t gport_lst[kMaxPortGports] = {};
    uint32_t gport_num = 0;
    TRY(SDK_NOTE_AS(warning, "switch_port_logical_to_physical( port, gport_lst, &gport_num)",
                    switch_port_logical_to_physical(port, gport_lst, &gport_num)));
    const ctc_port_scl_property_t property{.scl_id = 0,
                                           .direction = 0,
                                           .hash_type = kSclHashTunnel,
                                           .action_type = kSclActionTunnel,
                                           .tcam_type = kSclTcamTunnel,
                                           .class_id_en = 0,
                                           .class_id = 0,
                                           .use_logic_port = 0,
                                           .reserved = {}};
    SDK_TRY_AS("ctc_port_set_scl_property(gport, &port_scl_property)",
               ctc_port_set_scl_property(gport_lst[0], &property));
    return SWITCH_E_NONE;
}

int switch_ctc_set_vxlan_nni_all_uplink_ports_scl_id_type(uint32_t unit)
{
    const bool peer = g_switch_gchip_id == kChip2;
    const int32_t first = g_uplink_base + (peer ? kFirstPeerUplinkOffset : kFirstUplinkOffset);
    const int32_t last =
        g_uplink_base + (!peer && g_device_type == SWITCH_DEVICE_TYPE_15 ? kLastUplinkOffsetType15 : kLastUplinkOffset);
    for (int32_t port = first; port <= last; ++port) {
        switch_ctc_set_vxlan_nni_port_scl_id_type(unit, port);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_config_vxlan(int32_t unit, const uint32_t* vtep_ip, int32_t flood_learning_en)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(vtep_ip);
    CHECK_RANGE(flood_learning_en, 0, 1);
    const Guard lock(g_switch_mutex_volt);
    switch_set_vxlan_vtep_ip(static_cast<uint32_t>(unit), vtep_ip);
    g_vxlan_flood_learning_en = static_cast<uint32_t>(flood_learning_en);
    TRACE(param, "vtep_ip 0x%08x, flood learning %d\n\r", g_vxlan_vtep_ip, flood_learning_en);
    switch_ctc_set_vxlan_nni_all_uplink_ports_scl_id_type(static_cast<uint32_t>(unit));
    return SWITCH_E_NONE;
}
