#include "features/security/vlan_filter.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/port_translation.h"

#include <ctc/mac.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

int switch_ctc_set_port_vlan_filter(int32_t port, uint32_t dir, uint32_t enable)
{
    CHECK_RANGE(enable, 0, 1);
    PortGports gports;
    SDK_TRY_AS("switch_port_logical_to_physical(port, gport_id_lst, &gport_id_cnt)", switch_port_gports(port, &gports));
    if (dir > CTC_BOTH_DIRECTION) {
        return SWITCH_E_PARAM;
    }
    for (const Gport gport : gports) {
        SDK_TRY_AS("ctc_port_set_vlan_filter_en( gport_id_lst[i], dir, enable)",
                   ctc_port_set_vlan_filter_en(gport, static_cast<uint8_t>(dir), enable != 0));
    }
    return SWITCH_E_NONE;
}
