// A card whose line-card slot port 3 and first uplink have work modes, so that they reach chip ports.
#pragma once

#include "core/model/log_port_table.h"
#include "support/card.h"

#include <oltswitch/port.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/types.h>

#include <cstdint>
#include <vector>

/// On type 15, revision R2A: slot port 3 uses chip ports 35 to 32 (XAUI), port 18, this card's first uplink,
/// one chip port (SGMII); port 38 is the other main card's, port 5 has no work mode.
class PortedCard : public Card {
protected:
    static constexpr uint32_t kSlot = 3;
    static constexpr uint32_t kUplink = 18;
    static constexpr uint32_t kRemote = 38;
    static constexpr uint32_t kIdle = 5;
    static constexpr uint32_t kSlotGports[] = {35, 34, 33, 32};

    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(hw_driver_set_port_work_mode(0, kSlot, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_XAUI, 4), 0);
        ASSERT_EQ(hw_driver_set_port_work_mode(0, kUplink, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_SGMII, 1), 0);
    }

    /// The chip ports that a port uses, in order.
    static std::vector<uint32_t> gports_of(uint32_t port)
    {
        uint32_t gports[kMaxPortGports] = {};
        uint32_t count = 0;
        EXPECT_EQ(hw_driver_get_port_physical_list(0, port, gports, &count), 0);
        return {gports, gports + count};
    }
};
