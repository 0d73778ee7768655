// Forwarding-database entries.
#include "entry/api/frame.h"
#include "features/fdb/batch.h"
#include "features/fdb/entries.h"
#include "features/fdb/flush.h"
#include "features/fdb/l2_handlers.h"
#include "features/fdb/learning.h"
#include "features/fdb/snapshot.h"

#include <layout.h>
#include <oltswitch/fdb.h>

namespace {

/// Both MAC adds: the host's two names for one operation, each reported in its own name.
int add_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid, uint32_t port,
            uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type, uint32_t nhid,
            Site entry = Site::here())
{
    return api::locked(
        Report::warning,
        [&] {
            return switch_ctc_add_mac(unit, volt_id, mac, low16(vid), modid, port, port_type, flag, vni, mac_type,
                                      nhid);
        },
        entry);
}

} // namespace

int hw_driver_add_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid, uint32_t port,
                      uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type, uint32_t nhid)
{
    return add_mac(unit, volt_id, mac, vid, modid, port, port_type, flag, vni, mac_type, nhid);
}

int hw_driver_add_mac_w_check(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid,
                              uint32_t port, uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type,
                              uint32_t nhid)
{
    return add_mac(unit, volt_id, mac, vid, modid, port, port_type, flag, vni, mac_type, nhid);
}

int hw_driver_delete_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t vni,
                         uint32_t mac_type)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_delete_mac(unit, volt_id, mac, low16(vid), vni, mac_type); });
}

int hw_driver_add_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t port)
{
    return api::locked(Report::error, [&] { return switch_ctc_add_static_mac(unit, mac, low16(vid), port); });
}

int hw_driver_delete_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_static_mac(unit, mac, low16(vid)); });
}

int hw_driver_delete_mac_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_mac_by_mac_vid(unit, mac, vid); });
}

int hw_driver_lookup_port_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t* port,
                                     uint32_t* port_type)
{
    return api::locked(Report::warning,
                       [&] { return switch_ctc_lookup_port_by_mac_vid(unit, mac, low16(vid), port, port_type); });
}

int hw_driver_get_port_info_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t volt_id, uint32_t vid,
                                       uint32_t* gport, uint32_t* logport, uint32_t* logport_type)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_get_port_info_by_mac_vid(unit, mac, volt_id, low16(vid), gport, logport, logport_type);
    });
}

int hw_driver_begin_get_fdb_entry(uint32_t unit, uint32_t* count)
{
    return api::locked(Report::error, [&] { return switch_ctc_begin_get_fdb_entry(unit, count); });
}

int hw_driver_get_fdb_entry(uint32_t unit, int32_t index, switch_fdb_entry* pentry)
{
    return api::locked(Report::warning, [&] { return switch_ctc_get_fdb_entry_by_index(unit, index, pentry); });
}

int hw_driver_end_get_fdb_entry(uint32_t unit)
{
    return api::locked(Report::error, [&] { return switch_ctc_end_get_fdb_entry(unit); });
}

int hw_driver_mac_count_max_get()
{
    return api::locked(Report::error, [] { return static_cast<int>(switch_mac_count_max_get()); });
}

int hw_driver_set_age_time(uint32_t unit, int32_t time)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_age_time(unit, time); });
}

int hw_driver_set_port_learn(uint32_t unit, int32_t port, int32_t /*port_type*/, uint32_t learn)
{
    return api::locked(Report::warning, [&] { return switch_ctc_set_port_learn(unit, port, learn); });
}

int hw_driver_set_port_learn_limit(uint32_t unit, int32_t port, int32_t port_type, int32_t limit)
{
    return api::dispatched(Report::error, api::is_port_or_trunk(port_type),
                           [&] { return switch_ctc_set_port_learn_limit(unit, port, limit); });
}

int hw_driver_delete_mac_by_port(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t flags)
{
    return api::locked(Report::error, [&] { return switch_ctc_delete_mac_by_port(unit, port, port_type, flags); });
}

int hw_driver_delete_mac_by_vlan(uint32_t unit, uint32_t vid, uint32_t flags)
{
    return api::locked(Report::error, [&] { return switch_delete_mac_by_vlan(unit, vid, flags); });
}

int hw_driver_delete_mac_all(uint32_t unit, uint32_t flags)
{
    return api::locked(Report::error, [&] { return switch_delete_mac_all(unit, flags); });
}

int hw_driver_delete_static_mac_all(uint32_t unit)
{
    return api::locked(Report::error, [&] { return switch_delete_remote_mac_all(unit); });
}

int hw_driver_register_l2_handler(uint32_t unit, switch_l2_handler_fn func, uint32_t priority, uint32_t enable)
{
    return api::unlocked(Report::error, [&] { return switch_register_l2_handler(unit, func, low8(priority), enable); });
}

int hw_driver_get_fdb_entry_batch(uint32_t unit, uint32_t port_type, switch_fdb_batch_entry* pEntry, int32_t max,
                                  uint32_t* count)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_get_fdb_entry_batch(unit, port_type, pEntry, max, count); });
}

// The host's records cross as they are laid out here.
ASSERT_SIZE(switch_fdb_entry, 20);
ASSERT_OFFSET(switch_fdb_entry, vid, 6);
ASSERT_OFFSET(switch_fdb_entry, port, 8);
ASSERT_OFFSET(switch_fdb_entry, port_type, 12);
ASSERT_OFFSET(switch_fdb_entry, static_flag, 13);
ASSERT_OFFSET(switch_fdb_entry, volt_id, 16);

ASSERT_SIZE(switch_mac_info, 56);
ASSERT_OFFSET(switch_mac_info, l2_status, 4);
ASSERT_OFFSET(switch_mac_info, mac, 8);
ASSERT_OFFSET(switch_mac_info, vid, 14);
ASSERT_OFFSET(switch_mac_info, log_port, 16);
ASSERT_OFFSET(switch_mac_info, tgid, 20);
ASSERT_OFFSET(switch_mac_info, phyport, 24);
ASSERT_OFFSET(switch_mac_info, modid, 28);
ASSERT_OFFSET(switch_mac_info, volt, 32);
ASSERT_OFFSET(switch_mac_info, vni, 36);
ASSERT_OFFSET(switch_mac_info, mac_type, 40);
ASSERT_OFFSET(switch_mac_info, gport, 44);
ASSERT_OFFSET(switch_mac_info, fid, 48);
ASSERT_OFFSET(switch_mac_info, nhid, 52);

ASSERT_SIZE(switch_fdb_batch_entry, 40);
ASSERT_OFFSET(switch_fdb_batch_entry, vid, 6);
ASSERT_OFFSET(switch_fdb_batch_entry, port, 8);
ASSERT_OFFSET(switch_fdb_batch_entry, type, 12);
ASSERT_OFFSET(switch_fdb_batch_entry, static_flag, 13);
ASSERT_OFFSET(switch_fdb_batch_entry, volt, 14);
ASSERT_OFFSET(switch_fdb_batch_entry, modid, 16);
ASSERT_OFFSET(switch_fdb_batch_entry, vni, 20);
ASSERT_OFFSET(switch_fdb_batch_entry, mac_type, 24);
ASSERT_OFFSET(switch_fdb_batch_entry, reserved, 36);
