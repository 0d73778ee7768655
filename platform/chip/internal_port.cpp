#include "chip/internal_port.h"

#include "chip/gate.h"
#include "chip/gport.h"

#include <ctc/internal_port.h>

namespace {

bool is_request(const ctc_internal_port_assign_para_t* port_assign)
{
    return port_assign != nullptr && port_assign->gchip <= chip::kLastChip &&
           (port_assign->type == CTC_INTERNAL_PORT_TYPE_ILOOP || port_assign->type == CTC_INTERNAL_PORT_TYPE_ELOOP);
}

chip::IdPool& pool_of(uint8_t gchip)
{
    if (!chip::internal_ports.contains(gchip)) {
        chip::internal_ports.set(gchip, chip::IdPool(chip::kFirstInternalPort, chip::kInternalPortCount));
    }
    return *chip::internal_ports.find(gchip);
}

} // namespace

int ctc_alloc_internal_port(ctc_internal_port_assign_para_t* port_assign)
{
    return chip::call([&]() -> int {
        if (!is_request(port_assign)) {
            return CTC_E_INVALID_PARAM;
        }
        uint32_t lport = 0;
        const int status = pool_of(port_assign->gchip).take_lowest(&lport);
        if (status == CTC_E_NONE) {
            port_assign->inter_port = static_cast<uint16_t>(lport);
        }
        return status;
    });
}

int ctc_free_internal_port(const ctc_internal_port_assign_para_t* port_assign)
{
    return chip::call([&]() -> int {
        if (!is_request(port_assign)) {
            return CTC_E_INVALID_PARAM;
        }
        return pool_of(port_assign->gchip).give_back(port_assign->inter_port);
    });
}
