// Helpers of the forwarding-database tests: a card with a vOLT VLAN to put addresses in, and the chip's entries.
#pragma once

#include "chip/fdb.h"

#include <ctc/fdb.h>
#include <oltswitch/fdb.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

/// Device type 17 on chip 0: uplink 8 is a member of VLAN 100 of vOLT 0, whose FID is `fid`; slot port 1 is in
/// vOLT 2 and a member of VLAN 200 there.
class FdbCard : public testing::Test {
protected:
    static constexpr int32_t kUplink = 8;
    static constexpr int32_t kSlot = 1;
    static constexpr uint32_t kVlan = 100;
    static constexpr uint32_t kSlotVolt = 2;
    static constexpr uint32_t kSlotVlan = 200;

    void SetUp() override;

    uint16_t fid = 0;      ///< of (vOLT 0, VLAN 100)
    uint16_t slot_fid = 0; ///< of (vOLT 2, VLAN 200)
    uint32_t uplink_gport = 0;
};

/// An address whose last byte is `last`.
chip::FdbMac mac_ending(uint8_t last);

/// The chip's entry of (MAC, FID), or null.
const chip::FdbEntry* fdb_entry(const chip::FdbMac& mac, uint16_t fid);

/// Every entry of a walk through the FDB entries, in the chip's order.
std::vector<switch_fdb_entry> walk_fdb();

/// Puts an address straight into the chip, as learning would.
void learn(const chip::FdbMac& mac, uint16_t fid, uint32_t gport, uint32_t flag = 0);
