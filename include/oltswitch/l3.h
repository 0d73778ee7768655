/* Routing: VLAN L3 interfaces, shared IP and GRE nexthops, unicast routes, ECMP and GRE tunnel terminations.
 *
 * Each entry holds the driver lock while it works and reports a failure on the console, at the warning level for
 * the interface add and delete and the static MAC, at the error level for the others. Of `vid` and `vrf_id` only
 * the low 16 bits count, of `mask_len` and `enable` of the MPLS switch the low 8. MACs are 6 bytes, addresses in
 * network order: 4 bytes for `ip_type` 1 (IPv4), 16 for 2 (IPv6). Nexthop ids are 3 to 30999 and shared by every
 * kind; an id cell holds the id wanted, or 0 for any, and receives the id taken. */
#pragma once

#include <oltswitch/linkage.h>

OLTSWITCH_BEGIN_DECLS

/* The nexthop adds answer with this when the same parameters already have a nexthop under another id than the one
 * asked for. */
#define SWITCH_NH_EXISTS_ELSEWHERE ((int)0xF1000001u)

/* Creates the L3 interface of VLAN `vid` (0 to 4095) with router MAC `mac`, routing IPv4 and IPv6 unicast in VRF 0.
 * `*l3if_id` (1 to 1022) as an id cell. A failure leaves no interface and no id taken. */
int hw_driver_add_l3_intf(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t* l3if_id);
/* Destroys the interface of `vid` and frees its id. `mac` must not be NULL but is not used. */
int hw_driver_delete_l3_intf(uint32_t unit, const uint8_t* mac, uint32_t vid);

/* Setters of the interface of `vid`: VRF 0 to 63; MTU check, size (at most 16384) and exception to the CPU; IP
 * multicast of IPv6 (`type` 2) or IPv4 (any other); MPLS. The SDK's code when `vid` has no interface. */
int hw_driver_interface_vrf_set(uint32_t unit, uint32_t vid, uint32_t vrf_id);
int hw_driver_interface_mtu_set(uint32_t unit, uint32_t vid, uint32_t mtu_en, uint32_t mtu_size, uint32_t mtu_excep_en);
int hw_driver_interface_ipmc_enable(uint32_t unit, uint32_t vid, uint32_t type, uint32_t enable);
int hw_driver_interface_mpls_enable(uint32_t unit, uint32_t vid, uint32_t enable);

/* Shared IP nexthops. The out port is a trunk id (`port_type` 1) or a gport (2); a logical port (0) gives -18,
 * which is never reported. An IP nexthop needs an L3 interface on `vid`; a non-zero `ivid` adds an inner tag.
 * The add finds the nexthop of the same port, VLANs and MAC and counts one user more, or creates it; the delete
 * releases one user and the last removes it; the update rewrites nexthop `nhid` and keeps its users. */
int hw_driver_add_ip_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                             uint32_t ivid, uint32_t* nhid);
int hw_driver_del_ip_nexthop(uint32_t unit, uint32_t nhid);
int hw_driver_update_ip_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                                uint32_t ivid, uint32_t nhid);

/* A unicast route (a host entry when the mask covers the address) of VRF 0 to 63 to nexthop `nhid`. */
int hw_driver_add_ip_entry(uint32_t unit, uint32_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint32_t mask_len,
                           uint32_t nhid);
int hw_driver_del_ip_entry(uint32_t unit, uint32_t vrf_id, uint32_t ip_type, const uint8_t* ip, uint32_t mask_len,
                           uint32_t nhid);

/* Adds (`enable` non-zero) or removes the default route to the CPU of VRF `vrf_id` (0 to 63) for `ip_type` 1 or 2.
 * An add also limits the CPU reason that every VRF's default route shares to the rate `pir` and burst `pbs`; a
 * removal leaves the limit. Of `ip_type` only the low 8 bits count. */
int hw_driver_default_route_set(uint32_t unit, uint32_t ip_type, uint32_t vrf_id, uint32_t enable, uint32_t pir,
                                uint32_t pbs);

/* ECMP nexthops over at most 64 member nexthops. The add gives -1, with the id free again, when the chip refuses
 * the group; the update adds the members (`op_type` 1) or removes them (any other). `type` is the chip's ECMP type:
 * 0 static, 1 dlb, 2 rr, 3 random-rr, 4 xerspan. */
int hw_driver_add_ecmp_nexthop(uint32_t unit, uint32_t* ecmp_nhid, uint32_t type, uint32_t member_cnt,
                               const uint32_t* members);
int hw_driver_del_ecmp_nexthop(uint32_t unit, uint32_t ecmp_nhid);
int hw_driver_update_ecmp_nexthop(uint32_t unit, uint32_t ecmp_nhid, uint32_t op_type, uint32_t member_cnt,
                                  const uint32_t* members);
/* The fields that pick a member, chip-wide: 1 source MAC, 2 destination MAC, 3 both MACs, 4 source IP,
 * 5 destination IP, 6 both IPs, 7 MPLS label. */
int hw_driver_set_ecmp_hash_ctl(uint32_t unit, uint32_t hash_ctl);

/* Shared GRE nexthops, as the IP ones, with the outer IPv4 addresses `sip` and `dip` and a GRE key (negative for
 * none) among their parameters; `gre_checksum_en` has no effect. The update gives 0 without action for the
 * nexthop's own parameters, -8 for another's, -7 for an id that is no GRE nexthop. */
int hw_driver_add_gre_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                              uint32_t ivid, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                              uint32_t gre_checksum_en, uint32_t* nhid);
int hw_driver_del_gre_nexthop(uint32_t unit, uint32_t nhid);
int hw_driver_update_gre_nexthop(uint32_t unit, int32_t port_type, uint32_t port_tgid, const uint8_t* mac, uint32_t vid,
                                 uint32_t ivid, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                                 uint32_t gre_checksum_en, uint32_t nhid);

/* GRE tunnel terminations from the remote `dip` to the local `sip` (with the key, when not negative), routed in VRF
 * `vrf` (0 to 63). The removal finds the termination by its addresses and key alone. */
int hw_driver_add_gre_tunnel(uint32_t unit, uint32_t vrf, const uint8_t* sip, const uint8_t* dip, int32_t gre_key,
                             uint32_t gre_checksum_en);
int hw_driver_del_gre_tunnel(uint32_t unit, const uint8_t* sip, const uint8_t* dip, int32_t gre_key);

/* An IP multicast (source, group) entry of a VRF, and the one member that a member operation names. */
struct switch_ipmc_member {
    uint32_t port_type; /* 0 a logical port with `subport`, 1 a trunk id, 2 a gport */
    uint32_t port_tgid;
    uint16_t vlan_id; /* 0 to 4095 */
    uint16_t subport;
};

struct switch_ipmc_group_info {
    uint8_t ip_type; /* 1 IPv4, 2 IPv6 */
    uint8_t reserved;
    uint8_t src_ip_mask_len;   /* 0 to 128 */
    uint8_t group_ip_mask_len; /* 0 to 128 */
    uint32_t vrfid;            /* 0 to 63 */
    uint8_t src_ip[16];
    uint8_t group_ip[16];
    struct switch_ipmc_member ipmc_member;
    uint32_t group_id; /* 1 to 1024: an id cell for a group add, the group's id for a group remove */
    uint8_t is_l2mc;   /* non-zero: bridged, not routed */
};

/* Adds (`op_type` 1) the group, taking its id as the id cell `group_id` says, or removes it and frees the id that
 * the record names. -6 when no group id can be taken, -1 when the chip refuses the group or an id cannot be freed. */
int hw_driver_ipmc_group_set(uint32_t unit, struct switch_ipmc_group_info* p_group_info, uint32_t op_type);

/* Adds (`op_type` 1) or removes the member that `ipmc_member` names: sub-port `subport` of logical port
 * `port_tgid`, trunk `port_tgid` or gport `port_tgid`, in VLAN `vlan_id`. -18, never reported, for an add of a
 * logical port or sub-port that has no chip port. */
int hw_driver_ipmc_member_set(uint32_t unit, struct switch_ipmc_group_info* p_group_info, uint32_t op_type);

/* Sends unknown IP multicast of `ip_type` 1 (IPv4) or 2 (IPv6) to the CPU (`enable` 1) through a default group, its
 * id taken as the id cell `*gid` asks, limited to the rate `pir` and burst `pbs` of the CPU reason that both versions
 * share; or stops it (any other `enable`), for which `gid` may be NULL. -1 when it is enabled already or a step
 * fails, -6 when no group id can be taken. A failed enable leaves nothing behind. Of `ip_type` only the low 8 bits
 * count. */
int hw_driver_unknown_ipmc_to_cpu_set(uint32_t unit, uint32_t ip_type, uint32_t enable, uint32_t pir, uint32_t pbs,
                                      uint32_t* gid);

/* Kept for hosts that call them: IP multicast is enabled per interface with hw_driver_interface_ipmc_enable and
 * reaches ports through hw_driver_ipmc_member_set. They do nothing, take no lock and give 0. */
int hw_driver_enable_ipmc(uint32_t unit, uint32_t enable);
int hw_driver_add_ipmc_l3_port(uint32_t unit, uint32_t word1, uint32_t word2, uint32_t word3, ...);
int hw_driver_delete_ipmc_l3_port(uint32_t unit, uint32_t word1, uint32_t word2, uint32_t word3, ...);

/* Kept for hosts that call it: it does nothing and gives 0. */
int hw_driver_add_l3_static_mac(uint32_t unit, uint32_t word, uint32_t vid, uint32_t other_word);

/* Kept for hosts that call them: the line cards' routed interconnect is not this driver's. They do nothing, take
 * no lock and give 0; of `vid` only the low 16 bits would count. */
int switch_route_interconnect_del(uint32_t vid);
int switch_route_interconnect_set_linecards_bridge(uint32_t vid, uint32_t word1, uint32_t word2);

OLTSWITCH_END_DECLS
