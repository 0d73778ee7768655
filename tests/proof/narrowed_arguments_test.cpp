// The host's words of which an entry passes only the low 16 or 8 bits: a word with a higher bit set does exactly
// what its low bits do. And the VLAN words that pass whole: the same word with bit 16 set is another VLAN.
#include "support/child.h"
#include "support/entry_sweep.h"

#include <map>
#include <string_view>

namespace {

using entries::Choice;
using entries::EntryForm;

/// An argument of an entry, by its place in the call, and the bit above the ones that count.
struct Narrowed {
    std::string_view entry;
    size_t argument;
    int64_t above; ///< 0x10000 for a 16-bit value, 0x100 for an 8-bit one, 0x10000 too for a word that passes whole
    bool narrowed = true;
};

constexpr int64_t k16 = 0x10000;
constexpr int64_t k8 = 0x100;

constexpr Narrowed kNarrowed[] = {
    // Transmit and handler registrations.
    {"hw_driver_send_ether_pkt", 1, k16},
    {"hw_driver_send_ether_pkt_on_volt", 1, k16},
    {"hw_driver_send_pkt_to_port", 3, k16},
    {"hw_driver_send_pkt_to_port_universal", 3, k16},
    {"hw_driver_send_pkt_to_port_slot_slave", 3, k16},
    {"hw_driver_send_pkt_to_ports", 3, k16},
    {"hw_driver_send_pkt_to_vlan", 2, k16},
    {"hw_driver_send_mcast_pkt_to_port", 4, k16},
    {"hw_driver_arp_proxy_send_pkt_to_port", 3, k16},
    {"hw_driver_register_rx_handler", 2, k8},
    {"hw_driver_register_l2_handler", 2, k8},
    // VLANs, addresses and multicast.
    {"hw_driver_create_vlan", 1, k16},
    {"hw_driver_destroy_vlan", 1, k16},
    {"hw_driver_add_port_vlan", 3, k16},
    {"hw_driver_delete_port_vlan", 3, k16},
    {"hw_driver_is_vlan_exist", 1, k16},
    {"hw_driver_set_port_pvlan", 3, k16},
    {"hw_driver_delete_mac_by_mac_vid", 2, k16, false},
    {"hw_driver_delete_mac_by_vlan", 1, k16, false},
    {"hw_driver_set_vlan_mcast_floodmode", 2, k16, false},
    {"hw_driver_add_mcast_addr", 2, k16},
    {"hw_driver_delete_mcast_addr", 2, k16},
    {"hw_driver_add_mcast_port", 3, k16},
    {"hw_driver_add_mcast_port_with_groupid", 3, k16},
    {"hw_driver_remove_mcast_port", 3, k16},
    {"hw_driver_set_mcast_addr_groupid", 3, k16},
    // Trap rules and counters.
    {"hw_driver_add_manage_vlan_rule", 3, k16},
    {"hw_driver_delete_manage_vlan_rule", 3, k16},
    {"hw_driver_add_arp_rule", 2, k16},
    {"hw_driver_delete_arp_rule", 2, k16},
    {"hw_driver_add_slot_vlan_arp_rule", 1, k16},
    {"hw_driver_delete_slot_vlan_arp_rule", 1, k16},
    {"hw_driver_set_vlan_statis", 1, k16},
    {"hw_driver_get_vlan_statis", 1, k16},
    {"hw_driver_enable_stat_on_mcast_vlan", 2, k16},
    {"hw_driver_rx_stat_on_port_vlan_enable", 1, k16},
    {"hw_driver_tx_stat_on_port_vlan_enable", 1, k16},
    // L3.
    {"hw_driver_add_l3_intf", 2, k16},
    {"hw_driver_delete_l3_intf", 2, k16},
    {"hw_driver_interface_vrf_set", 1, k16},
    {"hw_driver_interface_vrf_set", 2, k16},
    {"hw_driver_interface_mtu_set", 1, k16},
    {"hw_driver_interface_ipmc_enable", 1, k16},
    {"hw_driver_interface_mpls_enable", 1, k16},
    {"hw_driver_interface_mpls_enable", 2, k8},
    {"hw_driver_add_ip_nexthop", 4, k16},
    {"hw_driver_add_ip_nexthop", 5, k16},
    {"hw_driver_add_ip_entry", 1, k16},
    {"hw_driver_add_ip_entry", 4, k8},
    {"hw_driver_default_route_set", 1, k8},
    {"hw_driver_default_route_set", 2, k16},
    {"hw_driver_add_gre_nexthop", 4, k16},
    {"hw_driver_add_gre_tunnel", 1, k16},
    // vOLTs and VXLAN.
    {"hw_driver_volt_port_vlan_map_obj_add", 2, k16},
    {"hw_driver_volt_port_vlan_map_obj_del", 2, k16},
    {"hw_driver_get_fid", 3, k16, false},
    {"hw_driver_add_vxlan_tunnel_bum_entry", 2, k16},
    {"hw_driver_add_vxlan_nni_static_mac", 3, k16},
    // MPLS, L2VPN and IP multicast.
    {"hw_driver_vpls_add", 1, k16},
    {"hw_driver_vpls_del", 1, k16},
    {"hw_driver_port_scl_key_type_set", 2, k16},
    {"hw_driver_port_scl_key_type_set", 3, k16},
    {"hw_driver_port_scl_key_type_set", 4, k8},
    {"hw_driver_port_scl_key_type_set", 5, k8},
    {"hw_driver_unknown_ipmc_to_cpu_set", 1, k8},
    // CFM, OAM frames and QoS.
    {"hw_driver_cfm_port_enable", 1, k16},
    {"hw_driver_cfm_port_enable", 2, k16},
    {"hw_driver_cfm_port_enable", 3, k8},
    {"hw_driver_cfm_port_lm_enable", 1, k16},
    {"hw_driver_cfm_port_lm_enable", 2, k8},
    {"hw_driver_cfm_set_maid", 1, k8},
    {"hw_driver_cfm_set_maid", 3, k8},
    {"hw_driver_cfm_local_mep_ccm_enable", 1, k16},
    {"hw_driver_set_cfm_oam_mip", 1, k16},
    {"hw_driver_set_cfm_oam_mip", 2, k16},
    {"hw_driver_set_cfm_oam_mip", 3, k8},
    {"hw_driver_set_cfm_oam_mip", 4, k8},
    {"hw_driver_set_cfm_oam_mip", 5, k8},
    {"hw_driver_oam_pkt_send", 4, k16},
    {"hw_driver_oam_pkt_send", 6, k16},
    {"hw_driver_qos_replace_type_set", 3, k8},
    {"hw_driver_set_port_policer", 7, k8},
    // Learning, SyncE and the remote-mirror destination.
    {"hw_driver_set_vlan_learn_limit", 1, k16, false},
    {"hw_driver_set_vlan_learn_enable", 1, k16, false},
    {"hw_driver_sync_ether_set_cfg", 0, k8},
    {"hw_driver_sync_ether_set_cfg", 2, k8},
    {"hw_driver_sync_ether_set_cfg", 3, k8},
    {"hw_driver_sync_ether_set_cfg", 4, k8},
    {"hw_driver_set_remote_mirror_global_config", 3, k16},
};

const EntryForm& form_of(std::string_view name)
{
    static const auto& by_name = *new std::map<std::string_view, const EntryForm*>([] {
        std::map<std::string_view, const EntryForm*> forms;
        for (const EntryForm& form : entries::entry_forms()) {
            forms.emplace(form.name, &form);
        }
        return forms;
    }());
    return *by_name.at(name);
}

/// What a call gives and changes in the chip, in a child, so that the card stays as it was for the next call.
std::string outcome(const EntryForm& entry, const Choice& choice)
{
    const ChildResult result = in_child([&] {
        const chip::Snapshot before = chip::snapshot();
        int status = 0;
        const std::string text = console_of([&] { status = entry.call_with(choice); });
        std::string outcome = "status " + std::to_string(status) + "\n" + text;
        for (const std::string& change : chip::changed_since(before)) {
            outcome += "changed " + change + "\n";
        }
        return outcome;
    });
    EXPECT_TRUE(result.exited_cleanly) << entries::describe(entry, choice);
    return result.text;
}

class NarrowedArguments : public EntrySweep {};

TEST_F(NarrowedArguments, DoWhatTheirLowBitsDoAndTheWholeWordsDoNot)
{
    for (const Narrowed& row : kNarrowed) {
        const EntryForm& entry = form_of(row.entry);
        ASSERT_LT(row.argument, entry.arguments.size()) << row.entry;
        const int64_t usual = entry.arguments[row.argument].kind.usual;
        const Choice wide{.argument = row.argument, .value = Choice::Value::number, .number = usual + row.above};
        const std::string ordinary = outcome(entry, {});
        const std::string widened = outcome(entry, wide);
        if (row.narrowed) {
            EXPECT_EQ(widened, ordinary) << entries::describe(entry, wide);
        } else {
            EXPECT_NE(widened, ordinary) << entries::describe(entry, wide);
        }
    }
}

} // namespace
