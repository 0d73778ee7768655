#include "chip/l2.h"

#include "chip/fdb.h"
#include "chip/gate.h"
#include "chip/nexthop.h"

#include <ctc/l2.h>
#include <ctc/security.h>
#include <ctc/vlan.h>

namespace {

/// The body of a call on one FID's flood entry.
template <typename Action>
int on_flood_entry(const ctc_l2dflt_addr_t* address, Action action, const char* function = __builtin_FUNCTION())
{
    return chip::call([&]() -> int { return chip::flood_entries.with(address->fid, action); }, function);
}

} // namespace

int ctc_l2_add_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr)
{
    return chip::call([&]() -> int {
        if (l2dflt_addr->fid == 0 || l2dflt_addr->fid >= chip::kFidLimit) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::flood_entries.add(l2dflt_addr->fid, {l2dflt_addr->l2mc_grp_id, {}, {}, l2dflt_addr->flag});
    });
}

int ctc_l2_remove_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr)
{
    return chip::call([&]() -> int { return chip::flood_entries.remove(l2dflt_addr->fid); });
}

int ctc_l2_add_port_to_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr)
{
    return on_flood_entry(l2dflt_addr, [&](chip::FloodEntry& entry) {
        if (l2dflt_addr->with_nh != 0) {
            if (!chip::nexthops.contains(l2dflt_addr->member_nhid)) {
                return CTC_E_ENTRY_NOT_EXIST;
            }
            return entry.nexthops.insert(l2dflt_addr->member_nhid).second ? CTC_E_NONE : CTC_E_ENTRY_EXIST;
        }
        entry.gports.insert(l2dflt_addr->member_port);
        return CTC_E_NONE;
    });
}

int ctc_l2_remove_port_from_default_entry(const ctc_l2dflt_addr_t* l2dflt_addr)
{
    return on_flood_entry(l2dflt_addr, [&](chip::FloodEntry& entry) {
        std::set<uint32_t>& members = l2dflt_addr->with_nh != 0 ? entry.nexthops : entry.gports;
        const uint32_t member = l2dflt_addr->with_nh != 0 ? l2dflt_addr->member_nhid : l2dflt_addr->member_port;
        return members.erase(member) != 0 ? CTC_E_NONE : CTC_E_MEMBER_NOT_EXIST;
    });
}

int ctc_l2_set_fid_property(uint16_t fid, ctc_l2_fid_property_t property, uint32_t value)
{
    return chip::call([&]() -> int {
        if (fid >= chip::kFidLimit) {
            return CTC_E_INVALID_PARAM;
        }
        chip::fid_settings[fid].properties[property] = value;
        return CTC_E_NONE;
    });
}

int ctc_l2_flush_fdb(const ctc_l2_flush_fdb_t* flush)
{
    return chip::call([&]() -> int {
        if (const int status = chip::fdb.flush(flush->flush_type, flush->fid, flush->gport, flush->flush_flag);
            status != CTC_E_NONE) {
            return status;
        }
        ++chip::flushes[{flush->flush_type, flush->fid, flush->gport, flush->flush_flag}];
        return CTC_E_NONE;
    });
}

int ctc_vlan_set_learning_en(uint16_t vlan_id, bool enable)
{
    return chip::call([&]() -> int {
        if (vlan_id >= chip::kFidLimit) {
            return CTC_E_INVALID_PARAM;
        }
        chip::fid_settings[vlan_id].learning = enable;
        return CTC_E_NONE;
    });
}

int ctc_mac_security_set_learn_limit(const ctc_security_learn_limit_t* learn_limit)
{
    return chip::call([&]() -> int {
        switch (learn_limit->limit_type) {
        case CTC_SECURITY_LEARN_LIMIT_TYPE_PORT:
            chip::port_learn_limits[learn_limit->gport] = *learn_limit;
            return CTC_E_NONE;
        case CTC_SECURITY_LEARN_LIMIT_TYPE_VLAN:
            chip::fid_settings[learn_limit->vlan].learn_limit = *learn_limit;
            return CTC_E_NONE;
        default:
            return CTC_E_INVALID_PARAM;
        }
    });
}
