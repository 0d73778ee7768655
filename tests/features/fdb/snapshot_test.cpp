/*
 * Checks the copy of the chip's address table that callers take and then read entry by entry.
 * hw_driver_begin_get_fdb_entry fills the snapshot and reports its size, after which
 * hw_driver_get_fdb_entry reads it by index; walk_fdb supplies the entries as a list. Entries get
 * their vOLT and VLAN from the table of used FIDs, and addresses listed for a vOLT have VLAN 4088
 * shown as 0. The remaining tests cover partial and failed copies, the plain counts and the
 * one-line dump of an entry.
 */
#include "core/model/volt_lock.h"
#include "core/volt/used_fids.h"
#include "features/fdb/snapshot.h"
#include "support/card.h"
#include "support/fdb.h"

#include <ctc/error.h>

#include <cstring>
#include <vector>

namespace {

using Snapshot = FdbCard;

constexpr uint16_t kUnownedFid = 3000;

/// Owns a FID for the test as a vOLT VLAN would.
void own(uint16_t fid, uint32_t volt, uint32_t vlan)
{
    // The table of used FIDs is written with the vOLT mutex held; the guard gives it back before
    // the test goes on to read entries.
    const Guard lock(g_switch_mutex_volt);
    ASSERT_EQ(switch_volt_used_fid_tab_set(fid, SWITCH_FID_TYPE_VLAN, volt, vlan, 0), 0);
}

TEST_F(Snapshot, EachEntryCarriesItsOwnersVoltAndVlanAndItsPort)
{
    learn(mac_ending(1), fid, 0x1F07);
    learn(mac_ending(2), slot_fid, uplink_gport, CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(3), kUnownedFid, uplink_gport, CTC_L2_FLAG_REMOVE_DYNAMIC);

    const std::vector<switch_fdb_entry> entries = walk_fdb();
    ASSERT_EQ(entries.size(), 3U);
    struct Expected {
        uint8_t last;
        uint16_t vid;
        uint32_t port, port_type, static_flag, volt_id;
    };
    // A trunk gport gives port_type 1 and the trunk number, 0x1F07 being 7; an uplink gives 0 and
    // the logical port. The FID without owner stands in for its own VLAN, in vOLT 0.
    const Expected expected[] = {
        {1, kVlan, 7, 1, 0, 0}, {2, kSlotVlan, kUplink, 0, 1, kSlotVolt}, {3, kUnownedFid, kUplink, 0, 0, 0}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].mac[5], expected[i].last) << i;
        EXPECT_EQ(entries[i].vid, expected[i].vid) << i;
        EXPECT_EQ(entries[i].port, expected[i].port) << i;
        EXPECT_EQ(entries[i].port_type, expected[i].port_type) << i;
        EXPECT_EQ(entries[i].static_flag, expected[i].static_flag) << i;
        EXPECT_EQ(entries[i].volt_id, expected[i].volt_id) << i;
    }
    // Taking and reading the snapshot must leave no lock behind.
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Snapshot, OnlyATakenSnapshotIsReadAndOnlyWithinItsSize)
{
    learn(mac_ending(1), fid, 0x1F07);
    switch_fdb_entry entry{};
    // Nothing has been taken yet, so the read is refused because there is no table, whatever the
    // index. -4 is the value of SWITCH_E_PARAM.
    const std::string text = console_of([&] { EXPECT_EQ(switch_ctc_get_fdb_entry_by_index(0, 0, &entry), -4); });
    EXPECT_EQ(text, "Error: switch_ctc_get_fdb_entry_by_index line,N\r\ng_switch_ctc_fdb_entry(0)==NULL(0)\r\n");
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_begin_get_fdb_entry(0, &count), 0);
    EXPECT_EQ(count, 1U);
    // With one entry only index 0 is valid, so -1 and 1 are the nearest values on either side.
    EXPECT_EQ(hw_driver_get_fdb_entry(0, -1, &entry), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 1, &entry), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 0, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 0, &entry), 0) << "the first and last index of one entry";
    EXPECT_EQ(entry.mac[5], 1);
    EXPECT_EQ(hw_driver_begin_get_fdb_entry(2, &count), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_begin_get_fdb_entry(1, &count), 0) << "the last unit";
    EXPECT_EQ(hw_driver_begin_get_fdb_entry(0, nullptr), SWITCH_E_PARAM);
}

TEST_F(Snapshot, AVoltsListedAddressesInVlan4088ReadAsVlanZero)
{
    // The same address is learned under two owners, vOLT 3 and vOLT 2, to show that the list
    // belongs to one vOLT and not to the address.
    own(2000, 3, VLAN_4088);
    own(2001, 2, VLAN_4088);
    const chip::FdbMac mac = mac_ending(7);
    learn(mac, 2000, 0x1F01);
    learn(mac, 2001, 0x1F01);
    ASSERT_EQ(switch_ctc_set_mac_fake_vlan0(0, 3, 1, mac.data()), 0);
    std::vector<switch_fdb_entry> entries = walk_fdb();
    EXPECT_EQ(entries.at(0).vid, 0);
    EXPECT_EQ(entries.at(1).vid, VLAN_4088); // vOLT 2 did not list it

    // Clearing empties the vOLT's whole list and takes no address, after which the entry shows its
    // real VLAN again.
    ASSERT_EQ(switch_ctc_set_mac_fake_vlan0(0, 3, 0, nullptr), 0);
    EXPECT_EQ(walk_fdb().at(0).vid, VLAN_4088);

    // A vOLT has four slots. The clear above left them free, so these four fit and the fifth
    // address is turned away.
    for (uint8_t i = 0; i < 4; ++i) {
        EXPECT_EQ(switch_ctc_set_mac_fake_vlan0(0, 3, 1, mac_ending(i).data()), 0);
    }
    EXPECT_EQ(switch_ctc_set_mac_fake_vlan0(0, 3, 1, mac.data()), SWITCH_E_FULL);
    const struct {
        uint32_t volt;
        int32_t en;
        const uint8_t* mac;
        // The rows run in order while vOLT 3's list is still full. Its bad enables and the null
        // address are therefore refused as parameters and not as a full list, and the last row
        // clears it for the add that follows.
        int status;
    } edges[] = {
        {0, 1, mac.data(), 0},               // the first vOLT
        {8, 1, mac.data(), 0},               // the driver's own, the last of the table
        {9, 1, mac.data(), SWITCH_E_PARAM},  // the first beyond it
        {3, -1, mac.data(), SWITCH_E_PARAM}, // below the enables
        {3, 2, mac.data(), SWITCH_E_PARAM},  // above them
        {3, 1, nullptr, SWITCH_E_PARAM},     // an add needs an address
        {3, 0, nullptr, 0},                  // a clear needs none
    };
    for (const auto& c : edges) {
        EXPECT_EQ(switch_ctc_set_mac_fake_vlan0(0, c.volt, c.en, c.mac), c.status) << c.volt << " " << c.en;
    }
    EXPECT_EQ(switch_ctc_set_mac_fake_vlan0(0, 3, 1, mac.data()), 0) << "the clear freed the slots";
}

TEST_F(Snapshot, CopyingStopsAtTheMacTableAndCountsWhatItKept)
{
    for (uint8_t i = 0; i < 5; ++i) {
        learn(mac_ending(i), fid, 0x1F01);
    }
    // The table is cut to 3 after five addresses are in, so the chip has more to give than the
    // snapshot may keep.
    chip::fdb.set_capacity(3);
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_begin_get_fdb_entry(0, &count), 0);
    EXPECT_EQ(count, 3U);
    switch_fdb_entry entry{};
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 2, &entry), 0);
    EXPECT_EQ(entry.mac[5], 2);
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 3, &entry), SWITCH_E_PARAM);

    // The caller's records keep what lies outside the MAC, FID, gport and flags.
    ctc_l2_addr_t marked{};
    // Patterns in the reserved bytes reveal whether the records are filled field by field or
    // overwritten as a whole.
    std::memset(marked.reserved0, 0xA5, sizeof marked.reserved0);
    std::memset(marked.reserved1, 0x5A, sizeof marked.reserved1);
    // One record more than the capacity of 3, so a write past the limit would show in entries[3].
    std::vector<ctc_l2_addr_t> entries(4, marked);
    ctc_l2_fdb_query_t query{.query_type = CTC_L2_FDB_ENTRY_OP_ALL, .query_flag = CTC_L2_FDB_ENTRY_ALL};
    ASSERT_EQ(switch_ctc_fdb_entry_get(0, &query, entries.data(), &count), 0);
    EXPECT_EQ(count, 3U);
    for (const ctc_l2_addr_t& kept : {entries.front(), entries[2]}) {
        EXPECT_EQ(kept.fid, fid);
        EXPECT_EQ(kept.gport, 0x1F01U);
        EXPECT_EQ(std::memcmp(kept.reserved0, marked.reserved0, sizeof kept.reserved0), 0);
        EXPECT_EQ(std::memcmp(kept.reserved1, marked.reserved1, sizeof kept.reserved1), 0);
    }
    EXPECT_EQ(entries[3].fid, 0); // beyond the capacity nothing is written
    // Reset so that the 3 from the previous call cannot pass for this unit's answer.
    count = 0;
    ASSERT_EQ(switch_ctc_fdb_entry_get(1, &query, entries.data(), &count), 0); // the last unit
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(switch_ctc_fdb_entry_get(2, &query, entries.data(), &count), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_fdb_entry_get(0, &query, nullptr, &count), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_fdb_entry_get(0, &query, entries.data(), nullptr), SWITCH_E_PARAM);
}

TEST_F(Snapshot, AFailedPageKeepsWhatWasReadAndWritesNoCount)
{
    for (uint8_t i = 0; i < 150; ++i) {
        learn(mac_ending(i), fid, 0x1F01);
    }
    // The entries are fetched 100 at a time, so 150 need two reads. The second fails, which leaves
    // indexes 0 to 99 readable and 100 refused.
    chip::fail("ctc_l2_get_fdb_entry", CTC_E_HW_FAIL, 2);
    uint32_t count = 77;
    EXPECT_EQ(hw_driver_begin_get_fdb_entry(0, &count), SWITCH_E_INTERNAL);
    // The caller's 77 is untouched: on failure the size is not reported, even though part of the
    // table was kept.
    EXPECT_EQ(count, 77U);
    switch_fdb_entry entry{};
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 99, &entry), 0);
    EXPECT_EQ(entry.mac[5], 99);
    EXPECT_EQ(hw_driver_get_fdb_entry(0, 100, &entry), SWITCH_E_PARAM);

    // A failed allocation is harsher than a failed read. The 100 entries kept above are gone as
    // well, and the next read finds no table.
    chip::fail("mem_mgr_malloc");
    EXPECT_EQ(hw_driver_begin_get_fdb_entry(0, &count), SWITCH_E_MEMORY);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_get_fdb_entry_by_index(0, 0, &entry), SWITCH_E_PARAM); }),
                HasSubstr("g_switch_ctc_fdb_entry(0)==NULL(0)")); // no page, no snapshot
}

TEST_F(Snapshot, CountsCoverTheWholeTableOrOneGport)
{
    learn(mac_ending(1), fid, 0x1F01);
    learn(mac_ending(2), fid, 0x1F02, CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(3), slot_fid, 0x1F02);
    uint32_t count = 0;
    ASSERT_EQ(switch_ctc_get_fdb_count(0, &count), 0);
    EXPECT_EQ(count, 3U);
    count = 0;
    ASSERT_EQ(switch_ctc_get_fdb_count(1, &count), 0); // the last unit
    EXPECT_EQ(count, 3U);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_get_fdb_count(2, &count), -4); }), HasSubstr("unit(2)>1(1)"));
    EXPECT_EQ(switch_ctc_get_fdb_count_by_gport(0, 0x1F02), 2U);
    chip::fail("ctc_l2_get_fdb_count");
    // The count is the return value itself, so a chip failure comes back as 0 and looks the same
    // as a gport without addresses.
    EXPECT_EQ(switch_ctc_get_fdb_count_by_gport(0, 0x1F02), 0U);
    EXPECT_EQ(hw_driver_mac_count_max_get(), 262144);
}

TEST_F(Snapshot, TheEntryLineShowsTheOwnerAndThePortAndPrintsByMode)
{
    ctc_l2_addr_t entry{.fid = slot_fid, .gport = 0x1F05, .flag = CTC_L2_FLAG_IS_STATIC | CTC_L2_FLAG_COPY_TO_CPU};
    entry.mac[5] = 0xAB;
    // 99 is no vOLT number, so a value of 2 afterwards can only come from the call.
    uint32_t owner = 99;
    EXPECT_EQ(terminal_of([&](cl_terminal* vty) { switch_ctc_dump_l2_entry(0, &entry, vty, 2, &owner, 0); }),
              "mac=00:00:00:00:00:ab fid=1026 volt_id=2 vlan=200 gport=0x1f05 trunk=5 static cpu\r\n");
    EXPECT_EQ(owner, kSlotVolt);
    // The fourth argument chooses the output: 2 wrote to the terminal above, 1 prints nothing, and
    // 0 below prints to the console when there is no terminal.
    EXPECT_EQ(console_of([&] { switch_ctc_dump_l2_entry(0, &entry, nullptr, 1, &owner, 0); }), "");
    EXPECT_EQ(owner, kSlotVolt);

    // Assigning the whole record also clears the MAC and the flags, which is why the next line
    // shows zeros and no "static cpu". Without an owner the volt_id and vlan words are left out
    // and the owner is given as 0.
    entry = {.fid = kUnownedFid, .gport = uplink_gport};
    EXPECT_EQ(
        console_of([&] { switch_ctc_dump_l2_entry(0, &entry, nullptr, 0, &owner, 0); }),
        "mac=00:00:00:00:00:00 fid=3000 gport=0x" +
            [&] {
                char hex[8];
                // The dump prints the gport with at least four hex digits, so the expected text is
                // padded the same way.
                std::snprintf(hex, sizeof hex, "%04x", uplink_gport);
                return std::string(hex);
            }() +
            " log_port=8\r\n");
    EXPECT_EQ(owner, 0U);
    EXPECT_EQ(switch_ctc_dump_l2_entry(0, nullptr, nullptr, 0, &owner, 1), SWITCH_E_PARAM);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_dump_l2_entry(1, &entry, nullptr, 0, &owner, 0), 0); }),
                HasSubstr(" log_port=8\r\n")); // the last unit
    EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_dump_l2_entry(2, &entry, nullptr, 0, &owner, 0), -4); }),
                HasSubstr("unit(2)>1(1)"));
}

} // namespace
