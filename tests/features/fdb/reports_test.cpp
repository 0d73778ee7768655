/*
 * Checks how learning and ageing events from the chip become switch_mac_info records and reach the
 * registered L2 handlers. A test registers handlers, raises an event on the simulated chip and
 * then looks at walks, where the handlers leave a copy of each call. From there it can tell which
 * handlers ran, in what order, with how many records and under how many locks. A learning event
 * goes out as one list of records, an ageing event as one call per address.
 */
#include "chip/event.h"
#include "chip/fdb.h"
#include "core/model/volt_lock.h"
#include "core/volt/used_fids.h"
#include "features/fdb/l2_handlers.h"
#include "support/card.h"
#include "support/fdb.h"

#include <ctc/event.h>

#include <cstdio>
#include <vector>

namespace {

// One call of one handler. The records are copied, so they can be examined after the event has
// been dealt with.
struct Walk {
    int handler;
    std::vector<switch_mac_info> records;
    int locks;
};

// Handlers are plain function pointers without a context argument, so they share their results and
// the stop setting through these globals. SetUp clears both, or one test would see the calls of
// another.
std::vector<Walk> walks;
int stop_at = 0; ///< the handler that answers SWITCH_HANDLED

// Each N makes a separate function with its own address, which lets a test register several
// handlers that behave alike and tell them apart by number.
template <int N>
int handler(int unit, switch_mac_info* records, int count)
{
    EXPECT_EQ(unit, 0);
    walks.push_back({N, std::vector<switch_mac_info>(records, records + count), locks_held()});
    return N == stop_at ? SWITCH_HANDLED : 0;
}

class L2Reports : public FdbCard {
protected:
    void SetUp() override
    {
        FdbCard::SetUp();
        walks.clear();
        stop_at = 0;
    }

    static void raise(ctc_learning_cache_t& event)
    {
        ASSERT_EQ(chip::raise_event(CTC_EVENT_L2_SW_LEARNING, &event), 0);
    }
    static void raise(ctc_aging_fifo_info_t& event) { ASSERT_EQ(chip::raise_event(CTC_EVENT_L2_SW_AGING, &event), 0); }
};

// Puts the address in the mac bytes, which is where an event with sync_mode 1 carries it.
ctc_learning_cache_entry_t learned(uint8_t last, uint16_t fid, uint32_t gport)
{
    ctc_learning_cache_entry_t entry{.fid = fid, .global_src_port = gport};
    const chip::FdbMac mac = mac_ending(last);
    std::copy(mac.begin(), mac.end(), entry.mac);
    return entry;
}

TEST_F(L2Reports, HandlersRunByDescendingPriorityUntilOneHandlesTheReport)
{
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<1>, 5, 1), 0);
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<2>, 9, 1), 0);
    // 0x105 is cut to 5 and so ties with handler 1. Equal priorities keep the order of
    // registration, which gives 9, 7, 5, 5 or handlers 2, 4, 1, 3.
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<3>, 0x105, 1), 0); // the low 8 bits: 5
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<4>, 7, 1), 0);
    ctc_learning_cache_t event{.entry_num = 0, .sync_mode = 1};
    raise(event);
    std::vector<int> order;
    for (const Walk& walk : walks) {
        order.push_back(walk.handler);
        EXPECT_TRUE(walk.records.empty()); // an empty event still walks
        EXPECT_EQ(walk.locks, 1);          // the list's own, and no other
    }
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));

    walks.clear();
    // Handler 4 is second in line, so 2 and 4 run while 1 and 3 are not reached.
    stop_at = 4;
    raise(event);
    EXPECT_EQ(walks.size(), 2U);
    stop_at = 0;
    walks.clear();
    raise(event);
    EXPECT_EQ(walks.size(), 4U); // the stop held for that report alone
}

TEST_F(L2Reports, EachHandlerIsListedOnce)
{
    EXPECT_EQ(hw_driver_register_l2_handler(0, handler<1>, 5, 1), 0);
    // The function alone identifies an entry: another priority does not make it a new one, and a
    // removal need not repeat the priority it was added with.
    EXPECT_EQ(hw_driver_register_l2_handler(0, handler<1>, 6, 1), SWITCH_E_EXISTS);
    EXPECT_EQ(hw_driver_register_l2_handler(0, handler<1>, 6, 0), 0);
    EXPECT_EQ(hw_driver_register_l2_handler(0, handler<1>, 6, 0), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(hw_driver_register_l2_handler(0, nullptr, 6, 1), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_register_l2_handler(2, handler<1>, 6, 1), SWITCH_E_PARAM);

    // The last unit adds, and any enable but 1 removes.
    EXPECT_EQ(hw_driver_register_l2_handler(1, handler<1>, 6, 1), 0);
    EXPECT_EQ(hw_driver_register_l2_handler(1, handler<1>, 6, 2), 0);
    EXPECT_EQ(hw_driver_register_l2_handler(0, handler<1>, 6, 0), SWITCH_E_NOT_FOUND);
}

TEST_F(L2Reports, ALearningEventReportsWhatResolvesInEventOrder)
{
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<1>, 0, 1), 0);
    ctc_learning_cache_t event{.entry_num = 3, .sync_mode = 1};
    event.learning_entry[0] = learned(1, fid, uplink_gport);
    // An entry that cannot be resolved is dropped and closes up the list: three entries give two
    // records, and the third entry becomes records[1].
    event.learning_entry[1] = learned(2, fid, 0x0277); // no gport table knows it
    event.learning_entry[2] = learned(3, slot_fid, 0x1F04);
    raise(event);
    ASSERT_EQ(walks.size(), 1U);
    const std::vector<switch_mac_info>& records = walks[0].records;
    ASSERT_EQ(records.size(), 2U);

    EXPECT_EQ(records[0].mac[5], 1);
    EXPECT_EQ(records[0].l2_status, 1U);
    EXPECT_EQ(records[0].vid, kVlan);
    EXPECT_EQ(records[0].volt, 0U);
    EXPECT_EQ(records[0].mac_type, 0U);
    EXPECT_EQ(records[0].log_port, static_cast<uint32_t>(kUplink));
    // The physical port is the gport with bits 8 to 14 cleared.
    EXPECT_EQ(records[0].phyport, uplink_gport & ~0x7F00U);
    EXPECT_EQ(records[0].gport, uplink_gport);
    EXPECT_EQ(records[0].fid, fid);

    EXPECT_EQ(records[1].mac[5], 3);
    // 0x1F04 is trunk 4, so the number goes into tgid and both port fields stay 0.
    EXPECT_EQ(records[1].tgid, 4U);
    EXPECT_EQ(records[1].log_port, 0U);
    EXPECT_EQ(records[1].phyport, 0U);
    EXPECT_EQ(records[1].vid, kSlotVlan);
    EXPECT_EQ(records[1].volt, kSlotVolt);
}

TEST_F(L2Reports, FifoAddressesVxlanOwnersUnownedFidsAndLogicPorts)
{
    {
        // Each table is filled under its own lock in its own block, so neither lock is still held
        // when the event is raised.
        const Guard lock(g_switch_mutex_volt);
        ASSERT_EQ(switch_volt_used_fid_tab_set(5000, SWITCH_FID_TYPE_VXLAN, 8, 0, 70000), 0);
    }
    {
        const chip::Lock lock;
        chip::logic_port_nexthops[12] = 4321;
    }
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<1>, 0, 1), 0);
    ctc_learning_cache_t event{.entry_num = 4, .sync_mode = 0};
    // With sync_mode 0 the address comes from two words, the upper one first: 0x1122 and
    // 0x33445566 read as 11:22:33:44:55:66.
    event.learning_entry[0] = {
        .mac_sa_0to31 = 0x33445566, .mac_sa_32to47 = 0x1122, .fid = 5000, .global_src_port = 0x1F01};
    event.learning_entry[1] = learned(2, 3000, 0x1F01);
    event.learning_entry[2] = {.logic_port = 12, .fid = 777, .is_logic_port = 1};
    event.learning_entry[3] = {.logic_port = 13, .fid = 777, .is_logic_port = 1}; // no nexthop: left out
    raise(event);
    const std::vector<switch_mac_info>& records = walks.at(0).records;
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].mac[0], 0x11);
    EXPECT_EQ(records[0].mac[1], 0x22);
    EXPECT_EQ(records[0].mac[2], 0x33);
    EXPECT_EQ(records[0].mac[5], 0x66);
    EXPECT_EQ(records[0].mac_type, 1U);
    EXPECT_EQ(records[0].vni, 70000U);
    // The VNI does not fit the 16-bit vid, which keeps the low part: 70000 - 65536 = 4464. The
    // full number is in vni.
    EXPECT_EQ(records[0].vid, 70000 & 0xFFFF);
    EXPECT_EQ(records[0].volt, 8U);

    // A FID without owner is still reported, with mac_type 2, vOLT 0 and the FID itself in place
    // of the VLAN.
    EXPECT_EQ(records[1].mac_type, 2U);
    EXPECT_EQ(records[1].vid, 3000);
    EXPECT_EQ(records[1].volt, 0U);

    // For a logic port the FID goes into vid, the port number into phyport and its nexthop into
    // nhid, while gport and fid stay 0.
    EXPECT_EQ(records[2].mac_type, 2U);
    EXPECT_EQ(records[2].vid, 777);
    EXPECT_EQ(records[2].phyport, 12U);
    EXPECT_EQ(records[2].nhid, 4321U);
    EXPECT_EQ(records[2].gport, 0U);
    EXPECT_EQ(records[2].fid, 0U);
}

TEST_F(L2Reports, ACountBeyondTheEventsRoomIsReadAsItsRoom)
{
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<1>, 0, 1), 0);
    // The event claims 200 entries but has room for 32, so reading on by the count would run past
    // the array. All 32 are filled to make each of them resolve.
    ctc_learning_cache_t learning{.entry_num = 200, .sync_mode = 1};
    for (uint8_t i = 0; i < 32; ++i) {
        learning.learning_entry[i] = learned(i, fid, 0x1F01);
    }
    raise(learning);
    ASSERT_EQ(walks.size(), 1U);
    EXPECT_EQ(walks[0].records.size(), 32U);

    walks.clear();
    ctc_aging_fifo_info_t aging{};
    aging.fifo_idx_num = 255;
    raise(aging);
    // The same limit shows differently here: 32 addresses mean 32 calls, not one call with 32
    // records.
    EXPECT_EQ(walks.size(), 32U);
}

TEST_F(L2Reports, EachAgedMacIsAWalkOfItsOwn)
{
    ASSERT_EQ(hw_driver_register_l2_handler(0, handler<1>, 0, 1), 0);
    ctc_aging_fifo_info_t aging{};
    aging.fifo_idx_num = 6;
    for (uint8_t i = 0; i < 6; ++i) {
        aging.aging_entry[i] = {.mac = {0, 0, 0, 0, 0, i}, .fid = i == 0 ? slot_fid : fid};
    }
    // Entry 3 is no longer a MAC and gets no call, so five of the six remain and walks[3] holds
    // entry 4.
    aging.aging_entry[3].aging_type = CTC_AGING_TYPE_IPV6;
    raise(aging);
    ASSERT_EQ(walks.size(), 5U);
    const switch_mac_info& first = walks[0].records.at(0);
    // 0 marks an aged address, where a learned one carries 1. The owner is still resolved from the
    // FID, but no logical port is given.
    EXPECT_EQ(first.l2_status, 0U);
    EXPECT_EQ(first.vid, kSlotVlan);
    EXPECT_EQ(first.volt, kSlotVolt);
    EXPECT_EQ(first.fid, slot_fid);
    EXPECT_EQ(first.log_port, 0U);
    EXPECT_EQ(walks[3].records.at(0).mac[5], 4); // the IPv6 entry was passed over

    walks.clear();
    // An empty ageing event calls no handler at all, unlike an empty learning event, which still
    // makes its one walk.
    aging.fifo_idx_num = 0;
    raise(aging);
    EXPECT_TRUE(walks.empty());
}

TEST_F(L2Reports, TheDiagnosticHandlerPrintsTheFirstRecord)
{
    // The second argument adds the printing handler with 1 and takes it off again with 0.
    EXPECT_EQ(switch_register_l2_handler_test(3, 1), 0);
    ctc_learning_cache_t event{.entry_num = 2, .sync_mode = 1};
    // The two addresses differ in their last byte, so the text shows that 5a, the first record,
    // was printed and 5b was not.
    event.learning_entry[0] = learned(0x5A, fid, uplink_gport);
    event.learning_entry[1] = learned(0x5B, fid, uplink_gport);
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  "l2_handler_test: log_port %d l2_status 1 tgid 0 mac_flag 0 vid %u modid 0 phyport 0x%x volt 0\n\r"
                  "mac 00112233445a\n\r",
                  kUplink, kVlan, uplink_gport & ~0x7F00U);
    EXPECT_EQ(console_of([&] { raise(event); }), expected);

    EXPECT_EQ(switch_register_l2_handler_test(3, 0), 0);
    EXPECT_EQ(console_of([&] { raise(event); }), "");
    EXPECT_EQ(switch_l2_handler_test(0, nullptr, 1), SWITCH_E_PARAM);
}

} // namespace
