#include "chip/snapshot.h"

#include <ctc/error.h>
#include <ctc/internal_port.h>

#include <gtest/gtest.h>

namespace {

TEST(InternalPortStandIn, HandsOutItsRangeLowestFirstPerChip)
{
    ctc_internal_port_assign_para_t assign{.type = CTC_INTERNAL_PORT_TYPE_ILOOP, .gchip = 2};
    for (uint16_t expected = 174; expected <= 255; ++expected) {
        ASSERT_EQ(ctc_alloc_internal_port(&assign), 0);
        ASSERT_EQ(assign.inter_port, expected);
    }
    assign.inter_port = 7;
    EXPECT_LT(ctc_alloc_internal_port(&assign), 0);
    EXPECT_EQ(assign.inter_port, 7);

    ctc_internal_port_assign_para_t other{.type = CTC_INTERNAL_PORT_TYPE_ELOOP, .gchip = 0};
    EXPECT_EQ(ctc_alloc_internal_port(&other), 0);
    EXPECT_EQ(other.inter_port, 174);

    assign.inter_port = 200;
    EXPECT_EQ(ctc_free_internal_port(&assign), 0);
    EXPECT_LT(ctc_free_internal_port(&assign), 0);
    EXPECT_EQ(ctc_alloc_internal_port(&assign), 0);
    EXPECT_EQ(assign.inter_port, 200);
    assign.type = 2;
    EXPECT_EQ(ctc_alloc_internal_port(&assign), CTC_E_INVALID_PARAM);
}

} // namespace
