// The card on which the sweeps call every entry, with the entry table as their parameters.
#pragma once

#include "support/entry_forms.h"
#include "support/ported_card.h"

/// The card of PortedCard, with its uplink in VLAN 100 of vOLT 0 so that ordinary calls reach a FID, and a
/// snapshot of the FDB open so that reads by index reach their bounds.
class EntrySweep : public PortedCard, public testing::WithParamInterface<entries::EntryForm> {
protected:
    void SetUp() override
    {
        PortedCard::SetUp();
        constexpr uint32_t kVlan = 100;
        constexpr uint8_t kMac[] = {0x00, 0x10, 0x94, 0x00, 0x00, 0x01};
        ASSERT_EQ(hw_driver_add_port_vlan(0, kUplink, SWITCH_PORT_TYPE_LOGIC, kVlan, 1), 0);
        ASSERT_EQ(hw_driver_add_mac(0, 0, kMac, kVlan, 0, kUplink, SWITCH_PORT_TYPE_LOGIC, 0, 0, 0, 0), 0);
        uint32_t count = 0;
        ASSERT_EQ(hw_driver_begin_get_fdb_entry(0, &count), 0);
        ASSERT_EQ(count, 1U);
    }
};

/// Names each instance of a sweep for its entry.
inline std::string entry_name(const testing::TestParamInfo<entries::EntryForm>& info)
{
    return info.param.name;
}
