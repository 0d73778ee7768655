#include "robo/port_map.h"

#include "base/report.h"

#include <oltswitch/robo.h>

namespace {

constexpr int32_t kNone = -1;

constexpr int kBoardColumns = 3;

/// A slot of the board map: a logical port and its physical port in each of the three board columns.
struct PortSlot {
    int32_t logical;
    int32_t column[kBoardColumns];
};

/// The column of this board.
constexpr int kBoardColumn = 1;

constexpr PortSlot switch_robo_port_map[SWITCH_ROBO_PORT_SLOTS] = {
    {1, {15, 15, 15}},     {2, {14, 14, 14}},
    {3, {13, 13, 13}},     {4, {12, 12, 12}},
    {5, {11, 11, 11}},     {6, {10, 10, 10}},
    {7, {9, 9, 9}},        {8, {8, 8, 8}},
    {9, {0, 0, 0}},        {10, {1, 1, 1}},
    {11, {2, 2, 2}},       {12, {3, 3, 3}},
    {13, {4, 4, 4}},       {14, {5, 5, 5}},
    {15, {6, 6, 6}},       {16, {7, 7, 7}},
    {17, {kNone, 19, 16}}, {18, {kNone, 20, 20}},
    {19, {kNone, 16, 18}}, {20, {kNone, 17, 17}},
    {21, {kNone, 18, 19}}, {22, {kNone, 21, 21}},
    {23, {kNone, 22, 22}}, {24, {kNone, 23, 23}},
    {25, {kNone, 25, 25}}, {26, {kNone, kNone, kNone}},
    {0, {24, 24, 24}},     {kNone, {kNone, kNone, kNone}},
};

bool in_table(int32_t index)
{
    return index >= 0 && index < SWITCH_ROBO_PORT_SLOTS;
}

} // namespace

// Nothing translates until switch_bcm_init builds the tables: an operation called earlier fails rather than program
// physical port 0 for every port.
int32_t switch_robo_port_l2p_map[SWITCH_ROBO_PORT_SLOTS] = {
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
};
int32_t switch_robo_port_p2l_map[SWITCH_ROBO_PORT_SLOTS] = {
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
};

int switch_config_set()
{
    for (int slot = 0; slot < SWITCH_ROBO_PORT_SLOTS; ++slot) {
        switch_robo_port_l2p_map[slot] = kNone;
        switch_robo_port_p2l_map[slot] = kNone;
    }
    for (const PortSlot& slot : switch_robo_port_map) {
        const int32_t physical = slot.column[kBoardColumn];
        if (slot.logical != kNone && physical != kNone) {
            switch_robo_port_l2p_map[slot.logical] = physical;
            switch_robo_port_p2l_map[physical] = slot.logical;
        }
    }
    return SWITCH_E_NONE;
}

int switch_bcm_init()
{
    return switch_config_set();
}

int switch_init_after_task_create()
{
    return SWITCH_E_NONE;
}

int switch_port_l2p(uint32_t /*unit*/, int32_t port, uint32_t* unit_out, int32_t* phy)
{
    if (unit_out == nullptr || phy == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    *unit_out = 0;
    *phy = in_table(port) ? switch_robo_port_l2p_map[port] : kNone;
    return in_table(port) ? SWITCH_E_NONE : SWITCH_E_INTERNAL;
}

int switch_port_p2l(uint32_t /*unit*/, uint32_t /*unused*/, int32_t phy, int32_t* port)
{
    if (port == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    *port = in_table(phy) ? switch_robo_port_p2l_map[phy] : kNone;
    return in_table(phy) ? SWITCH_E_NONE : SWITCH_E_INTERNAL;
}

namespace robo {

int physical_port(int32_t port, PhyPort* phy, Site site)
{
    uint32_t unit = 0;
    if (switch_port_l2p(0, port, &unit, phy) < 0 || *phy < 0) {
        REPORT_AT(site, Report::error, "translate logic port to phy port error \r");
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

} // namespace robo
