// The L2VPN entries: VPLS instances, circuits and pseudowires, VPWS services and their APS bridges.
#include "base/bytes.h"
#include "entry/api/frame.h"
#include "features/fdb/vpls_entries.h"
#include "features/mpls/attachment.h"
#include "features/mpls/pseudowire.h"
#include "features/mpls/vpls.h"
#include "features/mpls/vpws.h"

#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>

int hw_driver_vpls_add(uint32_t unit, uint32_t vpls_id, uint32_t* fid)
{
    return api::locked(Report::error, [&] { return switch_ctc_vpls_add(api::as_signed(unit), low16(vpls_id), fid); });
}

int hw_driver_vpls_del(uint32_t unit, uint32_t vpls_id)
{
    return api::locked(Report::error, [&] { return switch_ctc_vpls_del(api::as_signed(unit), low16(vpls_id)); });
}

int hw_driver_port_scl_key_type_set(uint32_t unit, uint32_t port_type, uint32_t port, uint32_t subport,
                                    uint32_t direction, uint32_t key_type)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_port_scl_key_type_set(api::as_signed(unit), port_type, low16(port), low16(subport),
                                                low8(direction), low8(key_type));
    });
}

int hw_driver_vpls_ac_entry_add(uint32_t unit, const switch_l2vpn_ac_info* ac_info, uint32_t* nhid,
                                uint32_t* logic_port)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_vpls_ac_entry_add(api::as_signed(unit), ac_info, nhid, logic_port); });
}

int hw_driver_vpls_ac_entry_del(uint32_t unit, const switch_l2vpn_ac_info* ac_info)
{
    return api::locked(Report::error, [&] { return switch_ctc_vpls_ac_entry_del(api::as_signed(unit), ac_info); });
}

int hw_driver_vpls_pw_entry_add(uint32_t unit, switch_l2vpn_pw_info* pw_info, uint32_t* nhid, uint32_t* logic_port)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_vpls_pw_entry_add(api::as_signed(unit), pw_info, nhid, logic_port); });
}

int hw_driver_vpls_pw_entry_del(uint32_t unit, const switch_l2vpn_pw_info* pw_info)
{
    return api::locked(Report::error, [&] { return switch_ctc_vpls_pw_entry_del(api::as_signed(unit), pw_info); });
}

int hw_driver_vpws_entry_add(uint32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                             switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                             uint32_t* aps_id)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_vpws_entry_add(api::as_signed(unit), ac_info, ma_pw_info, protect_pw_info, ac_nhid, pw_nhid,
                                         aps_id);
    });
}

int hw_driver_vpws_entry_del(uint32_t unit, const switch_l2vpn_ac_info* ac_info, const switch_l2vpn_pw_info* ma_pw_info)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_vpws_entry_del(api::as_signed(unit), ac_info, ma_pw_info); });
}

int hw_driver_vpws_entry_update(uint32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                                switch_l2vpn_pw_info* protect_pw_info, uint32_t* pw_nhid, uint32_t* aps_id)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_vpws_entry_update(api::as_signed(unit), ac_info, ma_pw_info, protect_pw_info, pw_nhid,
                                            aps_id);
    });
}

int hw_driver_pw_group_switch(uint32_t unit, uint32_t pwid, uint32_t protect_en)
{
    return api::locked(Report::error, [&] { return switch_ctc_pw_group_switch(unit, pwid, protect_en); });
}

int hw_driver_get_vpls_fdb_entry(uint32_t unit, uint32_t* p_vpls_cnt, switch_vpls_fdb_entry* pentry)
{
    return api::locked(Report::warning, [&] { return switch_ctc_get_vpls_entry(unit, p_vpls_cnt, pentry); });
}
