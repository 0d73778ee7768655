/*
 * Checks how a multicast address is given a chosen group id: a free id creates the address or
 * moves it, and an id held by another address first pushes that holder to a new one. The tests
 * compare three places that must agree, namely the chip's address table, the software record and
 * the id pool. Refused or failed assignments must leave all three as they were, which snapshots
 * confirm.
 */
#include "base/debug.h"
#include "base/id_pools.h"
#include "chip/l2mcast.h"
#include "features/multicast/group_table.h"
#include "support/card.h"
#include "support/fdb.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/multicast.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <array>
#include <string>

namespace {

constexpr std::array<uint8_t, 6> kGroup{0x01, 0x00, 0x5e, 0x0a, 0x0b, 0x0c};
constexpr std::array<uint8_t, 6> kOther{0x01, 0x00, 0x5e, 0x0a, 0x0b, 0x0d};
// A port whose joins are counted in the record but do not appear among the chip's members, as the
// move test shows.
constexpr uint32_t kPeerGport = 0x0212;

class GroupIds : public FdbCard {
protected:
    int assign(uint32_t group_id, const std::array<uint8_t, 6>& mac = kGroup)
    {
        return hw_driver_set_mcast_addr_groupid(0, mac.data(), 0, kVlan, group_id);
    }

    // Returns the address's group id when it succeeds, so a second join of the same address gives
    // the same number.
    int join(const std::array<uint8_t, 6>& mac, uint32_t gport)
    {
        const port_info info{.log_port_id = 0, .phy_gport_id = gport, .port_type = 1};
        return hw_driver_add_mcast_port(0, 0, mac.data(), kVlan, &info);
    }

    chip::McastAddress in_chip(const std::array<uint8_t, 6>& mac) const
    {
        const chip::Lock lock;
        // The fallback for a missing address has member 99, so a check for an empty member list
        // fails on an address that does not exist instead of passing by accident.
        return chip::mcast_addresses.value_or({mac, fid}, {.group_id = 0, .members = {99}});
    }

    // The tests dereference the result without a check, so it is meant for addresses that were
    // already created.
    const switch_mc_group_entry* recorded(const std::array<uint8_t, 6>& mac) const
    {
        return mcast_group_find(mac.data(), fid);
    }

    /// Whether the pool still holds the id for someone; it is left as it was.
    static bool taken(uint32_t group_id)
    {
        // Probes by trying to take the id: success means it was free, and it is given back at
        // once. A failure of any kind counts as taken.
        const int status = switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_MC_GROUPID, group_id);
        if (status == SWITCH_E_NONE) {
            switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MC_GROUPID, group_id);
        }
        return status != SWITCH_E_NONE;
    }
};

TEST_F(GroupIds, AFreeIdCreatesTheAddressAndTheSameIdChangesNothing)
{
    EXPECT_EQ(assign(12000), 0);
    EXPECT_EQ(in_chip(kGroup).group_id, 12000);
    EXPECT_THAT(in_chip(kGroup).members, IsEmpty());
    EXPECT_EQ(recorded(kGroup)->port_count, 0U);

    // The journal shows that assigning the same id again makes no multicast call to the chip,
    // which comparing the end state alone could not prove.
    chip::start_journal();
    EXPECT_EQ(assign(12000), 0);
    EXPECT_THAT(chip::journal(), Not(Contains(testing::StartsWith("ctc_l2mcast"))));
}

TEST_F(GroupIds, AMoveReplaysTheLocalMembersAndFreesTheOldId)
{
    const int old_id = join(kGroup, uplink_gport);
    ASSERT_GT(old_id, 0);
    // The address now has one local and one peer member. After the move the record must still
    // count 2, while only the local port is replayed into the chip.
    ASSERT_EQ(join(kGroup, kPeerGport), old_id);

    EXPECT_EQ(assign(12000), 0);
    EXPECT_EQ(in_chip(kGroup).group_id, 12000);
    EXPECT_THAT(in_chip(kGroup).members, ElementsAre(uplink_gport));
    EXPECT_EQ(recorded(kGroup)->group_id, 12000U);
    EXPECT_EQ(recorded(kGroup)->port_count, 2U);
    EXPECT_FALSE(taken(static_cast<uint32_t>(old_id)));
}

TEST_F(GroupIds, TheHolderOfTheIdMovesToAFreshOne)
{
    ASSERT_EQ(assign(12000, kOther), 0);
    // The lowest bit of the first byte is clear, so this is not a multicast address. It has to be
    // refused before the holder of 12000 is moved.
    const std::array<uint8_t, 6> unicast{0x00, 0x00, 0x5e, 0x0a, 0x0b, 0x0c};
    EXPECT_EQ(assign(12000, unicast), SWITCH_E_INTERNAL);
    EXPECT_EQ(in_chip(kOther).group_id, 12000); // a unicast MAC displaces no holder
    ASSERT_GT(join(kOther, uplink_gport), 0);
    // kGroup gets an id of its own first, so the assignment has to move two addresses: kOther from
    // 12000 to a fresh id, then kGroup from this id to 12000.
    const int group_id = join(kGroup, kPeerGport);
    ASSERT_GT(group_id, 0);

    EXPECT_EQ(assign(12000), 0);
    EXPECT_EQ(in_chip(kGroup).group_id, 12000);
    EXPECT_EQ(recorded(kGroup)->group_id, 12000U);
    const uint32_t fresh = recorded(kOther)->group_id;
    EXPECT_NE(fresh, 12000U);
    EXPECT_EQ(in_chip(kOther).group_id, fresh);
    EXPECT_THAT(in_chip(kOther).members, ElementsAre(uplink_gport));
    EXPECT_FALSE(taken(static_cast<uint32_t>(group_id))); // kGroup's old id
    EXPECT_TRUE(taken(12000));
    EXPECT_TRUE(taken(fresh));
}

// However the id is found, each step of the assignment traces in the assignment's name.
TEST_F(GroupIds, TheTracesOfAnAssignmentAreItsOwn)
{
    // Added to the flags already set, because the test also expects lines of the error level.
    g_switch_debug_flags |= debug_mask(Report::mc);
    constexpr const char* kSet = "switch_ctc_set_mcast_addr_groupid line,N\r\n";
    const auto traced = [&](const char* level, const char* text) {
        return HasSubstr(std::string(level) + kSet + text);
    };
    EXPECT_THAT(console_of([this] { EXPECT_EQ(assign(12000, kOther), 0); }),
                traced("MCAST: ", "the mcast addr has not been created and group id is not used\n\r"));
    ASSERT_GT(join(kGroup, kPeerGport), 0);
    const std::string moved = console_of([this] { EXPECT_EQ(assign(12000), 0); });
    const std::string holder_fid = "fid " + std::to_string(fid) + "\n\r";
    // kOther holds 12000 and kGroup has another id, so this one call passes through both the
    // displacement of the holder and the move of an existing address. Each step is looked for
    // separately, so their order is not checked.
    for (const char* step : {"the group id has been used for other mcast or fid\n\r",
                             "the group id has been used for mcast:01-00-5e-0a-0b-0d\r\n", holder_fid.c_str(),
                             "the group id has been used for another mcast\n\r", "allocate new group id ",
                             "the mcast addr has been created with other group id\n\r"}) {
        EXPECT_THAT(moved, traced("MCAST: ", step));
    }
    EXPECT_THAT(console_of([this] { EXPECT_EQ(assign(2000), SWITCH_E_FAIL); }),
                traced("Error: ", "the group id 2000 has been used for fid\n\r"));
    const std::array<uint8_t, 6> unicast{0x00, 0x00, 0x5e, 0x0a, 0x0b, 0x0c};
    EXPECT_THAT(console_of([&] { EXPECT_EQ(assign(12000, unicast), SWITCH_E_INTERNAL); }),
                traced("Error: ", "mac is not mcast addr.\r"));
    EXPECT_THAT(console_of([] { hw_driver_set_mcast_addr_groupid(0, kGroup.data(), 7, kVlan, 12000); }),
                traced("Error: ", "Error: switch_volt_tab_fid_get rv="));
}

TEST_F(GroupIds, RefusalsLeaveNoIdTaken)
{
    const std::array<uint8_t, 6> unicast{0x00, 0x00, 0x5e, 0x0a, 0x0b, 0x0c};
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(assign(2000), SWITCH_E_FAIL); // outside the pool: held by no address
    EXPECT_EQ(assign(12000, unicast), SWITCH_E_INTERNAL);
    // Values on both sides of each limit: -1 and 8, or VLAN 0 and 4096, fail the range check with
    // SWITCH_E_PARAM. Volt 7 and VLANs 1 and 4095 pass it and fail only at the FID lookup, with
    // SWITCH_E_INTERNAL.
    const struct {
        int32_t volt;
        uint32_t vid;
        int status;
    } edges[] = {
        {-1, kVlan, SWITCH_E_PARAM},  {0, 0, SWITCH_E_PARAM},    {0, 1, SWITCH_E_INTERNAL}, // accepted, but no FID
        {0, 4095, SWITCH_E_INTERNAL}, {0, 4096, SWITCH_E_PARAM}, {7, kVlan, SWITCH_E_INTERNAL},
        {8, kVlan, SWITCH_E_PARAM},
    };
    for (const auto& c : edges) {
        EXPECT_EQ(hw_driver_set_mcast_addr_groupid(0, kGroup.data(), c.volt, c.vid, 12000), c.status)
            << c.volt << " " << c.vid;
    }
    EXPECT_EQ(hw_driver_set_mcast_addr_groupid(0, nullptr, 0, kVlan, 12000), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_set_mcast_addr_groupid(0, kGroup.data(), 0, 101, 12000), SWITCH_E_INTERNAL);
    EXPECT_EQ(hw_driver_set_mcast_addr_groupid(2, kGroup.data(), 0, kVlan, 12000), SWITCH_E_PARAM);
    // Here the arguments are good and the chip refuses the new address, so the id reserved for it
    // must go back to the pool.
    chip::fail("ctc_l2mcast_add_addr", CTC_E_NO_RESOURCE);
    EXPECT_EQ(assign(12000), CTC_E_NO_RESOURCE);
    // One comparison covers all the refusals above; the lock count then shows that no early return
    // kept a lock.
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(GroupIds, AMoveThatTheChipRefusesPutsTheAddressBackOnItsOldId)
{
    // The member matters: the undo must restore the old id together with the port that had joined,
    // not just an empty address.
    const int old_id = join(kGroup, uplink_gport);
    ASSERT_GT(old_id, 0);
    const chip::Snapshot before = chip::snapshot();
    chip::fail("ctc_l2mcast_add_addr", CTC_E_NO_RESOURCE);
    const std::string console = console_of([this] { EXPECT_EQ(assign(12000), CTC_E_NO_RESOURCE); });
    // The failure is reported twice, first by the move with the chip call that failed, then by the
    // assignment with the move's result.
    EXPECT_THAT(console,
                HasSubstr("Error: switch_ctc_modify_mcast_addr_groupid line,N\r\n[switch_ctc_modify_mcast_addr_"
                          "groupid:N]ctc_l2mcast_add_addr(&l2mc_addr) ret="));
    EXPECT_THAT(console, HasSubstr("Error: switch_ctc_set_mcast_addr_groupid line,N\r\nswitch_ctc_modify_mcast_addr_"
                                   "groupid rv "));
    EXPECT_EQ(recorded(kGroup)->group_id, static_cast<uint32_t>(old_id));
    EXPECT_THAT(chip::changed_since(before), IsEmpty()); // the address, its member and both ids as they were
}

} // namespace
