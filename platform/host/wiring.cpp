#include "host/chassis.h"

#include <host/wiring.h>

int ddRunGetSwitchChipLogicPortFromPhyPort(int port, int* log_port)
{
    for (const auto& [logical, chip_port] : host::chassis.wiring) {
        if (chip_port == port) {
            *log_port = logical;
            return 0;
        }
    }
    return -1;
}

int ddRunGetSwitchChipPhyPortFromLogicPort(int log_port, int* port)
{
    const auto wire = host::chassis.wiring.find(log_port);
    if (wire == host::chassis.wiring.end()) {
        return -1;
    }
    *port = wire->second;
    return 0;
}
