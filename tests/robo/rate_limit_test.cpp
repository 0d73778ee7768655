#include "robo/switch_fixture.h"

#include <oltswitch/robo.h>

namespace {

using RateLimits = RoboSwitch;

// Logical port 1 is physical port 15, which the rate table calls 39.
constexpr spi::RateKey kIngressOfPort1{39, false};
constexpr spi::RateKey kEgressOfPort1{39, true};

TEST_F(RateLimits, AnIngressLimitProgramsBucketZeroAndKeepsTheOthers)
{
    const struct {
        uint32_t rate;
        int32_t burst;
        int result;
        uint32_t bucket;
    } cases[] = {
        // enabled | all types at bits 22-28 | burst / 64 at bit 15 | rate count (x 2 / 125, or / 1000 with bit 14)
        {1000000, 8128, 0, 0x80000000 | 0x1FC00000 | 127U << 15 | 16000},
        {10000000, 0, 0, 0x80000000 | 0x1FC00000 | 0x4000 | 10000},
        {0, 64, 0, 0x1FC00000 | 1U << 15},
        {1023999, 0, 0, 0x80000000 | 0x1FC00000 | 16383}, // the largest count in kbit/s
        {1024000, 0, 0, 0x80000000 | 0x1FC00000 | 0x4000 | 1024},
        {16383999, 0, 0, 0x80000000 | 0x1FC00000 | 0x4000 | 16383}, // the largest count in Mbit/s
        {16384000, 0, -1, 0x12345678},
        {20000000, 0, -1, 0x12345678},
        {2147483648U, 0, -1, 0x12345678}, // would wrap to a count of 0 in 32 bits
        {1000, 8129, -1, 0x12345678},
        {1000, -1, -1, 0x12345678},
    };
    for (const auto& c : cases) {
        chip.rates[kIngressOfPort1] = {0x12345678, 0x11111111, 0x22222222};
        testing::internal::CaptureStdout();
        EXPECT_EQ(switch_set_port_ingress_rate(0, 1, c.rate, c.burst), c.result) << c.rate << " " << c.burst;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(chip.rates[kIngressOfPort1], (spi::Buckets{c.bucket, 0x11111111, 0x22222222}))
            << c.rate << " " << c.burst;
    }
}

TEST_F(RateLimits, RefusalsSayWhy)
{
    // The port's own limits go through the bucket operation, which reports in its name.
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_ingress_rate(0, 1, 20000000, 0), -1); }),
              "Error: switch_set_port_ingress_rate_bucket line,N\r\ningress rate limit over range \r");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_bcast_limit_by_speed(0, 1, 8129), -1); }),
              "Error: switch_set_port_ingress_rate_bucket line,N\r\nburst over range\r");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_egress_rate(0, 1, 1000, 8129), -1); }),
              "Error: switch_set_port_egress_rate line,N\r\nburst over range\r");
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_ingress_rate_bucket(0, 15, 3, 0x7F, 1000, 0), -1); }),
              "Error: switch_set_port_ingress_rate_bucket line,N\r\nswitch_set_port_ingress_rate_bucket type error\r");
    EXPECT_THAT(chip.rates, IsEmpty());
}

TEST_F(RateLimits, TheTypeLimitsShareBucketOneWithTheLimitAsRateAndBurst)
{
    // A limit of 64: rate count 64 x 2 / 125 = 1, burst field 1, enabled; DLF at bit 27, broadcast 25, multicast 23.
    const struct {
        int (*set)(uint32_t, int32_t, int32_t);
        uint32_t bucket;
    } cases[] = {
        {switch_set_port_dlf_limit_by_speed, 0x88008001},
        {switch_set_port_bcast_limit_by_speed, 0x82008001},
        {switch_set_port_mcast_limit_by_speed, 0x80808001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.set(0, 1, 64), 0);
        EXPECT_EQ(chip.rates[kIngressOfPort1], (spi::Buckets{0, c.bucket, 0}));
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_set_port_dlf_limit_by_speed(0, 1, 8129), -1);
    EXPECT_EQ(switch_set_port_mcast_limit_by_speed(0, 26, 64), -1);
    testing::internal::GetCapturedStdout();
}

TEST_F(RateLimits, ABucketOfAPortBeyondTheSwitchIsRefusedBeforeAnyAccess)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(switch_set_port_ingress_rate_bucket(0, 27, 0, 0x7F, 1000, 0), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_ingress_rate_bucket(0, 0x80000000, 0, 0x7F, 1000, 0), -1); }),
              "Error: switch_set_port_ingress_rate_bucket line,N\r\nphy port 2147483648 over range");
    EXPECT_THAT(spi::device().frames, IsEmpty());
    EXPECT_EQ(switch_set_port_ingress_rate_bucket(0, 26, 2, 0x02, 1000, 0), 0);
    EXPECT_EQ(chip.rates[(spi::RateKey{50, false})], (spi::Buckets{0, 0, 0x80800000 | 16}));
}

TEST_F(RateLimits, TheEgressLimitStaysEnabledAtRateZero)
{
    chip.rates[kEgressOfPort1] = {0, 0x11111111, 0x22222222};
    EXPECT_EQ(switch_set_port_egress_rate(0, 1, 0, 0), 0);
    EXPECT_EQ(chip.rates[kEgressOfPort1], (spi::Buckets{0x80000000, 0x11111111, 0x22222222}));
    EXPECT_EQ(switch_set_port_egress_rate(0, 1, 1000000, 128), 0);
    EXPECT_EQ(chip.rates[kEgressOfPort1], (spi::Buckets{0x80000000 | 2U << 15 | 16000, 0x11111111, 0x22222222}));
    EXPECT_FALSE(chip.rates.contains(kIngressOfPort1));
}

TEST_F(RateLimits, ATableCommandThatNeverFinishesFailsWithItsLastValue)
{
    chip.stuck_pages = {0x43};
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_set_port_egress_rate(0, 1, 1000, 0), -1); }),
              "Error: switch_set_port_egress_rate line,N\r\nlast reg value 0x83\r\nswitch_set_port_egress_rate read "
              "time out \r");
    EXPECT_THAT(chip.rates, IsEmpty());
}

} // namespace
