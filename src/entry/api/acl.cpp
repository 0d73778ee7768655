// Entries of the host's stream QoS rules, ACL ids and trap rules, and the protocol-to-CPU controls that the chip
// serves through other means.
#include "base/bytes.h"
#include "entry/api/frame.h"
#include "features/acl/host_acl.h"
#include "features/acl/stream_qos.h"
#include "features/acl/trap_rules.h"

#include <oltswitch/acl.h>
#include <oltswitch/status.h>

int hw_driver_register_acl_id(const char* module_name, int32_t acl_num)
{
    return api::locked(Report::error, [&] { return switch_register_acl_id(module_name, acl_num); });
}

int hw_driver_add_acl_entry(uint32_t unit, uint32_t aid, int32_t eid, const switch_host_acl_entry_t* acl_entry)
{
    return api::locked(Report::error, [&] { return switch_add_acl_entry(unit, aid, eid, acl_entry); });
}

int hw_driver_delete_acl_entry(uint32_t unit, uint32_t aid, int32_t eid)
{
    return api::locked(Report::error, [&] { return switch_delete_acl_entry(unit, aid, eid); });
}

int hw_driver_set_stream_qos_item(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                  const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                  uint32_t buf_bind_len, uint32_t option)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_stream_qos_item(volt_id, unit, buf_stream, buf_stream_len, buf_act, buf_act_len, buf_bind,
                                              buf_bind_len, option);
    });
}

int hw_driver_delete_qos_item_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream,
                                        uint32_t buf_stream_len, const void* buf_act, uint32_t buf_act_len,
                                        const void* buf_bind, uint32_t buf_bind_len, uint32_t option)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_delete_qos_item_by_stream(volt_id, unit, buf_stream, buf_stream_len, buf_act, buf_act_len,
                                                    buf_bind, buf_bind_len, option);
    });
}

int hw_driver_delete_qos_item_by_entry(uint32_t unit, uint32_t entry)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_qos_item_by_entry(unit, entry); });
}

int hw_driver_delete_qos_item_by_entry_port(uint32_t unit, uint32_t entry, int32_t port)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_qos_item_by_entry_port(unit, entry, port); });
}

int hw_driver_lookup_entry_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                     const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                     uint32_t buf_bind_len, uint32_t* entry)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_lookup_entry_by_stream(volt_id, unit, buf_stream, buf_stream_len, buf_act, buf_act_len,
                                                 buf_bind, buf_bind_len, entry);
    });
}

int hw_driver_lookup_stat_id_by_stream(uint32_t volt_id, uint32_t unit, const void* buf_stream, uint32_t buf_stream_len,
                                       const void* buf_act, uint32_t buf_act_len, const void* buf_bind,
                                       uint32_t buf_bind_len, uint32_t* stat_id)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_lookup_stat_id_by_stream(volt_id, unit, buf_stream, buf_stream_len, buf_act, buf_act_len,
                                                   buf_bind, buf_bind_len, stat_id);
    });
}

int hw_driver_get_stat_id_by_entry(uint32_t unit, uint32_t entry)
{
    return api::locked(Report::warning, [&] { return switch_ctc_get_stat_id_by_entry(unit, entry); });
}

int hw_driver_add_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, uint32_t vid, uint32_t tag)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_add_manage_vlan_rule(unit, ip_type, ip_addr, low16(vid), tag); });
}

int hw_driver_delete_manage_vlan_rule(uint32_t unit, uint32_t ip_type, const uint8_t* ip_addr, uint32_t vid,
                                      uint32_t tag)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_delete_manage_vlan_rule(unit, ip_type, ip_addr, low16(vid), tag); });
}

int hw_driver_set_arp_mac_vlan_rule(uint32_t unit, const uint8_t* mac, const uint8_t* ip_addr, uint32_t vid,
                                    uint32_t tag, uint32_t op)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_set_arp_mac_vlan_rule(unit, mac, ip_addr, low16(vid), tag, op); });
}

int hw_driver_add_arp_rule(uint32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_add_arp_rule(unit, mac, low16(vid)); });
}

int hw_driver_delete_arp_rule(uint32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_arp_rule(unit, mac, low16(vid)); });
}

int hw_driver_add_slot_vlan_arp_rule(uint32_t unit, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_add_slot_vlan_arp_rule(unit, low16(vid)); });
}

int hw_driver_delete_slot_vlan_arp_rule(uint32_t unit, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_slot_vlan_arp_rule(unit, low16(vid)); });
}

int hw_driver_add_goose_rule(uint32_t /*unit*/, uint32_t /*word1*/, uint32_t /*word2*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_delete_goose_rule(uint32_t /*unit*/, uint32_t /*word1*/, uint32_t /*word2*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_set_ospf_to_cpu(uint32_t /*unit*/, uint32_t /*enable*/)
{
    return SWITCH_E_UNAVAIL;
}

int hw_driver_set_dhcp_to_cpu(uint32_t /*unit*/, uint32_t /*enable*/)
{
    return SWITCH_E_UNAVAIL;
}

int hw_driver_set_voip_dhcp_to_cpu(uint32_t /*unit*/, uint32_t /*word1*/, uint32_t /*word2*/, uint32_t /*word3*/)
{
    return SWITCH_E_UNAVAIL;
}

int hw_driver_delete_unknown_redirect(uint32_t /*unit*/)
{
    return SWITCH_E_NONE;
}

int hw_driver_set_olt_self_interflow(uint32_t /*unit*/, uint32_t /*enable*/)
{
    return SWITCH_E_NONE;
}
