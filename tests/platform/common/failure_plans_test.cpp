#include "common/failure_plans.h"

#include <gtest/gtest.h>

namespace {

TEST(FailurePlans, EachPlanCountsEveryCallItMatchesFromWhenItWasMade)
{
    FailurePlans plans;
    plans.add("read", 1, 5);
    plans.add("read", 2, 6);
    plans.add({}, 4, 7);
    EXPECT_EQ(plans.due("read"), 5);
    EXPECT_EQ(plans.due("read"), 6); // the second plan fell due on its own second call, not one later
    EXPECT_EQ(plans.due("write"), 0);
    EXPECT_EQ(plans.due("write"), 7);
    EXPECT_TRUE(plans.empty());
    EXPECT_EQ(plans.due("read"), 0);
}

TEST(FailurePlans, ALastingPlanFailsItsNthCallAndEveryLaterOneUntilCancelled)
{
    FailurePlans plans;
    plans.add("ioctl", 2, 5, true);
    plans.add({}, 3, 7);
    EXPECT_EQ(plans.due("ioctl"), 0);
    EXPECT_EQ(plans.due("ioctl"), 5);
    EXPECT_EQ(plans.due("open"), 7); // the third call of any name
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(plans.due("ioctl"), 5);
    }
    EXPECT_EQ(plans.due("open"), 0);
    EXPECT_FALSE(plans.cancel()); // every plan fell due
    EXPECT_EQ(plans.due("ioctl"), 0);
}

TEST(FailurePlans, CancellingTellsWhetherAPlanHadNotFallenDue)
{
    FailurePlans plans;
    plans.add("read", 2, 5, true);
    EXPECT_EQ(plans.due("read"), 0);
    EXPECT_TRUE(plans.cancel());
    EXPECT_TRUE(plans.empty());
    EXPECT_FALSE(plans.cancel());
}

} // namespace
