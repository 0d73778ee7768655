/*
 * Starts the VXLAN overlay and applies its two module-wide settings, the use of logic ports and
 * the NNI tunnel key type. Start-up empties the records and ids, then sets the defaults through
 * the same setters that later changes use. Both settings live in shared globals, which the getters
 * read back. The logic port helpers wrap an index pool, and the MAC setter hands its address to
 * the SDK.
 */
#include "features/vxlan/module.h"

#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/types.h"
#include "features/vxlan/interface_ids.h"
#include "features/vxlan/records.h"

#include <ctc/error.h>
#include <ctc/l3if.h>
#include <ctc/overlay_tunnel.h>
#include <oltswitch/status.h>

int switch_ctc_alloc_inner_logic_port(uint32_t* logic_port)
{
    CHECK_NOT_NULL(logic_port);
    SDK_TRY_AS("switch_ctc_db_index_get( SWITCH_CTC_DB_IDX_LOGPORT, logic_port)",
               switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_LOGPORT, logic_port));
    return SWITCH_E_NONE;
}

int switch_ctc_free_inner_logic_port(uint32_t logic_port)
{
    const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_LOGPORT, logic_port);
    SDK_NOTE_AS(warning, "switch_ctc_db_index_free( SWITCH_CTC_DB_IDX_LOGPORT, logic_port)", status);
    return status;
}

int switch_ctc_vxlan_use_logic_port(uint32_t enable)
{
    // The argument is unsigned, so this one test leaves 0 and 1; a refused value keeps the earlier
    // setting.
    if (enable > 1) {
        return SWITCH_E_PARAM;
    }
    g_vxlan_use_logic_port = enable;
    return SWITCH_E_NONE;
}

uint32_t switch_ctc_get_vxlan_use_logic_port()
{
    return g_vxlan_use_logic_port;
}

int switch_ctc_set_vxlan_nni_scl_type(uint32_t type)
{
    if (type != kVxlanNniKeyIpdaVni && type != kVxlanNniKeyIpsaIpdaVni) {
        return SWITCH_E_PARAM;
    }
    // Type 1 gives `vni_with_ipda_only` 1 and type 2 gives 0; the test above lets no third value
    // through.
    const ctc_overlay_tunnel_global_cfg_t init_param{.reserved0 = 0,
                                                     .vni_with_ipda_only =
                                                         static_cast<uint8_t>(type == kVxlanNniKeyIpdaVni ? 1 : 0),
                                                     .reserved1 = {}};
    SDK_TRY(ctc_overlay_tunnel_init(&init_param));
    // Stored once the SDK has accepted it, so the getter never reports a key type whose
    // initialisation failed.
    g_vxlan_nni_scl_type = type;
    return SWITCH_E_NONE;
}

uint32_t switch_ctc_get_vxlan_nni_scl_type()
{
    return g_vxlan_nni_scl_type;
}

int switch_ctc_set_vxlan_vtep_mac(int32_t unit, const uint8_t* mac)
{
    CHECK_UNIT(unit);
    TRACE(param, "unit=%d", unit);
    trace_mac(Report::param, "mac=", mac, "");
    // A null address is traced as such but not handed to the SDK, which would read six bytes through it.
    CHECK_NOT_NULL(mac);
    SDK_TRY(ctc_l3if_set_router_mac(mac));
    return SWITCH_E_NONE;
}

int switch_vxlan_init()
{
    switch_vxlan_records_init();
    switch_vxlan_intf_id_init();
    // This call also initialises the SDK's overlay module, which tunnel entries depend on.
    switch_ctc_set_vxlan_nni_scl_type(kVxlanNniKeyIpdaVni);
    switch_ctc_vxlan_use_logic_port(0);
    return SWITCH_E_NONE;
}
