// The host's translation service between logical ports, internal ports and the two main cards' gports.
#include "base/check.h"
#include "core/model/pon_map.h"
#include "core/model/port_translation.h"
#include "core/model/two_chip.h"
#include "entry/api/frame.h"

#include <oltswitch/port_identity.h>

int hw_driver_volt_port_logical_to_internal(uint32_t unit, uint32_t volt_id, uint32_t port, uint32_t* gports,
                                            uint32_t* count)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_port_logical_to_local_gport(unit, volt_id, api::as_signed(port), gports, count);
    });
}

int hw_driver_volt_port_internal_to_logical(uint32_t unit, uint32_t gport, uint32_t* volt_id, uint32_t* log_port_id)
{
    return api::silent([&] { return switch_ctc_port_internal_to_logical(unit, gport, volt_id, log_port_id); });
}

int hw_driver_port_logical_to_gport(uint32_t unit, uint32_t volt_id, uint32_t port, uint32_t* gports, uint32_t* count,
                                    uint32_t* peer_gports, uint32_t* peer_count)
{
    return api::locked(Report::error, [&] {
        return switch_ctc_port_logical_to_gport(unit, volt_id, api::as_signed(port), gports, count, peer_gports,
                                                peer_count);
    });
}

int hw_driver_get_port_physical_list(uint32_t /*unit*/, uint32_t port, uint32_t* gports, uint32_t* count)
{
    return api::locked(Report::error, [&] {
        // The translation serves the driver's own callers too, whose cells are never null.
        CHECK_NOT_NULL(gports);
        CHECK_NOT_NULL(count);
        return switch_port_logical_to_physical(api::as_signed(port), gports, count);
    });
}

int hw_driver_is_gport_local(uint32_t unit, uint32_t gport)
{
    return api::locked(Report::warning, [&] { return switch_ctc_is_gport_local(unit, gport); });
}

int hw_driver_gport_local_to_remote(uint32_t unit, uint32_t gport, uint32_t* remote_gport)
{
    return api::locked(Report::warning, [&] { return switch_ctc_gport_local_to_remote(unit, gport, remote_gport); });
}

int hw_driver_gport_remote_to_local(uint32_t unit, uint32_t gport, uint32_t* local_gport)
{
    return api::locked(Report::warning, [&] { return switch_ctc_gport_remote_to_local(unit, gport, local_gport); });
}

int hw_driver_gport_compare(uint32_t unit, uint32_t gport1, uint32_t gport2)
{
    return api::locked(Report::error, [&] { return switch_ctc_gport_compare(unit, gport1, gport2); });
}

int hw_driver_gport_to_maincard_slot(uint32_t unit, uint32_t gport)
{
    return api::locked(Report::error, [&] { return switch_ctc_gport_to_maincard_slot(unit, gport); });
}

int hw_driver_pon_to_int_gport_id(uint32_t unit, uint32_t volt_id, uint32_t slot, uint32_t pon)
{
    return api::locked(Report::error, [&] { return switch_pon_to_int_gport_id(unit, volt_id, slot, pon); });
}

int hw_driver_get_slot_subport_pon_list(uint32_t /*unit*/, int32_t slot, int32_t seq_id, uint32_t* pons,
                                        uint32_t* count)
{
    return api::locked(Report::error, [&] { return switch_phy_gport_seq_id_to_pon(slot, seq_id, pons, count); });
}

int hw_driver_get_phyport_subport_idx(uint32_t unit, int32_t slot_phy_gport, uint8_t* log_port_id, uint8_t* subport_idx)
{
    return api::locked(Report::error,
                       [&] { return switch_get_phyport_subport_idx(unit, slot_phy_gport, log_port_id, subport_idx); });
}
