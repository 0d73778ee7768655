#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/classify/acl_groups.h"
#include "core/classify/cpu_reasons.h"
#include "core/classify/rule_list.h"
#include "core/classify/scl_groups.h"
#include "core/classify/volt_acl_groups.h"
#include "core/model/board.h"
#include "core/model/chip_tables.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_map.h"
#include "core/volt/vlan_learning.h"
#include "core/volt/vlans.h"
#include "entry/startup/chip_ports.h"
#include "entry/startup/sdk_init.h"
#include "entry/startup/vendor_cli.h"
#include "entry/startup/volt_init.h"
#include "features/fdb/learning.h"
#include "features/l3/tables.h"
#include "features/mirror/mirror_init.h"
#include "features/mpls/module.h"
#include "features/multicast/group_table.h"
#include "features/oam/bfd.h"
#include "features/oam/cfm_init.h"
#include "features/oam/handlers.h"
#include "features/packet/cpu_path.h"
#include "features/packet/receive.h"
#include "features/packet/receive_path.h"
#include "features/packet/transmit.h"
#include "features/port/led.h"
#include "features/port/link_poll.h"
#include "features/port/max_frame.h"
#include "features/port/serdes.h"
#include "features/port/stacking.h"
#include "features/qos/scheduling.h"
#include "features/security/isolation.h"
#include "features/security/storm_control.h"
#include "features/vxlan/module.h"

#include <ctc/chip.h>
#include <host/system.h>

#include <cstdio>

namespace {

/// The chassis type and the numbering of its ports, before anything converts a port.
void number_the_chassis()
{
    g_device_type = get_system_device_type();
    switch_ctc_set_portno_base();
}

/// The driver lock, and everything else that must exist before the SDK can deliver a packet.
int prepare_for_sdk(Site site = Site::here())
{
    if (!g_sdk_lock.create()) {
        REPORT_AT(site, Report::error, "Error: g_sdk_lock=osal_semMCreate() failed!\r");
        return SWITCH_E_INTERNAL;
    }
    // The receive lock and the receive handler list come next, before the SDK is handed the receive callback.
    switch_ctc_rx_init();
    return SWITCH_E_NONE;
}

int bring_up_sdk()
{
    const int status = switch_ctc_app_sdk_init();
    if (status != SWITCH_E_NONE) {
        std::printf("switch_ctc_app_sdk_init failed, error code is %d \n", status);
    }
    return status;
}

int count_the_gap()
{
    return switch_ctc_qos_set_global_config_ipg(0, 1);
}

/// Every queue of every port that has a work mode is strict priority.
int schedule_every_queue_strictly()
{
    const uint32_t strict[kQueuesPerPort] = {};
    return switch_ctc_set_cosq_sched(0, 0, strict);
}

/// A step that reports its own failure; the start-up goes on after it.
using Step = int (*)();

constexpr uint32_t kIgnoreEveryLengthError = 0xFFFF;

/// The rest of the start-up, in an order in which each step finds what it needs already in place: the steps before
/// the ACL groups that every rule of the chip-wide and statistics kinds goes into, which start-up traces in its own
/// name, and the steps after them.
constexpr Step kStepsBeforeAclGroups[] = {
    switch_ctc_db_init,                                     // id pools and hash tables
    count_the_gap,                                          // shapers and policers count the inter-packet gap
    switch_get_olt_hardver,                                 // the board's revision
    [] { return ctc_get_gchip_id(0, &g_switch_gchip_id); }, // the own chip id
    switch_ctc_scl_init,                                    // the global SCL group
    switch_serdes_init,                                     // every front lane to NONE
    switch_mutex_tx_init,                                   // the transmit lock
    switch_volt_init,                                       // the port and vOLT model
    switch_ctc_rx_open,                                     // received packets reach the model from now on
    [] { return switch_ctc_fp_module_init(0); },            // the rule engine
    [] { return switch_ctc_led_module_init(0); },           // the link handler registry
    switch_mac_aging_init,                                  // MAC aging every 300 s
    switch_ctc_security_storm_ctl_set_global_cfg_init,      // the storm engine's globals
    switch_vlan_remove_default,                             // VLAN 1 goes
};

constexpr Step kStepsAfterAclGroups[] = {
    [] { return switch_volt_acl_group_id_set_for_all_ports(0); }, // each port's ACL label groups per vOLT
    switch_vlans_create_all,                                      // VLANs 1 to 4095
    switch_ctc_max_frame_size_init,                               // the chip's default frame-size profile
    [] { return switch_ctc_port_init(0); },                       // the chip ports' defaults
    switch_ctc_led_init,                                          // the MACs that drive LEDs
    [] { return switch_ctc_link_start(0); },                      // the link-polling and LED-blink tasks
    switch_ctc_cpu_queue_init,                                    // the CPU reason queues
    [] { return switch_ctc_cpu_init(0); },                        // the CPU packet path
    [] { return switch_ctc_l3_init(0); },                         // the L3 nexthop and ECMP lists and their locks
    switch_ctc_multicast_group_init,                              // the L2 multicast group table and its lock
    switch_vlan_learn_en_init,                                    // learning on in every VLAN
    switch_port_map_init,                                         // the logical-to-chip port map
    switch_loadbalance_init,                                      // stacking, the peer's uplinks, the L2 handlers
    switch_vxlan_init,                                            // the VXLAN records, interface ids and key type
    switch_ctc_cli_init,                                          // the SDK's own command line
    switch_ctc_mirror_init,        // the PON-tag mirror list and the remote-mirror loop port
    schedule_every_queue_strictly, // queue scheduling
    [] { return switch_ctc_set_pkt_len_check_ignore(kIgnoreEveryLengthError); },
    [] { return switch_set_ip_head_error_forward(1); }, // packets with IP header errors are forwarded
    switch_ctc_mpls_module_init,                        // the MPLS lists, their locks and the loopback port
    switch_ctc_pim_tx_fix,                              // the table writes that let PIM out
    switch_ctc_bfd_init,                                // the BFD handler list and the engine's BFD setting
    switch_ctc_ccm_init,                                // the CCM and OAM-frame handler lists, CFM's settings
    switch_ctc_oam_event_register,                      // OAM events reach the handlers from now on
    switch_ctc_p2p_separate_init,                       // the slot ports of every vOLT kept apart
};

} // namespace

int switch_ctc_system_init()
{
    number_the_chassis();
    TRY(prepare_for_sdk());
    if (const int status = bring_up_sdk(); status != SWITCH_E_NONE) {
        return status;
    }
    for (const Step step : kStepsBeforeAclGroups) {
        step();
    }
    switch_ctc_acl_create_start_up_groups();
    for (const Step step : kStepsAfterAclGroups) {
        step();
    }
    return SWITCH_E_NONE;
}
