// The isolation ids of the chip ports that the card's front panel uses.
#include "base/report.h"
#include "core/model/port_conversion.h"
#include "features/security/isolation.h"

#include <oltswitch/status.h>

#include <cstdio>
#include <iterator>

int switch_ctc_gport_to_isolated_id_show()
{
    constexpr uint32_t kShownPorts[] = {0x801c, 0x8028, 0x8024, 0x24,   0x1c,   0x14,   0xc,    0x4,    0x8,    0x10,
                                        0x18,   0x20,   0x28,   0x2c,   0x802c, 0x8020, 0x800c, 0x8014, 0x8000, 0x8001,
                                        0x8003, 0x8002, 0x8010, 0x8018, 0x8008, 0x8009, 0x800b, 0x800a};
    constexpr const char* kRule = "****************************************";
    std::printf("\n%s\n", kRule);
    for (size_t i = 0; i < std::size(kShownPorts); ++i) {
        const uint32_t gport = on_own_chip(kShownPorts[i]);
        std::printf("phy_port[%d]:%#x --> isolated_id:%d\n", static_cast<int>(i), gport,
                    switch_ctc_gport_to_isolated_id(gport));
    }
    std::printf("%s\n", kRule);
    return SWITCH_E_NONE;
}
