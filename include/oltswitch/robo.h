/* The auxiliary switch: a small managed switch of the card, reached through the board's SPI device.
 *
 * Nothing else in the driver uses it. Call switch_bcm_init first and switch_robo_init once after it. No operation
 * takes a lock: call them from one thread at a time. Unless its comment says otherwise an operation returns 0, or
 * -1 when the switch cannot be reached, does not answer in time, or refuses an argument; it stops at the first
 * access that fails and writes nothing more. `unit` is not used. Of a VLAN id only the low 16 bits count, of a
 * priority the low 8. Ports are the switch's logical ports 0 to 25. Port maps hold physical port i at bit i. */
#pragma once

#include <oltswitch/linkage.h>

OLTSWITCH_BEGIN_DECLS

/* The SPI device. */

/* Opens the device once; later calls find it open. 0 when it is open, -1. */
int qx_bsp_dev_open(void);

/* Closes the device, open or not. Returns the result of close. */
int qx_bsp_dev_close(void);

/* Sets the SPI mode. 0, or -1 with the device closed. */
int qx_bsp_spi_set_mode(uint8_t mode);

/* Sets the SPI clock in Hz. 0, or -1 with the device closed. */
int qx_bsp_spi_set_speed(int32_t hz);

/* Closes the device and opens the one of `bus` 0 to 3; another bus keeps the current device. 0 when it opens, -1. */
int qx_bsp_spi_init(uint8_t bus);

/* Reads the byte at `reg` into *pVal. 0, -1, or -4 when pVal is NULL. */
int qx_bsp_spi_read_byte(uint8_t reg, uint8_t* pVal);

/* Sends `ucVal` for `reg`. 0, -1. */
int qx_bsp_spi_write_byte(uint8_t reg, uint8_t ucVal);

/* Receives `len` bytes into `buf`. 0, -1. */
int qx_spi_read(void* buf, uint32_t len);

/* Sends the `len` bytes of `buf`. 0, -1. */
int qx_spi_write(uint8_t* buf, uint32_t len);

/* In one transaction sends the `wlen` bytes of `wbuf`, then receives `rlen` bytes into `rbuf`. 0, -1. */
int qx_spi_wr(void* wbuf, uint32_t wlen, void* rbuf, uint32_t rlen);

/* The switch's registers, by page and offset, 1 to 255 bytes least significant first. `chip` 0 is the switch. */

/* Reopens the switch's device with its SPI mode and clock. 0, -1. */
int robo_spi_init(void);

/* Waits until the register interface is idle: 0, or -1 after about 50 ms. */
int robo_poll_for_spif(uint8_t chip);

/* Waits until read data is ready: 0, or -1 after about 50 ms. */
int robo_poll_for_rack(uint8_t chip);

/* Selects `page` for the accesses that follow. 0, -1. */
int robo_select(uint8_t chip, uint8_t page);

/* Reads `len` bytes of a register into `buf`, which is left as it was on failure. 0, -1. */
int robo_rreg(uint8_t chip, uint8_t page, uint8_t offset, void* buf, uint8_t len);

/* Writes `len` bytes of `buf` to a register. 0, -1. */
int robo_wreg(uint8_t chip, uint8_t page, uint8_t offset, void* buf, uint8_t len);

/* Ports. */

enum { SWITCH_ROBO_PORT_SLOTS = 28 };

/* Logical to physical port, and back; -1 where nothing is mapped, and everywhere before switch_bcm_init. */
extern int32_t switch_robo_port_l2p_map[SWITCH_ROBO_PORT_SLOTS];
extern int32_t switch_robo_port_p2l_map[SWITCH_ROBO_PORT_SLOTS];

/* Builds the port translation tables. Returns 0; calling it again changes nothing. */
int switch_bcm_init(void);
int switch_config_set(void);

/* Does nothing. Returns 0. */
int switch_init_after_task_create(void);

/* The physical port of logical `port`, or -1 in *phy; *unit_out becomes 0. -1 for a port outside 0 to 27. */
int switch_port_l2p(uint32_t unit, int32_t port, uint32_t* unit_out, int32_t* phy);

/* The logical port of physical port `phy`, or -1 in *port. -1 for a physical port outside 0 to 27. */
int switch_port_p2l(uint32_t unit, uint32_t unused, int32_t phy, int32_t* port);

/* VLANs. Every VLAN id is usable: create and destroy do nothing. */

int switch_create_vlan(uint32_t unit, uint32_t vid);
int switch_destroy_vlan(uint32_t unit, uint32_t vid);

/* Turns 802.1Q VLANs on or off. */
int switch_enable_vlan(uint32_t enable);

/* Adds `port` to the tagged map of `vid` when `tagged` is 1, to its untagged map when it is 0. */
int switch_add_port_vlan(uint32_t unit, int32_t port, uint32_t vid, uint32_t tagged);

/* Takes `port` out of the tagged map of `vid` when `tagged` is 1, out of its untagged map when it is 0. */
int switch_delete_port_vlan(uint32_t unit, int32_t port, uint32_t vid, uint32_t tagged);

/* The tagged and untagged member maps of `vid`. */
int switch_get_vlan_port(uint32_t unit, uint32_t vid, uint32_t* tag_pbm, uint32_t* untag_pbm);

/* Replaces the tagged (`tagged` 1) or untagged map of `vid` with `pbm`, and keeps the other. */
int switch_set_vlan_pbm(uint32_t unit, uint32_t pbm, uint32_t vid, uint32_t tagged);

/* The port VLAN and default priority of `port`. */
int switch_get_port_pvlan_priority(uint32_t unit, int32_t port, uint32_t* pvid, uint32_t* priority);
int switch_set_port_pvlan(uint32_t unit, int32_t port, uint32_t pvid);
int switch_set_port_priority(uint32_t unit, int32_t port, uint32_t priority);

/* The address table. Addresses are not kept per VLAN: `vid` is not used. */

/* The aging value, 20 bits. */
int switch_set_age_time(uint32_t unit, uint32_t age);
int switch_get_age_time(uint32_t unit, uint32_t* age);

/* Writes a static entry of `mac` on `port`. */
int switch_add_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vid, int32_t port);

/* Removes the static entry of `mac`; -1 when there is none, or when the entry was learned. */
int switch_delete_static_mac(uint32_t unit, const uint8_t* mac, uint32_t vid);

/* The logical port behind `mac`; *second becomes 0. -1 when the table holds no valid entry of `mac`. */
int switch_lookup_port_by_mac_vid(uint32_t unit, const uint8_t* mac, uint32_t vid, uint32_t* port, uint32_t* second);

/* Learning on `port`, and the most addresses it may learn (13 bits). */
int switch_set_port_learn(uint32_t unit, int32_t port, uint32_t enable);
int switch_set_port_learn_limit(uint32_t unit, int32_t port, uint32_t limit);

/* Ports: status, control and separation. Speeds are in Mbit/s: 10 or 100, on the gigabit ports also 1000. */

int switch_get_port_link_status(uint32_t unit, int32_t port, uint32_t* link);
int switch_set_port_enable(uint32_t unit, int32_t port, uint32_t enable);

/* `mode` 1 enables auto-negotiation (on physical ports 0 to 23 it restarts it when it is on already); 0 disables
 * it. Any other mode leaves a fast port's as it is and disables a gigabit port's. */
int switch_set_port_autoneg(uint32_t unit, int32_t port, uint32_t mode);
int switch_set_port_speed(uint32_t unit, int32_t port, uint32_t speed);
int switch_get_port_speed(uint32_t unit, int32_t port, uint32_t* speed);
int switch_set_port_duplex(uint32_t unit, int32_t port, uint32_t duplex);
int switch_get_port_duplex(uint32_t unit, int32_t port, uint32_t* duplex);
int switch_set_port_flowcontrol(uint32_t unit, int32_t port, uint32_t enable);

/* Stops (`separate` non-zero) or lets `port` forward to `peer`. The other direction is not changed. */
int switch_set_p2p_separate(uint32_t unit, int32_t port, int32_t peer, uint32_t separate);

/* Rate limits, in kbit/s, with bursts of 0 to 8128. A rate of 16,384,000 or more is refused. */

/* The packet types that an ingress bucket counts. */
enum switch_robo_packet_type {
    SWITCH_ROBO_PACKET_MCAST = 0x02,
    SWITCH_ROBO_PACKET_BCAST = 0x08,
    SWITCH_ROBO_PACKET_DLF = 0x20, /* unknown destinations */
    SWITCH_ROBO_PACKET_ALL = 0x7F,
};

/* Programs ingress bucket 0 to 2 of physical port `phy_port` (0 to 26) for `type_mask`; rate 0 disables it. */
int switch_set_port_ingress_rate_bucket(uint32_t unit, uint32_t phy_port, uint32_t bucket, uint32_t type_mask,
                                        uint32_t rate, int32_t burst);

/* Limits one packet type on `port` to `limit` as rate and burst. The three share one bucket: the last one holds. */
int switch_set_port_dlf_limit_by_speed(uint32_t unit, int32_t port, int32_t limit);
int switch_set_port_bcast_limit_by_speed(uint32_t unit, int32_t port, int32_t limit);
int switch_set_port_mcast_limit_by_speed(uint32_t unit, int32_t port, int32_t limit);

/* Limits all traffic that enters `port`; rate 0 disables the limit. */
int switch_set_port_ingress_rate(uint32_t unit, int32_t port, uint32_t rate, int32_t burst);

/* Limits the traffic that leaves `port`. The limit stays enabled at rate 0. */
int switch_set_port_egress_rate(uint32_t unit, int32_t port, uint32_t rate, uint32_t burst);

/* Programs the standing VLANs 4091 to 4093, the port VLANs and priorities, and turns VLANs on. Goes on past a step
 * that fails, which reports itself. Returns 0. */
int switch_robo_init(void);

OLTSWITCH_END_DECLS
