#include "base/debug.h"
#include "base/gport.h"
#include "core/model/port_translation.h"
#include "core/model/two_chip.h"
#include "features/fdb/flush.h"
#include "support/card.h"
#include "support/fdb.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <algorithm>

namespace {

using Flush = FdbCard;

size_t calls_of(const std::string& function)
{
    const std::vector<std::string> calls = chip::journal();
    return static_cast<size_t>(std::ranges::count(calls, function));
}

int hardware_flushes_of(uint32_t gport, uint8_t entry_flag)
{
    return chip::hardware_flushes.value_or({CTC_L2_FDB_FLUSH_BY_PORT, 0, gport, entry_flag});
}

TEST_F(Flush, ASlotPortFlushesItsVoltZeroInternalPortsAndTheirPeers)
{
    uint32_t gports[12];
    uint32_t count = 0;
    ASSERT_EQ(switch_volt_port_logical_to_gport(0, kSlot, gports, &count), 0);
    ASSERT_GT(count, 0U);
    const uint32_t peer = switch_ctc_gport_to_peer(0, gports[0]);
    learn(mac_ending(1), fid, gports[0]);
    learn(mac_ending(2), fid, gports[0], CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(3), fid, peer);
    learn(mac_ending(4), fid, uplink_gport);

    ASSERT_EQ(hw_driver_delete_mac_by_port(0, kSlot, SWITCH_PORT_TYPE_LOGIC, SWITCH_FLUSH_DYNAMIC), 0);
    EXPECT_EQ(fdb_entry(mac_ending(1), fid), nullptr);
    EXPECT_NE(fdb_entry(mac_ending(2), fid), nullptr);
    EXPECT_EQ(fdb_entry(mac_ending(3), fid), nullptr);
    EXPECT_NE(fdb_entry(mac_ending(4), fid), nullptr);
    EXPECT_EQ(hardware_flushes_of(gports[0], CTC_L2_FDB_ENTRY_DYNAMIC), 1);
    EXPECT_EQ(hardware_flushes_of(peer, CTC_L2_FDB_ENTRY_DYNAMIC), 0); // the peer's is a software flush only

    ASSERT_EQ(hw_driver_delete_mac_by_port(0, kSlot, SWITCH_PORT_TYPE_LOGIC, SWITCH_FLUSH_STATIC), 0);
    EXPECT_EQ(fdb_entry(mac_ending(2), fid), nullptr);
    EXPECT_EQ(hardware_flushes_of(gports[0], CTC_L2_FDB_ENTRY_STATIC), 0);
}

TEST_F(Flush, ATrunkOrAGportFlushesThatGportAlone)
{
    learn(mac_ending(1), fid, 0x1F05);
    learn(mac_ending(2), fid, 0x1F06);
    learn(mac_ending(3), slot_fid, 0x8012);
    ASSERT_EQ(hw_driver_delete_mac_by_port(0, 5, SWITCH_PORT_TYPE_TRUNK, SWITCH_FLUSH_ALL), 0);
    EXPECT_EQ(fdb_entry(mac_ending(1), fid), nullptr);
    EXPECT_NE(fdb_entry(mac_ending(2), fid), nullptr);
    ASSERT_EQ(hw_driver_delete_mac_by_port(0, 0x8012, SWITCH_PORT_TYPE_GPORT, SWITCH_FLUSH_ALL), 0);
    EXPECT_EQ(chip::fdb.size(), 1U);

    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_delete_mac_by_port(0, 42, SWITCH_PORT_TYPE_LOGIC, SWITCH_FLUSH_ALL), 0);
    EXPECT_EQ(hw_driver_delete_mac_by_port(0, 5, 3, SWITCH_FLUSH_ALL), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_mac_by_port(0, 6, SWITCH_PORT_TYPE_TRUNK, 3), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    chip::fail("ctc_l2_flush_fdb");
    EXPECT_EQ(hw_driver_delete_mac_by_port(0, 6, SWITCH_PORT_TYPE_TRUNK, SWITCH_FLUSH_ALL), CTC_E_HW_FAIL);
}

TEST_F(Flush, AVlanFlushReachesTheFidOfVoltZeroOnly)
{
    learn(mac_ending(1), fid, 0x1F05);
    learn(mac_ending(2), slot_fid, 0x1F05);
    const struct {
        uint32_t vid;
        uint32_t flags;
        int status;
    } edges[] = {
        {4095, SWITCH_FLUSH_ALL, 0}, // the last VLAN, with no FID in vOLT 0
        {4096, SWITCH_FLUSH_ALL, SWITCH_E_PARAM},
        {kVlan, SWITCH_FLUSH_ALL + 1, SWITCH_E_PARAM},
    };
    for (const auto& c : edges) {
        EXPECT_EQ(hw_driver_delete_mac_by_vlan(0, c.vid, c.flags), c.status) << c.vid << " " << c.flags;
    }
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_delete_mac_by_vlan(0, kSlotVlan, SWITCH_FLUSH_ALL), 0); }),
                HasSubstr("fid of volt 0 vlan 200 not found rv -7\n\r"));
    EXPECT_EQ(chip::fdb.size(), 2U);
    ASSERT_EQ(hw_driver_delete_mac_by_vlan(0, kVlan, SWITCH_FLUSH_ALL), 0);
    EXPECT_EQ(fdb_entry(mac_ending(1), fid), nullptr);
    EXPECT_NE(fdb_entry(mac_ending(2), slot_fid), nullptr);
}

TEST_F(Flush, TheWholeTableByKind)
{
    const struct {
        uint32_t flags;
        int status;
        bool dynamic_left;
        bool static_left;
    } cases[] = {
        {SWITCH_FLUSH_DYNAMIC, 0, false, true},
        {SWITCH_FLUSH_STATIC, 0, true, false},
        {SWITCH_FLUSH_ALL, 0, false, false},
        {SWITCH_FLUSH_ALL + 1, SWITCH_E_PARAM, true, true},
    };
    uint8_t last = 0;
    for (const auto& c : cases) {
        const chip::FdbMac dynamic = mac_ending(++last);
        const chip::FdbMac fixed = mac_ending(++last);
        learn(dynamic, fid, 0x1F05);
        learn(fixed, slot_fid, 0x1F06, CTC_L2_FLAG_IS_STATIC);
        EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_delete_mac_all(0, c.flags), c.status) << c.flags; }),
                  c.status == 0 ? "" : "Error: hw_driver_delete_mac_all line,N\r\nrv=-4 Invalid parameter\r\n")
            << "no argument line of its own";
        EXPECT_EQ(fdb_entry(dynamic, fid) != nullptr, c.dynamic_left) << c.flags;
        EXPECT_EQ(fdb_entry(fixed, slot_fid) != nullptr, c.static_left) << c.flags;
    }
    const chip::FdbMac dynamic = mac_ending(++last);
    const chip::FdbMac fixed = mac_ending(++last);
    learn(dynamic, fid, 0x1F05);
    learn(fixed, slot_fid, 0x1F06, CTC_L2_FLAG_IS_STATIC);
    ASSERT_EQ(switch_delete_static_mac_all(0), 0);
    EXPECT_NE(fdb_entry(dynamic, fid), nullptr);
    EXPECT_EQ(fdb_entry(fixed, slot_fid), nullptr);
}

TEST_F(Flush, TheRemoteFlushTakesTrunksAndThePeerChipAndGoesOnAfterAFailure)
{
    learn(mac_ending(1), fid, 0x1F20); // trunk id 32, the one beyond the 32 trunks
    learn(mac_ending(2), fid, 0x1F00);
    learn(mac_ending(3), fid, gport_of(2, 300));
    learn(mac_ending(4), fid, gport_of(2, 5), CTC_L2_FLAG_IS_STATIC);
    learn(mac_ending(5), fid, uplink_gport); // this card's chip
    chip::start_journal();
    chip::fail("ctc_l2_flush_fdb"); // the first gport with entries, trunk 0
    EXPECT_EQ(hw_driver_delete_static_mac_all(0), 0);
    EXPECT_EQ(calls_of("ctc_l2_flush_fdb"), 4U);
    EXPECT_EQ(calls_of("ctc_l2_get_fdb_count"), 33U + 512U);
    EXPECT_NE(fdb_entry(mac_ending(2), fid), nullptr);
    EXPECT_EQ(fdb_entry(mac_ending(1), fid), nullptr);
    EXPECT_EQ(fdb_entry(mac_ending(3), fid), nullptr);
    EXPECT_EQ(fdb_entry(mac_ending(4), fid), nullptr);
    EXPECT_NE(fdb_entry(mac_ending(5), fid), nullptr);
}

} // namespace
