// The listing of the PON-tag mirrors.
#include "base/status.h"
#include "base/terminal.h"
#include "base/types.h"
#include "features/mirror/ptag_mirror.h"

#include <oltswitch/status.h>

// A null record prints nothing and still counts as success, so a caller may pass a lookup result
// unchecked.
int switch_ctc_show_ptag_mirror(uint32_t /*unit*/, const switch_ptag_mirror_entry* record, Terminal* vty)
{
    if (record == nullptr) {
        return SWITCH_E_NONE;
    }
    print_to(vty, "\n\r exist %d\n\r", record->exist);
    print_to(vty, "type %d ptag %d mask 0x%x vlan %d dst_gport 0x%x dst_nexthop %d dir %d\n\r", record->type,
             record->ptag, record->ptag_mask, record->vlan, record->dst_gport, record->dst_nexthop, record->dir);
    // The six bytes run together without separators: 00 11 22 aa bb cc prints as 001122aabbcc.
    print_to(vty, "ingress smac %02x%02x%02x%02x%02x%02x\n\r", MAC_BYTES(record->ingress_smac));
    // Prints all kMaxPortGports slots, whether or not the mirror filled them, so the listing has
    // the same number of lines for every record.
    for (int i = 0; i < kMaxPortGports; ++i) {
        print_to(vty, "src gport 0x%x ingress scl %d egress scl %d\n\r", record->src_gports[i],
                 record->src_port_ingress_scl_id[i], record->src_port_egress_scl_id[i]);
    }
    print_to(vty, "\n\r iloop lport %d nexthop %d scl %d\n\r", record->iloop_lport, record->iloop_nexthop,
             record->iloop_port_ingress_scl_id);
    return SWITCH_E_NONE;
}

int switch_ctc_show_all_ptag_mirror(uint32_t unit, Terminal* vty)
{
    // The walk holds references into the list, so no record may be unlinked until it ends.
    for (const switch_ptag_mirror_entry& record : g_switch_ptag_mirror_list) {
        switch_ctc_show_ptag_mirror(unit, &record, vty);
    }
    return SWITCH_E_NONE;
}
