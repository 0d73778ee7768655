// The host's port attributes, frame sizes, FEC and work modes.
#include "entry/api/frame.h"
#include "features/port/attributes.h"
#include "features/port/max_frame.h"
#include "features/port/work_mode.h"

#include <oltswitch/port.h>

namespace {

LogPort log_port(uint32_t port)
{
    return static_cast<LogPort>(port);
}

/// A setter whose port type only gates.
template <typename Operation>
int port_setter(uint32_t port_type, Operation operation, Site entry = Site::here())
{
    return api::dispatched(Report::error, api::is_port_type(static_cast<int>(port_type)), operation, entry);
}

} // namespace

int hw_driver_set_port_work_mode(uint32_t unit, uint32_t port, uint32_t /*port_type*/, uint32_t mode,
                                 uint32_t gport_cnt)
{
    return api::locked(Report::warning,
                       [&] { return switch_ctc_set_port_work_mode(unit, log_port(port), mode, gport_cnt); });
}

int hw_driver_set_port_enable(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t enable)
{
    return port_setter(port_type, [&] { return switch_ctc_set_port_enable(unit, log_port(port), enable); });
}

int hw_driver_set_port_autoneg(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t autoneg)
{
    return port_setter(port_type, [&] { return switch_ctc_set_port_autoneg(unit, log_port(port), autoneg); });
}

int hw_driver_set_port_speed(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t speed)
{
    return port_setter(port_type, [&] { return switch_ctc_set_port_speed(unit, log_port(port), speed); });
}

int hw_driver_get_port_speed(uint32_t unit, uint32_t port, uint32_t* speed)
{
    return api::locked(Report::warning, [&] { return switch_ctc_get_port_speed(unit, log_port(port), speed); });
}

int hw_driver_set_port_duplex(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t duplex)
{
    return port_setter(port_type, [&] { return switch_ctc_set_port_duplex(unit, log_port(port), duplex); });
}

int hw_driver_get_port_duplex(uint32_t unit, uint32_t port, uint32_t* duplex)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_port_duplex(unit, log_port(port), duplex); });
}

int hw_driver_set_port_flowcontrol(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t enable)
{
    return port_setter(port_type, [&] { return switch_ctc_set_port_flowcontrol(unit, log_port(port), enable); });
}

int hw_driver_get_port_link_status(uint32_t unit, uint32_t port, uint32_t* status)
{
    return api::locked(Report::warning, [&] { return switch_ctc_get_port_link_status(unit, log_port(port), status); });
}

int hw_driver_set_port_max_frame(uint32_t unit, uint32_t port, uint32_t max_len)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_port_max_frame(unit, log_port(port), max_len); });
}

int hw_driver_get_port_max_frame(uint32_t unit, uint32_t port, uint32_t* max_len)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_port_max_frame(unit, log_port(port), max_len); });
}

int hw_driver_set_port_fec(uint32_t unit, uint32_t port, uint32_t enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_set_port_fec(unit, log_port(port), enable); });
}

int hw_driver_get_port_fec(uint32_t unit, uint32_t port, uint32_t* enable)
{
    return api::locked(Report::error, [&] { return switch_ctc_get_port_fec(unit, log_port(port), enable); });
}
