/*
 * Prints both diagnostic tables as names: group classes through the lane-mode names, port records
 * through the interface-type names. A code past the end of its list prints as UNKNOWN.
 */
#include "features/port/port_status.h"
#include "features/port/serdes.h"
#include "features/port/serdes_groups.h"

#include <cstdio>

int switch_ctc_serdes_mode_mark_dump()
{
    std::puts("****serdes mode*********");
    for (int group = 0; group < kSerdesGroupCount; ++group) {
        std::printf("group[%d] class1 = %s\n", group, switch_serdes_mode_name(g_serdes_group[group].class1));
        std::printf("group[%d] class2 = %s\n", group, switch_serdes_mode_name(g_serdes_group[group].class2));
    }
    std::puts("************************");
    std::puts("******work mode*********");
    // Stops one short of the 30 records, so record 29 is not printed.
    for (int port = 0; port < kLportProShown; ++port) {
        std::printf("port:%d  work mode: %s\n", port, switch_intf_type_name(g_lport_pro[port].intf_type));
    }
    std::puts("************************");
    return 0;
}
