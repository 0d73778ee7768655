#include "core/classify/scl_tcam.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/rollback.h"
#include "base/types.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/scl_groups.h"

#include <ctc/scl.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

bool usable(const uint8_t* mac)
{
    return mac != nullptr && !is_zero_mac(mac);
}

/// Copies a MAC and its mask into the key when both are given and neither is all zero.
void match_mac(uint32_t flag, const uint8_t* mac, const uint8_t* mask, uint8_t* key_mac, uint8_t* key_mask,
               uint32_t* flags)
{
    if (usable(mac) && usable(mask)) {
        *flags |= flag;
        std::memcpy(key_mac, mac, kMacSize);
        std::memcpy(key_mask, mask, kMacSize);
    }
}

int create_group(uint32_t group_id, uint16_t gport, uint32_t class_id, Site site = Site::here())
{
    ctc_scl_group_info_t ginfo = scl_port_group_info(gport, class_id);
    TRY(fatal_if_failed(ctc_scl_create_group(group_id, &ginfo), "ctc_scl_create_group(scl_group_id, &ginfo)", site));
    return SWITCH_E_NONE;
}

struct TcamMatch {
    const uint8_t* smac;
    const uint8_t* smac_mask;
    const uint8_t* dmac;
    const uint8_t* dmac_mask;
    uint32_t svlan;
    uint32_t svlan_mask;
    uint16_t nexthop_id;
    uint16_t vlan_ptr;
};

ctc_scl_entry_t tcam_entry(uint32_t entry_id, const TcamMatch& match)
{
    ctc_scl_entry_t entry{};
    entry.key_type = CTC_SCL_KEY_TCAM_MAC;
    entry.entry_id = entry_id;
    ctc_scl_tcam_mac_key_t& key = entry.key.tcam_mac;
    key.key_mode = kSclTcamMacKeyMode;
    trace_mac(Report::param, "smac:", match.smac, "\r");
    trace_mac(Report::param, "smac_mask:", match.smac_mask, "\r");
    match_mac(CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_SA, match.smac, match.smac_mask, key.mac_sa, key.mac_sa_mask, &key.flag);
    trace_mac(Report::param, "dmac:", match.dmac, "\r");
    trace_mac(Report::param, "dmac_mask:", match.dmac_mask, "\r");
    match_mac(CTC_SCL_TCAM_MAC_KEY_FLAG_MAC_DA, match.dmac, match.dmac_mask, key.mac_da, key.mac_da_mask, &key.flag);
    if (match.svlan > 0) {
        key.flag |= CTC_SCL_TCAM_MAC_KEY_FLAG_SVLAN;
        key.svlan = low16(match.svlan);
        key.svlan_mask = scl_tcam_vlan_mask(match.svlan_mask);
    }
    if (match.nexthop_id != 0) {
        entry.action.flag |= CTC_SCL_IGS_ACTION_FLAG_REDIRECT;
        entry.action.nh_id = match.nexthop_id;
    }
    if (match.vlan_ptr != 0) {
        entry.action.flag |= CTC_SCL_IGS_ACTION_FLAG_VLAN_PTR;
        entry.action.vlan_ptr = match.vlan_ptr;
    }
    return entry;
}

} // namespace

int switch_ctc_add_mac_svlan_tcam_ingress_scl(uint32_t unit, uint16_t gport, const uint8_t* smac,
                                              const uint8_t* smac_mask, const uint8_t* dmac, const uint8_t* dmac_mask,
                                              uint32_t svlan, uint32_t svlan_mask, uint16_t nexthop_id,
                                              uint32_t class_id, uint16_t vlan_ptr, uint32_t* entry_id,
                                              uint32_t* group_id)
{
    CHECK_UNIT(unit);
    CHECK_RANGE(svlan, 0, kLastVlan);
    CHECK_NOT_NULL(entry_id);
    CHECK_NOT_NULL(group_id);
    TRACE(param, "unit=%d, gport=0x%x, svlan=%d, svlan_mask=%d, class=%d, vlan_ptr=%d\r\n", static_cast<int32_t>(unit),
          gport, static_cast<int32_t>(svlan), static_cast<int32_t>(svlan_mask), static_cast<int32_t>(class_id),
          vlan_ptr);

    Rollback rollback;
    uint32_t group = 0;
    if (const int status = switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_SCL_GROUPID, &group); status != 0) {
        REPORT(error, "allocate group id for tcam scl fail, rv %d\n\r", status);
        return status;
    }
    TRACE(param, "allocate group %d for tcam scl\n\r", static_cast<int32_t>(group));
    if (const int status = create_group(group, gport, class_id); status != 0) {
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_SCL_GROUPID, group);
        return status;
    }
    // An undo that the chip refuses keeps the entry's and the group's ids: the next owner of either would collide.
    release_on_rollback(rollback, SWITCH_CTC_DB_IDX_SCL_GROUPID, group,
                        [group] { return ctc_scl_destroy_group(group); });

    uint32_t id = 0;
    TRY(switch_scl_entry_id_alloc(&id));
    TRACE(param, "allocate scl_entry_id %d\n\r", static_cast<int32_t>(id));

    const TcamMatch match{smac, smac_mask, dmac, dmac_mask, svlan, svlan_mask, nexthop_id, vlan_ptr};
    const ctc_scl_entry_t entry = tcam_entry(id, match);
    if (const int status = ctc_scl_add_entry(group, &entry); status != 0) {
        REPORT(error, "add tcam scl entry fail rv %d\n\r", status);
        switch_scl_entry_id_free(id);
        return status;
    }
    rollback.add([id] { switch_scl_entry_remove_and_free(id); });
    if (const int status = ctc_scl_install_entry(id); status != 0) {
        REPORT(error, "ctc_scl_install_entry fail rv %d\n\r", status);
        return status;
    }
    rollback.commit();
    *entry_id = id;
    *group_id = group;
    return SWITCH_E_NONE;
}
