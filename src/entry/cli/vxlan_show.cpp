// Commands that show the VXLAN overlay: its interfaces, the module's state, a VNI's counters and the SCL entries of
// slots in PON/ONU mapping.
#include "core/model/numbering.h"
#include "entry/cli/command.h"
#include "entry/cli/model_locks.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/records.h"
#include "features/vxlan/vni_stats.h"

#include <ctc/error.h>
#include <ctc/l3if.h>
#include <oltswitch/commands.h>
#include <oltswitch/status.h>

namespace {

constexpr int32_t kIngress = 0;
constexpr int32_t kEgress = 1;

enum VniStatsWord : int { kVni, kDirection };

/// A direction word: "egress", or ingress for any other.
int32_t direction_of(const cli::Words& words)
{
    return words.is(kDirection, "egress") ? kEgress : kIngress;
}

const char* direction_name(int32_t direction)
{
    return direction == kEgress ? "egress" : "ingress";
}

/// A VNI's counter as the read fills it.
struct VniCounters {
    uint64_t packets;
    uint64_t bytes;
};
static_assert(sizeof(VniCounters) == 16);

/// The lines of the PON/ONU mapping listing: logical ports 1 to 18, whose slots skip the two main-card slots.
constexpr uint32_t kWqtLines = 18;
constexpr uint32_t kLastLowSlot = 8;
constexpr uint32_t kMainSlots = 2;

/// The slot by which the listing and the show of one slot name logical port `port`: the chassis's own for a line
/// card's port, as the mapping command numbers it; else the fixed numbering past the main-card slots. No two ports
/// share a label.
uint32_t wqt_label(uint32_t port)
{
    const int32_t slot = switch_log_port_id_to_slot_id(static_cast<int32_t>(port));
    if (slot > 0 && switch_slot_id_to_log_port_id(slot) == static_cast<int32_t>(port)) {
        return static_cast<uint32_t>(slot);
    }
    return port <= kLastLowSlot ? port : port + kMainSlots;
}

/// The SCL entries of slot logical port `port`, labelled `slot`. Caller holds the driver lock.
void show_wqt_slot(Terminal* vty, uint32_t slot, uint32_t port)
{
    print_to(vty, "slot%d: scl entry id ingress %d, egress %d\n", static_cast<int>(slot),
             static_cast<int>(g_vxlan_slot_wqt_scl_ingress_eid[port - 1]),
             static_cast<int>(g_vxlan_slot_wqt_scl_egress_eid[port - 1]));
}

} // namespace

COMMAND(cl_switch_show_vxlan_intf_cmd, cl_switch_show_vxlan_intf_func, "show vxlan interface vni <vni>  type <0-1>",
        "Show running system information.\nshow vxlan info.\nshow vxlan interface.\nExecute vni config.\n"
        "Specify vni.\nExecute type config.\nSpecify type: 0-show all, 1-show that match vni&volt.\n")
{
    int status = SWITCH_E_NONE;
    {
        // The interface records are the vOLT lock's.
        const cli::ModelLocks locks;
        status = switch_show_vxlan_interface(cli::kUnit, words.number(0), words.number(1), vty);
    }
    return cli::report_result(vty, "cl_switch_show_vxlan_intf_cmd", status);
}

COMMAND(cl_switch_show_vxlan_state_cmd, cl_switch_show_vxlan_state_func, "show vxlan state",
        "Show running system information.\nshow vxlan info.\nshow vxlan state.\n")
{
    const Guard lock(g_sdk_lock);
    if (Mac mac{}; ctc_l3if_get_router_mac(mac.data()) == CTC_E_NONE) {
        print_to(vty, "vtep mac is %02x%02x%02x%02x%02x%02x\r\n", MAC_BYTES(mac));
    }
    print_to(vty, "vtep ip is 0x%08x\n\r", g_vxlan_vtep_ip);
    print_to(vty, "use logic port = %d\r\n", static_cast<int>(switch_ctc_get_vxlan_use_logic_port()));
    switch (switch_ctc_get_vxlan_nni_scl_type()) {
    case kVxlanNniKeyIpdaVni:
        print_to(vty, "vxlan nni scl type:vni+ipda\r\n");
        break;
    case kVxlanNniKeyIpsaIpdaVni:
        print_to(vty, "vxlan nni scl type:vni+ipda+ipsa\r\n");
        break;
    default:
        print_to(vty, "vxlan nni scl type:error\r\n");
        break;
    }
    print_to(vty, "return OK!\r\n");
    return cli::kDone;
}

COMMAND(cl_switch_show_vxlan_vni_stats_cmd, cl_switch_show_vxlan_vni_stats_func,
        "show vxlan stats vni <vni> [ingress|egress]",
        "Show running system information.\nshow vxlan info.\nshow vxlan vni stats.\nvni.\nvni.\ningress or egress.\n")
{
    const uint32_t vni = words.number(kVni);
    const int32_t direction = direction_of(words);
    VniCounters counters{};
    const int status = cli::locked([&] { return switch_vxlan_get_vni_stats(vni, &counters, direction); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "switch_vxlan_get_vni_stats error %d\r\n", status);
        return cli::kDone;
    }
    print_to(vty, "vxlan vni %d %s stats:\r\n", static_cast<int>(vni), direction_name(direction));
    print_to(vty, "packet_count:%lld\n\r", static_cast<long long>(counters.packets));
    print_to(vty, "byte_count:%lld\n\r", static_cast<long long>(counters.bytes));
    return cli::kDone;
}

COMMAND(cl_switch_clear_vxlan_vni_stats_cmd, cl_switch_clear_vxlan_vni_stats_func,
        "clear vxlan stats vni <vni> [ingress|egress]", "clear.\nshow vxlan info.\nshow vxlan vni stats.\n")
{
    const uint32_t vni = words.number(kVni);
    const int32_t direction = direction_of(words);
    const int status = cli::locked([&] { return switch_vxlan_clear_vni_stats(vni, direction); });
    if (status != SWITCH_E_NONE) {
        print_to(vty, "switch_vxlan_clear_vni_stats error %d\r\n", status);
        return cli::kDone;
    }
    print_to(vty, "clear vxlan vni %d %s stats successfully\n\r", static_cast<int>(vni), direction_name(direction));
    return cli::kDone;
}

COMMAND(cl_set_vxlan_show_wqt_cmd, cl_set_vxlan_show_wqt_func, "show vxlan_wqt {slot <1-20>}*1",
        "Show running system information.\nVXLAN wqt config.\nspecify slot.\nspecify slot.\n")
{
    const Guard lock(g_sdk_lock);
    // One slot shows the line that the listing names by it; a main card's slot names none.
    const bool every = !words.has(0);
    const uint32_t slot = words.number(0);
    for (uint32_t port = 1; port <= kWqtLines; ++port) {
        if (const uint32_t label = wqt_label(port); every || label == slot) {
            show_wqt_slot(vty, label, port);
        }
    }
    return cli::kDone;
}
