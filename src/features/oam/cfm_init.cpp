#include "features/oam/cfm_init.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "features/oam/handlers.h"

#include <ctc/dkit.h>
#include <ctc/error.h>
#include <ctc/oam.h>
#include <host/system.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

namespace {

constexpr uint32_t kEveryDefect = 127;
constexpr uint32_t kExceptionsToCpu = 0x1000004;

int set_common_property(uint32_t type, uint32_t value)
{
    ctc_oam_property_t property{};
    property.oam_pro_type = CTC_OAM_PROPERTY_CLASS_COMMON;
    property.type = type;
    property.value = value;
    return ctc_oam_set_property(&property);
}

} // namespace

int switch_ctc_ccm_init()
{
    if (!g_switch_ctc_ccm_mutex.create() || !g_switch_ctc_oam_to_cpu_mutex.create()) {
        REPORT(error, "sal_mutex_create failed!\r");
        return SWITCH_E_NONE;
    }
    g_switch_ctc_ccm_handler_list.init();
    g_switch_ctc_oam_to_cpu_handler_list.init();
    switch_ctc_oam_ctc_defect_to_rdi();
    switch_ctc_oam_ctc_exception_to_cpu();
    switch_ctc_set_mac_mismatch(0);
    return SWITCH_E_NONE;
}

int switch_ctc_oam_ctc_defect_to_rdi()
{
    const int status = set_common_property(CTC_OAM_COM_PRO_TYPE_DEFECT_TO_RDI, kEveryDefect);
    if (status < 0) {
        REPORT(error, "ctc_oam_set_defect failed!  ret=%s\n", ctc_get_error_desc(status));
    }
    return status;
}

int switch_ctc_oam_ctc_exception_to_cpu()
{
    const int status = set_common_property(CTC_OAM_COM_PRO_TYPE_EXCEPTION_TO_CPU, kExceptionsToCpu);
    if (status < 0) {
        REPORT(error, "ctc_oam_set_exception failed!   ret=%s \n", ctc_get_error_desc(status));
    }
    return status;
}

int switch_ctc_set_mac_mismatch(uint32_t enable)
{
    char table[] = "OamRxProcEtherCtl";
    char field[] = "alarmSrcMacMismatch";
    ctc_dkit_table_info table_info{.table_name = table, .field_name = field, .index = 0, .value = {}};
    table_info.value[0] = enable != 0 ? 1 : 0;
    SDK_NOTE_AS(error, "ctc_dkit_write_table(0, &table_info)", ctc_dkit_write_table(kLocalChip, &table_info));
    return SWITCH_E_NONE;
}

int switch_ctc_oam_get_gport(int32_t log_port)
{
    if (switch_log_port_is_remote_uplink(log_port) != 0) {
        return 0;
    }
    if (switch_log_port_is_uplink_card_port(log_port) != 0 && ysn_GetSmuState() != YSN_SMU_STATE_MASTER) {
        return 0;
    }
    if (switch_log_port_is_uplink(log_port) == 0) {
        return SWITCH_E_PARAM;
    }
    PortGports gports;
    TRY(switch_port_gports(log_port, &gports));
    return static_cast<int>(*gports.begin());
}

int oam_logical_gport(int32_t log_port, Site site)
{
    const int gport = switch_ctc_oam_get_gport(log_port);
    if (gport < 1) {
        REPORT_AT(site, Report::warning, "OAM:logic port %d gport %d\r\n", log_port, gport);
    }
    return gport;
}

int oam_port_gport(uint32_t port_type, uint32_t port, Site site)
{
    if (port_type == SWITCH_PORT_TYPE_TRUNK) {
        return static_cast<int>(trunk_gport(port));
    }
    return port_type == SWITCH_PORT_TYPE_LOGIC ? oam_logical_gport(static_cast<int32_t>(port), site)
                                               : static_cast<int>(port);
}
