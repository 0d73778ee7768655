// A card with one routed VLAN, for the tests of routing.
#pragma once

#include "base/debug.h"
#include "base/id_pools.h"
#include "chip/id_pool.h"
#include "chip/l3if.h"
#include "chip/nexthop.h"
#include "chip/opf.h"
#include "support/card.h"

#include <oltswitch/l3.h>

#include <array>

constexpr uint32_t kVlan = 100;
constexpr std::array<uint8_t, 6> kRouterMac = {0x00, 0x0a, 0x5a, 0x00, 0x01, 0x00};
constexpr std::array<uint8_t, 6> kPeerMac = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
constexpr std::array<uint8_t, 6> kOtherPeerMac = {0x00, 0x11, 0x22, 0x33, 0x44, 0x66};
constexpr uint32_t kGport = 0x0010;
constexpr uint32_t kShowingAll = 0x3FFFFF;

// A fatal failure in SetUp keeps the test body from running, so a test in this fixture can count
// on the interface being there.
class Routing : public Card {
protected:
    void SetUp() override
    {
        Card::SetUp();
        uint32_t l3if_id = 0;
        // Needs the card that Card::SetUp brings up. The interface id goes to a local, so a test
        // that needs it must get it another way.
        ASSERT_EQ(hw_driver_add_l3_intf(0, kRouterMac.data(), kVlan, &l3if_id), 0);
    }
};

inline bool is_taken(switch_ctc_db_idx pool, uint32_t id)
{
    return chip::id_pools.at(pool).is_taken(id);
}
