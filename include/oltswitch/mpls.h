/* MPLS label-switched paths: FTN entries, which send an IP prefix into a tunnel by pushing labels, and ILM
 * entries, which pop, swap or look up again an incoming label.
 *
 * Each entry holds the driver lock while it works and reports a failure at the error level; -18 for a bad port
 * type of the interface is not reported. The results are the statuses of status.h, the SDK's codes, and the MPLS
 * results below. A delete that found its entry always removes it, and answers SWITCH_MPLS_DELETE_FAILED with one
 * bit for every removal step that failed. Addresses are 16 bytes in network order, an IPv4 address in the first
 * four. An id cell holds the id wanted, or 0 for any, and receives the id taken. */
#pragma once

#include <oltswitch/linkage.h>

OLTSWITCH_BEGIN_DECLS

/* The label that stands for no label; it is accepted wherever a label is. */
#define SWITCH_MPLS_NO_LABEL 0xFFFFFFu

/* One label of a label stack. */
typedef struct switch_mpls_label {
    uint32_t label;   /* 0 to 0xFFFFF, or SWITCH_MPLS_NO_LABEL */
    uint8_t ttl_mode; /* 1: the TTL is mapped from the payload; any other value: `ttl` is written */
    uint8_t ttl;
    uint8_t exp_type; /* 0: `exp` is written; 1: from the EXP map; 2: copied from the packet */
    uint8_t exp;      /* 0 to 7 */
    uint8_t reserved[4];
} switch_mpls_label;

/* The out interface of an entry, and its prefixes. */
typedef struct switch_mpls_intf {
    uint32_t port_type; /* 1: `out_port` is a trunk id; 2: a gport */
    uint32_t out_port;
    uint8_t out_dmac[6];    /* the next hop's MAC */
    uint16_t out_vid;       /* 0 to 4095 */
    uint16_t vrf_id;        /* 0 to 63 */
    uint8_t tunnel_ip_type; /* 1 IPv4, 2 IPv6 */
    uint8_t tunnel_mask_len;
    uint8_t tunnel_ip[16]; /* the tunnel's far end */
    uint8_t vpn_ip_type;   /* 1 IPv4, 2 IPv6 */
    uint8_t vpn_mask_len;
    uint8_t reserved0[2];
    uint8_t vpn_ip[16]; /* the VPN prefix in VRF `vrf_id`; all zero for none */
    uint8_t reserved1[4];
} switch_mpls_intf;

/* Payload operations of the push nexthop of an FTN. */
#define SWITCH_MPLS_OP_NONE 0u
#define SWITCH_MPLS_OP_ROUTE 1u /* the payload is IP and its TTL is decremented */
#define SWITCH_MPLS_OP_L2VPN 2u /* the payload is Ethernet */

/* An FTN. With an all-zero `vpn_ip` it is a tunnel FTN: a tunnel toward the interface pushing `tunnel_label`, and
 * a route of the tunnel prefix in VRF 0. Otherwise it is a VPN FTN riding on the tunnel FTN of the same tunnel
 * prefix: it pushes `vpn_label` and routes the VPN prefix in VRF `vrf_id`. */
typedef struct switch_mpls_ftn_info {
    uint32_t op_type; /* SWITCH_MPLS_OP_* */
    switch_mpls_intf intf;
    switch_mpls_label tunnel_label;
    switch_mpls_label vpn_label;
} switch_mpls_ftn_info;

/* ILM actions. */
#define SWITCH_MPLS_ACTION_POP 0u
#define SWITCH_MPLS_ACTION_PUSH 1u
#define SWITCH_MPLS_ACTION_SWAP 2u /* programmed as a push */

/* An ILM entry, keyed by its two incoming labels. A pop forwards to the interface; a pop with `is_lkup` set looks
 * the payload up again (a VPN label in VRF `intf.vrf_id`); a push or swap sends the packet into a new tunnel that
 * pushes `out_tunnel_label` and then `out_vpn_label`. The chip holds the entry under the tunnel label when there
 * is one, else under the VPN label. */
typedef struct switch_mpls_ilm_info {
    uint8_t is_lkup;
    uint8_t reserved[3];
    int32_t label_type; /* handed to the chip: 0 a normal label, 4 an L3VPN label */
    uint32_t action;    /* SWITCH_MPLS_ACTION_* */
    int32_t mode;       /* tunnel mode: 0 uniform, 1 short pipe, 2 pipe */
    switch_mpls_intf intf;
    switch_mpls_label tunnel_label;
    switch_mpls_label out_tunnel_label;
    switch_mpls_label vpn_label;
    switch_mpls_label out_vpn_label;
} switch_mpls_ilm_info;

/* MPLS results. */
#define SWITCH_MPLS_E_TUNNEL ((int)0xFE000001u)  /* creating the tunnel failed */
#define SWITCH_MPLS_E_NEXTHOP ((int)0xFE000002u) /* creating the push or pop nexthop failed */
#define SWITCH_MPLS_E_ILM ((int)0xFE000004u)     /* installing the chip ILM entry failed */
#define SWITCH_MPLS_E_ROUTE ((int)0xFE000005u)   /* installing the route into the tunnel failed */
#define SWITCH_MPLS_E_FTN_EXISTS ((int)0xFE000006u)
#define SWITCH_MPLS_E_ILM_EXISTS ((int)0xFE000007u)
#define SWITCH_MPLS_E_AC_EXISTS ((int)0xFE000008u)
#define SWITCH_MPLS_E_PW_EXISTS ((int)0xFE000009u)
#define SWITCH_MPLS_E_NO_FTN ((int)0xFE00000Au)
#define SWITCH_MPLS_E_NO_ILM ((int)0xFE00000Bu)
#define SWITCH_MPLS_E_NO_AC ((int)0xFE00000Cu)
#define SWITCH_MPLS_E_NO_PW ((int)0xFE00000Du)
#define SWITCH_MPLS_E_NO_LABEL ((int)0xFE00000Eu) /* neither a tunnel nor a VPN label for a chip ILM entry */
#define SWITCH_MPLS_E_AC_MAPPING ((int)0xFE00000Fu)
#define SWITCH_MPLS_E_NO_NHID ((int)0xFE000011u) /* no nexthop id */
#define SWITCH_MPLS_E_NO_TUNNEL_ID ((int)0xFE000012u)
#define SWITCH_MPLS_E_NO_VPLS_FID ((int)0xFE000013u)
#define SWITCH_MPLS_E_NO_LOGIC_PORT ((int)0xFE000014u)
#define SWITCH_MPLS_E_VPLS_EXISTS ((int)0xFE000015u)
#define SWITCH_MPLS_E_NO_VPLS ((int)0xFE000016u)
#define SWITCH_MPLS_E_NO_TUNNEL_FTN ((int)0xFE000017u) /* the tunnel that a VPN FTN names does not exist */
#define SWITCH_MPLS_E_AC_XLATE ((int)0xFE000018u)
#define SWITCH_MPLS_E_FLOOD ((int)0xFE000019u)
#define SWITCH_MPLS_E_LOGIC_PORT_BIND ((int)0xFE00001Au)
#define SWITCH_MPLS_E_PW_TUNNEL ((int)0xFE00001Bu)
#define SWITCH_MPLS_E_FTN_IN_USE ((int)0xFE00001Cu) /* VPN FTNs or pseudowires still ride on the tunnel */
#define SWITCH_MPLS_E_NO_APS_ID ((int)0xFE00001Eu)
#define SWITCH_MPLS_E_APS_GROUP ((int)0xFE00001Fu)
#define SWITCH_MPLS_E_PW_PROTECT ((int)0xFE000020u)
#define SWITCH_MPLS_E_PW_LABEL_BOUND ((int)0xFE000021u)

/* A delete that found its entry and failed in some removal steps: this, with one bit for each such step. */
#define SWITCH_MPLS_DELETE_FAILED ((int)0xFF000000u)
#define SWITCH_MPLS_DELETE_TUNNEL 0x01u  /* removing the tunnel */
#define SWITCH_MPLS_DELETE_NEXTHOP 0x02u /* removing the push or pop nexthop */
#define SWITCH_MPLS_DELETE_ILM 0x08u     /* removing the chip ILM entry */
#define SWITCH_MPLS_DELETE_ROUTE 0x10u   /* removing the route */

/* Adds an FTN. `*nhid` is always an id cell; `*tunnel_id` (1 to 1024) only for a tunnel FTN, and may be NULL for a
 * VPN FTN. The caller's record is not changed. */
int hw_driver_mpls_ftn_add(uint32_t unit, const switch_mpls_ftn_info* info, uint32_t* nhid, uint32_t* tunnel_id);
/* Deletes the FTN of the record's prefixes, with everything that its add took. A tunnel FTN that others ride on
 * is refused with SWITCH_MPLS_E_FTN_IN_USE. */
int hw_driver_mpls_ftn_del(uint32_t unit, const switch_mpls_ftn_info* info);

/* Adds an ILM entry. `*nhid` is an id cell for every action but a pop that looks up again, `*tunnel_id` (1 to
 * 1024) for a push or swap; a cell that is not needed may be NULL. The caller's record is not changed. */
int hw_driver_mpls_ilm_add(uint32_t unit, const switch_mpls_ilm_info* info, uint32_t* nhid, uint32_t* tunnel_id);
/* Deletes the ILM entry of the record's two incoming labels, with everything that its add took. */
int hw_driver_mpls_ilm_del(uint32_t unit, const switch_mpls_ilm_info* info);

OLTSWITCH_END_DECLS
