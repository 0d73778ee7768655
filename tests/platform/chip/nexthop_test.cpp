#include "chip/nexthop.h"

#include <ctc/error.h>
#include <ctc/nexthop.h>

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(NexthopStandIn, EachGportHasItsOwnBridgingNexthopInSixteenBits)
{
    std::set<uint32_t> seen;
    // Both chips, local ports above 255 and 511, a trunk.
    for (const uint32_t gport : {0x0000U, 0x0005U, 0x0205U, 0x8005U, 0x8205U, 0x10005U, 0x1F03U}) {
        uint32_t nhid = 0;
        ASSERT_EQ(ctc_nh_get_l2uc(gport, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nhid), 0) << gport;
        EXPECT_NE(nhid, 0U) << gport;
        EXPECT_LT(nhid, 65536U) << gport;
        EXPECT_GE(nhid, 32768U) << "above the ids the driver numbers itself";
        EXPECT_EQ(chip::l2uc_gport(nhid), gport);
        seen.insert(nhid);
    }
    EXPECT_EQ(seen.size(), 7U);

    uint32_t nhid = 7;
    EXPECT_EQ(ctc_nh_get_l2uc(0x20005, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nhid), CTC_E_INVALID_PARAM);
    EXPECT_EQ(ctc_nh_get_l2uc(0x10000000, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &nhid), CTC_E_INVALID_PARAM);
    EXPECT_EQ(nhid, 7U);
}

} // namespace
