/*
 * Keeps the flood entry of a FID in step with the logical ports that join and leave it. A logical
 * port is first resolved to its gports, by physical translation for an uplink and by the vOLT's
 * internal ports for a slot port, and each gport is then added to or removed from the FID's
 * default entry. The entry must exist before gports are added, so FID creation makes it empty
 * first.
 */
#include "core/volt/flood.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"

#include <ctc/l2.h>
#include <oltswitch/status.h>

#include <array>

namespace {

/// Of a slot port's four channels, the vOLT floods through the first two only.
constexpr uint32_t kChannelsOfFourFlooded = 2;
constexpr uint32_t kFourChannels = 4;
constexpr uint32_t kLastDropSetting = 1;

using PhysicalTranslation = int (*)(int32_t, uint32_t*, uint32_t*);

// The caller chooses the physical translation, and only uplinks go through it. The vOLT id matters
// only for slot ports.
int flood_gports(PhysicalTranslation physical, uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    if (switch_log_port_is_uplink(log_port_id) != 0 || switch_log_port_is_remote_uplink(log_port_id) != 0) {
        const int status = physical(log_port_id, gports, count);
        if (status < 0) {
            TRACE(volt, "Error! logical_to_physical rv=%d log_port_id=%d", status, log_port_id);
        }
        return status;
    }
    *count = 0;
    // Any other port is a success with a count of zero, so callers simply have nothing to add or
    // remove.
    if (switch_log_port_is_slot(log_port_id) == 0) {
        return SWITCH_E_NONE;
    }
    std::array<uint32_t, kChannelCount> lports{};
    uint32_t found = 0;
    const int status = switch_volt_port_logical_to_internal(volt_id, log_port_id, lports.data(), &found);
    if (status < 0) {
        TRACE(volt, "Error! logical_to_internal rv=%d volt_id=%d log_port_id=%d", status, volt_id, log_port_id);
        return status;
    }
    // Only a count of exactly four is cut, to two; smaller counts are used whole.
    const uint32_t used = found == kFourChannels ? kChannelsOfFourFlooded : found;
    for (uint32_t i = 0; i < used; ++i) {
        // The internal translation yields bare local ports, so the own chip's id is put in to make
        // them gports.
        gports[i] = gport_of(g_switch_gchip_id, lports[i]);
    }
    *count = used;
    return SWITCH_E_NONE;
}

/// Adds or removes every flood gport of the port, through `one`.
template <typename One>
int for_each_flood_gport(uint16_t fid, uint32_t volt_id, int32_t log_port_id, One one)
{
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    TRY(switch_volt_flood_gports_get(volt_id, log_port_id, gports.data(), &count));
    for (uint32_t i = 0; i < count; ++i) {
        // The result is dropped on purpose of the loop: one gport that fails does not keep the
        // others from being handled, and the called function has reported it.
        one(fid, gports[i]);
    }
    return SWITCH_E_NONE;
}

ctc_l2dflt_addr_t member_of(uint16_t fid, uint32_t gport)
{
    return {.fid = fid, .member_port = gport};
}

} // namespace

int switch_ctc_volt_l2_vlan_default_entry_set(uint16_t fid, uint16_t group_id)
{
    // No member port is named, so the group starts without gports. The unnamed fields are zero.
    const ctc_l2dflt_addr_t entry{.fid = fid, .l2mc_grp_id = group_id};
    return ctc_l2_add_default_entry(&entry);
}

int switch_ctc_volt_l2_vlan_default_entry_del(uint16_t fid)
{
    const ctc_l2dflt_addr_t entry{.fid = fid};
    return ctc_l2_remove_default_entry(&entry);
}

int switch_ctc_volt_l2_vlan_default_entry_port_set(uint16_t fid, uint32_t gport)
{
    TRACE(volt, "l2 fdb vlan-default-entry fid %d add port 0x%04x\r\n", fid, gport);
    // The member is named by FID and gport alone; the group id stays zero in this call.
    const ctc_l2dflt_addr_t member = member_of(fid, gport);
    const int status = ctc_l2_add_port_to_default_entry(&member);
    if (status != 0) {
        REPORT(error, "ctc_l2_add_port_to_default_entry(fid=%d,port=0x%04x) failed! rv=%d\r\n", fid, gport, status);
    }
    return status;
}

int switch_ctc_volt_l2_vlan_default_entry_port_del(uint16_t fid, uint32_t gport)
{
    TRACE(volt, "l2 fdb vlan-default-entry fid %d remove port 0x%04x\r\n", fid, gport);
    const ctc_l2dflt_addr_t member = member_of(fid, gport);
    const int status = ctc_l2_remove_port_from_default_entry(&member);
    if (status != 0) {
        REPORT(warning, "ctc_l2_remove_port_from_default_entry(fid=%d,port=0x%04x) failed! rv=%d\r\n", fid, gport,
               status);
    }
    return status;
}

int switch_ctc_volt_l2_vlan_default_entry_log_port_set(uint16_t fid, uint32_t volt_id, int32_t log_port_id)
{
    return for_each_flood_gport(fid, volt_id, log_port_id, switch_ctc_volt_l2_vlan_default_entry_port_set);
}

int switch_ctc_volt_l2_vlan_default_entry_log_port_del(uint16_t fid, uint32_t volt_id, int32_t log_port_id)
{
    // The gports are worked out again, not remembered from the add, so the removal matches it only
    // while the port's translation is unchanged.
    return for_each_flood_gport(fid, volt_id, log_port_id, switch_ctc_volt_l2_vlan_default_entry_port_del);
}

int switch_ctc_l2_fid_drop_unknown_mcast_set(uint16_t fid, uint32_t enable)
{
    // Larger values are refused before the SDK is called, so the FID keeps its setting.
    if (enable > kLastDropSetting) {
        return SWITCH_E_PARAM;
    }
    return ctc_l2_set_fid_property(fid, CTC_L2_FID_PROP_DROP_UNKNOWN_MCAST, enable);
}

int switch_volt_flood_gports_get(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    return flood_gports(switch_port_logical_to_physical, volt_id, log_port_id, gports, count);
}

int switch_volt_flood_gports_in_use_get(uint32_t volt_id, int32_t log_port_id, uint32_t* gports, uint32_t* count)
{
    // For a slot port this gives the same gports as switch_volt_flood_gports_get, since the two
    // differ only in the translation of uplinks.
    return flood_gports(switch_port_logical_to_physical_in_use, volt_id, log_port_id, gports, count);
}
