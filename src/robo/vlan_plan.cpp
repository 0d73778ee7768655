// The standing VLAN plan of the switch, which the host programs once at start-up.
#include "base/report.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

#include <initializer_list>

namespace {

constexpr uint32_t kUnit = 0;
constexpr uint32_t kTagged = 1;
constexpr uint32_t kUntagged = 0;

constexpr int32_t kGigabitUplink = 25;
constexpr uint32_t kAutonegOff = 0;
constexpr uint32_t kGigabit = 1000;

constexpr uint32_t kLocalVlan = 4091;
constexpr uint32_t kServiceVlan = 4092;
constexpr uint32_t kUplinkVlan = 4093;

constexpr uint32_t kUserPriority = 7;
constexpr uint32_t kUplinkPriority = 0;

/// Ports 1 to 16, in order.
constexpr std::initializer_list<int32_t> kLinePorts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

struct Members {
    uint32_t vid;
    uint32_t tagged;
    std::initializer_list<int32_t> ports;
};

// The members in the order in which they join.
constexpr Members kPlanMembers[] = {
    {kLocalVlan, kTagged, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}},
    {kLocalVlan, kUntagged, {18, 22}},
    {kServiceVlan, kTagged, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 25, 24}},
    {kServiceVlan, kUntagged, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 25}},
    {kUplinkVlan, kTagged, {22, 23, 24}},
    {kUplinkVlan, kUntagged, {22, 23, 24}},
};

struct DefaultTag {
    uint32_t vid;
    uint32_t priority;
    std::initializer_list<int32_t> ports;
};

constexpr DefaultTag kPlanTags[] = {
    {kServiceVlan, kUserPriority, kLinePorts},    {kLocalVlan, kUserPriority, {19, 20}},
    {kServiceVlan, kUserPriority, {21}},          {kLocalVlan, kUserPriority, {17, 18}},
    {kUplinkVlan, kUplinkPriority, {22, 23, 24}}, {kServiceVlan, kUserPriority, {25}},
};

} // namespace

// Each step reports its own failure; the plan goes on past it.
int switch_robo_init()
{
    switch_set_port_autoneg(kUnit, kGigabitUplink, kAutonegOff);
    switch_set_port_speed(kUnit, kGigabitUplink, kGigabit);
    for (const Members& members : kPlanMembers) {
        for (const int32_t port : members.ports) {
            switch_add_port_vlan(kUnit, port, members.vid, members.tagged);
        }
    }
    for (const DefaultTag& tag : kPlanTags) {
        for (const int32_t port : tag.ports) {
            switch_set_port_pvlan(kUnit, port, tag.vid);
            switch_set_port_priority(kUnit, port, tag.priority);
        }
    }
    switch_enable_vlan(1);
    return SWITCH_E_NONE;
}
