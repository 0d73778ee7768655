/*
 * Adds and removes IP multicast groups and their members and compares the result with
 * chip::ipmc_groups. One record type carries the group's key, its id and a member; group_of builds
 * a valid one and the tests then change single fields. Group calls ignore the member part, while
 * member calls need the group to exist already. The IpMulticastMember fixture therefore adds a
 * group before each of its tests, which then vary only the members.
 */
#include "chip/ipmc.h"
#include "routing.h"

#include <oltswitch/debug.h>
#include <oltswitch/l3.h>

namespace {

using IpMulticast = Card;

// Fields not set here stay zero, so group_id is 0 and an add picks an id. For type 2 the same four
// address bytes and 32-bit masks are used with zeros behind them, so records of the two types
// differ in ip_type alone.
switch_ipmc_group_info group_of(uint8_t ip_type = 1)
{
    switch_ipmc_group_info info{};
    info.ip_type = ip_type;
    info.vrfid = 3;
    info.src_ip_mask_len = 32;
    info.group_ip_mask_len = 32;
    const uint8_t source[] = {10, 0, 0, 9};
    const uint8_t group[] = {239, 1, 2, 3};
    std::copy(std::begin(source), std::end(source), info.src_ip);
    std::copy(std::begin(group), std::end(group), info.group_ip);
    return info;
}

TEST_F(IpMulticast, AGroupTakesAnIdThatItsRemovalFrees)
{
    const chip::Snapshot before = chip::snapshot();
    switch_ipmc_group_info info = group_of();
    // An add writes the id it picked back into the caller's record, and the removal below passes
    // that same record.
    ASSERT_EQ(hw_driver_ipmc_group_set(0, &info, 1), 0);
    EXPECT_EQ(info.group_id, 1U);
    ASSERT_EQ(chip::ipmc_groups.size(), 1U);
    // Both names refer into the chip's map, so they are good only until the group is removed.
    const auto& [key, group] = *chip::ipmc_groups.begin();
    EXPECT_EQ(group.group_id, 1U);
    EXPECT_EQ(key.vrfid, 3U);
    EXPECT_EQ(key.src[0], 0x0A000009U);
    EXPECT_EQ(key.group[0], 0xEF010203U);
    EXPECT_FALSE(key.l2mc);

    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 0), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // The record is still well formed, so the second removal gets as far as the chip, whose code
    // is returned unchanged.
    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 0), CTC_E_ENTRY_NOT_EXIST);
}

TEST_F(IpMulticast, ABridgedGroupIsAnotherEntryWithItsFlag)
{
    switch_ipmc_group_info routed = group_of(2);
    switch_ipmc_group_info bridged = group_of(2);
    bridged.is_l2mc = 1;
    // A nonzero id is kept as the caller gave it, unlike the routed group's 0, which asks for one.
    bridged.group_id = 77;
    ASSERT_EQ(hw_driver_ipmc_group_set(0, &routed, 1), 0);
    ASSERT_EQ(hw_driver_ipmc_group_set(0, &bridged, 1), 0);
    EXPECT_EQ(bridged.group_id, 77U);
    ASSERT_EQ(chip::ipmc_groups.size(), 2U);
    // Relies on the map's order: the two keys differ only in the l2mc flag, and the bridged one
    // sorts second.
    const auto& [key, stored] = *std::next(chip::ipmc_groups.begin());
    EXPECT_TRUE(key.l2mc);
    EXPECT_EQ(key.ip_version, CTC_IP_VER_6);
    EXPECT_EQ(stored.flag, CTC_IPMC_FLAG_L2MC);
    EXPECT_EQ(stored.group_id, 77U);
}

TEST_F(IpMulticast, AFailedAddGivesItsIdBack)
{
    const chip::Snapshot before = chip::snapshot();
    switch_ipmc_group_info info = group_of();
    chip::fail("ctc_ipmc_add_group");
    g_switch_debug_flags = 1;
    // A refused add returns a plain -1; the chip's code appears only in the report.
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 1), -1); }),
                HasSubstr("Error: switch_ctc_ipmc_group_set line,N\r\nctc_ipmc_add_group error!  group_id=1, rv="));
    EXPECT_EQ(info.group_id, 1U) << "the record still shows the id";
    // A wanted id of 1025 is turned down with -6, which tells it apart from the -1 of a refused
    // chip call.
    info.group_id = 1025;
    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 1), -6);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IpMulticast, RefusesBadRecordsBeforeReadingFurther)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_ipmc_group_set(0, nullptr, 1), -4);
    EXPECT_EQ(hw_driver_ipmc_group_set(2, nullptr, 1), -4);
    using Change = void (*)(switch_ipmc_group_info&);
    // Each row changes a fresh valid record and names the status expected for it. The lambdas
    // capture nothing, which lets them convert to the plain function pointer type.
    const struct {
        const char* what;
        Change change;
        int status;
    } cases[] = {
        {"IP type 0", [](switch_ipmc_group_info& info) { info.ip_type = 0; }, -4},
        {"IP type 3", [](switch_ipmc_group_info& info) { info.ip_type = 3; }, -4},
        {"group mask 129", [](switch_ipmc_group_info& info) { info.group_ip_mask_len = 129; }, -4},
        {"source mask 129", [](switch_ipmc_group_info& info) { info.src_ip_mask_len = 129; }, -4},
        {"VRF 64", [](switch_ipmc_group_info& info) { info.vrfid = 64; }, -4},
        {"a member's VLAN 4096", [](switch_ipmc_group_info& info) { info.ipmc_member.vlan_id = 4096; }, 0},
        {"masks of 128",
         [](switch_ipmc_group_info& info) {
             // The VLAN row before this one leaves its group stored under VRF 3, so another VRF
             // keeps this key apart from it.
             info.vrfid = 4;
             info.group_ip_mask_len = 128;
             info.src_ip_mask_len = 128;
         },
         0},
        {"VRF 63", [](switch_ipmc_group_info& info) { info.vrfid = 63; }, 0},
    };
    for (const auto& c : cases) {
        switch_ipmc_group_info info = group_of();
        c.change(info);
        EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 1), c.status) << c.what;
    }
    // With both masks wrong, the reported name reveals which one is checked first.
    switch_ipmc_group_info both_masks = group_of();
    both_masks.group_ip_mask_len = 129;
    both_masks.src_ip_mask_len = 129;
    EXPECT_THAT(console_of([&] { EXPECT_EQ(hw_driver_ipmc_group_set(0, &both_masks, 1), -4); }),
                HasSubstr("p_group_info->group_ip_mask_len(129)>128(128)\r\n"))
        << "the group's mask is checked first";
    EXPECT_THAT(chip::changed_since(before), ElementsAre("IP multicast groups", "id pools"))
        << "a group operation does not look at the member";
    // One group for each of the three rows with status 0; none of them is removed.
    EXPECT_EQ(chip::ipmc_groups.size(), 3U);
}

} // namespace

namespace {

// Every test starts with one group that has no members. Snapshots taken in the test bodies already
// include that group, so they show member changes alone.
class IpMulticastMember : public IpMulticast {
protected:
    void SetUp() override
    {
        IpMulticast::SetUp();
        // Fills in info_.group_id as well. A fatal failure here makes GoogleTest skip the test
        // body, so no test runs without its group.
        ASSERT_EQ(hw_driver_ipmc_group_set(0, &info_, 1), 0);
    }

    // Works on a copy, so info_ keeps naming the group whatever member was tried last. The subport
    // matters for port type 0; types 1 and 2 take a trunk and a gport. An op_type of 1 joins.
    int set(uint32_t port_type, uint32_t port, uint16_t subport, uint32_t op_type = 1)
    {
        switch_ipmc_group_info info = info_;
        info.ipmc_member = {.port_type = port_type, .port_tgid = port, .vlan_id = 10, .subport = subport};
        return hw_driver_ipmc_member_set(0, &info, op_type);
    }

    // Reads the first group in the map, which is the fixture's as long as a test adds no other.
    // The group must exist.
    static const std::set<chip::IpmcMember>& members() { return chip::ipmc_groups.begin()->second.members; }

    switch_ipmc_group_info info_ = group_of();
};

constexpr uint32_t kSlotPort = 1;
constexpr uint32_t kSlotPortSubport1 = 0x39; ///< the port map's gport of the slot port's second sub-port

TEST_F(IpMulticastMember, APortSubportTrunkOrGportJoinsInItsVlanAndLeaves)
{
    const chip::Snapshot before = chip::snapshot();
    ASSERT_EQ(set(0, kSlotPort, 1), 0);
    // A trunk's gport is 0x1F00 plus its number, so trunk 5 joins as 0x1F05; the gport 0x1234
    // below goes in unchanged.
    ASSERT_EQ(set(1, 5, 0), 0);
    ASSERT_EQ(set(2, 0x1234, 0), 0);
    EXPECT_THAT(members(), UnorderedElementsAre(chip::IpmcMember{kSlotPortSubport1, 10, CTC_IPMC_MEMBER_L3IF},
                                                chip::IpmcMember{0x1F05, 10, CTC_IPMC_MEMBER_L3IF},
                                                chip::IpmcMember{0x1234, 10, CTC_IPMC_MEMBER_L3IF}));
    // Joining again is refused, not counted, so the single removal below is enough.
    EXPECT_EQ(set(1, 5, 0), CTC_E_ENTRY_EXIST);

    EXPECT_EQ(set(0, kSlotPort, 1, 0), 0);
    // An op_type of 2 removes just as 0 does.
    EXPECT_EQ(set(1, 5, 0, 2), 0);
    EXPECT_EQ(set(2, 0x1234, 0, 0), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(set(2, 0x1234, 0, 0), CTC_E_MEMBER_NOT_EXIST);
}

TEST_F(IpMulticastMember, APortOrSubportWithoutAChipPortIsRefusedNotSentToTheFpgaPort)
{
    const chip::Snapshot before = chip::snapshot();
    // Parameter traces name the function they come from, so they are masked out; otherwise the
    // Not(HasSubstr) below could fail on a trace instead of an error report.
    g_switch_debug_flags = kShowingAll & ~debug_mask(Report::param);
    EXPECT_THAT(console_of([&] { EXPECT_EQ(set(0, kSlotPort, 2), -18); }), Not(HasSubstr("hw_driver_ipmc_member_set")));
    EXPECT_EQ(set(0, 22, 0), -18); // an uplink-card port without its card
    EXPECT_EQ(set(0, kSlotPort, 12), -18);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(set(0, 40, 0, 0), CTC_E_MEMBER_NOT_EXIST) << "a removal goes to the chip as it is";
}

TEST_F(IpMulticastMember, RefusesBadMembersAndGroupsThatDoNotExist)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(set(3, 5, 0), -4);
    switch_ipmc_group_info info = info_;
    info.ipmc_member = {.port_type = 1, .port_tgid = 5, .vlan_id = 4096, .subport = 0};
    EXPECT_EQ(hw_driver_ipmc_member_set(0, &info, 1), -4);
    EXPECT_EQ(hw_driver_ipmc_member_set(0, nullptr, 1), -4);
    // The member is valid this time, but the fixture's group is of type 1, so no type 2 group
    // matches and the chip answers.
    info = group_of(2);
    info.ipmc_member = {.port_type = 1, .port_tgid = 5, .vlan_id = 10, .subport = 0};
    EXPECT_EQ(hw_driver_ipmc_member_set(0, &info, 1), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IpMulticast, TheOldInterfaceEntriesDoNothing)
{
    const chip::Snapshot before = chip::snapshot();
    // These entries report success to their callers but must leave the chip as it was.
    EXPECT_EQ(hw_driver_enable_ipmc(0, 1), 0);
    EXPECT_EQ(hw_driver_add_ipmc_l3_port(0, 1, 2, 3, 4), 0);
    EXPECT_EQ(hw_driver_delete_ipmc_l3_port(0, 1, 2, 3), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
