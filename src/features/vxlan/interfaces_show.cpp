// The listing of the VXLAN interfaces.
#include "base/report.h"
#include "features/vxlan/interfaces.h"

#include <oltswitch/status.h>

namespace {

// The one `type` that narrows the listing to a single VNI; 0, 2 or another number lists every
// interface and leaves `vni` unused.
constexpr uint32_t kOneVni = 1;

// Reads `intf.intf.uni_intf`, so the record must be of the UNI kind; show_interface tests that
// before the call.
void show_uni(Terminal* vty, const switch_vxlan_interface& intf)
{
    const vxlan_uni_interface& uni = intf.intf.uni_intf;
    print_to(vty, "intf %d type uni, map type %d, volt %d, port %d, svlan %d, svlan_mask 0x%x, cvlan %d\n\r",
             intf.intf_id, uni.type, uni.volt_id, uni.port, uni.svlan, uni.svlan_mask, uni.cvlan);
    // `gport_num` bounds this loop too, so the entry ids are shown for the same indexes as the
    // gports in show_interface: with two gports, 0 and 1. With none, just the line end follows.
    for (uint32_t i = 0; i < intf.gport_num; ++i) {
        print_to(vty, "scl_entry_id[%d] %d, ", i, uni.scl_entry_id[i]);
    }
    print_to(vty, "\n\r");
}

void show_nni(Terminal* vty, const switch_vxlan_interface& intf)
{
    const vxlan_nni_interface& nni = intf.intf.nni_intf;
    print_to(vty, "intf %d type nni, map type %d, port %d, port_type %d, outer_vlan %d, strip_vlan %d pkt_vni %d\n\r",
             intf.intf_id, nni.type, nni.port, nni.port_type, nni.outer_vlan, nni.strip_vlan, nni.pkt_vni);
    print_to(vty, "outer_remote_mac=");
    print_to(vty, "%02x-%02x-%02x-%02x-%02x-%02x", MAC_BYTES(nni.outer_dmac));
    print_to(vty, "\r\n");
    print_to(vty, "outer_local_ip 0x%08x, outer_remote_ip 0x%08x\n\r", nni.outer_local_ip, nni.outer_remote_ip);
}

void show_interface(Terminal* vty, const switch_vxlan_interface& intf)
{
    // A record that is not a UNI is read as an NNI, so a further kind would need a branch of its
    // own here.
    if (intf.intf_type == VXLAN_INTF_TYPE_UNI) {
        show_uni(vty, intf);
    } else {
        show_nni(vty, intf);
    }
    print_to(vty, "fid %d, l3_ifid %d, gport_num %d, vni %d, flags %d\n\r", intf.fid, intf.l3_ifid, intf.gport_num,
             intf.vni, intf.flags);
    for (uint32_t i = 0; i < intf.gport_num; ++i) {
        print_to(vty, "gport[%d] 0x%x, logic_port[%d] %d, nexthop_id[%d] %d\n\r", i, intf.gport[i], i,
                 intf.logic_port[i], i, intf.nexthop_id[i]);
    }
    print_to(vty, "\n\r");
}

} // namespace

int switch_show_vxlan_interface(uint32_t unit, uint32_t vni, uint32_t type, Terminal* vty)
{
    TRACE(param, "unit %d, vni %d, type %d\n\r", unit, vni, type);
    for (const switch_vxlan_interface& intf : g_switch_vxlan_intf_list) {
        // With `type` 1 and `vni` 100, just the records of VNI 100 pass; no match prints nothing
        // and still returns 0.
        if (type != kOneVni || intf.vni == vni) {
            show_interface(vty, intf);
        }
    }
    return SWITCH_E_NONE;
}
