#include "features/fdb/entry_ports.h"

#include "base/status.h"
#include "core/model/gport_tables.h"

#include <oltswitch/status.h>

GportTable gport_table_log_port(Gport gport, uint32_t* log_port)
{
    switch_volt_phy_gport_entry* physical = nullptr;
    if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &physical) == SWITCH_E_NONE) {
        *log_port = physical->log_port_id;
        return GportTable::physical;
    }
    switch_volt_used_int_gport_entry* internal = nullptr;
    if (switch_volt_used_int_gport_tab_get(static_cast<int32_t>(gport), &internal) == SWITCH_E_NONE) {
        *log_port = internal->log_port_id;
        return GportTable::internal;
    }
    return GportTable::none;
}
