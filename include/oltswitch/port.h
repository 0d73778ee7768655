/* Port attributes and work modes: what a logical port's chip ports run and how they behave.
 *
 * `port` is a logical port 1 to 41. A setter given a port above 41, a port of the other main card, or a port
 * without chip ports yet returns 0 and changes nothing; the attributes it stores are applied when the port gets
 * a work mode. `port_type` of a setter must be one of switch_port_type (else -16) and is not used otherwise. */
#pragma once

#include <oltswitch/linkage.h>
#include <oltswitch/types.h>

/* What a port's SERDES lanes run. Modes with a lane-count suffix are kept but program no lane. */
enum switch_work_mode {
    SWITCH_WORK_MODE_NONE = 0,
    SWITCH_WORK_MODE_XAUI = 1,
    SWITCH_WORK_MODE_DXAUI = 2,
    SWITCH_WORK_MODE_DXAUI_2LAG = 3,
    SWITCH_WORK_MODE_10GKR = 4,
    SWITCH_WORK_MODE_10GKR_2LAG = 5,
    SWITCH_WORK_MODE_10GKR_4LAG = 6,
    SWITCH_WORK_MODE_10GKR_8LAG = 7,
    SWITCH_WORK_MODE_40GKR4 = 8,
    SWITCH_WORK_MODE_40GKR4_2LAG = 9,
    SWITCH_WORK_MODE_25GKR = 10,
    SWITCH_WORK_MODE_25GKR_2LAG = 11,
    SWITCH_WORK_MODE_25GKR_4LAG = 12,
    SWITCH_WORK_MODE_25GKR_8LAG = 13,
    SWITCH_WORK_MODE_100GKR4 = 14,
    SWITCH_WORK_MODE_100GKR4_2LAG = 15,
    SWITCH_WORK_MODE_SERDES = 16,
    SWITCH_WORK_MODE_SGMII = 17,
    SWITCH_WORK_MODE_XFI = 18,
    SWITCH_WORK_MODE_COUNT = 19
};

OLTSWITCH_BEGIN_DECLS

/* Gives a line-card slot port or an uplink port of this card its work mode over `gport_cnt` of its chip ports:
 * 1, 2, 4, 8 or 12. A slot port takes a mode only while it has none. -4 for a mode outside 1 to 18 or another
 * count; -7 when the port has no chip ports, fewer than `gport_cnt`, or fewer than eight for a count of 2; -1 for
 * a slot port that has a mode; 0 when the port has that mode already. Any other port: 0 without change.
 * `port_type` is not used. */
int hw_driver_set_port_work_mode(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t mode, uint32_t gport_cnt);

/* MAC enable of every chip port; -4 for port 0. A chip refusal stops at that chip port and is returned. */
int hw_driver_set_port_enable(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t enable);
/* Auto-negotiation of a port in work mode SERDES or SGMII; other ports: 0 without change. */
int hw_driver_set_port_autoneg(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t autoneg);
/* Speed of an SGMII port in Mbit/s: 10, 100 or 1000; 10000 changes nothing; another speed is the chip's to
 * refuse. Ports in another work mode: 0 without change. */
int hw_driver_set_port_speed(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t speed);
/* The first chip port's speed in Mbit/s, 0 for a speed that has no number here; -4 for a null output. */
int hw_driver_get_port_speed(uint32_t unit, uint32_t port, uint32_t* speed);
/* Ports are full duplex: changes nothing. */
int hw_driver_set_port_duplex(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t duplex);
/* Writes 1; -4 for a null output. */
int hw_driver_get_port_duplex(uint32_t unit, uint32_t port, uint32_t* duplex);
/* Pause frames in both directions on every chip port. */
int hw_driver_set_port_flowcontrol(uint32_t unit, uint32_t port, uint32_t port_type, uint32_t enable);
/* 1 when the first chip port has a link (on SGMII with auto-negotiation, also its link partner), else 0;
 * -4 for a null output; the chip's code, output untouched, when the link cannot be read. */
int hw_driver_get_port_link_status(uint32_t unit, uint32_t port, uint32_t* status);

/* The longest frame of every chip port, at most 65535 bytes (else -4). The chip has eight frame-size profiles,
 * shared by the ports of equal length and never given back: -6 for a ninth length. */
int hw_driver_set_port_max_frame(uint32_t unit, uint32_t port, uint32_t max_len);
/* The first chip port's longest frame; -4 for a null output. */
int hw_driver_get_port_max_frame(uint32_t unit, uint32_t port, uint32_t* max_len);

/* FEC of every chip port. A chip refusal is reported and the other chip ports are still set. */
int hw_driver_set_port_fec(uint32_t unit, uint32_t port, uint32_t enable);
/* The first chip port's FEC setting; -4 for a null output; the chip's code, output untouched, when it cannot be
 * read. */
int hw_driver_get_port_fec(uint32_t unit, uint32_t port, uint32_t* enable);

OLTSWITCH_END_DECLS
