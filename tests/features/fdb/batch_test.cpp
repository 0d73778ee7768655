#include "base/gport.h"
#include "core/model/port_translation.h"
#include "support/card.h"
#include "support/fdb.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Batch = FdbCard;

constexpr uint8_t kUntouched = 0xEE;

std::vector<switch_fdb_batch_entry> untouched(size_t count)
{
    std::vector<switch_fdb_batch_entry> records(count);
    std::memset(records.data(), kUntouched, records.size() * sizeof(switch_fdb_batch_entry));
    return records;
}

TEST_F(Batch, TheFirstEntriesUpToTheCapacityInQueryOrder)
{
    for (uint8_t i = 0; i < 5; ++i) {
        learn(mac_ending(i), fid, 0x1F01);
    }
    std::vector<switch_fdb_batch_entry> records = untouched(3);
    uint32_t count = 99;
    ASSERT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), 2, &count), 0);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(records[0].mac[5], 0);
    EXPECT_EQ(records[1].mac[5], 1);
    EXPECT_EQ(records[2].mac[5], kUntouched);
    ASSERT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), 0, &count), 0);
    EXPECT_EQ(count, 0U);

    // A negative capacity would have let the read run past the host's array.
    count = 99;
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), -1, &count), SWITCH_E_PARAM);
    EXPECT_EQ(count, 99U);
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 3, records.data(), 1, &count), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, nullptr, 1, &count), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(2, 0, records.data(), 1, &count), SWITCH_E_PARAM);
    EXPECT_EQ(count, 99U);
    ASSERT_EQ(hw_driver_get_fdb_entry_batch(1, 0, records.data(), 1, &count), 0) << "the last unit";
    EXPECT_EQ(count, 1U);
}

TEST_F(Batch, AReadGoesOnOverTheQueryPagesToTheLastEntry)
{
    constexpr uint8_t kEntries = 101; // one beyond a page of the query
    for (uint8_t i = 0; i < kEntries; ++i) {
        learn(mac_ending(i), fid, 0x1F01);
    }
    std::vector<switch_fdb_batch_entry> records = untouched(kEntries + 1);
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), kEntries + 1, &count), 0);
    ASSERT_EQ(count, kEntries);
    EXPECT_EQ(records[0].mac[5], 0);
    EXPECT_EQ(records[kEntries - 1].mac[5], kEntries - 1);
    EXPECT_EQ(records[kEntries - 1].port, 1U);
    EXPECT_EQ(records[kEntries].mac[5], kUntouched);

    // An array that the first page fills ends the read only when the next page brings one entry more.
    const auto pages_read = [&](int32_t capacity) {
        chip::start_journal();
        EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), capacity, &count), 0);
        EXPECT_EQ(count, static_cast<uint32_t>(capacity));
        return std::ranges::count(chip::journal(), std::string("ctc_l2_get_fdb_entry"));
    };
    EXPECT_EQ(pages_read(kEntries - 2), 1);
    EXPECT_EQ(pages_read(kEntries - 1), 2);
    chip::fail("ctc_l2_get_fdb_entry", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), kEntries - 1, &count), CTC_E_HW_FAIL);
}

TEST_F(Batch, EachKindOfPortInTheNumberingAsked)
{
    PortGports slot_gports;
    ASSERT_EQ(switch_port_gports(kSlot, &slot_gports), 0);
    learn(mac_ending(1), fid, 0x1F03, CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(2), slot_fid, uplink_gport);
    learn(mac_ending(3), fid, with_chip(slot_gports.front(), kChip2)); // the peer chip's side of the slot port
    learn(mac_ending(4), 3000, 0x00FE);

    struct Expected {
        uint32_t port;
        uint8_t type, static_flag;
        uint16_t vid;
        int16_t volt;
        uint32_t modid;
    };
    for (const uint32_t numbering : {0U, 1U, 2U}) { // 0 and 1 both number by logical port
        std::vector<switch_fdb_batch_entry> records = untouched(4);
        uint32_t count = 0;
        ASSERT_EQ(hw_driver_get_fdb_entry_batch(0, numbering, records.data(), 4, &count), 0);
        ASSERT_EQ(count, 4U);
        const bool by_gport = numbering == 2;
        const Expected expected[] = {
            {3, 1, 1, kVlan, 0, 0},
            {by_gport ? without_chip(uplink_gport) : kUplink, uint8_t(by_gport ? 2 : 0), 0, kSlotVlan, kSlotVolt, 0},
            {by_gport ? without_chip(slot_gports.front()) : kSlot, uint8_t(by_gport ? 2 : 0), 0, kVlan, 0, 1},
            {0x00FE, 3, 0, 3000, 0, 0},
        };
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(records[i].port, expected[i].port) << numbering << " " << i;
            EXPECT_EQ(records[i].type, expected[i].type) << numbering << " " << i;
            EXPECT_EQ(records[i].static_flag, expected[i].static_flag) << i;
            EXPECT_EQ(records[i].vid, expected[i].vid) << i;
            EXPECT_EQ(records[i].volt, expected[i].volt) << i;
            EXPECT_EQ(records[i].modid, expected[i].modid) << i;
        }
        EXPECT_EQ(records[0].mac_type, 0xEEEEEEEEU); // no field but the entry's own is written
        EXPECT_EQ(records[3].vni, 0xEEEEEEEEU);      // no owner, no VNI
        EXPECT_EQ(records[1].vni, 0U);
    }
}

TEST_F(Batch, VplsEntriesCarryTheirLogicPortsNexthopOrAreLeftOut)
{
    uint32_t vpls_fid = 0;
    ASSERT_EQ(hw_driver_vpls_add(0, 4, &vpls_fid), 0);
    {
        const chip::Lock lock;
        chip::logic_port_nexthops[12] = 4321;
    }
    learn(mac_ending(1), static_cast<uint16_t>(vpls_fid), 12, CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(2), static_cast<uint16_t>(vpls_fid), 13); // its logic port has no nexthop
    learn(mac_ending(3), fid, 0x1F03);

    std::vector<switch_fdb_batch_entry> records = untouched(3);
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), 3, &count), 0);
    ASSERT_EQ(count, 2U);
    EXPECT_EQ(records[0].mac[5], 1);
    EXPECT_EQ(records[0].mac_type, uint32_t{SWITCH_MAC_TYPE_NEXTHOP});
    EXPECT_EQ(records[0].reserved, 4321U);
    EXPECT_EQ(records[0].port, 12U);
    EXPECT_EQ(records[0].type, 2);
    EXPECT_EQ(records[0].vid, vpls_fid);
    EXPECT_EQ(records[0].volt, 0);
    EXPECT_EQ(records[0].static_flag, 1);
    EXPECT_EQ(records[0].modid, 0xEEEEEEEEU);

    // The dropped entry wrote nothing into the record that the next entry takes.
    EXPECT_EQ(records[1].mac[5], 3);
    EXPECT_EQ(records[1].mac_type, 0xEEEEEEEEU);
    EXPECT_EQ(records[1].reserved, 0xEEEEEEEEU);
    EXPECT_EQ(records[1].port, 3U);
    EXPECT_EQ(records[2].mac[5], kUntouched);
}

TEST_F(Batch, AFailedQueryOrNoMemoryWritesNoCount)
{
    learn(mac_ending(1), fid, 0x1F03);
    std::vector<switch_fdb_batch_entry> records = untouched(1);
    uint32_t count = 99;
    chip::fail("ctc_l2_get_fdb_entry");
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), 1, &count), CTC_E_HW_FAIL);
    chip::fail("mem_mgr_malloc");
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), 1, &count), SWITCH_E_MEMORY);
    EXPECT_EQ(count, 99U);
}

} // namespace
