#include "features/redirect/s_c_forward_scl.h"

#include "base/report.h"

#include <ctc/nexthop.h>
#include <ctc/port.h>
#include <ctc/scl.h>

namespace {

constexpr uint8_t kUnicastNexthop = 1;
constexpr uint8_t kFirstLookup = 0;
constexpr uint8_t kIngress = 0;

} // namespace

int switch_ctc_nexthop_get(uint32_t gport)
{
    uint32_t nhid = 0;
    if (const int status = ctc_nh_get_l2uc(gport, kUnicastNexthop, &nhid); status != 0) {
        REPORT(error, "Failed! ctc_nh_get_l2uc(gport_id=0x%04x) rv=%d\r\n", gport, status);
        return status;
    }
    return static_cast<int>(nhid);
}

int switch_ctc_scl_nexthop_set(uint32_t group_id, uint32_t entry_id, uint16_t svid, uint16_t cvid, uint32_t gport,
                               uint32_t nhid)
{
    TRACE(volt, "entry_id=%d svid=%d cvid=%d gport_id_in=0x%04x nhid=%d\r\n", entry_id, svid, cvid, gport, nhid);
    ctc_scl_entry_t entry{};
    entry.key_type = CTC_SCL_KEY_HASH_PORT_2VLAN;
    entry.key.hash_port_2vlan = {.gport = gport, .gport_type = 0, .dir = kIngress, .svlan = svid, .cvlan = cvid};
    entry.action.flag = CTC_SCL_IGS_ACTION_FLAG_REDIRECT;
    entry.action.nh_id = nhid;
    entry.entry_id = entry_id;
    const int status = ctc_scl_add_entry(group_id, &entry);
    if (status != 0) {
        REPORT(error, "Failed! ctc_scl_add_entry rv=%d entry_id=%d svid=%d cvid=%d\r\n", status, entry_id, svid, cvid);
    }
    return status;
}

int switch_ctc_port_2vlan_scl_key_set(uint32_t gport)
{
    ctc_port_scl_property_t property{};
    property.scl_id = kFirstLookup;
    property.direction = kIngress;
    property.hash_type = CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN;
    property.tcam_type = CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE;
    const int status = ctc_port_set_scl_property(gport, &property);
    if (status != 0) {
        REPORT(error, "Error: ctc_port_set_scl_property() failed. rv=%d gport_id=0x%04x\r\n", status, gport);
    }
    return status;
}

int switch_ctc_port_2vlan_scl_key_del(uint32_t gport)
{
    const ctc_port_scl_property_t property{};
    const int status = ctc_port_set_scl_property(gport, &property);
    if (status != 0) {
        REPORT(volt, "Failed! rv=%d, gport_id=0x%04x\r\n", status, gport);
    }
    return status;
}
