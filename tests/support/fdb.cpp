/*
 * Boots a card with one VLAN on the uplink and one on a slot port, and gives tests two ways into
 * its forwarding database: straight into the chip under its lock, or through the driver's walk
 * calls.
 */
#include "support/fdb.h"

#include "chip/gate.h"
#include "core/model/port_translation.h"
#include "core/volt/membership.h"
#include "support/boot.h"
#include "support/volt.h"

#include <oltswitch/fdb.h>
#include <oltswitch/volt.h>

#include <cstring>
#include <stdexcept>

void FdbCard::SetUp()
{
    boot({.device_type = 17, .chip = 0});
    give_work_mode(kUplink, 1);
    give_work_mode(kSlot, 2);
    // The chain stops at the first refusal, and an exception out of SetUp keeps the test body from
    // running on a half-built card.
    if (hw_driver_volt_obj_add(0, kUplink) != 0 || switch_volt_port_vlan_set(kUplink, kVlan) != 0 ||
        hw_driver_volt_obj_add(kSlotVolt, kSlot) != 0 || switch_volt_port_vlan_set(kSlot, kSlotVlan) != 0) {
        throw std::runtime_error("the test VLANs were refused");
    }
    fid = static_cast<uint16_t>(fid_of(0, kVlan));
    slot_fid = static_cast<uint16_t>(fid_of(kSlotVolt, kSlotVlan));
    PortGports gports;
    if (switch_port_gports(kUplink, &gports) != 0) {
        throw std::runtime_error("the uplink has no gports");
    }
    uplink_gport = gports.front();
}

chip::FdbMac mac_ending(uint8_t last)
{
    return {0x00, 0x11, 0x22, 0x33, 0x44, last};
}

const chip::FdbEntry* fdb_entry(const chip::FdbMac& mac, uint16_t fid)
{
    // The lock ends with the return, so the entry must be read before anything else changes the
    // FDB.
    const chip::Lock lock;
    return chip::fdb.find(mac, fid);
}

void learn(const chip::FdbMac& mac, uint16_t fid, uint32_t gport, uint32_t flag)
{
    ctc_l2_addr_t address{};
    std::memcpy(address.mac, mac.data(), mac.size());
    address.fid = fid;
    address.gport = gport;
    address.flag = flag;
    const chip::Lock lock;
    // An address that the chip refuses to add throws, so a test cannot go on with an entry it did
    // not place.
    if (chip::fdb.add(address, std::nullopt) != 0) {
        throw std::runtime_error("the address is in the FDB already");
    }
}

std::vector<switch_fdb_entry> walk_fdb()
{
    uint32_t count = 0;
    EXPECT_EQ(hw_driver_begin_get_fdb_entry(0, &count), 0);
    std::vector<switch_fdb_entry> entries(count);
    // EXPECT lets the loop go on after a failed read, so the end call still closes the walk that
    // the begin call opened.
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(hw_driver_get_fdb_entry(0, static_cast<int32_t>(i), &entries[i]), 0);
    }
    EXPECT_EQ(hw_driver_end_get_fdb_entry(0), 0);
    return entries;
}
