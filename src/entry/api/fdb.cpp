// Forwarding-database entries.
#include "entry/api/frame.h"
#include "features/fdb/entries.h"

#include <oltswitch/fdb.h>

int hw_driver_add_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid,
                      uint32_t port, uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type,
                      uint32_t nhid)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_add_mac(unit, volt_id, mac, low16(vid), modid, port, port_type, flag, vni, mac_type, nhid);
    });
}

int hw_driver_add_mac_w_check(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid,
                              uint32_t port, uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type,
                              uint32_t nhid)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_add_mac(unit, volt_id, mac, low16(vid), modid, port, port_type, flag, vni, mac_type, nhid);
    });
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
