#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/board.h"
#include "core/model/card_types.h"
#include "core/model/chip_tables.h"
#include "core/model/gport_tables.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "core/model/port_map.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/classify/scl_groups.h"
#include "core/volt/vlan_learning.h"
#include "entry/startup/volt_init.h"

#include <ctc/chip.h>
#include <host/system.h>

namespace {

/// The chassis type and the numbering of its ports, before anything converts a port.
void number_the_chassis()
{
    g_device_type = get_system_device_type();
    switch_ctc_set_portno_base();
}

/// Everything that must exist before the SDK can deliver a packet.
int prepare_for_sdk()
{
    if (!g_sdk_lock.create()) {
        REPORT(error, "Error: g_sdk_lock=osal_semMCreate() failed!\r\n");
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

void build_model()
{
    switch_ctc_db_init();
    switch_get_olt_hardver();
    ctc_get_gchip_id(0, &g_switch_gchip_id);
    switch_ctc_scl_init();
    switch_volt_init();
    switch_vlan_learn_en_init();
}

/// Binds the card's chip ports. Packet receive and the link poller already search the gport table.
void bind_port_map()
{
    const Guard lock(g_switch_mutex_volt);
    switch_port_map_init();
}

/// Chip behaviours that only table writes set.
void set_chip_tables()
{
    constexpr uint32_t kIgnoreEveryLengthError = 0xFFFF;
    switch_ctc_set_pkt_len_check_ignore(kIgnoreEveryLengthError);
    switch_set_ip_head_error_forward(1);
    switch_ctc_pim_tx_fix();
}

} // namespace

int switch_ctc_system_init()
{
    number_the_chassis();
    TRY(prepare_for_sdk());
    build_model();
    bind_port_map();
    set_chip_tables();
    return SWITCH_E_NONE;
}
