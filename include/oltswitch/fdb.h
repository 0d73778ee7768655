/* The forwarding database: unicast addresses added, removed and looked up, read in bulk, flushed and aged, and the
 * learned and aged addresses reported to the host's L2 handlers. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Bits of the `flag` word of a MAC add. */
enum switch_mac_flag {
    SWITCH_MAC_FLAG_STATIC = 0x1,        /* the address does not age */
    SWITCH_MAC_FLAG_KEEP_EXISTING = 0x4, /* an address already in the FID stays as it is */
};

/* How the FID of an address is named. */
enum switch_mac_type {
    SWITCH_MAC_TYPE_VLAN = 0,    /* by vOLT and VLAN */
    SWITCH_MAC_TYPE_VXLAN = 1,   /* by VNI */
    SWITCH_MAC_TYPE_NEXTHOP = 2, /* the VLAN argument is the FID; the destination is a nexthop */
};

/* Which addresses a flush takes. */
enum switch_flush_flag {
    SWITCH_FLUSH_DYNAMIC = 0,
    SWITCH_FLUSH_STATIC = 1,
    SWITCH_FLUSH_ALL = 2,
};

/* A port number of 6000 in a static add names the CPU. */
enum { SWITCH_STATIC_MAC_CPU_PORT = 6000 };

/* One address of an FDB walk. Bytes 14 and 15 are never written. An address in a VNI's forwarding instance is
 * named as the VXLAN interface that it lies behind names it: a remote endpoint's outer VLAN, port and port type,
 * or a mapped port (type 0) with the C-VLAN of a double-VLAN mapping or else the S-VLAN; then volt_id is 0. */
typedef struct switch_fdb_entry {
    uint8_t mac[6];
    uint16_t vid;        /* the VLAN of the FID's owner, 0 for a fake-VLAN-0 address, or the FID without owner */
    uint32_t port;       /* logical port or trunk id */
    uint8_t port_type;   /* 0 port, 1 trunk */
    uint8_t static_flag; /* 1 for a static address */
    uint8_t reserved[2];
    uint32_t volt_id; /* the vOLT that owns the FID, 0 for none */
} switch_fdb_entry;

/* One address of a batch read. Only the fields that its kind of entry has are written: pass a zeroed array.
 * Bytes 28 to 35 are never written. An address in a VNI's forwarding instance that a VXLAN interface explains
 * takes its vid, port and type from that interface, as in a walk; volt stays 8 and modid is not written. */
typedef struct switch_fdb_batch_entry {
    uint8_t mac[6];
    uint16_t vid;  /* the VLAN of the FID's owner, or the FID without owner */
    uint32_t port; /* as `type` says */
    uint8_t type;  /* 0 logical port, 1 trunk id, 2 gport without its chip, 3 a gport no table knows */
    uint8_t static_flag;
    int16_t volt;   /* the vOLT that owns the FID (8 for VXLAN FIDs), 0 for none */
    uint32_t modid; /* 1 for a gport of chip 2, and for a trunk on the card of chip 2 */
    uint32_t vni;
    uint32_t mac_type;
    uint8_t reserved0[8];
    uint32_t reserved; /* the nexthop of an L2VPN entry */
} switch_fdb_batch_entry;

/* A learned (l2_status 1) or aged (0) address, as the L2 handlers see it. Fields a report does not name are 0. */
typedef struct switch_mac_info {
    uint32_t mac_flag;
    uint32_t l2_status;
    uint8_t mac[6];
    uint16_t vid; /* the VLAN, the VNI's low 16 bits, or the FID of a nexthop address */
    uint32_t log_port;
    uint32_t tgid;
    uint32_t phyport; /* the gport without its chip, or the logic port of a nexthop address */
    uint32_t modid;   /* 1 on the card of chip 2 */
    uint32_t volt;
    uint32_t vni;
    uint32_t mac_type; /* switch_mac_type */
    uint32_t gport;
    uint32_t fid;
    uint32_t nhid;
} switch_mac_info;

/* A MAC address of a VPLS instance, with the circuit or pseudowire behind the logic port it was learned on. */
typedef struct switch_vpls_fdb_entry {
    uint8_t mac[6];
    uint16_t vplsid;
    uint32_t port;       /* a circuit's port; a pseudowire's tunnel port, a chip port as its logical port */
    uint8_t subport;     /* a circuit's subport; 0 for a pseudowire */
    uint8_t static_flag; /* 1 static, 0 learned */
    uint16_t port_type;  /* not written: the host's value stays */
} switch_vpls_fdb_entry;

/* Told of `count` learned and aged addresses at `records`, valid only during the call. `unit` is 0; the result
 * SWITCH_HANDLED hides the report from later handlers. It runs on the SDK's learning and aging threads with the
 * handler list locked: it must return soon, and must not call any hw_driver_* entry nor register handlers. */
typedef int (*switch_l2_handler_fn)(int unit, switch_mac_info* records, int count);

/* `enable` 1 adds the handler in descending `priority` (its low 8 bits; equal ones in registration order), any
 * other value removes it. SWITCH_E_EXISTS, SWITCH_E_NOT_FOUND, SWITCH_E_MEMORY. Takes only the handler list's
 * lock. */
int hw_driver_register_l2_handler(uint32_t unit, switch_l2_handler_fn func, uint32_t priority, uint32_t enable);

/* Aging: a positive `time` becomes the interval in seconds; aging is on unless `time` is 0. */
int hw_driver_set_age_time(uint32_t unit, int32_t time);

/* Installs an address in the FID of (volt_id 0 to 8, vid), of `vni` or, for mac_type 2, FID `vid` with nexthop
 * `nhid`. `port_type` 0 names logical port `port` (0 the CPU), 1 a trunk, 2 a gport of chip `modid` (0 or 1).
 * An address already in the FID is replaced unless `flag` has SWITCH_MAC_FLAG_KEEP_EXISTING. SWITCH_E_NOT_FOUND
 * when the FID does not exist, or is not yet synchronised on the standby card. */
int hw_driver_add_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid, uint32_t port,
                      uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type, uint32_t nhid);
/* The same as hw_driver_add_mac. */
int hw_driver_add_mac_w_check(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t modid,
                              uint32_t port, uint32_t port_type, uint32_t flag, uint32_t vni, uint32_t mac_type,
                              uint32_t nhid);
/* Removes an address from the FID named as for the add; an absent address is no failure. */
int hw_driver_delete_mac(uint32_t unit, uint32_t volt_id, const uint8_t* mac, uint32_t vid, uint32_t vni,
                         uint32_t mac_type);
/* A static address in FID `vid` on logical port `port`, or on the CPU for port 6000. */
int hw_driver_add_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t port);
int hw_driver_delete_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vid);
/* Removes the address of FID `vid` (0 to 4095). */
int hw_driver_delete_mac_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid);

/* The port of the address in FID `vid`: a logical port with port_type 0, a trunk id with 1. SWITCH_E_INTERNAL
 * when it is absent. */
int hw_driver_lookup_port_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t* port,
                                     uint32_t* port_type);
/* The gport, logical port or trunk id, and type (0 port, 1 trunk) of the address in the FID of (volt_id, vid).
 * SWITCH_E_BADID when the vOLT VLAN has no FID, SWITCH_E_NOT_FOUND when the address is absent. */
int hw_driver_get_port_info_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t volt_id, uint32_t vid,
                                       uint32_t* gport, uint32_t* logport, uint32_t* logport_type);

/* The walk: begin takes a snapshot of the whole FDB (replacing an older one) and gives its size, get converts
 * entry `index` (0 to size - 1) into the host's record, end frees the snapshot. The FDB may change between the
 * calls; the snapshot does not. Get gives SWITCH_E_PARAM before a begin or after an end. */
int hw_driver_begin_get_fdb_entry(uint32_t unit, uint32_t* count);
int hw_driver_get_fdb_entry(uint32_t unit, int32_t index, switch_fdb_entry* pentry);
int hw_driver_end_get_fdb_entry(uint32_t unit);

/* Learning on (`learn` non-zero) or off on every chip port of the logical port; `port_type` is not looked at.
 * 0 without action for a port above 41 or of the other main card; else the translation's or the chip's code. */
int hw_driver_set_port_learn(uint32_t unit, int32_t port, int32_t port_type, uint32_t learn);

/* Limits the addresses learned on an uplink (`port_type` 0 or 1, else SWITCH_E_UNAVAIL); a limit of 0 or below
 * lifts it. SWITCH_E_UNAVAIL for a slot port, SWITCH_E_NOT_FOUND for an uplink without work mode. */
int hw_driver_set_port_learn_limit(uint32_t unit, int32_t port, int32_t port_type, int32_t limit);

/* Flushes of `flags` (switch_flush_flag) entries: of a logical port in vOLT 0, a trunk or a gport (`port_type`
 * 0, 1, 2); of the FID of (vOLT 0, vid), 0 when there is none; of the whole FDB. */
int hw_driver_delete_mac_by_port(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t flags);
int hw_driver_delete_mac_by_vlan(uint32_t unit, uint32_t vid, uint32_t flags);
int hw_driver_delete_mac_all(uint32_t unit, uint32_t flags);
/* Despite its name: flushes every entry, static or not, on a trunk or on the other main card's chip. Always 0. */
int hw_driver_delete_static_mac_all(uint32_t unit);

/* Reads up to `max` (0 or more) entries into `pEntry` and gives their number in `count`; `port_type` 0 or 1
 * names ports logically, 2 as gports without their chip. */
int hw_driver_get_fdb_entry_batch(uint32_t unit, uint32_t port_type, switch_fdb_batch_entry* pEntry, int32_t max,
                                  uint32_t* count);

/* The capacity of the FDB in addresses: 262144. */
int hw_driver_mac_count_max_get(void);

/* One record for each MAC address of a VPLS instance, in the order of a new snapshot, and their number. `pentry`
 * holds hw_driver_mac_count_max_get() records. Reported at the warning level. */
int hw_driver_get_vpls_fdb_entry(uint32_t unit, uint32_t* p_vpls_cnt, switch_vpls_fdb_entry* pentry);

OLTSWITCH_END_DECLS
