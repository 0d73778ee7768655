#include "core/model/internal_ports.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/card_types.h"
#include "core/model/chip_tables.h"
#include "core/model/gport_tables.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_scl.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"

#include <ctc/bpe.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

#include <array>

namespace {

constexpr uint32_t kVoltVlanOffset = 10; ///< on the chip ports of a type-1 card
constexpr int32_t kLastSlotWithOffset = 18;

/// The chip defaults of one internal port.
void set_up_internal_port(Lport lport, const switch_volt_port_map_entry& row, int channel, uint32_t volt)
{
    const Gport gport = gport_of(g_switch_gchip_id, lport);
    switch_volt_used_int_gport_entry* entry = nullptr;
    if (switch_volt_used_int_gport_tab_set(static_cast<int32_t>(gport), &entry) == SWITCH_E_NONE) {
        switch_volt_used_int_gport_tab_volt_id_set(entry, volt);
        switch_volt_used_int_gport_tab_channel_agg_id_set(entry, row.channel_agg[channel]);
        switch_volt_used_int_gport_tab_log_port_id_set(entry, row.log_port);
    }
    switch_ctc_volt_port_scl_key_set(gport, kNoVoltClass);
    switch_ctc_scl_default_action_drop_set(gport);
    ctc_port_set_property(gport, CTC_PORT_PROP_QOS_POLICY, CTC_QOS_TRUST_STAG_COS);
    switch_ctc_set_lport_stp_en(0, lport, 0);
    ctc_port_set_default_vlan(gport, VLAN_4088);
}

ctc_port_extender_t extender(uint32_t vlan_base, uint32_t int_port_id_base, uint32_t num, bool enable)
{
    return {.mode = CTC_BPE_MUX_DEMUX_MODE,
            .port_num = low8(num),
            .vlan_base = low16(vlan_base),
            .port_base = low16(int_port_id_base),
            .enable = static_cast<uint8_t>(enable ? 1 : 0)};
}

} // namespace

int switch_volt_int_port_init()
{
    const switch_volt_port_map* map = switch_volt_port_map_of(g_device_type);
    if (map == nullptr) {
        REPORT(error, "device_type is %d. Not 07/15/17 \r\n", g_device_type);
        return SWITCH_E_INTERNAL;
    }
    for (const switch_volt_port_map_entry& row : *map) {
        for (int channel = 0; row.log_port != 0 && channel < kChannelCount; ++channel) {
            for (uint32_t volt = 0; row.channel_agg[channel] != 0 && volt < kVoltIdCount; ++volt) {
                set_up_internal_port(static_cast<Lport>(row.int_lport_base[channel] + volt), row, channel, volt);
            }
        }
    }
    return SWITCH_E_NONE;
}

int switch_volt_vid_get(uint32_t volt_id, uint32_t phy_gport_id)
{
    if (volt_id > kLastHostVolt) {
        return -1;
    }
    const int log_port = switch_port_physical_to_logical(phy_gport_id);
    if (switch_log_port_is_slot(log_port) == 0) {
        return static_cast<int>(volt_id);
    }
    const int32_t slot = switch_log_port_id_to_slot_id(log_port);
    if (within(slot, 0, kLastSlotWithOffset) && g_switch_card_type[slot] == SWITCH_CARD_TYPE_MV2R_V402) {
        return static_cast<int>(volt_id + kVoltVlanOffset);
    }
    return static_cast<int>(volt_id);
}

int switch_volt_phy_gport_int_port_set(uint32_t phy_gport_id, uint32_t int_lport_begin, uint32_t int_port_cnt)
{
    CHECK_MAX(int_port_cnt, kInternalPortsPerGport);
    switch_volt_phy_gport_entry* entry = nullptr;
    TRY(switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy_gport_id), &entry));
    if (entry->int_port_enabled != 0) {
        return SWITCH_E_NONE;
    }
    const int vlan_base = switch_volt_vid_get(0, phy_gport_id);
    switch_ctc_bpe_mux_demux_set(phy_gport_id, static_cast<uint32_t>(vlan_base), int_lport_begin, int_port_cnt);
    for (uint32_t volt = 0; volt < int_port_cnt; ++volt) {
        switch_volt_phy_gport_tab_int_port_id_set(entry, volt, int_lport_begin + volt);
    }
    switch_volt_phy_gport_tab_int_port_enabled_set(entry, 1);
    return SWITCH_E_NONE;
}

int switch_volt_int_port_id_free(uint32_t phy_gport_id, uint32_t int_port_cnt)
{
    CHECK_MAX(int_port_cnt, kInternalPortsPerGport);
    switch_volt_phy_gport_entry* entry = nullptr;
    TRY(switch_volt_phy_gport_tab_get(static_cast<int32_t>(phy_gport_id), &entry));
    if (entry->int_port_enabled == 0) {
        return SWITCH_E_NONE;
    }
    const int vlan_base = switch_volt_vid_get(0, phy_gport_id);
    TRY(switch_ctc_bpe_mux_demux_del(phy_gport_id, static_cast<uint32_t>(vlan_base), entry->int_port_id[0],
                                     int_port_cnt));
    for (uint32_t volt = 0; volt < int_port_cnt; ++volt) {
        switch_volt_phy_gport_tab_int_port_id_del(entry, volt);
    }
    switch_volt_phy_gport_tab_int_port_enabled_set(entry, 0);
    return SWITCH_E_NONE;
}

int switch_volt_int_port_id_free_by_logport(int32_t log_port_id)
{
    if (switch_log_port_is_slot(log_port_id) == 0) {
        return SWITCH_E_PARAM;
    }
    PortGports gports;
    TRY(switch_port_gports(log_port_id, &gports));
    for (const Gport gport : gports) {
        switch_volt_phy_gport_entry* entry = nullptr;
        if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) != SWITCH_E_NONE) {
            REPORT(error, "get phy port tab of phy port 0x%x fail\n\r", gport);
            return SWITCH_E_NOT_FOUND;
        }
        uint32_t used = 0;
        for (const uint32_t lport : entry->int_port_id) {
            used += lport != 0 ? 1 : 0;
        }
        if (used != 0) {
            switch_volt_int_port_id_free(gport, used);
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_bpe_mux_demux_set(uint32_t phy_gport_id, uint32_t vlan_base, uint32_t int_port_id_base, uint32_t num)
{
    const ctc_port_extender_t on = extender(vlan_base, int_port_id_base, num, true);
    const int status = ctc_bpe_set_port_extender(phy_gport_id, &on);
    if (status < 0) {
        REPORT(error,
               "Failed! ctc_bpe_set_port_extender rv=%d phy_gport_id=0x%04x vlan_base=%d int_port_id_base=%d "
               "num=%d\r\n",
               status, phy_gport_id, static_cast<int>(vlan_base), static_cast<int>(int_port_id_base),
               static_cast<int>(num));
    }
    for (uint32_t lport = int_port_id_base; lport < int_port_id_base + num; ++lport) {
        switch_ctc_set_lport_stp_en(0, lport, 0);
    }
    return status;
}

int switch_ctc_bpe_mux_demux_del(uint32_t phy_gport_id, uint32_t vlan_base, uint32_t int_port_id_base, uint32_t num)
{
    const ctc_port_extender_t off = extender(vlan_base, int_port_id_base, num, false);
    const int status = ctc_bpe_set_port_extender(phy_gport_id, &off);
    if (status < 0) {
        REPORT(volt,
               "Failed! ctc_bpe_set_port_extender rv=%d phy_gport_id=0x%04x, vlan_base=%d, int_port_id_base=%d "
               "num=%d\r\n",
               status, phy_gport_id, static_cast<int>(vlan_base), static_cast<int>(int_port_id_base),
               static_cast<int>(num));
    }
    return status;
}
