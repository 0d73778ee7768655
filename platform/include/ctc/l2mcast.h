// The chip SDK's layer-2 multicast addresses: a multicast MAC on a FID forwards to a group of member gports.
#pragma once

#include <layout.h>

#include <cstdint>

struct ctc_l2_mcast_addr_t {
    uint8_t mac[6];
    uint16_t fid;
    uint32_t flag;
    uint16_t l2mc_grp_id; ///< when the address is added
    uint8_t reserved0[6];
    uint32_t member_port; ///< when a member is added or removed
    uint8_t reserved1[76];
};
ASSERT_SIZE(ctc_l2_mcast_addr_t, 100);
ASSERT_OFFSET(ctc_l2_mcast_addr_t, fid, 6);
ASSERT_OFFSET(ctc_l2_mcast_addr_t, l2mc_grp_id, 12);
ASSERT_OFFSET(ctc_l2_mcast_addr_t, member_port, 20);

extern "C" {
/// -31994 when the address exists.
int ctc_l2mcast_add_addr(const ctc_l2_mcast_addr_t* l2mc_addr);
/// -31993 when the address is absent; its members go with it.
int ctc_l2mcast_remove_addr(const ctc_l2_mcast_addr_t* l2mc_addr);
/// -31993 when the address is absent. A member already there is accepted again.
int ctc_l2mcast_add_member(const ctc_l2_mcast_addr_t* l2mc_addr);
/// -31993 when the address is absent, -31995 when the gport is no member.
int ctc_l2mcast_remove_member(const ctc_l2_mcast_addr_t* l2mc_addr);
}
