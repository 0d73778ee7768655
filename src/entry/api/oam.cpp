// BFD sessions, OAM frames and the host's OAM handlers.
#include "entry/api/frame.h"
#include "features/oam/bfd.h"
#include "features/oam/cfm.h"
#include "features/oam/cfm_send.h"
#include "features/oam/handlers.h"

#include <oltswitch/oam.h>

int hw_driver_register_bfd_handler(int unit, switch_bfd_handler_fn func)
{
    return api::locked(Report::error, [&] { return switch_ctc_register_bfd_handler(unit, func); });
}

int hw_driver_register_ccm_handler(int unit, switch_ccm_handler_fn func)
{
    return api::locked(Report::error, [&] { return switch_ctc_register_ccm_handler(unit, func); });
}

int hw_driver_register_oam_pkt_to_cpu_handler(int unit, switch_oam_pkt_handler_fn func)
{
    return api::locked(Report::error, [&] { return switch_ctc_register_oam_pkt_to_cpu_handler(unit, func); });
}

int hw_driver_bfd_lmep_add(int unit, switch_bfd_mep_t* p_bfd_lmep)
{
    return api::locked(Report::error, [&] { return switch_ctc_bfd_lmep_add(unit, p_bfd_lmep); });
}

int hw_driver_bfd_lmep_del(int unit, switch_bfd_mep_t* p_bfd_lmep)
{
    return api::locked(Report::error, [&] { return switch_ctc_bfd_lmep_del(unit, p_bfd_lmep); });
}

int hw_driver_bfd_lmep_update(int unit, switch_bfd_update_t* p_update_info)
{
    return api::locked(Report::error, [&] { return switch_ctc_bfd_lmep_update(unit, p_update_info); });
}

int hw_driver_bfd_rmep_add(int unit, switch_bfd_mep_t* p_bfd_rmep)
{
    return api::locked(Report::error, [&] { return switch_ctc_bfd_rmep_add(unit, p_bfd_rmep); });
}

int hw_driver_bfd_rmep_del(int unit, switch_bfd_mep_t* p_bfd_rmep)
{
    return api::locked(Report::error, [&] { return switch_ctc_bfd_rmep_del(unit, p_bfd_rmep); });
}

int hw_driver_bfd_rmep_update(int unit, switch_bfd_update_t* p_update_info)
{
    return api::locked(Report::error, [&] { return switch_ctc_bfd_rmep_update(unit, p_update_info); });
}

int hw_driver_bfd_get_remote_disc(int unit, uint32_t mep_type, uint32_t my_disc, uint32_t* your_disc)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_bfd_get_remote_disc(unit, mep_type, my_disc, your_disc); });
}

int hw_driver_oam_pkt_send(int unit, int port_type, const uint8_t* data, int length, uint32_t opcode, uint32_t port,
                           uint32_t vlan, uint32_t dm_offset, uint32_t priority, uint32_t vlan_flag)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_send_cfm_pkt_to_port(static_cast<uint32_t>(unit), static_cast<uint32_t>(port_type), data,
                                               length, low16(opcode), port, low16(vlan), dm_offset, low8(priority),
                                               vlan_flag);
    });
}

int hw_driver_cfm_port_enable(int unit, uint32_t lport, uint32_t cfm_dir, uint32_t cfm_enable)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_oam_cfm_port_enable(unit, low16(lport), low16(cfm_dir), low8(cfm_enable));
    });
}

int hw_driver_cfm_port_lm_enable(int unit, uint32_t lport, uint32_t lm_enable)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_oam_cfm_port_lm_enable(unit, low16(lport), low8(lm_enable)); });
}

int hw_driver_cfm_set_bridge_mac(int unit, const uint8_t* cfm_mac)
{
    return api::locked(Report::error, [&] { return switch_ctc_oam_cfm_set_bridge_mac(unit, cfm_mac); });
}

int hw_driver_cfm_set_maid(int unit, uint32_t type_flag, const uint8_t* cfm_megid, uint32_t megid_len, int addflag)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_oam_cfm_set_maid(unit, low8(type_flag), cfm_megid, low8(megid_len), addflag);
    });
}

int hw_driver_set_cfm_oam_para(int unit, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_cfm_oam_para(unit, cfm_oam); });
}

int hw_driver_del_cfm_oam_para(int unit, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_cfm_oam_para(unit, cfm_oam); });
}

int hw_driver_add_cfm_lmep(int unit, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error, [&] { return switch_ctc_add_cfm_lmep(unit, cfm_oam); });
}

int hw_driver_del_cfm_lmep(int unit, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_cfm_lmep(unit, cfm_oam); });
}

int hw_driver_add_cfm_rmep(int unit, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error, [&] { return switch_ctc_add_cfm_rmep(unit, cfm_oam); });
}

int hw_driver_del_cfm_rmep(int unit, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error, [&] { return switch_ctc_del_cfm_rmep(unit, cfm_oam); });
}

int hw_driver_cfm_local_mep_ccm_enable(int unit, uint32_t cfm_enable, switch_cfm_mep_t* cfm_oam)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_oam_cfm_local_mep_ccm_enable(unit, low16(cfm_enable), cfm_oam); });
}

int hw_driver_cfm_lmep_update(int unit, switch_cfm_mep_t* cfm_oam, const switch_cfm_update_t* update_info)
{
    return api::locked(Report::error, [&] { return switch_ctc_oam_cfm_lmep_update(unit, cfm_oam, update_info); });
}

int hw_driver_set_cfm_oam_mip(int unit, uint32_t lport, uint32_t vid, uint32_t md_level, uint32_t gchip,
                              uint32_t addflag)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_cfm_oam_mip(unit, low16(lport), low16(vid), low8(md_level), low8(gchip), low8(addflag));
    });
}

int hw_driver_oam_get_mep_info(int unit, void* query)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_oam_get_mep_info(low8(static_cast<uint32_t>(unit)), static_cast<ctc_oam_mep_info_t*>(query));
    });
}

int hw_driver_get_systime(int unit, void* time)
{
    return api::locked(Report::error, [&] { return switch_get_sys_time(unit, static_cast<sal_systime_t*>(time)); });
}
