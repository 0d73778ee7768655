// BFD sessions, OAM frames and the host's OAM handlers.
#include "entry/api/frame.h"
#include "features/oam/bfd.h"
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
