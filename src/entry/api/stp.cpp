// Spanning-tree states of the uplink ports.
#include "features/port/stp.h"

#include "entry/api/frame.h"

#include <oltswitch/stp.h>

int hw_driver_add_inst_vlan(uint32_t unit, uint32_t instance, uint32_t vid)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_add_inst_vlan(api::as_signed(unit), api::as_signed(instance), api::as_signed(vid));
    });
}

int hw_driver_remove_inst_vlan(uint32_t unit, uint32_t instance, uint32_t vid)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_remove_inst_vlan(api::as_signed(unit), api::as_signed(instance), api::as_signed(vid));
    });
}

int hw_driver_set_port_inst_state(uint32_t unit, uint32_t port, uint32_t instance, uint32_t stp_state)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_port_inst_state(api::as_signed(unit), api::as_signed(port), api::as_signed(instance),
                                              api::as_signed(stp_state));
    });
}

int hw_driver_get_port_inst_state(uint32_t unit, uint32_t port, uint32_t instance, uint32_t* stp_state)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_get_port_inst_state(api::as_signed(unit), api::as_signed(port), api::as_signed(instance),
                                              stp_state);
    });
}

int hw_driver_set_port_stp(uint32_t unit, uint32_t port, uint32_t stp_state)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_port_stp(api::as_signed(unit), api::as_signed(port), api::as_signed(stp_state));
    });
}

int hw_driver_get_port_stp(uint32_t unit, uint32_t port, uint32_t* stp_state)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_get_port_stp(api::as_signed(unit), api::as_signed(port), stp_state); });
}
