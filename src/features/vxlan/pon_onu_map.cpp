/*
 * Moves a slot in and out of PON/ONU mapping and tells the packet paths whether it is in. The full
 * switch checks its arguments, turns the extender on every gport of the slot, then hands over to
 * the rules switch, which looks the gports up again and works on the first one alone. The ingress
 * entry id kept per port doubles as the mode's state: nonzero means mapped, and the shared trap
 * rules come and go with the first and last such id. Changes rely on the caller's lock, while
 * readers need just the one atomic word.
 */
#include "features/vxlan/pon_onu_map.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/ethertype.h"
#include "base/report.h"
#include "core/classify/rule.h"
#include "core/classify/rule_install.h"
#include "core/classify/scl_groups.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/model/gport_tables.h"
#include "core/model/internal_ports.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "features/vxlan/records.h"

#include <ctc/port.h>
#include <ctc/vlan.h>
#include <host/system.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

constexpr int32_t kFirstSlotPort = 1;
constexpr int32_t kLastSlotPort = 18;
// One internal port per vOLT and one more; the extender calls take this as the length of a run
// that starts at the gport's first internal port.
constexpr uint32_t kInternalPorts = SWITCH_VOLT_CNT + 1;
/// The SDK's direction property that a gport in PON/ONU mapping has set on ingress.
constexpr ctc_port_property_t kPonOnuMappingProperty = 2110;

// The shared trap rules.
constexpr uint32_t kTrapPriority = 60000;
constexpr uint16_t kEthertypeManagement = 0x7800;
constexpr uint32_t kDeviceMacRate = 1024;
constexpr uint32_t kManagementRate = 64;

struct TrapRule {
    uint32_t qualifier; ///< beside the inner VLAN
    uint16_t ethertype;
    uint32_t priority;
    uint32_t rate; ///< committed rate and burst
};

// Each row also matches inner VLAN 4089. The first takes its MAC from the device at run time, so
// its ethertype stays 0 and is left out of the match.
constexpr TrapRule kTrapRules[] = {
    {FP_QUALIFY_DSTMAC, 0, kTrapPriority, kDeviceMacRate},
    {FP_QUALIFY_ETHERTYPE, kEthertypeArp, kTrapPriority, kManagementRate},
    {FP_QUALIFY_ETHERTYPE, kEthertypeManagement, 0, kManagementRate},
};

enum class Extender { off, on };

// Report texts indexed by Extender, so their order must follow the enumerators: off is the delete,
// on is the set.
constexpr const char* kExtenderCall[] = {
    "switch_ctc_bpe_mux_demux_del( gport_lst[i], volt_vid_begin, int_port_id_begin, SWITCH_VOLT_CNT + 1)",
    "switch_ctc_bpe_mux_demux_set( gport_lst[i], volt_vid_begin, int_port_id_begin, SWITCH_VOLT_CNT + 1)",
};

// The packet paths read whether a slot is in the mode without the driver lock, so the ingress ids are written
// and read as atomic words.
std::atomic_ref<uint32_t> ingress_eid(int32_t port)
{
    // Ports count from 1 and the array from 0: port 1 uses word 0, port 18 word 17. A port below 1
    // would index outside the array, so the port must be checked first.
    return std::atomic_ref<uint32_t>(g_vxlan_slot_wqt_scl_ingress_eid[port - 1]);
}

// A plain reference is enough here, because the lockless readers look at the ingress id only.
uint32_t& egress_eid(int32_t port)
{
    return g_vxlan_slot_wqt_scl_egress_eid[port - 1];
}

// The answer depends on when it is asked. Before a slot's id is stored, false means that slot is
// the first one in; after its id is cleared, false means it was the last one out.
bool any_slot_mapped()
{
    return std::ranges::any_of(g_vxlan_slot_wqt_scl_ingress_eid, [](uint32_t& id) {
        return std::atomic_ref<uint32_t>(id).load(std::memory_order_relaxed) != 0;
    });
}

/// The range check of `enable`, the slot test and the slot's gports, common to both switches.
int slot_gports(int32_t port, int32_t enable, PortGports* gports, Site site)
{
    TRY(check_range("enable", enable, 0, 1, site));
    if (switch_log_port_is_slot(port) == 0) {
        REPORT_AT(site, Report::error, "port %d is not slot\n\r", port);
        return SWITCH_E_PARAM;
    }
    return fatal_if_failed(switch_port_gports(port, gports),
                           "switch_port_logical_to_physical(port, gport_lst, &gport_num)", site);
}

/// Switches the extender of one gport, whose internal ports must exist.
int set_extender(Gport gport, Extender state, Site site)
{
    // The entry is needed for the first internal port id, which is meaningful only once the
    // gport's internal ports are enabled; hence the test before anything is read from it.
    switch_volt_phy_gport_entry* entry = nullptr;
    TRY(switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry));
    if (switch_volt_phy_gport_tab_int_port_enabled_get(entry) == 0) {
        return SWITCH_E_INTERNAL;
    }
    const auto vlan_base = static_cast<uint32_t>(switch_volt_vid_get(0, gport));
    const uint32_t first = entry->int_port_id[0];
    const int status = state == Extender::off ? switch_ctc_bpe_mux_demux_del(gport, vlan_base, first, kInternalPorts)
                                              : switch_ctc_bpe_mux_demux_set(gport, vlan_base, first, kInternalPorts);
    return fatal_if_failed(status, kExtenderCall[static_cast<int>(state)], site);
}

/// Switches the extender of each gport in order; the first failure ends it, and the gports before it stay switched.
int set_extenders(const PortGports& gports, Extender state, Site site)
{
    for (const Gport gport : gports) {
        TRY(set_extender(gport, state, site));
    }
    return SWITCH_E_NONE;
}

// Builds the same rule for install and removal from a table row, so nothing about installed rules
// is remembered. The ARP row, for example, gives a match on inner VLAN 4089 plus the ARP
// ethertype, priority 60000, and 64 for both the meter's rate and its burst.
fp_rule trap_rule(const TrapRule& row, const uint8_t* device_mac)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = PORT_GLOBAL;
    rule.priority = row.priority;
    rule.qulify.bitmap = FP_QUALIFY_IVID | row.qualifier;
    rule.qulify.ivid = VLAN_4089;
    if (row.qualifier == FP_QUALIFY_DSTMAC) {
        std::copy_n(device_mac, kMacSize, rule.qulify.dstmac);
    }
    rule.qulify.ethertype = row.ethertype;
    // Dropped and copied to the CPU: the frame reaches the CPU only, under the meter.
    rule.action.flags = FP_ACTION_DROP | FP_ACTION_COPYTOCPU | FP_ACTION_METER;
    rule.action.flow_meter_commit = row.rate;
    rule.action.flow_meter_burst = row.rate;
    return rule;
}

/// The slot's two entries, with what goes with them.
int map_slot(int32_t port, Gport gport, Site site)
{
    // Id 0 stands for no entry, so a nonzero one means the slot is already mapped; going on would
    // overwrite the ids and lose the entries they name.
    if (ingress_eid(port).load() != 0) {
        return SWITCH_E_EXISTS;
    }
    // Both lookups come before the first entry is written, so a failure in either has nothing to
    // undo.
    uint16_t default_vlan = 0;
    TRY(fatal_if_failed(ctc_port_get_default_vlan(gport, &default_vlan),
                        "ctc_port_get_default_vlan(gport_lst[0], &default_vlan)", site));
    uint16_t fid = 0;
    TRY(fatal_if_failed(switch_volt_tab_fid_get(0, VLAN_4089, &fid), "switch_volt_tab_fid_get(0, VLAN_4089, &fid)",
                        site));
    uint32_t ingress = 0;
    TRY(fatal_if_failed(switch_ctc_set_vxlan_uni_scl(0, low16(gport), default_vlan, kSclExactVlanMask, VLAN_4089, fid,
                                                     0, VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, 0, 0, &ingress),
                        "switch_ctc_set_vxlan_uni_scl(0, gport_lst[0], default_vlan, 0xfff, VLAN_4089, fid, 0, "
                        "VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, 0, 0, &ingress_eid)",
                        site));
    uint32_t egress = 0;
    // The ingress entry already exists at this point. Its id is not recorded yet, so it has to be
    // deleted here, while the local variable still holds it.
    if (const int status = switch_ctc_set_vxlan_wqt_egress_scl(0, low16(gport), VLAN_4089, 0, &egress); status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_set_vxlan_wqt_egress_scl fail rv %d\n\r", status);
        switch_ctc_delete_vxlan_uni_scl(0, ingress);
        return status;
    }
    // Must run before this slot's id is stored below, or the test would find the slot itself and
    // the trap rules would never be installed.
    if (!any_slot_mapped()) {
        switch_set_vxlan_wqt_acl(1);
    }
    // The ingress id is stored last of the two, since it is what announces the slot as mapped.
    egress_eid(port) = egress;
    ingress_eid(port).store(ingress);
    ctc_vlan_add_port(VLAN_4089, gport);
    ctc_port_set_direction_property(gport, kPonOnuMappingProperty, CTC_INGRESS, 1);
    return SWITCH_E_NONE;
}

int unmap_slot(int32_t port, Gport gport)
{
    // Reads and clears the id in one step, so the packet paths stop seeing the slot as mapped
    // before its entries are taken out.
    const uint32_t ingress = ingress_eid(port).exchange(0);
    if (ingress == 0) {
        return SWITCH_E_EMPTY;
    }
    const uint32_t egress = std::exchange(egress_eid(port), 0);
    switch_ctc_delete_vxlan_uni_scl(0, ingress);
    switch_ctc_delete_vxlan_uni_scl(0, egress);
    ctc_vlan_remove_port(VLAN_4089, gport);
    ctc_port_set_direction_property(gport, kPonOnuMappingProperty, CTC_INGRESS, 0);
    // This slot's id is already 0, so only other slots can keep the trap rules in place. With
    // slots 3 and 5 mapped, unmapping 3 leaves them and unmapping 5 then removes them.
    if (!any_slot_mapped()) {
        switch_set_vxlan_wqt_acl(0);
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_get_vxlan_pon_onu_map_en(int32_t port)
{
    CHECK_RANGE(port, kFirstSlotPort, kLastSlotPort);
    return ingress_eid(port).load(std::memory_order_relaxed) != 0 ? 1 : 0;
}

// The slot test comes first so that an uplink or other port simply gives false, without reaching
// the range check, which would report it.
bool is_pon_onu_mapped_slot(int32_t port)
{
    return switch_log_port_is_slot(port) != 0 && switch_get_vxlan_pon_onu_map_en(port) == 1;
}

int switch_enable_vxlan_pon_onu_map(int32_t port, int32_t enable)
{
    PortGports gports;
    TRY(slot_gports(port, enable, &gports, HERE));
    // The sense is inverted: entering the mode (enable 1) turns the extender off, leaving it turns
    // the extender on again.
    TRY(set_extenders(gports, enable == 1 ? Extender::off : Extender::on, HERE));
    SDK_TRY(switch_set_vxlan_wqt_when_pon_onu_map(port, enable));
    return SWITCH_E_NONE;
}

// Can be called by itself as well as from the full switch, so it repeats the argument checks and
// the gport lookup.
int switch_set_vxlan_wqt_when_pon_onu_map(int32_t port, int32_t enable)
{
    PortGports gports;
    TRY(slot_gports(port, enable, &gports, HERE));
    if (gports.empty()) { // a slot without a work mode has no first gport to read
        return SWITCH_E_NOT_FOUND;
    }
    return enable == 1 ? map_slot(port, gports[0], HERE) : unmap_slot(port, gports[0]);
}

int switch_set_vxlan_wqt_acl(int32_t enable)
{
    CHECK_RANGE(enable, 0, 1);
    TRACE(param, "enable=%d\n\r", enable);
    uint8_t device_mac[kMacSize] = {};
    // Read once ahead of the loop, for removal too, because the first rule is rebuilt with this
    // MAC.
    SDK_TRY_AS("ysn_get_device_mac(fp_rule.qulify.dstmac)", ysn_get_device_mac(device_mac));
    for (const TrapRule& row : kTrapRules) {
        fp_rule rule = trap_rule(row, device_mac);
        if (enable == 1) {
            switch_ctc_create_fp_rule(0, &rule);
        } else {
            switch_ctc_delete_fp_rule(0, &rule);
        }
    }
    return SWITCH_E_NONE;
}
