/*
 * Adds and removes routes through the ip_entry calls and reads them back from chip::routes. Each
 * add names next hop 2. Most checks go through only_route, so a route is deleted before the next
 * one is added.
 */
#include "chip/ipuc.h"
#include "routing.h"

#include <oltswitch/l3.h>

namespace {

using Route = Card;

// Both families use 16 bytes; an IPv4 address fills the first four and the rest stay zero.
constexpr std::array<uint8_t, 16> kIpv4 = {192, 168, 1, 7};
constexpr std::array<uint8_t, 16> kIpv6 = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Expects exactly one stored route. The reference is good until that route is deleted.
const ctc_ipuc_param_t& only_route()
{
    EXPECT_EQ(chip::routes.size(), 1U);
    return chip::routes.begin()->second;
}

TEST_F(Route, AFullLengthMaskMakesAHostEntry)
{
    const chip::Snapshot before = chip::snapshot();
    const struct {
        uint32_t ip_type;
        const uint8_t* ip;
        uint32_t mask_len;
        uint32_t flags;
    } cases[] = {
        {1, kIpv4.data(), 32, CTC_IPUC_FLAG_HOST},
        {1, kIpv4.data(), 24, 0},
        {2, kIpv6.data(), 128, CTC_IPUC_FLAG_HOST},
        {2, kIpv6.data(), 64, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(hw_driver_add_ip_entry(0, 7, c.ip_type, c.ip, c.mask_len, 2), 0);
        const ctc_ipuc_param_t& route = only_route();
        // Full length depends on the family: 32 bits for IPv4, 128 for IPv6. Lengths 24 and 64
        // leave the flag clear.
        EXPECT_EQ(route.route_flag, c.flags) << c.mask_len;
        EXPECT_EQ(route.vrf_id, 7);
        EXPECT_EQ(route.nh_id, 2U);
        EXPECT_EQ(route.masklen, c.mask_len);
        // The chip counts versions from 0, so type 1 is stored as 0 and type 2 as 1.
        EXPECT_EQ(route.ip_ver, c.ip_type - 1);
        EXPECT_EQ(hw_driver_del_ip_entry(0, 7, c.ip_type, c.ip, c.mask_len, 2), 0);
    }
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Route, AddressesGoInWordByWordInHostOrder)
{
    ASSERT_EQ(hw_driver_add_ip_entry(0, 0, 1, kIpv4.data(), 24, 2), 0);
    EXPECT_EQ(only_route().ip[0], 0xC0A80107U);
    ASSERT_EQ(hw_driver_del_ip_entry(0, 0, 1, kIpv4.data(), 24, 2), 0);

    ASSERT_EQ(hw_driver_add_ip_entry(0, 0, 2, kIpv6.data(), 128, 2), 0);
    EXPECT_THAT(only_route().ip, ElementsAre(0x20010DB8U, 0U, 0U, 1U));
}

TEST_F(Route, RefusedArgumentsReachNoChip)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_add_ip_entry(0, 64, 1, kIpv4.data(), 24, 2), -4);
    // The low 16 bits of this VRF are 64, so it is out of range whether it is tested whole or cut.
    EXPECT_EQ(hw_driver_add_ip_entry(0, 0x10000 + 64, 1, kIpv4.data(), 24, 2), -4);
    EXPECT_EQ(hw_driver_add_ip_entry(0, 0, 0, kIpv4.data(), 24, 2), -4);
    EXPECT_EQ(hw_driver_add_ip_entry(0, 0, 3, kIpv4.data(), 24, 2), -4);
    EXPECT_EQ(hw_driver_add_ip_entry(0, 0, 1, nullptr, 24, 2), -4);
    EXPECT_EQ(hw_driver_del_ip_entry(0, 64, 1, kIpv4.data(), 24, 2), -4);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    ASSERT_EQ(hw_driver_add_ip_entry(0, 63, 2, kIpv6.data(), 128, 2), 0) << "the last VRF, IPv6";
    EXPECT_EQ(only_route().vrf_id, 63);
    ASSERT_EQ(hw_driver_del_ip_entry(0, 63, 2, kIpv6.data(), 128, 2), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    // These arguments are valid, so the missing route is reported by the chip and not by the -4
    // checks.
    EXPECT_EQ(hw_driver_del_ip_entry(0, 0, 1, kIpv4.data(), 24, 2), CTC_E_ENTRY_NOT_EXIST);
}

TEST_F(Route, TheStaticL3MacDoesNothing)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_add_l3_static_mac(0, 1, 2, 3), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

} // namespace
