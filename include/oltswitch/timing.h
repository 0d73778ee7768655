/* Time: IEEE 1588 frames steered between the ports and the timing FPGA, by tag MAC or by VLAN; the SyncE clock
 * outputs; and the latency that the PTP engine compensates on a port. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Readies the chip, this card's main-card ports, the uplink-card ports and the FPGA port for PTP again; `enable`
 * is only traced. Always 0. */
int hw_driver_config_1588_enable(uint32_t enable);

/* Adds (1) or removes (0) the steering between the FPGA and the uplink card in `slot`, when it holds card code
 * 2024. Always 0. */
int hw_driver_config_1588_slot_enable(int32_t slot, uint32_t enable);

/* Adds (1) or removes (0) the tag-MAC steering of a main-card or uplink-card port in both directions, and readies
 * its first chip port for PTP either way. -1 when the port has no chip port. */
int hw_driver_config_1588_uplink_port_enable(int32_t port, uint32_t enable);

/* Steers the port's PTP frames (`type` 0 over Ethernet, 1 over UDP) in `vlan` to and from the FPGA (enable 1), or
 * stops (0), replacing the steering of a changed setting; `unit` is not used. -4, nothing changed, for a port
 * outside 1 to 41 or a bad enable; 0 without action for a port of the other main card. Stopping uses the stored
 * setting and ignores `vlan` and `type`. Steering with a VLAN outside 0 to 4095 or a bad type gives -4 once the
 * old setting's steering is removed; -8 when another port already uses the VLAN and type. */
int hw_driver_set_1588_port_vlan_mapping(uint32_t unit, int32_t port, uint32_t vlan, uint32_t type, uint32_t enable);

/* PTP on chip port `gport`, and the chip's PTP device kind from `mode`. Always 0. */
int hw_driver_set_ptp_cf(uint32_t unit, uint32_t gport, uint32_t mode);

/* Takes no lock and does nothing. Always 0. */
int hw_driver_set_1588_redirect(uint32_t word1, uint32_t word2, uint32_t word3, uint32_t word4);

/* The latency that the PTP engine compensates on the first chip port of the port, signed. -1 when the chip
 * refuses it. */
int hw_driver_ptp_adjust_delay_ingress_latency(int32_t port, int32_t value);
int hw_driver_ptp_adjust_delay_egress_latency(int32_t port, int32_t value);

/* SyncE clock output `clock` (low 8 bits) follows the receive clock of the port, divided by `divider` (low 8
 * bits). A port that is no uplink names chip port 0. -1 when the chip refuses it. */
int hw_driver_sync_ether_set_cfg(uint32_t clock, int32_t port, uint32_t divider, uint32_t clock_output_en,
                                 uint32_t link_status_detect_en);

OLTSWITCH_END_DECLS
