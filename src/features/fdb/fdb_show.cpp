// One line per forwarding-database entry, for the FDB listings.
#include "base/check.h"
#include "base/gport.h"
#include "base/types.h"
#include "core/model/port_translation.h"
#include "features/fdb/entry_ports.h"
#include "features/fdb/snapshot.h"

#include <oltswitch/status.h>

namespace {

bool printed(uint32_t mode, uint32_t owner, uint32_t volt_id)
{
    return mode == kDumpModeAll || (mode == kDumpModeOwnVolt && owner == volt_id);
}

void print_port(Terminal* vty, Gport gport)
{
    if (is_trunk_gport(gport)) {
        print_to(vty, " gport=0x%04x trunk=%d", gport, static_cast<int32_t>(gport & kTrunkIdMask));
        return;
    }
    print_to(vty, " gport=0x%04x log_port=%d", gport, switch_gport_to_logical(gport));
}

} // namespace

int switch_ctc_dump_l2_entry(uint32_t unit, const ctc_l2_addr_t* l2addr, Terminal* vty, uint32_t volt_id,
                             uint32_t* owner_volt, uint32_t mode)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(l2addr);
    uint32_t owner = 0;
    uint32_t vlan = 0;
    const bool owned = fid_owner(l2addr->fid, &owner, &vlan);
    if (!owned) {
        owner = 0;
    }
    if (owner_volt != nullptr) {
        *owner_volt = owner;
    }
    if (!printed(mode, owner, volt_id)) {
        return SWITCH_E_NONE;
    }
    if (owned) {
        print_to(vty, "mac=%02x:%02x:%02x:%02x:%02x:%02x fid=%d volt_id=%d vlan=%d", MAC_BYTES(l2addr->mac),
                 l2addr->fid, static_cast<int32_t>(owner), static_cast<int32_t>(vlan));
    } else {
        print_to(vty, "mac=%02x:%02x:%02x:%02x:%02x:%02x fid=%d", MAC_BYTES(l2addr->mac), l2addr->fid);
    }
    print_port(vty, l2addr->gport);
    if ((l2addr->flag & CTC_L2_FLAG_IS_STATIC) != 0) {
        print_to(vty, " static");
    }
    if ((l2addr->flag & CTC_L2_FLAG_COPY_TO_CPU) != 0) {
        print_to(vty, " cpu");
    }
    print_to(vty, "\r\n");
    return SWITCH_E_NONE;
}
