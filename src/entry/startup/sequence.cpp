#include "entry/startup/sequence.h"

#include "base/database.h"
#include "base/lock.h"
#include "base/report.h"
#include "core/model/board.h"
#include "core/model/chip_tables.h"
#include "core/model/port_conversion.h"
#include "core/model/numbering.h"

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
    set_chip_tables();
    return SWITCH_E_NONE;
}
