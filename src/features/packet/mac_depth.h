// The MAC-depth test: while it runs, a rule copies one port's IPv4 traffic to the CPU, and the receive path counts
// and swallows that port's frames until the limit, then ends the test. Started and stopped from the command line.
#pragma once

#include <atomic>
#include <cstdint>

/// The number of frames after which the test ends itself, 2300000 from start-up.
extern std::atomic<int32_t> mac_depth;
extern std::atomic<uint32_t> g_switch_test_mac_depth_en;    ///< 1 while the test runs
extern std::atomic<uint32_t> g_switch_test_mac_depth_count; ///< frames swallowed
extern std::atomic<uint32_t> g_mac_cheating_first_port;
extern std::atomic<uint32_t> g_mac_cheating_second_port;
extern std::atomic<uint32_t> g_mac_cheating_watch_port;
extern uint32_t g_mac_cheating_first_gport;
extern uint32_t g_mac_cheating_second_gport;
extern uint32_t g_mac_cheating_watch_gport;

/// Ends a running test first, then records the ports, installs the second port's rule, keeps the second port's
/// frames of host packet kind 2 from the watch port and raises the CPU shaping. 0, or -1 when the rule is refused
/// (the ports are then cleared). Caller holds the driver lock.
int switch_test_mac_depth_init(uint32_t first_port, uint32_t second_port, uint32_t watch_port);

/// Stops the test, removes its rule and the separation, restores the CPU shaping and clears the ports. 0. Caller holds
/// the driver lock.
int switch_test_mac_depth_disable();

/// Installs or removes the rule that copies the port's IPv4 frames to the CPU. -4 for a port above 41, which the
/// rule's port bitmap does not hold; else the rule engine's code. Caller holds the driver lock.
int switch_test_add_mac_depth_acl_2ndport_to_cpu(uint32_t port);
int switch_test_delete_mac_depth_acl_2ndport_to_cpu(uint32_t port);

/// The receive path's part, for a frame of logical port `log_port` (`port_type` 0): true when the test swallows
/// it. Counts it, and tells through `limit_reached` that the count has reached the limit. Caller holds the receive
/// lock.
bool mac_depth_swallows(int32_t log_port, bool* limit_reached);
