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

OLTSWITCH_END_DECLS
