// Trunks and uplink backup groups.
#include "features/port/trunk.h"

#include "entry/api/frame.h"
#include "features/port/upbak.h"

#include <oltswitch/trunk.h>

namespace {

/// The host's words, which the group table keeps signed: -1 for no port.
int32_t* signed_words(uint32_t* words)
{
    return reinterpret_cast<int32_t*>(words);
}

} // namespace

int hw_driver_create_trunk(uint32_t unit, uint32_t tid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_create_trunk(api::as_signed(unit), api::as_signed(tid)); });
}

int hw_driver_add_trunk_port(uint32_t unit, uint32_t tid, uint32_t port)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_add_trunk_port(api::as_signed(unit), api::as_signed(tid), api::as_signed(port));
    });
}

int hw_driver_trunk_port_modify_to_peer(uint32_t unit, uint32_t tid, uint32_t port)
{
    return api::locked(Report::warning, [&] {
        return switch_ctc_trunk_port_modify_to_peer(api::as_signed(unit), api::as_signed(tid), api::as_signed(port));
    });
}

int hw_driver_destroy_trunk(uint32_t unit, uint32_t tid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_destroy_trunk(api::as_signed(unit), api::as_signed(tid)); });
}

int hw_driver_delete_trunk_port(uint32_t unit, uint32_t tid, uint32_t port)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_delete_trunk_port(api::as_signed(unit), api::as_signed(tid), api::as_signed(port));
    });
}

int hw_driver_get_trunk_ports(uint32_t unit, uint32_t tid, uint32_t* ports, int32_t* num_ports)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_get_trunk_ports(api::as_signed(unit), api::as_signed(tid), ports,
                                          reinterpret_cast<uint32_t*>(num_ports));
    });
}

int hw_driver_set_trunk_psc(uint32_t unit, uint32_t tid, uint32_t psc)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_trunk_psc(api::as_signed(unit), api::as_signed(tid), api::as_signed(psc));
    });
}

int hw_driver_create_upbakGroup(uint32_t unit, uint32_t tid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_create_upbakgroup(api::as_signed(unit), api::as_signed(tid)); });
}

int hw_driver_destroy_upbakGroup(uint32_t unit, uint32_t tid)
{
    return api::locked(Report::error,
                       [&] { return switch_ctc_destroy_upbakgroup(api::as_signed(unit), api::as_signed(tid)); });
}

int hw_driver_add_upbakGroup_port(uint32_t unit, uint32_t tid, uint32_t port)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_add_upbakgroup_port(api::as_signed(unit), api::as_signed(tid), api::as_signed(port));
    });
}

int hw_driver_set_upbakGroup_mode(uint32_t unit, uint32_t tid, uint32_t mode)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_set_upbakgroup_mode(api::as_signed(unit), api::as_signed(tid), api::as_signed(mode));
    });
}

int hw_driver_get_upbak_info(uint32_t unit, uint32_t tid, uint32_t* active_port, uint32_t* backup_port)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_get_upbak_info(api::as_signed(unit), api::as_signed(tid), signed_words(active_port),
                                         signed_words(backup_port));
    });
}
