/* Frames that the chip sends to the CPU, and the host's handlers of them. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Where a received frame came from. Filled anew for each frame; valid only during the handler's call. */
typedef struct switch_rx_port_info_t {
    uint32_t log_port;     /* the logical port of the source, or the trunk id for a trunk */
    uint32_t phy_gport;    /* the chip port: a physical or an internal (vOLT) port, or 0x1F00 | trunk id */
    uint8_t* oam_info;     /* the 116-byte OAM information of an OAM frame, else NULL */
    uint32_t oam_info_len; /* 116 beside oam_info, else 0 */
} switch_rx_port_info_t;

/* A host receive handler. It runs on an SDK thread under the receive lock: it may call the hw_driver_* entries,
 * transmitting included, but must not register a receive handler. SWITCH_HANDLED consumes the frame: the handlers
 * after it do not see it. */
typedef int (*switch_rx_handler_fn)(uint32_t volt_id, uint32_t unit, switch_rx_port_info_t* port_info, uint8_t* frame,
                                    int length, int cosq, int tag_flag, int src_vlan, int port_type);

/* A transmit handler has the receive handler's form. None is ever called. */
typedef switch_rx_handler_fn switch_tx_handler_fn;

/* Adds `func` to the receive handlers: higher priorities (the low 8 bits count) run first, equal ones in the order
 * of their registration. A handler that is already there keeps its place, and the result is 0. SWITCH_E_PARAM for
 * a unit other than 0 or 1 or a null `func`, SWITCH_E_MEMORY. Takes the receive lock, not the driver lock, so it
 * waits only for a frame that the handlers are being given. Handlers cannot be removed. */
int hw_driver_register_rx_handler(int unit, switch_rx_handler_fn func, uint32_t priority);

/* Registers nothing and returns 0, whatever its arguments. */
int hw_driver_register_tx_handler(int unit, switch_tx_handler_fn func, uint32_t priority, uint32_t enable);

/* 1 makes the receive path print a summary line and a dump of every received frame; 0, the start, stops it. */
extern uint32_t g_rx_pack_print_flags;

/* Injects `data` (`length` bytes) into the forwarding of vOLT 0, through its internal loopback port, as if the
 * frame had been received there; `vid` and `priority` are only traced. SWITCH_E_PARAM for a unit other than 0 or 1
 * or a null `data`; -1000 for a negative length, -1001 above 9600 bytes; SWITCH_E_INTERNAL when the chip refuses the
 * frame or the vOLT has no loopback port. */
int hw_driver_send_ether_pkt(int unit, uint32_t vid, uint32_t priority, const uint8_t* data, int length);

/* As hw_driver_send_ether_pkt, into the forwarding of `volt_id` (0 to 7, else SWITCH_E_PARAM). */
int hw_driver_send_ether_pkt_on_volt(int unit, uint32_t vid, uint32_t volt_id, uint32_t priority, const uint8_t* data,
                                     int length);

/* Writes 128, the number of the CPU's queues, to `qmax`. SWITCH_E_PARAM for a unit other than 0 or 1 or a null
 * `qmax`. */
int hw_driver_get_cpu_queue_max(int unit, uint32_t* qmax);

/* Sets in the 32-byte map `buf` the bit (bit n % 8 of byte n / 8) of chip local port n of each gport of logical port
 * `port`; local ports of 256 and above have none. Bits already set stay. SWITCH_E_PARAM for a null `buf`; the port
 * translation's status for a port without gports. */
int hw_driver_pbmp_port_add(uint8_t* buf, uint32_t port);

/* The transmit entries below send frames from the CPU. A frame is `length` bytes at `data`, as it goes on the wire
 * with its VLAN tag in bytes 12 to 15; a frame that leaves untagged loses those four bytes. Unless an entry says
 * otherwise a frame has 16 to 9640 bytes (-1000 shorter, -1001 longer, and -1001 when more than 9600 bytes would be
 * placed). `priority` is only traced. A null `data` gives SWITCH_E_PARAM; a refused transmission the chip's code. */

/* Sends the frame to every chip port of logical port `port`: an uplink's ports, or each internal port of each vOLT
 * a line-card port belongs to; `tag` 0 sends it without its VLAN tag. 0 when a copy went out or none was tried,
 * else the last refusal. SWITCH_E_PARAM for a port that is neither. */
int hw_driver_send_pkt_to_port_tag(int unit, uint32_t port, const uint8_t* data, int length, uint32_t tag);

/* `port_type` 0: to logical port `port` with its tag mode for `vid` (`vid` 0 sends the frame as it is); 0 without
 * sending when the port is in VLAN `vid` of no vOLT or is above 41. `port_type` 1: one frame to trunk `port`, the
 * chip choosing the member; the first member's tag mode decides, `vid` 0 sends it untagged; 0 without sending for a
 * trunk without members. Any other `port_type`: SWITCH_E_UNAVAIL. With VLAN 4089 a line-card port gets one copy. */
int hw_driver_send_pkt_to_port(int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                               const uint8_t* data, int length);
/* As hw_driver_send_pkt_to_port, a line-card port getting a copy on each of its internal ports whatever the VLAN. */
int hw_driver_send_pkt_to_port_universal(int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                                         const uint8_t* data, int length);
/* As hw_driver_send_pkt_to_port, leaving out the first internal port of each vOLT of a line-card port. */
int hw_driver_send_pkt_to_port_slot_slave(int unit, uint32_t port, int port_type, uint32_t vid, uint32_t priority,
                                          const uint8_t* data, int length);

/* hw_driver_send_pkt_to_port (port type 0) for each of the `count` logical ports at `ports`, whatever each gives:
 * 0. SWITCH_E_PARAM for a null `ports` with `count` above 0. */
int hw_driver_send_pkt_to_ports(int unit, const uint32_t* ports, uint32_t count, uint32_t vid, uint32_t priority,
                                const uint8_t* data, int length);

/* One copy to each logical port that has a chip port of this card in VLAN `vid`, as hw_driver_send_pkt_to_port
 * sends it, except `exclude_port` (0 for none): 0. SWITCH_E_PARAM for a unit other than 0 or 1; the port
 * translation's status for an `exclude_port` without chip ports. */
int hw_driver_send_pkt_to_vlan(int unit, uint32_t exclude_port, uint32_t vid, uint32_t priority, const uint8_t* data,
                               int length);

/* Sends the frame of vOLT `volt_id` to the `destination`, with the port's tag mode for `vid` (`vid`
 * 0 sends it untagged): a logical port through the vOLT's ports to it (a line-card port must be a member of the
 * vOLT), or the one chip port. Only the master card sends. The last copy's result; 0 without sending for a vOLT
 * outside 0 to 7, the standby card, another port type, or a port that is invalid, no member, or not in VLAN `vid`.
 * SWITCH_E_PARAM for a null `destination`. `reserved` and `priority` are not used. */
int hw_driver_send_mcast_pkt_to_port(uint32_t volt_id, int unit, const port_info* destination, uint32_t reserved,
                                     uint32_t vid, uint32_t priority, const uint8_t* data, int length);

/* An ARP-proxy answer, 16 to 3000 bytes. `port_type` 1: to trunk `gport_id`; 2: to the chip port `gport_id`, a
 * trunk's, an uplink's of either main card, or an internal port; any other type sends nothing and gives 0. The
 * port's tag mode for `vid` decides (`vid` 0 sends it untagged). Only the master card sends (0 on the standby).
 * SWITCH_E_PARAM for a physical port that is no uplink. */
int hw_driver_arp_proxy_send_pkt_to_port(int unit, uint32_t gport_id, uint32_t port_type, uint32_t vid,
                                         uint32_t priority, const uint8_t* data, int length);

OLTSWITCH_END_DECLS
