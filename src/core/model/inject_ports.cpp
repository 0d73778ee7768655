#include "core/model/inject_ports.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/model/port_conversion.h"
#include "core/model/port_scl.h"
#include "core/model/volt_table.h"

#include <ctc/internal_port.h>
#include <ctc/mac.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

#include <cstdio>

uint16_t g_cpu_send_packet_inter_ports[kInjectPortCount] = {};

namespace {

/// Injected frames keep the priority that the port gives them, the highest.
constexpr uint32_t kInjectPriority = 7;

/// An internal loopback port on the own chip, or the SDK's refusal.
int allocate_loopback(Lport* lport, Site site)
{
    ctc_internal_port_assign_para_t port_assign{.type = CTC_INTERNAL_PORT_TYPE_ILOOP, .gchip = g_switch_gchip_id};
    const int status = noted_if_failed(Report::error, ctc_alloc_internal_port(&port_assign),
                                       "ctc_alloc_internal_port(&port_assign)", site);
    *lport = port_assign.inter_port;
    return status;
}

/// The port takes every frame, in the vOLT's class, and drops what no SCL entry of the vOLT takes.
void set_up(Gport gport, VoltId volt, Site site)
{
    const auto note = [&](int status, const char* call) { noted_if_failed(Report::error, status, call, site); };
    note(ctc_port_set_port_en(gport, true), "ctc_port_set_port_en(gport, 1)");
    note(ctc_port_set_vlan_filter_en(gport, CTC_INGRESS, false), "ctc_port_set_vlan_filter_en(gport, CTC_INGRESS, 0)");
    note(switch_ctc_volt_port_scl_key_set(gport, switch_volt_tab_class_id_get(static_cast<uint32_t>(volt))),
         "switch_ctc_volt_port_scl_key_set(gport, class_id)");
    note(switch_ctc_scl_default_action_drop_set(gport), "switch_ctc_scl_default_action_drop_set(gport)");
    note(ctc_port_set_property(gport, CTC_PORT_PROP_QOS_POLICY, CTC_QOS_TRUST_PORT),
         "ctc_port_set_property(gport, CTC_PORT_PROP_QOS_POLICY, CTC_QOS_TRUST_PORT)");
    note(ctc_port_set_property(gport, CTC_PORT_PROP_DEFAULT_PCP, kInjectPriority),
         "ctc_port_set_property(gport, CTC_PORT_PROP_DEFAULT_PCP, 7)");
}

} // namespace

int switch_cpu_send_packet_inter_port_alloc(uint32_t /*unit*/)
{
    for (VoltId volt = 0; volt < static_cast<VoltId>(kInjectPortCount); ++volt) {
        Lport lport = 0;
        // Without a port of its own the vOLT must not touch local port 0, the timing FPGA's.
        if (allocate_loopback(&lport, Site::here()) < 0) {
            continue;
        }
        const Gport gport = gport_of(g_switch_gchip_id, lport);
        set_up(gport, volt, Site::here());
        g_cpu_send_packet_inter_ports[volt] = static_cast<uint16_t>(gport);
        std::printf("alloc ILOOP port(%d) gport(0x%x) for ETH TX packet!\r\n", static_cast<int>(lport), gport);
    }
    return SWITCH_E_NONE;
}
