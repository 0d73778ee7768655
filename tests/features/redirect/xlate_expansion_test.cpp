#include "base/debug.h"
#include "base/gport.h"
#include "base/lock.h"
#include "chip/loopback.h"
#include "chip/nexthop.h"
#include "chip/port.h"
#include "chip/scl.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/model/port_translation.h"
#include "features/redirect/expansion.h"
#include "features/redirect/xlate_expansion.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <ctc/error.h>

#include <array>
#include <utility>

namespace {

constexpr int32_t kCard = 3;
constexpr std::array<uint8_t, 6> kSmac{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
constexpr std::array<uint8_t, 6> kMask{0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

/// Device type 17 on chip 0: line-card port 3 with four chip ports is the expansion card, slot port 1 the PON
/// line card and uplink 8 the uplink.
class XlateExpansion : public FdbCard {
protected:
    void SetUp() override
    {
        FdbCard::SetUp();
        give_work_mode(kCard, 4);
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_ctc_set_port_expansion_type(kUplink, SWITCH_EXPANSION_UPLINK), 0);
        ASSERT_EQ(switch_ctc_set_port_expansion_type(kSlot, SWITCH_EXPANSION_PON_LINECARD), 0);
        ASSERT_EQ(switch_ctc_set_port_expansion_type(kCard, SWITCH_EXPANSION_CARD), 0);
    }

    static int enable(int32_t en)
    {
        const Guard lock(g_sdk_lock);
        return switch_ctc_enable_external_vlan_xlate_expansion(en);
    }

    static int redirect(int32_t src_port, int32_t dst_port)
    {
        const Guard lock(g_sdk_lock);
        return switch_ctc_vlan_xlate_test_mac_vlan_range_redirect_to_port(0, src_port, dst_port, kSmac.data(),
                                                                          kMask.data(), nullptr, nullptr, 100, 4095);
    }

    static uint32_t nexthop_of(uint32_t gport)
    {
        const chip::Lock lock;
        return chip::cross_connects.value_or(gport, 0);
    }
};

TEST_F(XlateExpansion, EachCardIsWiredToBothEnds)
{
    PortGports card;
    ASSERT_EQ(switch_port_gports(kCard, &card), 0);
    uint32_t pon[12] = {};
    uint32_t count = 0;
    ASSERT_EQ(switch_volt_port_logical_to_gport(0, kSlot, pon, &count), 0);

    ASSERT_EQ(enable(1), 0);
    EXPECT_EQ(nexthop_of(card[1]), chip::l2uc_nexthop(pon[0]));
    EXPECT_EQ(nexthop_of(card[2]), chip::l2uc_nexthop(uplink_gport));

    ASSERT_EQ(enable(0), 0);
    EXPECT_EQ(nexthop_of(card[1]), 0U);
    EXPECT_EQ(port_expansion_table[kCard], SWITCH_EXPANSION_NONE);
    EXPECT_EQ(enable(1), SWITCH_E_NOT_FOUND);
}

TEST_F(XlateExpansion, ACardThatCannotBeTranslatedEndsTheWiring)
{
    constexpr int32_t kLaterCard = 5;
    give_work_mode(kLaterCard, 4);
    {
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_ctc_set_port_expansion_type(kLaterCard, SWITCH_EXPANSION_CARD), 0);
    }
    PortGports later;
    ASSERT_EQ(switch_port_gports(kLaterCard, &later), 0);
    give_work_mode(kCard, 0); // the first card of the walk no longer translates
    g_switch_debug_flags |= debug_mask(Report::error);
    const std::string console = console_of([] { EXPECT_EQ(enable(1), SWITCH_E_NOT_FOUND); });
    EXPECT_THAT(console,
                HasSubstr("switch_port_logical_to_physical( port, rvte_gport_id_lst, &rvte_gport_cnt) ret=-7"));
    EXPECT_EQ(nexthop_of(later[1]), 0U);
    EXPECT_EQ(nexthop_of(later[2]), 0U);
}

TEST_F(XlateExpansion, TheUplinkEndMayBeTheLastPortOfTheRange)
{
    ASSERT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_GT3K), 0); // uplink card B: ports 24 to 31
    const int32_t last_port = SWITCH_LOG_PORT_UPLINK_B_8;
    {
        const Guard lock(g_sdk_lock);
        ASSERT_EQ(switch_ctc_set_port_expansion_type(last_port, SWITCH_EXPANSION_UPLINK), 0);
    }
    PortGports card;
    ASSERT_EQ(switch_port_gports(kCard, &card), 0);
    PortGports last;
    ASSERT_EQ(switch_port_gports(last_port, &last), 0);
    ASSERT_EQ(enable(1), 0);
    EXPECT_EQ(nexthop_of(card[2]), chip::l2uc_nexthop(last.front()));
    ASSERT_EQ(enable(0), 0);
    EXPECT_EQ(port_expansion_table[last_port], SWITCH_EXPANSION_NONE);
}

TEST_F(XlateExpansion, RedirectsOfBothDirectionsCoexistAndAreReleased)
{
    const size_t entries_before = chip::scl_entries.size();
    const size_t groups_before = chip::scl_groups.size();
    ASSERT_EQ(redirect(kSlot, kCard), 0);
    ASSERT_EQ(redirect(kUplink, kCard), 0);
    const uint32_t upstream = port_vlan_xlate_expansion_upstream_scl_entry_table[kCard];
    EXPECT_NE(upstream, 0U);
    EXPECT_NE(port_vlan_xlate_expansion_downstream_scl_entry_table[kCard], 0U);
    EXPECT_EQ(chip::scl_entries.size(), entries_before + 2);

    // Frames from the line card go to the card's PON-side chip port, from the uplink to its uplink side; each
    // source is known to its entry's group by its class, port + 200.
    PortGports card;
    ASSERT_EQ(switch_port_gports(kCard, &card), 0);
    const auto redirect_of = [](const uint32_t* entries, const uint32_t* groups) {
        const chip::Lock lock;
        return std::pair(chip::scl_entries.at(entries[kCard]).entry.action.nh_id,
                         chip::scl_groups.at(groups[kCard]).un.class_id);
    };
    EXPECT_EQ(redirect_of(port_vlan_xlate_expansion_upstream_scl_entry_table,
                          port_vlan_xlate_expansion_upstream_scl_group_table),
              std::pair(chip::l2uc_nexthop(card[1]), uint16_t{kSlot + 200}));
    EXPECT_EQ(redirect_of(port_vlan_xlate_expansion_downstream_scl_entry_table,
                          port_vlan_xlate_expansion_downstream_scl_group_table),
              std::pair(chip::l2uc_nexthop(card[2]), uint16_t{kUplink + 200}));
    const auto& lookup = chip::ports.at(uplink_gport).scl[CTC_INGRESS][0];
    ASSERT_TRUE(lookup.has_value());
    EXPECT_EQ(lookup->class_id, kUplink + 200);
    EXPECT_EQ(lookup->hash_type * 10 + lookup->tcam_type, 22);

    ASSERT_EQ(redirect(kSlot, kCard), 0); // replaces the upstream entry
    EXPECT_EQ(chip::scl_entries.size(), entries_before + 2);

    // A failed nexthop lookup keeps the entry that works.
    const uint32_t kept = port_vlan_xlate_expansion_upstream_scl_entry_table[kCard];
    chip::fail("ctc_nh_get_l2uc", CTC_E_HW_FAIL);
    EXPECT_EQ(redirect(kSlot, kCard), CTC_E_HW_FAIL);
    EXPECT_EQ(port_vlan_xlate_expansion_upstream_scl_entry_table[kCard], kept);

    const std::pair<int32_t, int32_t> refused[] = {
        {kSlot, kSlot}, // not an expansion-card port
        {0, kCard},     {42, kCard}, {kSlot, 0}, {kSlot, 42},
    };
    for (const auto& [source, destination] : refused) {
        EXPECT_EQ(redirect(source, destination), SWITCH_E_PARAM) << source << " " << destination;
    }

    ASSERT_EQ(enable(0), 0);
    EXPECT_EQ(chip::scl_entries.size(), entries_before);
    EXPECT_EQ(chip::scl_groups.size(), groups_before);
    EXPECT_EQ(port_vlan_xlate_expansion_downstream_scl_group_table[kCard], 0U);
}

} // namespace
