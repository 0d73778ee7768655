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
#include "entry/startup/chip_ports.h"
#include "entry/startup/vendor_cli.h"
#include "features/port/max_frame.h"
#include "features/port/serdes.h"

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

/// The port model's lock and tables, and the internal ports of the line-card chip ports.
void build_port_model()
{
    switch_volt_mutex_init();
    switch_volt_tab_init();
    switch_log_port_tab_init();
    switch_volt_phy_gport_tab_init();
    switch_volt_used_int_gport_tab_init();
    switch_card_type_init();
    switch_log_port_phy_sequence_toggle_flag_init();
    switch_volt_int_port_init();
}

void build_model()
{
    switch_ctc_db_init();
    switch_get_olt_hardver();
    ctc_get_gchip_id(0, &g_switch_gchip_id);
    switch_serdes_init();
    build_port_model();
}

/// The frame-size profiles, then the chip ports' defaults.
void set_up_chip_ports()
{
    switch_ctc_max_frame_size_init();
    switch_ctc_port_init(0);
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
    set_up_chip_ports();
    bind_port_map();
    switch_ctc_cli_init();
    set_chip_tables();
    return SWITCH_E_NONE;
}
