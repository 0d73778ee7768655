#include "base/debug.h"
#include "base/gport.h"
#include "chip/gate.h"
#include "chip/packet.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/volt/membership.h"
#include "features/packet/port_send.h"
#include "features/packet/rx_fixture.h"
#include "features/packet/vlan_send.h"
#include "support/volt.h"

#include <ctc/error.h>
#include <ctc/linkagg.h>
#include <ctc/vlan.h>

#include <functional>

namespace {

// Device type 17, chip 0: slot ports 1 to 7 with internal gports 0x30 + vOLT and 0x39 + vOLT on their first two
// channels; port 8 is an uplink of this card.
constexpr int32_t kSlot = 1;
constexpr int32_t kUplink = 8;
constexpr uint32_t kVid = 100;
constexpr uint32_t kTid = 4;
/// Of no VLAN that the tests use, so that it cannot be read for the VLAN.
constexpr uint32_t kPriority = 5;

class PortSend : public testing::Test {
protected:
    void SetUp() override
    {
        boot({.device_type = 17, .chip = 0});
        give_work_mode(kSlot, 2);
        give_work_mode(kUplink, 1);
        for (const uint32_t volt : {0U, 7U}) { // the first and the last host vOLT
            ASSERT_EQ(hw_driver_volt_obj_add(volt, kSlot), 0);
        }
        chip::sent_packets.clear();
    }

    static std::vector<uint32_t> destinations()
    {
        std::vector<uint32_t> gports;
        for (const chip::SentPacket& packet : chip::sent_packets) {
            gports.push_back(packet.tx_info.dest_gport);
        }
        return gports;
    }

    static std::vector<uint32_t> gports_of(int32_t port)
    {
        uint32_t gports[12] = {};
        uint32_t count = 0;
        EXPECT_EQ(hw_driver_get_port_physical_list(0, static_cast<uint32_t>(port), gports, &count), 0);
        return {gports, gports + count};
    }

    const std::vector<uint8_t> frame_ = ethernet_frame(100, kVid);
};

TEST_F(PortSend, ASlotPortGetsACopyOnEachFloodGportOfEachOfItsVolts)
{
    const struct {
        uint32_t vlan;
        uint32_t flag;
        std::vector<uint32_t> gports;
    } cases[] = {
        {0, kSlotSendAll, {0x30, 0x39, 0x37, 0x40}},
        {0, kSlotSendSkipFirst, {0x39, 0x40}},
        {VLAN_4089, kSlotSendFirstOnly, {0x30}},
        {VLAN_4089, kSlotSendAll, {0x30, 0x39, 0x37, 0x40}},
    };
    for (const auto& c : cases) {
        chip::sent_packets.clear();
        EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kSlot, frame_.data(), 100, 1, c.vlan, c.flag), 0);
        EXPECT_EQ(destinations(), c.gports) << c.vlan << " flag " << c.flag;
    }
    EXPECT_EQ(chip::sent_packets[0].bytes, frame_);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(PortSend, TheEntryUsesEveryGportAndAPortOfNeitherKindIsRefused)
{
    EXPECT_EQ(hw_driver_send_pkt_to_port_tag(0, kSlot, frame_.data(), 100, 0), 0);
    EXPECT_EQ(destinations(), (std::vector<uint32_t>{0x30, 0x39, 0x37, 0x40}));
    EXPECT_EQ(chip::sent_packets[0].bytes.size(), 96U);

    chip::sent_packets.clear();
    EXPECT_EQ(hw_driver_send_pkt_to_port_tag(0, kUplink, frame_.data(), 100, 1), 0);
    EXPECT_EQ(destinations(), gports_of(kUplink));
    EXPECT_EQ(hw_driver_send_pkt_to_port_tag(0, 0, frame_.data(), 100, 1), -4);
    EXPECT_EQ(hw_driver_send_pkt_to_port_tag(0, kSlot, nullptr, 100, 1), -4);
}

TEST_F(PortSend, AnUplinkOfSeveralGportsGetsACopyOnEachButOneOfAVlan4089Frame)
{
    const int32_t kWide = SWITCH_LOG_PORT_UPLINK_B_1; // four chip ports on a five-port card
    ASSERT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_DW5N), 0);
    give_work_mode(kWide, 4);
    const std::vector<uint32_t> gports = gports_of(kWide);
    ASSERT_EQ(gports.size(), 4U);
    const struct {
        uint32_t vlan;
        std::vector<uint32_t> gports;
    } cases[] = {
        {0, gports},
        {VLAN_4088, gports},
        {VLAN_4089, {gports.front()}},
        {VLAN_4090, gports},
    };
    for (const auto& c : cases) {
        chip::sent_packets.clear();
        EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kWide, frame_.data(), 100, 1, c.vlan, kSlotSendFirstOnly), 0);
        EXPECT_EQ(destinations(), c.gports) << c.vlan;
    }
}

TEST_F(PortSend, AFanOutWhoseEveryCopyIsRefusedGivesTheLastRefusal)
{
    EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kSlot, frame_.data(), 15, 1, 0, kSlotSendAll), -1000);
    chip::fail("ctc_packet_tx", CTC_E_INVALID_PARAM, 1);
    EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kSlot, frame_.data(), 100, 1, 0, kSlotSendAll), 0)
        << "three of four copies went out";
    EXPECT_EQ(chip::sent_packets.size(), 3U);
    for (int nth = 1; nth <= 4; ++nth) {
        chip::fail("ctc_packet_tx", CTC_E_INVALID_PARAM, nth);
    }
    EXPECT_EQ(switch_ctc_send_pkt_to_port_tag(0, kSlot, frame_.data(), 100, 1, 0, kSlotSendAll), CTC_E_INVALID_PARAM);
}

TEST_F(PortSend, AVlanSendNeedsMembershipAndAVidOfTheVlans)
{
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot, kVid), 0);
    const struct {
        uint32_t vid;
        size_t copies;
    } cases[] = {
        {0, 4},           // the frame leaves as it is
        {kVid, 4},        // a member of VLAN 100 in vOLTs 0 and 7
        {200, 0},         // no member
        {4096 + kVid, 0}, // beyond the VLANs: not a member, and nothing is read past the FID table
    };
    for (const auto& c : cases) {
        chip::sent_packets.clear();
        EXPECT_EQ(switch_ctc_send_pkt_to_port(0, kSlot, c.vid, 0, frame_.data(), 100), 0) << c.vid;
        EXPECT_EQ(chip::sent_packets.size(), c.copies) << c.vid;
    }
    // The entry passes the low 16 bits of the host's word: 0x10064 is VLAN 100.
    chip::sent_packets.clear();
    EXPECT_EQ(hw_driver_send_pkt_to_port(0, kSlot, SWITCH_PORT_TYPE_LOGIC, 0x10000 + kVid, 0, frame_.data(), 100), 0);
    EXPECT_EQ(chip::sent_packets.size(), 4U);
    EXPECT_EQ(switch_ctc_send_pkt_to_port(0, 42, 0, 0, frame_.data(), 100), 0);
    EXPECT_EQ(hw_driver_send_pkt_to_port_slot_slave(0, kSlot, SWITCH_PORT_TYPE_LOGIC, 0, 0, frame_.data(), 100), 0);
    EXPECT_EQ(hw_driver_send_pkt_to_port_universal(0, kSlot, SWITCH_PORT_TYPE_LOGIC, 0, 0, frame_.data(), 100), 0);
    EXPECT_EQ(chip::sent_packets.size(), 4U + 2U + 4U);
}

// The traces and refusals of a send name the send that the host asked for, whichever step meets them.
TEST_F(PortSend, ReportsNameTheSendThatWasAsked)
{
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot, kVid), 0);
    ctc_linkagg_group_t group{.tid = kTid};
    ASSERT_EQ(ctc_linkagg_create(&group), 0);
    ASSERT_EQ(ctc_linkagg_add_port(kTid, gports_of(kUplink)[0]), 0);
    g_switch_debug_flags |= debug_mask(Report::tx) | debug_mask(Report::param) | debug_mask(Report::verbose);
    const uint8_t* data = frame_.data();
    const struct {
        std::function<void()> send;
        const char* report;
    } cases[] = {
        {[&] { switch_ctc_send_pkt_to_port(0, kSlot, 200, 0, data, 100); },
         "TX: switch_ctc_send_pkt_to_port line,N\r\nError: log_port_id 1 is not in vid 200 of all volts \r\n"},
        {[&] { switch_ctc_send_pkt_to_port_universal(0, kSlot, kVid, 0, data, 100); },
         "TX: switch_ctc_send_pkt_to_port_universal line,N\r\nvid tag="},
        {[&] { switch_ctc_send_pkt_to_port_slot_slave(0, kSlot, 0, 0, nullptr, 100); },
         "Error: switch_ctc_send_pkt_to_port_slot_slave line,N\r\ndata(0)==NULL(0)\r\n"},
        {[&] { switch_ctc_send_pkt_to_trunk(0, kTid, kVid, 0, data, 100); },
         "TX: switch_ctc_send_pkt_to_trunk line,N\r\nError: log_port_id 8 is not in vid 100 of all volts \r\n"},
        {[&] { switch_ctc_send_pkt_to_port_tag(0, kSlot, data, 100, 1, 0, kSlotSendAll); },
         "Params: switch_ctc_send_pkt_to_port_tag line,N\r\nsend packet to internal port 0x30\n\r"},
        {[&] { switch_ctc_send_pkt_to_port_tag(0, kSlot, data, 100, 1, 0, kSlotSendAll); },
         "Params: switch_ctc_send_pkt_to_port_tag line,N\r\nlogic port 1 not belong to volt_id 1\n\r"},
        {[&] { switch_ctc_send_pkt_to_port_tag(0, kUplink, data, 100, 1, 0, kSlotSendAll); },
         "Params: switch_ctc_send_pkt_to_port_tag line,N\r\nsend packet to phy port 0x"},
        {[&] { switch_ctc_send_pkt_to_vlan(0, 0, kVid, 0, data, 100); },
         "Params: switch_ctc_send_pkt_to_vlan line,N\r\nunit=0, exclude_port=0, vid=100"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(console_of(c.send), HasSubstr(c.report));
    }
    chip::fail("ctc_vlan_get_ports");
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(
        console_of([&] { switch_ctc_send_pkt_to_vlan(0, 0, kVid, 0, data, 100); }),
        HasSubstr("Waring: switch_ctc_send_pkt_to_vlan line,N\r\nctc_vlan_get_ports(vid, 0, port_bitmap)=-29000"));
}

TEST_F(PortSend, ATrunkGetsOneUntaggedFrameOnItsGport)
{
    ctc_linkagg_group_t group{.tid = kTid};
    ASSERT_EQ(ctc_linkagg_create(&group), 0);
    EXPECT_EQ(hw_driver_send_pkt_to_port(0, kTid, SWITCH_PORT_TYPE_TRUNK, 0, 0, frame_.data(), 100), 0);
    EXPECT_TRUE(chip::sent_packets.empty()) << "a trunk without members";

    ASSERT_EQ(ctc_linkagg_add_port(kTid, gports_of(kUplink)[0]), 0);
    EXPECT_EQ(hw_driver_send_pkt_to_port(0, kTid, SWITCH_PORT_TYPE_TRUNK, 0, 0, frame_.data(), 100), 0);
    ASSERT_EQ(chip::sent_packets.size(), 1U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.dest_gport, 0x1F04U);
    EXPECT_EQ(chip::sent_packets[0].tx_info.flags, 0x28U);
    EXPECT_EQ(chip::sent_packets[0].bytes.size(), 96U);
    EXPECT_EQ(hw_driver_send_pkt_to_port(0, kTid, SWITCH_PORT_TYPE_TRUNK, 0, 0, frame_.data(), 15), -1000);
}

TEST_F(PortSend, AnotherPortTypeIsUnavailableWithoutTheLock)
{
    EXPECT_EQ(console_of([&] {
                  EXPECT_EQ(hw_driver_send_pkt_to_port(0, kSlot, SWITCH_PORT_TYPE_GPORT, 0, 0, frame_.data(), 100),
                            -16);
              }),
              "Error: hw_driver_send_pkt_to_port line,N\r\nrv=-16 Feature unavailable\r\n");
    EXPECT_TRUE(chip::sent_packets.empty());
}

TEST_F(PortSend, APortListNeedsItsPortsAndIgnoresSingleResults)
{
    EXPECT_EQ(hw_driver_send_pkt_to_ports(0, nullptr, 2, 0, 0, frame_.data(), 100), -4);
    EXPECT_EQ(hw_driver_send_pkt_to_ports(0, nullptr, 0, 0, 0, frame_.data(), 100), 0);
    const uint32_t ports[] = {kUplink, 0, kSlot};
    EXPECT_EQ(hw_driver_send_pkt_to_ports(0, ports, 3, 0, 0, frame_.data(), 100), 0);
    EXPECT_EQ(chip::sent_packets.size(), gports_of(kUplink).size() + 4U) << "port 0 is refused alone";
}

TEST_F(PortSend, AVlanSendServesEachLogicalPortOnce)
{
    ASSERT_EQ(switch_volt_port_vlan_set(kSlot, kVid), 0);
    for (const uint32_t gport : gports_of(kSlot)) {
        ASSERT_EQ(ctc_vlan_add_port(static_cast<uint16_t>(kVid), gport), 0);
    }
    ASSERT_EQ(gports_of(kSlot).size(), 2U);
    EXPECT_EQ(hw_driver_send_pkt_to_vlan(0, 0, kVid, kPriority, frame_.data(), 100), 0);
    EXPECT_EQ(destinations(), (std::vector<uint32_t>{0x30, 0x39, 0x37, 0x40})) << "one port send for two chip ports";

    chip::sent_packets.clear();
    EXPECT_EQ(hw_driver_send_pkt_to_vlan(0, kSlot, kVid, 0, frame_.data(), 100), 0);
    EXPECT_TRUE(chip::sent_packets.empty());
    EXPECT_EQ(hw_driver_send_pkt_to_vlan(1, 0, kVid, kPriority, frame_.data(), 100), 0); // the last unit
    EXPECT_EQ(chip::sent_packets.size(), 4U);
    EXPECT_EQ(hw_driver_send_pkt_to_vlan(2, 0, kVid, 0, frame_.data(), 100), -4);
    EXPECT_EQ(hw_driver_send_pkt_to_vlan(0, 6, kVid, 0, frame_.data(), 100), -7) << "port 6 has no work mode";
    // The members are read before the excluded port is translated.
    chip::fail("ctc_vlan_get_ports");
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_send_pkt_to_vlan(0, 6, kVid, 0, frame_.data(), 100), -7); }),
                HasSubstr("ctc_vlan_get_ports(vid, 0, port_bitmap)=-29000"));
}

// The other main card reads its own chip's members and names its own chip's gports: with chip 0's numbers its
// uplink's local ports would name the first card's uplinks.
TEST(VlanSendOnChip2, ReachesTheMembersOfThisCardsChip)
{
    constexpr int32_t kOwnUplink = 12; // on chip 2; ports 8 to 11 are the first card's
    boot({.device_type = 17, .chip = 2});
    give_work_mode(kOwnUplink, 1);
    ASSERT_EQ(hw_driver_volt_obj_add(0, kOwnUplink), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kOwnUplink, kVid), 0);
    uint32_t gports[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(hw_driver_get_port_physical_list(0, kOwnUplink, gports, &count), 0);
    ASSERT_GT(count, 0U);
    for (uint32_t i = 0; i < count; ++i) {
        ASSERT_EQ(chip_of(gports[i]), 2U);
        ASSERT_EQ(ctc_vlan_add_port(static_cast<uint16_t>(kVid), gports[i]), 0);
    }
    chip::sent_packets.clear();
    const std::vector<uint8_t> frame = ethernet_frame(100, kVid);
    EXPECT_EQ(hw_driver_send_pkt_to_vlan(0, 0, kVid, kPriority, frame.data(), 100), 0);
    std::vector<uint32_t> sent;
    for (const chip::SentPacket& packet : chip::sent_packets) {
        sent.push_back(packet.tx_info.dest_gport);
    }
    EXPECT_EQ(sent, std::vector<uint32_t>(gports, gports + count)) << "one copy on each of the uplink's gports";
}

} // namespace
