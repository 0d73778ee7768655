#include "features/fid_sync/fid_sync.h"

#include "base/check.h"
#include "base/report.h"
#include "core/classify/volt_scl.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/fid_state.h"
#include "core/volt/flood.h"
#include "core/volt/membership.h"
#include "core/volt/used_fids.h"
#include "core/volt/vlan_learning.h"
#include "features/vxlan/fid_renumber.h"
#include "features/vxlan/fids.h"

#include <ctc/scl.h>
#include <host/system.h>

#include <array>
#include <cstdint>

namespace {

constexpr uint32_t kLastFidType = SWITCH_FID_TYPE_VXLAN;

/// Reported in the name of the operation at `site`.
int check_owner(uint32_t type, uint32_t volt_id, uint32_t vid, Site site = Site::here())
{
    TRY(check_range("type", type, 0, kLastFidType, site));
    if (type != SWITCH_FID_TYPE_VLAN) {
        return SWITCH_E_NONE;
    }
    TRY(check_range("vid", vid, kFirstVlan, kLastVlan, site));
    return check_range("volt_id", volt_id, 0, kLastHostVolt, site);
}

/// On the standby card, a synchronised vOLT-0 FID takes the VLAN's learning settings.
void apply_learning_on_standby(uint32_t volt_id, uint32_t vid, uint16_t fid)
{
    if (volt_id == 0 && fid < kFidsWithVlanLearning && ysn_IsSmuMaster() != 1) {
        switch_volt_fid_learning_apply(fid, vid);
    }
}

/// The entry through which the port lends the VLAN to the vOLT; 0 when it lends it none or has none.
uint32_t sharing_entry_of(LogPort port, uint32_t volt_id, uint32_t vid)
{
    uint32_t entry_id = 0;
    if (switch_log_port_tab_is_vlan_map_volt(port, vid, volt_id) != 0) {
        switch_log_port_tab_vlan_map_volt_scl_entry_id_get(port, vid, &entry_id);
    }
    return entry_id;
}

/// The uplinks that lend the VLAN to the vOLT and have an entry for it, with the entry's id.
template <typename Visit>
void for_each_sharing_entry(uint32_t volt_id, uint32_t vid, Visit visit)
{
    for (LogPort port = kFirstLogPort; port <= kLastLogPort; ++port) {
        if (const uint32_t entry_id = sharing_entry_of(port, volt_id, vid); entry_id != 0) {
            visit(port, entry_id);
        }
    }
}

/// The member ports of a FID's record, or none when it has no record (reported in the name of the move at `site`).
std::array<uint8_t, kLogPortCount> members_of(uint16_t fid, Site site = Site::here())
{
    std::array<uint8_t, kLogPortCount> members{};
    switch_volt_used_fid_entry* entry = nullptr;
    if (const int status = switch_volt_used_fid_tab_get(fid, &entry); status != 0) {
        REPORT_AT(site, Report::error, "current fid %d tabled get fail rv=%d\n\r", fid, status);
        return members;
    }
    std::copy(std::begin(entry->member_port), std::end(entry->member_port), members.begin());
    return members;
}

/// Points a lent VLAN's entry to FID `to` and installs it again. An entry that cannot follow is removed, reported
/// in the name of the move at `site`.
void follow(LogPort port, uint32_t vid, uint32_t entry_id, uint16_t from, uint16_t to, Site site)
{
    if (from != to && switch_ctc_volt_scl_update(entry_id, to) != 0) {
        // Left as it is, the entry would steer the lent VLAN into the FID that the VLAN has just given up.
        REPORT_AT(site, Report::error, "uplink port %d vlan %d volt share entry %d not moved to fid %d, removed\n\r",
                  port, static_cast<int32_t>(vid), static_cast<int32_t>(entry_id), to);
        switch_volt_uplink_share_entry_del(port, vid, site);
        return;
    }
    ctc_scl_install_entry(entry_id);
}

/// Port by port, the members of (vOLT, VLAN) join FID `to`'s record and flooding, and the lent VLAN's entries
/// point to it. A report names the operation at `site`, not the walk's body.
void carry_over(uint32_t volt_id, uint32_t vid, const std::array<uint8_t, kLogPortCount>& members, uint16_t from,
                uint16_t to, Site site = Site::here())
{
    for (LogPort port = kFirstLogPort; port <= kLastLogPort; ++port) {
        if (members[port] != 0) {
            switch_fid_tab_remove_member_port(from, port);
            switch_fid_tab_add_member_port(to, port);
            if (switch_log_port_is_remote(port) == 0) {
                switch_ctc_volt_l2_vlan_default_entry_log_port_set(to, volt_id, port);
            }
        }
        if (const uint32_t entry_id = sharing_entry_of(port, volt_id, vid); entry_id != 0) {
            follow(port, vid, entry_id, from, to, site);
        }
    }
}

/// Moves the VLAN's chip state from `current` to `fid`; on failure the VLAN is back on `current`.
int move_chip_state(uint32_t volt_id, uint32_t vid, uint16_t current, uint16_t fid,
                    const std::array<uint8_t, kLogPortCount>& members)
{
    for_each_sharing_entry(volt_id, vid,
                           [](LogPort /*port*/, uint32_t entry_id) { ctc_scl_uninstall_entry(entry_id); });
    if (const int status = switch_ctc_fid_destory(volt_id, vid, current); status != 0) {
        carry_over(volt_id, vid, {}, current, current);
        return status;
    }
    if (const int status = switch_ctc_fid_create(volt_id, vid, fid); status != 0) {
        if (switch_ctc_fid_create(volt_id, vid, current) == 0) {
            carry_over(volt_id, vid, members, current, current);
        }
        return status;
    }
    return SWITCH_E_NONE;
}

// The steps of switch_ctc_set_fid below report in its name, at `site`.

/// Gives (vOLT, VLAN) its chip state in FID `fid`, which has just been taken for it.
int create_vlan_fid(uint32_t volt_id, uint32_t vid, uint16_t fid, Site site)
{
    TRACE(volt, "create the specified volt vlan fid\n\r");
    if (const int status = switch_ctc_fid_create(volt_id, vid, fid); status != 0) {
        REPORT_AT(site, Report::error, "switch_ctc_fid_create volt %d vlan %d fid %d fail rv %d\n\r",
                  static_cast<int32_t>(volt_id), static_cast<int32_t>(vid), fid, status);
        return status;
    }
    return SWITCH_E_NONE;
}

/// Binds the VNI to FID `fid`, which has just been taken for it.
int create_vni_fid(uint32_t vni, uint16_t fid, Site site)
{
    TRACE(volt, "create the specified volt vni fid\n\r");
    if (const int status = switch_vxlan_create_fid(vni, fid); status != 0) {
        REPORT_AT(site, Report::error, "switch_vxlan_create_fid vni %d fid %d fail rv %d\n\r",
                  static_cast<int32_t>(vni), fid, status);
        return status;
    }
    return SWITCH_E_NONE;
}

/// The FID that the owner forwards in now: 0, or not 0 when it has none.
int current_fid_of(uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint16_t* fid)
{
    return type == SWITCH_FID_TYPE_VLAN ? switch_volt_tab_fid_get(volt_id, vid, fid)
                                        : switch_vxlan_get_fid_by_vni(vni, fid);
}

/// Puts the owner on FID `fid`, just taken for it: a move from `current`, or a new FID when it has none. On
/// failure `fid` is given back.
int settle_on(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint16_t fid, bool move,
              Site site)
{
    const int status = move                           ? switch_modify_fid(unit, type, volt_id, vid, vni, fid)
                       : type == SWITCH_FID_TYPE_VLAN ? create_vlan_fid(volt_id, vid, fid, site)
                                                      : create_vni_fid(vni, fid, site);
    uint16_t now = 0;
    // A VNI whose move failed only on the new flood entry forwards in `fid` all the same, which it then keeps.
    const bool kept = type == SWITCH_FID_TYPE_VXLAN && current_fid_of(type, volt_id, vid, vni, &now) == 0 && now == fid;
    if (status != 0 && !kept) {
        switch_fid_free(fid);
    }
    return status;
}

/// A number that the FID pool refuses and no owner holds.
int not_a_fid(uint32_t volt_id, uint32_t vid, uint32_t fid, Site site)
{
    REPORT_AT(site, Report::error, "for volt %d vlan %d, group id %d has been used but not for fid\n\r",
              static_cast<int32_t>(volt_id), static_cast<int32_t>(vid), static_cast<int32_t>(fid));
    return SWITCH_E_NOT_FOUND;
}

/// Renumbers the other owner of `fid` to a new FID, which frees `fid`.
int displace_owner(uint32_t unit, uint32_t volt_id, uint32_t vid, uint16_t fid, Site site)
{
    switch_volt_used_fid_entry* owner = nullptr;
    if (switch_volt_used_fid_tab_get(fid, &owner) != 0) {
        return not_a_fid(volt_id, vid, fid, site);
    }
    const switch_volt_used_fid_entry other = *owner;
    TRACE(volt, "fid %d has been used by type %d volt %d vlan %d vni %d\n\r", fid, static_cast<int32_t>(other.type),
          static_cast<int32_t>(other.volt_id), static_cast<int32_t>(other.vlan), static_cast<int32_t>(other.vni));
    uint16_t renumbered = 0;
    if (const int status = switch_fid_alloc(other.type, other.volt_id, other.vlan, other.vni, &renumbered);
        status != 0) {
        REPORT_AT(site, Report::error, "allocate new fid for type %d volt %d vlan %d vni %d failed\n\r",
                  static_cast<int32_t>(other.type), static_cast<int32_t>(other.volt_id),
                  static_cast<int32_t>(other.vlan), static_cast<int32_t>(other.vni));
        return status;
    }
    TRACE(volt, "allocate new fid %d\n\r", renumbered);
    if (const int status = switch_modify_fid(unit, other.type, other.volt_id, other.vlan, other.vni, renumbered);
        status != 0) {
        REPORT_AT(site, Report::error, "switch_modify_fid type %d volt %d vlan %d vni %d failed fid %d\n\r",
                  static_cast<int32_t>(other.type), static_cast<int32_t>(other.volt_id),
                  static_cast<int32_t>(other.vlan), static_cast<int32_t>(other.vni), renumbered);
        switch_fid_free(renumbered);
        return status;
    }
    return SWITCH_E_NONE;
}

/// The body of switch_ctc_set_fid under the vOLT lock, once the owner has a FID other than `fid` or none.
int force_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint16_t fid, bool move,
              Site site)
{
    if (switch_fid_occupy(type, volt_id, vid, vni, fid) == 0) {
        if (move) {
            TRACE(volt, "modify to specified fid\n\r");
        }
        return settle_on(unit, type, volt_id, vid, vni, fid, move, site);
    }
    TRY(displace_owner(unit, volt_id, vid, fid, site));
    if (const int status = switch_fid_occupy(type, volt_id, vid, vni, fid); status != 0) {
        REPORT_AT(site, Report::error, "switch_fid_occupy type %d volt %d vlan %d vni %d fid %d fail rv %d",
                  static_cast<int32_t>(type), static_cast<int32_t>(volt_id), static_cast<int32_t>(vid),
                  static_cast<int32_t>(vni), fid, status);
        return status;
    }
    if (move) {
        TRACE(volt, "modify the specified volt vlan or vni to the specified fid\n\r");
    }
    const int status = settle_on(unit, type, volt_id, vid, vni, fid, move, site);
    if (status != 0 && move) {
        REPORT_AT(site, Report::error, "switch_modify_fid volt %d vlan %d fid %d fail rv %d",
                  static_cast<int32_t>(volt_id), static_cast<int32_t>(vid), fid, status);
    }
    return status;
}

} // namespace

int switch_ctc_set_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint32_t fid)
{
    TRY(check_owner(type, volt_id, vid));
    TRACE(volt, "\n\runit %d type %d volt_id %d vid %d vni %d fid %d", static_cast<int32_t>(unit),
          static_cast<int32_t>(type), static_cast<int32_t>(volt_id), static_cast<int32_t>(vid),
          static_cast<int32_t>(vni), static_cast<int32_t>(fid));
    if (fid > UINT16_MAX) {
        return not_a_fid(volt_id, vid, fid, HERE); // it would alias a FID below 65536
    }
    const auto wanted = static_cast<uint16_t>(fid);
    {
        const Guard lock(g_switch_mutex_volt);
        uint16_t current = 0;
        const bool has_fid = current_fid_of(type, volt_id, vid, vni, &current) == 0;
        if (!has_fid) {
            TRACE(volt, "the specified volt vlan or vni has not been created yet\n\r");
        } else if (current != wanted) {
            TRACE(volt, "use fid %d not the specified one\n\r", current);
        }
        if (!has_fid || current != wanted) {
            TRY(force_fid(unit, type, volt_id, vid, vni, wanted, has_fid, HERE));
            switch_fid_tab_sync_flag_set(wanted, 1);
            apply_learning_on_standby(volt_id, vid, wanted);
            return SWITCH_E_NONE;
        }
        switch_fid_tab_sync_flag_set(wanted, 1);
    }
    TRACE(volt, "has the same fid\n\r");
    apply_learning_on_standby(volt_id, vid, wanted);
    return SWITCH_E_NONE;
}

int switch_ctc_del_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni)
{
    TRACE(volt, "unit %d type %d volt_id %d vid %d vni %d", static_cast<int32_t>(unit), static_cast<int32_t>(type),
          static_cast<int32_t>(volt_id), static_cast<int32_t>(vid), static_cast<int32_t>(vni));
    TRY(check_owner(type, volt_id, vid));
    if (type != SWITCH_FID_TYPE_VLAN) {
        return SWITCH_E_NONE;
    }
    const Guard lock(g_switch_mutex_volt);
    uint16_t fid = 0;
    TRY(switch_volt_tab_fid_get(volt_id, vid, &fid));
    // The lent VLANs' entries go first, so that no traffic enters the FID's next owner through them; the FID stays
    // while one of them does.
    FirstFailure failure;
    const Site site = Site::here();
    for_each_sharing_entry(volt_id, vid, [&](LogPort port, uint32_t /*entry_id*/) {
        failure.note(switch_volt_uplink_share_entry_del(port, vid, site));
    });
    TRY(failure.status());
    if (const int status = switch_ctc_fid_destory(volt_id, vid, fid); status != 0) {
        REPORT(error, "switch_ctc_fid_destory volt %d vlan %d fid %d fail rv %d\n\r", static_cast<int32_t>(volt_id),
               static_cast<int32_t>(vid), fid, status);
        return status;
    }
    switch_fid_free(fid);
    TRACE(volt, "free fid(%d)\r\n", fid);
    return SWITCH_E_NONE;
}

int switch_modify_fid(uint32_t unit, uint32_t type, uint32_t volt_id, uint32_t vid, uint32_t vni, uint16_t fid)
{
    TRY(check_range("type", type, 0, kLastFidType));
    if (type != SWITCH_FID_TYPE_VLAN) {
        return switch_vxlan_modify_fid(unit, volt_id, vni, fid);
    }
    return switch_volt_modify_fid(unit, volt_id, vid, fid);
}

int switch_volt_modify_fid(uint32_t unit, uint32_t volt_id, uint32_t vid, uint16_t fid)
{
    TRACE(volt, "unit %d volt_id %d vid %d fid %d", static_cast<int32_t>(unit), static_cast<int32_t>(volt_id),
          static_cast<int32_t>(vid), fid);
    uint16_t current = 0;
    if (switch_volt_tab_fid_get(volt_id, vid, &current) != 0) {
        REPORT(error, "volt %d vid %d not exist\n\r", static_cast<int32_t>(volt_id), static_cast<int32_t>(vid));
        return SWITCH_E_EXISTS;
    }
    TRACE(volt, "current fid %d\n\r", current);
    const std::array<uint8_t, kLogPortCount> members = members_of(current);
    TRY(move_chip_state(volt_id, vid, current, fid, members));
    carry_over(volt_id, vid, members, current, fid);
    switch_fid_free(current);
    return SWITCH_E_NONE;
}
