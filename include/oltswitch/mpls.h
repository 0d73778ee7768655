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

/* How frames leaving toward an attachment circuit, or entering a pseudowire, have their tags rewritten. The edit
 * types are the chip's egress edit numbers: 0 no editing, 1 keep, 2 insert, 3 replace, 4 strip. */
typedef struct switch_l2vpn_vlan_edit {
    uint32_t svlan_edit_type;
    uint32_t cvlan_edit_type;
    uint16_t out_svid; /* 65535: none */
    uint16_t out_cvid; /* 65535: none */
} switch_l2vpn_vlan_edit;

/* Where an attachment circuit enters: its key (all but `is_leaf`). */
typedef struct switch_l2vpn_l2_info {
    uint32_t port_type; /* 0 a logical port with `subport`, 1 a trunk id, 2 a gport */
    uint32_t port;
    uint32_t subport; /* 0 to 11, of a logical port only */
    uint16_t cvid;    /* 0 to 4095; 65535: not in the key */
    uint16_t svid;    /* 0 to 4095; 65535: not in the key */
    uint32_t is_leaf; /* non-zero: a leaf */
} switch_l2vpn_l2_info;

/* An attachment circuit: the customer side of a VPLS or VPWS service. */
typedef struct switch_l2vpn_ac_info {
    uint16_t vpls_id; /* 0 to 11263, of a VPLS circuit */
    uint8_t reserved0[2];
    switch_l2vpn_l2_info l2Info;
    switch_l2vpn_vlan_edit vlan_edit; /* toward the circuit */
    uint8_t reserved1[4];
} switch_l2vpn_ac_info;

/* A pseudowire over the tunnel FTN of `intf`'s tunnel prefix. The adds write the tunnel's port type and out port
 * into `intf`. */
typedef struct switch_l2vpn_pw_info {
    uint8_t pw_mode; /* 0 raw, any other tagged */
    uint8_t reserved0[3];
    uint32_t pwid;
    uint16_t vplsid; /* 0 to 11263, of a VPLS pseudowire */
    uint8_t cw;      /* non-zero: a control word */
    uint8_t reserved1;
    switch_mpls_intf intf;
    switch_mpls_label in_vpn_label;   /* the incoming VC label */
    switch_mpls_label out_vpn_label;  /* the VC label pushed; SWITCH_MPLS_NO_LABEL for none */
    switch_l2vpn_vlan_edit vlan_edit; /* into the pseudowire */
    uint8_t reserved2[4];
} switch_l2vpn_pw_info;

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
#define SWITCH_MPLS_DELETE_TUNNEL 0x01u          /* removing the tunnel */
#define SWITCH_MPLS_DELETE_NEXTHOP 0x02u         /* removing the push or pop nexthop */
#define SWITCH_MPLS_DELETE_ILM 0x08u             /* removing the chip ILM entry */
#define SWITCH_MPLS_DELETE_ROUTE 0x10u           /* removing the route */
#define SWITCH_MPLS_DELETE_AC_MAPPING 0x20u      /* removing the circuit's ingress VLAN mapping */
#define SWITCH_MPLS_DELETE_LOGIC_PORT_BIND 0x80u /* unbinding the logic port from its nexthop */
#define SWITCH_MPLS_DELETE_FLOOD 0x100u          /* leaving the FID's flood entry */
#define SWITCH_MPLS_DELETE_AC_XLATE 0x200u       /* removing the circuit's VLAN-edit nexthop */
#define SWITCH_MPLS_DELETE_NHID 0x400u           /* giving a nexthop id back */
#define SWITCH_MPLS_DELETE_LOGIC_PORT 0x2000u    /* giving the logic port back */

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

/* VPLS instance `vpls_id` (0 to 11263), a bridging domain of FID `*fid` (1 to 1024, shared with IP multicast group
 * ids; an id cell). Deleting it leaves the circuits and pseudowires that name it as they are. */
int hw_driver_vpls_add(uint32_t unit, uint32_t vpls_id, uint32_t* fid);
int hw_driver_vpls_del(uint32_t unit, uint32_t vpls_id);

/* The SCL hash key type `key_type` (0 none, 1 port and both VLANs, 2 port and S-VLAN, 12 port) of the port's local
 * gports in `direction` (0 ingress, 1 egress). `port_type` 0 a logical port with `subport`, 1 a trunk, 2 a gport;
 * another type, or a logical port that has no such gport, gives SWITCH_E_PORT. */
int hw_driver_port_scl_key_type_set(uint32_t unit, uint32_t port_type, uint32_t port, uint32_t subport,
                                    uint32_t direction, uint32_t key_type);

/* A VPLS attachment circuit; `*nhid` and `*logic_port` are id cells. The delete finds it by its key. */
int hw_driver_vpls_ac_entry_add(uint32_t unit, const switch_l2vpn_ac_info* ac_info, uint32_t* nhid,
                                uint32_t* logic_port);
int hw_driver_vpls_ac_entry_del(uint32_t unit, const switch_l2vpn_ac_info* ac_info);

/* A VPLS pseudowire; `*nhid` and `*logic_port` are id cells. The delete finds it by `pwid`. */
int hw_driver_vpls_pw_entry_add(uint32_t unit, switch_l2vpn_pw_info* pw_info, uint32_t* nhid, uint32_t* logic_port);
int hw_driver_vpls_pw_entry_del(uint32_t unit, const switch_l2vpn_pw_info* pw_info);

/* A VPWS service: the circuit joined to the working pseudowire, and with `protect_pw_info` also to a protecting
 * one through an APS bridge. `*ac_nhid`, `*pw_nhid` and, when protected, `*aps_id` (1 to 2048) are id cells; a cell
 * that is not needed may be NULL. */
int hw_driver_vpws_entry_add(uint32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                             switch_l2vpn_pw_info* protect_pw_info, uint32_t* ac_nhid, uint32_t* pw_nhid,
                             uint32_t* aps_id);
/* Deletes the service of the circuit's key, whose pseudowire must answer to `ma_pw_info->pwid`. */
int hw_driver_vpws_entry_del(uint32_t unit, const switch_l2vpn_ac_info* ac_info,
                             const switch_l2vpn_pw_info* ma_pw_info);
/* Replaces the pseudowires of the service of the circuit's key; the old ones are released once the circuit leads
 * to the new. */
int hw_driver_vpws_entry_update(uint32_t unit, const switch_l2vpn_ac_info* ac_info, switch_l2vpn_pw_info* ma_pw_info,
                                switch_l2vpn_pw_info* protect_pw_info, uint32_t* pw_nhid, uint32_t* aps_id);
/* Switches the APS bridge of the pseudowire `pwid` to the protecting (`protect_en` non-zero) or the working path.
 * 0 for a `pwid` that no pseudowire answers to. */
int hw_driver_pw_group_switch(uint32_t unit, uint32_t pwid, uint32_t protect_en);

OLTSWITCH_END_DECLS
