#include "chip/event.h"
#include "support/card.h"

#include <ctc/oam.h>
#include <oltswitch/oam.h>
#include <oltswitch/types.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string kind;
    uint32_t value; ///< BFD: the discriminator; CCM: the defect
    uint32_t port;
    int is_trunk;
};

std::vector<Call> s_calls;
int s_first_answer = 0;

uint8_t s_last_diag = 0;
switch_ccm_event_t s_last_report{};

int first_bfd(uint32_t my_disc, uint8_t state, uint8_t diag)
{
    s_calls.push_back({"bfd", my_disc, state, 0});
    s_last_diag = diag;
    return s_first_answer;
}

int second_bfd(uint32_t my_disc, uint8_t /*state*/, uint8_t /*diag*/)
{
    s_calls.push_back({"bfd2", my_disc, 0, 0});
    return 0;
}

int ccm(switch_ccm_event_t* report, int is_trunk)
{
    s_calls.push_back({"ccm", report->def, report->port, is_trunk});
    s_last_report = *report;
    return 0;
}

using OamEvents = Card;

ctc_oam_event_entry_t entry(uint32_t mep_type, uint32_t bitmap, uint32_t gport, uint32_t discr = 0)
{
    ctc_oam_event_entry_t e{};
    e.mep_type = mep_type;
    e.event_bmp = bitmap;
    e.gport = gport;
    e.local_discr = discr;
    e.local_state = 3;
    return e;
}

TEST_F(OamEvents, EachEntryReachesItsOwnKindOfHandler)
{
    ASSERT_EQ(hw_driver_register_bfd_handler(0, first_bfd), 0);
    ASSERT_EQ(hw_driver_register_bfd_handler(1, second_bfd), 0); // the last unit
    ASSERT_EQ(hw_driver_register_ccm_handler(0, ccm), 0);
    EXPECT_EQ(hw_driver_register_bfd_handler(0, first_bfd), -8);
    EXPECT_EQ(hw_driver_register_ccm_handler(2, ccm), -4);
    EXPECT_EQ(hw_driver_register_oam_pkt_to_cpu_handler(0, nullptr), -4);

    const auto event = std::make_unique<ctc_oam_event_t>();
    event->valid_entry_num = 3;
    event->oam_event_entry[0] = entry(1, 0x500, 0x1F05);
    event->oam_event_entry[1] = entry(3, 0, 0, 77);
    event->oam_event_entry[2] = entry(2, 0x38, 0x1F09); // the last CFM type; 3 is the first of BFD
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, event.get()), 0);
    ASSERT_EQ(s_calls.size(), 4U);
    EXPECT_EQ(s_calls[0].kind, "ccm");
    EXPECT_EQ(s_calls[0].value, 2U) << "connected";
    EXPECT_EQ(s_calls[0].port, 5U);
    EXPECT_EQ(s_calls[0].is_trunk, 1);
    EXPECT_EQ(s_calls[1].kind, "bfd");
    EXPECT_EQ(s_calls[1].value, 77U);
    EXPECT_EQ(s_calls[1].port, 3U);
    EXPECT_EQ(s_calls[2].kind, "bfd2");
    EXPECT_EQ(s_calls[3].value, 5U) << "unexpected period";

    s_calls.clear();
    s_first_answer = SWITCH_HANDLED;
    event->valid_entry_num = 1;
    event->oam_event_entry[0] = entry(4, 0, 0, 9);
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, event.get()), 0);
    ASSERT_EQ(s_calls.size(), 1U) << "the first handler consumed it";
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, nullptr), -32000);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(OamEvents, EachFieldOfAnEntryReachesItsOwnPlaceInTheReport)
{
    ASSERT_EQ(hw_driver_register_bfd_handler(0, first_bfd), 0);
    ASSERT_EQ(hw_driver_register_ccm_handler(0, ccm), 0);
    const auto event = std::make_unique<ctc_oam_event_t>();
    event->valid_entry_num = 2;
    ctc_oam_event_entry_t& cfm = event->oam_event_entry[0];
    cfm = entry(1, 0x100, 0x1F06);
    cfm.maid[0] = 'M';
    cfm.maid[47] = 'Z';
    cfm.lmep_id = 11;
    cfm.rmep_id = 12;
    cfm.is_remote = 1;
    cfm.local_state = 21;
    cfm.local_diag = 22;
    cfm.remote_state = 23;
    cfm.remote_diag = 24;
    cfm.vlan_id = 100;
    cfm.cvlan_id = 200;
    cfm.md_level = 5;
    cfm.entry_data[0] = 31;
    cfm.entry_data[1] = 32;
    ctc_oam_event_entry_t& bfd = event->oam_event_entry[1];
    bfd = entry(3, 0, 0, 77);
    bfd.local_state = 2;
    bfd.local_diag = 6;
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, event.get()), 0);

    const switch_ccm_event_t& r = s_last_report;
    EXPECT_EQ(r.maid[0], 'M');
    EXPECT_EQ(r.maid[47], 'Z');
    EXPECT_EQ(r.lmep, 11);
    EXPECT_EQ(r.rmep, 12);
    EXPECT_EQ(r.is_remote, 1);
    EXPECT_EQ(r.def, 1U);
    EXPECT_EQ(r.port, 6U);
    EXPECT_THAT(r.state, ElementsAre(21, 22, 23, 24));
    EXPECT_EQ(r.vlan_id, 100);
    EXPECT_EQ(r.cvlan_id, 200);
    EXPECT_EQ(r.md_level, 5);
    EXPECT_THAT(r.entry_data, ElementsAre(31, 32));
    ASSERT_EQ(s_calls.size(), 2U);
    EXPECT_EQ(s_calls[1].value, 77U);
    EXPECT_EQ(s_calls[1].port, 2U) << "the local state";
    EXPECT_EQ(s_last_diag, 6) << "the local diagnostic";
}

TEST_F(OamEvents, TheDefectFollowsTheBitmapAndTheCountStaysInTheRecord)
{
    ASSERT_EQ(hw_driver_register_ccm_handler(0, ccm), 0);
    const struct {
        uint32_t bitmap;
        uint32_t def;
    } cases[] = {{0x100, 1}, {0x500, 2}, {0x540, 3}, {0x7C, 3}, {0x700, 4}, {0x38, 5},
                 {0x10, 6},  {0x08, 7},  {0x04, 8},  {0, 0},    {0x83, 0},  {0x981, 1}}; // 0x981: 0x100 in the mask
    const auto event = std::make_unique<ctc_oam_event_t>();
    event->valid_entry_num = std::size(cases);
    for (size_t i = 0; i < std::size(cases); ++i) {
        event->oam_event_entry[i] = entry(0, cases[i].bitmap, 0x1F01);
    }
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, event.get()), 0);
    ASSERT_EQ(s_calls.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(s_calls[i].value, cases[i].def) << std::hex << cases[i].bitmap;
    }

    s_calls.clear();
    for (ctc_oam_event_entry_t& each : event->oam_event_entry) {
        each = entry(0, 0x500, 0x1F01);
    }
    event->valid_entry_num = 0xFFFF; // the chip's count is not trusted past the record's room
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, event.get()), 0);
    EXPECT_EQ(s_calls.size(), CTC_OAM_EVENT_MAX_ENTRY_NUM);

    s_calls.clear();
    event->valid_entry_num = 1;
    event->oam_event_entry[0] = entry(0, 0x500, 0x7F); // a gport that no port owns
    EXPECT_EQ(chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, event.get()), 0);
    EXPECT_TRUE(s_calls.empty());
}

} // namespace
