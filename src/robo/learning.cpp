// Address learning on each port of the switch, and the most addresses that a port may learn.
#include "base/report.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

using namespace robo;

namespace {

constexpr int kLimitLowBits = 8;
constexpr uint32_t kLimitLowMask = (1U << kLimitLowBits) - 1;

} // namespace

int switch_set_port_learn(uint32_t /*unit*/, int32_t port, uint32_t enable)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    return modify(port_learning(phy), [&](uint64_t& learning) {
        learning = enable != 0 ? learning & ~uint64_t{kLearningOff} : learning | kLearningOff;
        return SWITCH_E_NONE;
    });
}

int switch_set_port_learn_limit(uint32_t /*unit*/, int32_t port, uint32_t limit)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    const uint64_t high = (limit >> kLimitLowBits) & kLearnLimitHighMask;
    return write(learn_limit(phy), high << kLimitLowBits | (limit & kLimitLowMask));
}
