/*
 * Checks the internal loopback ports with their nexthops, and the cross-connect from one gport to
 * another. Allocation takes a port, an id and a nexthop in that order, and freeing must return all
 * three. Snapshots of the chip taken before and after show whether anything was left behind.
 */
#include "chip/gate.h"
#include "chip/loopback.h"
#include "core/model/loop_ports.h"
#include "support/card.h"

#include <ctc/error.h>
#include <ctc/internal_port.h>
#include <ctc/nexthop.h>
#include <oltswitch/status.h>

namespace {

constexpr uint8_t kChip = 0;

class LoopPorts : public Card {
protected:
    // The chip makes its pool of internal ports at the first allocation, which the snapshots should not see.
    void SetUp() override
    {
        // The allocation below needs the chip that the base fixture brings up, so this has to run
        // first.
        Card::SetUp();
        ctc_internal_port_assign_para_t port_assign{};
        ASSERT_EQ(ctc_alloc_internal_port(&port_assign), 0);
        ASSERT_EQ(ctc_free_internal_port(&port_assign), 0);
    }
};

TEST_F(LoopPorts, ALoopbackPortAndItsNexthopComeAndGoTogether)
{
    const chip::Snapshot before = chip::snapshot();
    uint32_t lport = 0;
    uint32_t nhid = 0;
    ASSERT_EQ(switch_ctc_alloc_int_loopback_lport(kChip, &lport, &nhid), 0);
    EXPECT_EQ(chip::iloop_nexthops.at(nhid), lport);
    EXPECT_NE(lport, 0U);

    EXPECT_EQ(switch_ctc_free_int_loopback_lport(kChip, lport, nhid), 0);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

// The id pool and the nexthop are the second and third steps; each failure gives back what came before it.
TEST_F(LoopPorts, AFailedStepGivesBackWhatWasTaken)
{
    const chip::Snapshot before = chip::snapshot();
    // The 7s show that a failed allocation leaves the caller's outputs unwritten.
    uint32_t lport = 7;
    uint32_t nhid = 7;
    chip::fail("ctc_opf_alloc_offset");
    // A failure of the id pool becomes the general internal error, whereas a failed nexthop passes
    // on the chip's own code.
    EXPECT_EQ(switch_ctc_alloc_int_loopback_lport(kChip, &lport, &nhid), SWITCH_E_INTERNAL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    chip::fail("ctc_nh_add_iloop");
    EXPECT_EQ(switch_ctc_alloc_int_loopback_lport(kChip, &lport, &nhid), CTC_E_HW_FAIL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    EXPECT_EQ(lport, 7U);
    EXPECT_EQ(nhid, 7U);
}

TEST_F(LoopPorts, ACrossConnectSendsToTheDestinationsBridgingNexthop)
{
    // The journal shows that a source of 0 is refused before the chip is called.
    chip::start_journal();
    EXPECT_EQ(switch_ctc_set_gport_cross_connect_to_gport(0, 0x20), SWITCH_E_PARAM);
    EXPECT_THAT(chip::journal(), IsEmpty());

    ASSERT_EQ(switch_ctc_set_gport_cross_connect_to_gport(0x10, 0x20), 0);
    // The nexthop id is the chip's choice, so the expected value is asked for instead of written
    // down.
    uint32_t expected = 0;
    ASSERT_EQ(ctc_nh_get_l2uc(0x20, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, &expected), 0);
    EXPECT_EQ(chip::cross_connects.at(0x10), expected);
    // A destination of 0 removes the cross-connect, though a source of 0 is an error.
    EXPECT_EQ(switch_ctc_set_gport_cross_connect_to_gport(0x10, 0), 0);
    EXPECT_FALSE(chip::cross_connects.contains(0x10));
}

} // namespace
