#include "chip/ipmc.h"
#include "routing.h"

namespace {

using IpMulticast = Card;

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
    ASSERT_EQ(hw_driver_ipmc_group_set(0, &info, 1), 0);
    EXPECT_EQ(info.group_id, 1U);
    ASSERT_EQ(chip::ipmc_groups.size(), 1U);
    const auto& [key, group] = *chip::ipmc_groups.begin();
    EXPECT_EQ(group.group_id, 1U);
    EXPECT_EQ(key.vrfid, 3U);
    EXPECT_EQ(key.src[0], 0x0A000009U);
    EXPECT_EQ(key.group[0], 0xEF010203U);
    EXPECT_FALSE(key.l2mc);

    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 0), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 0), CTC_E_ENTRY_NOT_EXIST);
}

TEST_F(IpMulticast, ABridgedGroupIsAnotherEntryWithItsFlag)
{
    switch_ipmc_group_info routed = group_of(2);
    switch_ipmc_group_info bridged = group_of(2);
    bridged.is_l2mc = 1;
    bridged.group_id = 77;
    ASSERT_EQ(hw_driver_ipmc_group_set(0, &routed, 1), 0);
    ASSERT_EQ(hw_driver_ipmc_group_set(0, &bridged, 1), 0);
    EXPECT_EQ(bridged.group_id, 77U);
    ASSERT_EQ(chip::ipmc_groups.size(), 2U);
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
    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 1), -1);
    EXPECT_EQ(info.group_id, 1U) << "the record still shows the id";
    info.group_id = 1025;
    EXPECT_EQ(hw_driver_ipmc_group_set(0, &info, 1), -6);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(IpMulticast, RefusesBadRecordsBeforeReadingFurther)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_ipmc_group_set(0, nullptr, 1), -4);
    EXPECT_EQ(hw_driver_ipmc_group_set(2, nullptr, 1), -4);
    const auto bad = [](auto change) {
        switch_ipmc_group_info info = group_of();
        change(info);
        return hw_driver_ipmc_group_set(0, &info, 1);
    };
    EXPECT_EQ(bad([](switch_ipmc_group_info& info) { info.ip_type = 0; }), -4);
    EXPECT_EQ(bad([](switch_ipmc_group_info& info) { info.ip_type = 3; }), -4);
    EXPECT_EQ(bad([](switch_ipmc_group_info& info) { info.group_ip_mask_len = 129; }), -4);
    EXPECT_EQ(bad([](switch_ipmc_group_info& info) { info.src_ip_mask_len = 129; }), -4);
    EXPECT_EQ(bad([](switch_ipmc_group_info& info) { info.vrfid = 64; }), -4);
    EXPECT_EQ(bad([](switch_ipmc_group_info& info) { info.ipmc_member.vlan_id = 4096; }), 0)
        << "a group operation does not look at the member";
    EXPECT_THAT(chip::changed_since(before), ElementsAre("IP multicast groups", "id pools"));
}

} // namespace

namespace {

TEST_F(IpMulticast, TheOldInterfaceEntriesDoNothing)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_enable_ipmc(0, 1), 0);
    EXPECT_EQ(hw_driver_add_ipmc_l3_port(0, 1, 2, 3, 4), 0);
    EXPECT_EQ(hw_driver_delete_ipmc_l3_port(0, 1, 2, 3), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
