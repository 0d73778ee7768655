/*
 * Checks the list that counts the nexthops of each route prefix, the comparison of prefixes and
 * the conversion of masks to lengths. A prefix is known by family, masked address and mask. Adding
 * it again raises its count, and taking nexthops away lowers it until the record goes. The list is
 * the global g_switch_ctc_ecmp_list, so each list test ends by checking that it is empty.
 */
#include "features/l3/ecmp_route_list.h"
#include "features/l3/mask_length.h"
#include "support/card.h"

#include <cstring>

namespace {

using EcmpRouteList = Card;

constexpr uint8_t kNet[16] = {10, 1, 2, 3};
constexpr uint8_t kSameNet[16] = {10, 1, 9, 9};
constexpr uint8_t kMask16[16] = {255, 255};
constexpr uint8_t kMask8[16] = {255};

TEST(PrefixCompare, EqualMasksAndEqualMaskedAddressesAreTheSamePrefix)
{
    EXPECT_EQ(switch_ipv4_cmp(kNet, kMask16, kSameNet, kMask16), 0);
    // Both addresses start with 10.1 and agree under either mask, but a /16 and a /8 are different
    // prefixes.
    EXPECT_EQ(switch_ipv4_cmp(kNet, kMask16, kSameNet, kMask8), 1);
    EXPECT_EQ(switch_ipv4_cmp(kNet, kMask8, kSameNet, kMask8), 0);
    constexpr uint8_t kOther[16] = {11, 1};
    EXPECT_EQ(switch_ipv4_cmp(kNet, kMask8, kOther, kMask8), 1);
    EXPECT_EQ(switch_ipv6_cmp(kNet, kMask16, kSameNet, kMask16), 0);
    constexpr uint8_t kFarV6[16] = {10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(switch_ipv6_cmp(kNet, kMask16, kFarV6, kMask16), 0) << "the mask hides the last byte";
    EXPECT_EQ(switch_ipv4_cmp(kNet, nullptr, kSameNet, kMask16), -4);
    EXPECT_EQ(switch_ipv6_cmp(kNet, kMask16, kSameNet, nullptr), -4);
}

TEST_F(EcmpRouteList, CountsUpToSixteenNexthopsOfAPrefixAndDropsItAtNone)
{
    // The 17th add reports success like the others but leaves the count at 16.
    for (int i = 0; i < 17; ++i) {
        ASSERT_EQ(switch_route_list_add(1, kNet, kMask16), 0);
    }
    switch_ecmp_route_node* record = nullptr;
    ASSERT_EQ(switch_route_list_find(1, kSameNet, kMask16, &record), 0);
    EXPECT_EQ(record->nh_cnt, 16U);
    EXPECT_EQ(record->ip[2], 2) << "the prefix keeps the first caller's address";
    EXPECT_EQ(switch_route_list_find(2, kNet, kMask16, &record), -7) << "another family";
    EXPECT_EQ(switch_route_list_find(3, kNet, kMask16, &record), -7);

    // 16 - 15 leaves one nexthop, so the prefix is still found. The next removal drops it, and one
    // more, on a prefix that is gone, still returns 0.
    for (int i = 0; i < 15; ++i) {
        ASSERT_EQ(switch_route_list_del_nexthop(1, kNet, kMask16), 0);
    }
    EXPECT_EQ(switch_route_list_find(1, kNet, kMask16, &record), 0);
    EXPECT_EQ(switch_route_list_del_nexthop(1, kNet, kMask16), 0);
    EXPECT_EQ(switch_route_list_find(1, kNet, kMask16, &record), -7);
    EXPECT_EQ(switch_route_list_del_nexthop(1, kNet, kMask16), 0);
    EXPECT_TRUE(g_switch_ctc_ecmp_list.empty());
}

TEST_F(EcmpRouteList, RemovesAPrefixWholeAndRefusesANullOne)
{
    ASSERT_EQ(switch_route_list_add(2, kNet, kMask8), 0);
    ASSERT_EQ(switch_route_list_add(2, kNet, kMask8), 0);
    EXPECT_EQ(switch_route_list_del(2, kNet, kMask8), 0);
    EXPECT_TRUE(g_switch_ctc_ecmp_list.empty());
    EXPECT_EQ(switch_route_list_del(2, kNet, kMask8), 0);
    EXPECT_EQ(switch_route_list_add(1, nullptr, kMask8), -4);
    EXPECT_TRUE(g_switch_ctc_ecmp_list.empty());
}

TEST(MaskLength, CountsTheOneBitsOfAMask)
{
    const auto network_order = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        const uint8_t bytes[4] = {a, b, c, d};
        uint32_t word = 0;
        // Copying the bytes keeps them in network order in memory, whatever the byte order of the
        // host.
        std::memcpy(&word, bytes, sizeof word);
        return word;
    };
    EXPECT_EQ(mask_to_length(network_order(255, 255, 255, 0)), 24);
    // The ones are counted wherever they stand: 8 + 8 = 16, though the mask has a gap. The IPv6
    // mask below gives 32 + 32 + 16 = 80.
    EXPECT_EQ(mask_to_length(network_order(255, 0, 255, 0)), 16);
    EXPECT_EQ(mask_to_length(0), 0);
    const uint32_t ipv6[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFF0000, 0};
    EXPECT_EQ(mask_to_length_ipv6(ipv6), 80);
}

} // namespace
