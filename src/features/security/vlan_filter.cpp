#include "features/security/vlan_filter.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/port_translation.h"

#include <ctc/mac.h>
#include <ctc/port.h>

int switch_ctc_set_port_vlan_filter(int32_t port, uint32_t dir, uint32_t enable)
{
    CHECK_RANGE(enable, 0, 1);
    uint32_t gport_id_lst[kMaxPortGports] = {};
    uint32_t gport_id_cnt = 0;
    SDK_TRY(switch_port_logical_to_physical(port, gport_id_lst, &gport_id_cnt));
    if (dir > CTC_BOTH_DIRECTION) {
        return SWITCH_E_PARAM;
    }
    for (uint32_t i = 0; i < gport_id_cnt; ++i) {
        SDK_TRY_AS("ctc_port_set_vlan_filter_en( gport_id_lst[i], dir, enable)",
                   ctc_port_set_vlan_filter_en(gport_id_lst[i], static_cast<uint8_t>(dir), enable != 0));
    }
    return SWITCH_E_NONE;
}
