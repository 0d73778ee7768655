// How the chassis numbers its front ports: one logical port per line-card slot, four per main card and eight per
// uplink card, laid out by the device type. Written once at start-up, before anything converts a port.
#pragma once

#include "base/types.h"

#include <cstdint>

/// The chassis types.
enum : int32_t {
    SWITCH_DEVICE_TYPE_15 = 15, ///< 17 line-card slots
    SWITCH_DEVICE_TYPE_17 = 17, ///< 7 line-card slots
    SWITCH_DEVICE_TYPE_18 = 18, ///< 15 line-card slots
};

/// The chassis type, from the host at start-up.
extern int32_t g_device_type;
/// The highest slot logical port: 17, 7 or 15 on types 15, 17 and 18, 0 on any other.
extern int32_t g_uplink_base;
/// Slot n is written `g_slot_base` + n everywhere.
extern int32_t g_slot_base;

/// The front ports are logical ports 1 to 41; port 0 is the CPU's.
constexpr int32_t kFirstLogPort = 1;
constexpr int32_t kLastLogPort = 41;
constexpr int32_t kLogPortCount = kLastLogPort + 1; ///< with the CPU's
constexpr int32_t kMainPortsPerCard = 4;
constexpr int32_t kUplinkCardPorts = 8;
constexpr uint32_t kFirstSlot = 1;
constexpr uint32_t kLastSlot = 19;

/// Sets `g_uplink_base` from `g_device_type`. Start-up only.
int switch_ctc_set_portno_base();

/// The logical port of a slot; any slot that is not a line-card slot gives the highest slot logical port, and any
/// other device type 0.
int32_t switch_ctc_slot2logport(uint32_t slot);

/// The logical port of the first slot, where the listings and the walks over the slots begin.
inline int32_t first_slot_log_port()
{
    return switch_ctc_slot2logport(static_cast<uint32_t>(g_slot_base) + kFirstSlot);
}

/// Uplink slot A (n = 1) or B (n = 2); 0 on another device type.
uint32_t switch_ctc_get_uplink_slotid(uint32_t n);
/// Main slot A (n = 1) or B (n = 2); 0 on another device type.
uint32_t switch_ctc_get_main_slotid(uint32_t n);

/// The logical port of a line-card slot, else -1.
int32_t switch_slot_id_to_log_port_id(int32_t slot);
/// The slot of a slot logical port, the uplink slot of an uplink-card port, else -1.
int32_t switch_log_port_id_to_slot_id(int32_t log_port);
/// The logical port of port `port` of `slot`; port 0 of an uplink slot is the slot's line-card port. Else -1.
int32_t switch_slot_port_to_log_port_id(int32_t slot, int32_t port);

/// Prints every named port and slot on the console.
int switch_ctc_print();

// The named ports and slots. Their numbers follow the device type, so each is an expression.
inline int32_t switch_log_port_slot(int n)
{
    return switch_ctc_slot2logport(static_cast<uint32_t>(g_slot_base + n));
}

/// The first uplink of the main card in slot A (chip 0) is base + 1.
inline int32_t switch_log_port_master_main(int n)
{
    return g_uplink_base + n;
}

/// Main slot B (chip 2): base + 5 .. + 8, on type 15 base + 21 .. + 24.
inline int32_t switch_log_port_slave_main(int n)
{
    return g_uplink_base + (g_device_type == SWITCH_DEVICE_TYPE_15 ? 20 : 4) + n;
}

/// Uplink card A: base + 9 .. + 16, on type 15 base + 5 .. + 12.
inline int32_t switch_log_port_uplink_a(int n)
{
    return g_uplink_base + (g_device_type == SWITCH_DEVICE_TYPE_15 ? 4 : 8) + n;
}

/// Uplink card B: eight ports after card A's.
inline int32_t switch_log_port_uplink_b(int n)
{
    return switch_log_port_uplink_a(kUplinkCardPorts + n);
}

#define SWITCH_LOG_PORT_SLOT_1 switch_log_port_slot(1)
#define SWITCH_LOG_PORT_SLOT_2 switch_log_port_slot(2)
#define SWITCH_LOG_PORT_SLOT_3 switch_log_port_slot(3)
#define SWITCH_LOG_PORT_SLOT_4 switch_log_port_slot(4)
#define SWITCH_LOG_PORT_SLOT_5 switch_log_port_slot(5)
#define SWITCH_LOG_PORT_SLOT_6 switch_log_port_slot(6)
#define SWITCH_LOG_PORT_SLOT_7 switch_log_port_slot(7)
#define SWITCH_LOG_PORT_SLOT_8 switch_log_port_slot(8)
#define SWITCH_LOG_PORT_SLOT_9 switch_log_port_slot(9)
#define SWITCH_LOG_PORT_SLOT_10 switch_log_port_slot(10)
#define SWITCH_LOG_PORT_SLOT_11 switch_log_port_slot(11)
#define SWITCH_LOG_PORT_SLOT_12 switch_log_port_slot(12)
#define SWITCH_LOG_PORT_SLOT_13 switch_log_port_slot(13)
#define SWITCH_LOG_PORT_SLOT_14 switch_log_port_slot(14)
#define SWITCH_LOG_PORT_SLOT_15 switch_log_port_slot(15)
#define SWITCH_LOG_PORT_SLOT_16 switch_log_port_slot(16)
#define SWITCH_LOG_PORT_SLOT_17 switch_log_port_slot(17)
#define SWITCH_LOG_PORT_SLOT_18 switch_log_port_slot(18)
#define SWITCH_LOG_PORT_SLOT_19 switch_log_port_slot(19)
#define SWITCH_LOG_PORT_MASTER_MAIN_1 switch_log_port_master_main(1)
#define SWITCH_LOG_PORT_MASTER_MAIN_2 switch_log_port_master_main(2)
#define SWITCH_LOG_PORT_MASTER_MAIN_3 switch_log_port_master_main(3)
#define SWITCH_LOG_PORT_MASTER_MAIN_4 switch_log_port_master_main(4)
#define SWITCH_LOG_PORT_SLAVE_MAIN_1 switch_log_port_slave_main(1)
#define SWITCH_LOG_PORT_SLAVE_MAIN_2 switch_log_port_slave_main(2)
#define SWITCH_LOG_PORT_SLAVE_MAIN_3 switch_log_port_slave_main(3)
#define SWITCH_LOG_PORT_SLAVE_MAIN_4 switch_log_port_slave_main(4)
#define SWITCH_LOG_PORT_UPLINK_A_1 switch_log_port_uplink_a(1)
#define SWITCH_LOG_PORT_UPLINK_A_2 switch_log_port_uplink_a(2)
#define SWITCH_LOG_PORT_UPLINK_A_3 switch_log_port_uplink_a(3)
#define SWITCH_LOG_PORT_UPLINK_A_4 switch_log_port_uplink_a(4)
#define SWITCH_LOG_PORT_UPLINK_A_5 switch_log_port_uplink_a(5)
#define SWITCH_LOG_PORT_UPLINK_A_6 switch_log_port_uplink_a(6)
#define SWITCH_LOG_PORT_UPLINK_A_7 switch_log_port_uplink_a(7)
#define SWITCH_LOG_PORT_UPLINK_A_8 switch_log_port_uplink_a(8)
#define SWITCH_LOG_PORT_UPLINK_B_1 switch_log_port_uplink_b(1)
#define SWITCH_LOG_PORT_UPLINK_B_2 switch_log_port_uplink_b(2)
#define SWITCH_LOG_PORT_UPLINK_B_3 switch_log_port_uplink_b(3)
#define SWITCH_LOG_PORT_UPLINK_B_4 switch_log_port_uplink_b(4)
#define SWITCH_LOG_PORT_UPLINK_B_5 switch_log_port_uplink_b(5)
#define SWITCH_LOG_PORT_UPLINK_B_6 switch_log_port_uplink_b(6)
#define SWITCH_LOG_PORT_UPLINK_B_7 switch_log_port_uplink_b(7)
#define SWITCH_LOG_PORT_UPLINK_B_8 switch_log_port_uplink_b(8)
#define SWITCH_UPLINK_SLOTID_A switch_ctc_get_uplink_slotid(1)
#define SWITCH_UPLINK_SLOTID_B switch_ctc_get_uplink_slotid(2)
#define SWITCH_MAIN_SLOT_A switch_ctc_get_main_slotid(1)
#define SWITCH_MAIN_SLOT_B switch_ctc_get_main_slotid(2)

/// Whether `value` lies in first .. last.
constexpr bool within(int64_t value, int64_t first, int64_t last)
{
    return first <= value && value <= last;
}
